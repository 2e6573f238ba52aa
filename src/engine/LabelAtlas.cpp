/*
 * Maps a text to cells of a character map image and sizes the node to fit them. Text and cell size
 * both feed updateSize(), so every change to either ends there; the start character only shifts
 * the indexes and leaves the size alone.
 */
#include "engine/LabelAtlas.h"

#include "engine/Texture2D.h"
#include "engine/TextureCache.h"

namespace eng {

LabelAtlas* LabelAtlas::create() {
    LabelAtlas* l = new LabelAtlas;
    l->autorelease();
    return l;
}

LabelAtlas* LabelAtlas::create(const std::string& text, const std::string& charMapFile, int itemWidth,
                               int itemHeight, unsigned char startChar) {
    LabelAtlas* l = new LabelAtlas;
    // The label is not yet in the autorelease pool at this point, so a failed load has to delete
    // it directly.
    if (!l->setCharMap(charMapFile, itemWidth, itemHeight, startChar)) {
        delete l;
        return nullptr;
    }
    l->setString(text);
    l->autorelease();
    return l;
}

LabelAtlas::~LabelAtlas() { releaseAndClear(texture_); }

bool LabelAtlas::setCharMap(const std::string& charMapFile, int itemWidth, int itemHeight,
                            unsigned char startChar) {
    Texture2D* texture = TextureCache::getInstance()->addImage(charMapFile);
    // Leaving before any field is written keeps the previous map and its cell size in use.
    if (!texture) return false;
    assignRetained(texture_, texture);
    itemWidth_ = itemWidth;
    itemHeight_ = itemHeight;
    startChar_ = startChar;
    updateSize();
    return true;
}

void LabelAtlas::setItemSize(int itemWidth, int itemHeight) {
    itemWidth_ = itemWidth;
    itemHeight_ = itemHeight;
    updateSize();
}

void LabelAtlas::setStartChar(unsigned char startChar) { startChar_ = startChar; }

void LabelAtlas::setString(const std::string& text) {
    text_ = text;
    updateSize();
}

std::vector<int> LabelAtlas::cellIndexes() const {
    std::vector<int> out;
    // Reading the bytes as unsigned keeps values above 127 positive. With start '0' (48), '7' (55)
    // gives 7, and a space (32) gives -16: nothing is clamped to the map's range.
    for (unsigned char c : text_) out.push_back(static_cast<int>(c) - static_cast<int>(startChar_));
    return out;
}

void LabelAtlas::updateSize() {
    // Three characters in cells of 12 x 18 give 36 x 18; an empty text gives width 0 but keeps the
    // height.
    setContentSize(Size(static_cast<float>(itemWidth_) * static_cast<float>(text_.size()),
                        static_cast<float>(itemHeight_)));
}

}  // namespace eng
