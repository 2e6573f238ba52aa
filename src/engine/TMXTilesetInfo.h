#pragma once
// A tileset of a tiled map, as far as the map's sizes need it: the tiles it
// numbers from `firstGid` and their size. Its picture is named, not loaded.
#include <string>

#include "engine/Size.h"

namespace eng {

struct TMXTilesetInfo {
    std::string name;
    unsigned int firstGid = 1;
    Size tileSize;
    int spacing = 0;
    int margin = 0;
    int tileCount = 0;
    int columns = 0;
    std::string imageSource;  // as the file gives it
    Size imageSize;
};

}  // namespace eng
