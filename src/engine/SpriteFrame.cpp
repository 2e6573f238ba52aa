/*
 * Builds reference-counted frames and their info records. The shorter factories funnel into the
 * five-argument createWithTexture, which returns an autoreleased object, so a caller that keeps
 * one must retain it.
 */
#include "engine/SpriteFrame.h"

#include "engine/Texture2D.h"
#include "engine/TextureCache.h"

namespace eng {

SpriteFrame* SpriteFrame::create(const std::string& imageFile, const Rect& rect) {
    return createWithTexture(TextureCache::getInstance()->addImage(imageFile), rect);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect) {
    // A plain rectangle counts as untrimmed: no rotation, no offset, and an original size equal to
    // the rectangle's own.
    return createWithTexture(texture, rect, false, Point(), rect.size);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Point& offset,
                                            const Size& originalSize) {
    // A failed image load arrives here as a null texture and leaves as a null frame.
    if (!texture) return nullptr;
    SpriteFrame* f = new SpriteFrame;
    f->init(texture, rect, rotated, offset, originalSize);
    f->autorelease();
    return f;
}

void SpriteFrame::init(Texture2D* texture, const Rect& rect, bool rotated, const Point& offset,
                       const Size& originalSize) {
    assignRetained(texture_, texture);
    rect_ = rect;
    rotated_ = rotated;
    offset_ = offset;
    originalSize_ = originalSize;
}

// Gives back the references on the texture and the info record; a frame that never went through
// init still has a null texture.
SpriteFrame::~SpriteFrame() {
    if (texture_) texture_->release();
    releaseAndClear(frameInfo_);
}

void SpriteFrame::SetAnimationFrameInfo(AnimationFrameInfo* info) { assignRetained(frameInfo_, info); }

AnimationFrameInfo* AnimationFrameInfo::create(int frameParameter, int fullScreenEffect) {
    AnimationFrameInfo* info = new AnimationFrameInfo;
    info->frameParameter_ = frameParameter;
    info->fullScreenEffect_ = fullScreenEffect;
    info->autorelease();
    return info;
}

}  // namespace eng
