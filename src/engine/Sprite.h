#pragma once
// A node that shows a rectangle of a texture. Its content size is the size of
// the picture shown (the original size of a sprite frame, the rectangle's size
// otherwise); its anchor is its centre. A mirror image is made with a negative
// scale; a tint is its colour. It retains its texture and its displayed frame.
#include <string>

#include "engine/NodeRGBA.h"
#include "engine/Rect.h"

namespace eng {

class SpriteFrame;
class Texture2D;

// Told by the frame-animation action after each frame it shows on a sprite.
class SpriteFrameDelegate {
public:
    virtual ~SpriteFrameDelegate() = default;
    virtual void OnUpdateFrame(SpriteFrame* frame) = 0;
};

class Sprite : public NodeRGBA {
public:
    // An empty sprite: no texture, size 0 x 0.
    static Sprite* create();
    // The whole image file, or a rectangle of it; null when it cannot be loaded.
    static Sprite* create(const std::string& imageFile);
    static Sprite* create(const std::string& imageFile, const Rect& rect);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    // Null, with one log line, when the frame cache has no frame of that name.
    static Sprite* createWithSpriteFrameName(const std::string& frameName);
    ~Sprite() override;

    bool initWithTexture(Texture2D* texture, const Rect& rect);

    Texture2D* getTexture() const { return texture_; }
    // A new texture shows its whole size.
    virtual void setTexture(Texture2D* texture);
    virtual void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize);
    void setTextureRect(const Rect& rect) { setTextureRect(rect, false, rect.size); }
    const Rect& getTextureRect() const { return rect_; }
    bool isTextureRectRotated() const { return rectRotated_; }
    // Where the visible rectangle starts inside the sprite's content (a trimmed
    // frame's picture is smaller than the content and may be off centre).
    const Point& getOffsetPosition() const { return offsetPosition_; }

    virtual void setDisplayFrame(SpriteFrame* frame);
    // The frame last set, or null.
    SpriteFrame* displayFrame() const { return frame_; }
    bool isFrameDisplayed(const SpriteFrame* frame) const { return frame && frame == frame_; }

    // The delegate the frame animations tell (not retained; null for none).
    void SetDelegate(SpriteFrameDelegate* delegate) { delegate_ = delegate; }
    SpriteFrameDelegate* GetDelegate() const { return delegate_; }

protected:
    Sprite();

    Texture2D* texture_ = nullptr;
    SpriteFrame* frame_ = nullptr;
    Rect rect_;
    bool rectRotated_ = false;
    Point offsetPosition_;
    Point frameOffset_;
    SpriteFrameDelegate* delegate_ = nullptr;
};

}  // namespace eng
