#pragma once
// One row of the background-music table.
#include <string>

struct csvSoundResource_s {
    int id = 0;        // cell 0
    std::string path;  // cell 1: the music file as the audio player takes it
};
