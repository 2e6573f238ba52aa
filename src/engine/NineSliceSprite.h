#pragma once
// A picture cut into nine parts by its cap insets, so that it can be stretched
// to any size with its corners kept: the content size is the preferred size
// (the picture's own size until one is set). Headless, nothing is drawn.
#include <string>

#include "engine/NodeRGBA.h"
#include "engine/Rect.h"

namespace eng {

class SpriteFrame;

class NineSliceSprite : public NodeRGBA {
public:
    // Without a picture (one can be set later).
    static NineSliceSprite* create();
    // Null when the file cannot be loaded or the frame is missing (one log line).
    static NineSliceSprite* create(const std::string& imageFile);
    static NineSliceSprite* create(const std::string& imageFile, const Rect& rect, const Rect& capInsets);
    static NineSliceSprite* createWithSpriteFrame(SpriteFrame* frame);
    static NineSliceSprite* createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets);
    static NineSliceSprite* createWithSpriteFrameName(const std::string& frameName);
    static NineSliceSprite* createWithSpriteFrameName(const std::string& frameName, const Rect& capInsets);
    ~NineSliceSprite() override;

    // Shows the frame; the preferred size is kept when one was set.
    bool setSpriteFrame(SpriteFrame* frame);
    SpriteFrame* getSpriteFrame() const { return frame_; }

    void setPreferredSize(const Size& size);
    const Size& getPreferredSize() const { return contentSize_; }
    void setContentSize(const Size& size) override;
    // The picture's own size.
    const Size& getOriginalSize() const { return originalSize_; }
    // Cap insets: the stretchable centre, in the picture's space (a zero
    // rectangle: the centre third).
    void setCapInsets(const Rect& insets) { capInsets_ = insets; }
    const Rect& getCapInsets() const { return capInsets_; }

private:
    NineSliceSprite();

    SpriteFrame* frame_ = nullptr;
    Size originalSize_;
    Rect capInsets_;
    bool preferredSizeSet_ = false;
};

}  // namespace eng
