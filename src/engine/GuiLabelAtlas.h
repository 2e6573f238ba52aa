#pragma once
// A widget showing a text drawn from a character map (digits, in the game):
// it holds the engine's `eng::LabelAtlas` as its renderer, a child at its
// origin, and takes the renderer's content size.
#include <string>

#include "engine/GuiWidget.h"

namespace eng {

class LabelAtlas;

namespace gui {

class LabelAtlas : public Widget {
public:
    static LabelAtlas* create();

    // The text and its character map (cells of itemWidth x itemHeight from
    // `startChar`, a text of one character); false, changing nothing, when
    // the map cannot be loaded or the start is not one character.
    bool setProperty(const std::string& text, const std::string& charMapFile, int itemWidth, int itemHeight,
                     const std::string& startChar);
    void setStringValue(const std::string& text);
    const std::string& getStringValue() const;
    eng::LabelAtlas* getRenderer() const { return renderer_; }

protected:
    LabelAtlas() = default;

    eng::LabelAtlas* renderer_ = nullptr;  // a child
};

}  // namespace gui
}  // namespace eng
