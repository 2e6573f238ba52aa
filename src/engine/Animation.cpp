/*
 * Builds an ordered list of frames, each pairing a retained sprite frame with its delay. The ways
 * of adding one all end in `addSpriteFrame`, which wraps the picture in an `AnimationFrame`.
 * Totals are summed on each request, so frames added later lengthen the animation.
 */
#include "engine/Animation.h"

#include "engine/Array.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"

namespace eng {

AnimationFrame* AnimationFrame::create(SpriteFrame* frame, float delayUnits) {
    if (!frame) return nullptr;
    AnimationFrame* f = new AnimationFrame;
    frame->retain();
    f->frame_ = frame;
    f->delayUnits_ = delayUnits;
    f->autorelease();
    return f;
}

AnimationFrame::~AnimationFrame() { releaseAndClear(frame_); }

// Retained for the animation's whole life, so `frames_` can be used without a null test.
Animation::Animation() : frames_(Array::create()) { frames_->retain(); }

Animation::~Animation() { frames_->release(); }

Animation* Animation::create() {
    Animation* a = new Animation;
    a->autorelease();
    return a;
}

Animation* Animation::createWithSpriteFrames(Array* frames, float delayPerUnit) {
    Animation* a = create();
    a->delayPerUnit_ = delayPerUnit;
    if (frames) {
        for (Ref* r : *frames) {
            if (SpriteFrame* f = dynamic_cast<SpriteFrame*>(r)) a->addSpriteFrame(f);
        }
    }
    return a;
}

void Animation::addSpriteFrame(SpriteFrame* frame, float delayUnits) {
    // A null frame makes no `AnimationFrame`, and the list stays as it was.
    if (AnimationFrame* f = AnimationFrame::create(frame, delayUnits)) frames_->addObject(f);
}

bool Animation::addSpriteFrameWithFileName(const std::string& imageFile) {
    Texture2D* texture = TextureCache::getInstance()->addImage(imageFile);
    if (!texture) return false;
    // The rectangle starts at the origin and spans the texture's content size; the frame lasts one
    // unit.
    addSpriteFrame(SpriteFrame::createWithTexture(texture, Rect(Point(), texture->getContentSize())));
    return true;
}

float Animation::getTotalDelayUnits() const {
    float units = 0.0f;
    // The cast relies on the list holding nothing but `AnimationFrame` objects, also when it is
    // changed through `getFrames`. Delays 1, 2 and 1 sum to 4.
    for (Ref* r : *frames_) units += static_cast<AnimationFrame*>(r)->getDelayUnits();
    return units;
}

}  // namespace eng
