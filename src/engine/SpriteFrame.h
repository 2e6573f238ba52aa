#pragma once
// A rectangle of a texture shown by a sprite: the rectangle in the texture (in
// points), whether the sheet stored it rotated, the offset of the trimmed
// rectangle from the centre of the original picture, and the original size.
// It retains its texture. A frame may carry a frame-info record for the
// sprites that show it (retained); no frame of the engine makes one.
#include <string>

#include "engine/Point.h"
#include "engine/Rect.h"
#include "engine/Ref.h"
#include "engine/Size.h"

namespace eng {

class Texture2D;

// What an animation frame tells the sprite's delegate: an integer parameter
// of the frame and the kind of full-screen effect it starts (0 to 4).
class AnimationFrameInfo : public Ref {
public:
    static AnimationFrameInfo* create(int frameParameter, int fullScreenEffect);
    int getFrameParameter() const { return frameParameter_; }
    int getFullScreenEffect() const { return fullScreenEffect_; }

private:
    AnimationFrameInfo() = default;
    int frameParameter_ = 0;
    int fullScreenEffect_ = 0;
};

class SpriteFrame : public Ref {
public:
    // The rectangle of the image file's texture; null when the file cannot be loaded.
    static SpriteFrame* create(const std::string& imageFile, const Rect& rect);
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect);
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Point& offset,
                                          const Size& originalSize);
    ~SpriteFrame() override;

    Texture2D* getTexture() const { return texture_; }
    const Rect& getRect() const { return rect_; }
    bool isRotated() const { return rotated_; }
    const Point& getOffset() const { return offset_; }
    const Size& getOriginalSize() const { return originalSize_; }
    // The frame-info record, or null.
    AnimationFrameInfo* GetAnimationFrameInfo() const { return frameInfo_; }
    void SetAnimationFrameInfo(AnimationFrameInfo* info);

private:
    friend class SpriteFrameCache;  // makes the frames of sheets, owned by the cache alone
    SpriteFrame() = default;
    void init(Texture2D* texture, const Rect& rect, bool rotated, const Point& offset, const Size& originalSize);

    Texture2D* texture_ = nullptr;
    Rect rect_;
    bool rotated_ = false;
    Point offset_;
    Size originalSize_;
    AnimationFrameInfo* frameInfo_ = nullptr;
};

}  // namespace eng
