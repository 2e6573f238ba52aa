#pragma once
// A label drawn from a character map: an image of equal cells, one character
// each, starting at `startChar` (digits from '0' in the game). Each character
// of the text shows the cell (character - startChar); the content size is
// (number of characters x item width, item height). Its anchor is (0, 0).
#include <string>
#include <vector>

#include "engine/LabelProtocol.h"
#include "engine/NodeRGBA.h"

namespace eng {

class Texture2D;

class LabelAtlas : public NodeRGBA, public LabelProtocol {
public:
    // Without a character map (one can be set later).
    static LabelAtlas* create();
    // Null when the character map image cannot be loaded.
    static LabelAtlas* create(const std::string& text, const std::string& charMapFile, int itemWidth,
                              int itemHeight, unsigned char startChar);
    ~LabelAtlas() override;

    bool setCharMap(const std::string& charMapFile, int itemWidth, int itemHeight, unsigned char startChar);
    void setItemSize(int itemWidth, int itemHeight);
    void setStartChar(unsigned char startChar);
    void setString(const std::string& text) override;
    const std::string& getString() const override { return text_; }
    Texture2D* getTexture() const { return texture_; }
    int getItemWidth() const { return itemWidth_; }
    int getItemHeight() const { return itemHeight_; }
    unsigned char getStartChar() const { return startChar_; }
    // The cell index shown for each character of the text.
    std::vector<int> cellIndexes() const;

private:
    LabelAtlas() = default;
    void updateSize();

    std::string text_;
    Texture2D* texture_ = nullptr;
    int itemWidth_ = 0;
    int itemHeight_ = 0;
    unsigned char startChar_ = '0';
};

}  // namespace eng
