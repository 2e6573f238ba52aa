#pragma once
// A rectangle of a texture shown by a sprite: the rectangle in the texture (in
// points), whether the sheet stored it rotated, the offset of the trimmed
// rectangle from the centre of the original picture, and the original size.
// It retains its texture.
#include <string>

#include "engine/Point.h"
#include "engine/Rect.h"
#include "engine/Ref.h"
#include "engine/Size.h"

namespace eng {

class Texture2D;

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

private:
    friend class SpriteFrameCache;  // makes the frames of sheets, owned by the cache alone
    SpriteFrame() = default;
    void init(Texture2D* texture, const Rect& rect, bool rotated, const Point& offset, const Size& originalSize);

    Texture2D* texture_ = nullptr;
    Rect rect_;
    bool rotated_ = false;
    Point offset_;
    Size originalSize_;
};

}  // namespace eng
