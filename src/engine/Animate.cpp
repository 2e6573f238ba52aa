/*
 * Turns the action's progress into a frame index and touches the sprite only when that index
 * changes. `startWithTarget` has to come first: it finds the sprite, keeps its present frame if
 * that is to be restored, and resets `shown_`. `stop` puts the kept frame back and lets go of it.
 */
#include "engine/Animate.h"

#include <cmath>

#include "engine/Animation.h"
#include "engine/Array.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"

namespace eng {

Animate* Animate::create(Animation* animation) {
    if (!animation) return nullptr;
    Animate* a = new Animate;
    animation->retain();
    a->animation_ = animation;
    // Covers all loops: two loops of 0.5 s make 1 s. Zero loops give a zero duration, though
    // `update` then counts one loop.
    a->setDuration(animation->getDuration() * static_cast<float>(animation->getLoops()));
    return finishActionCreate(a, true);
}

Animate::~Animate() {
    releaseAndClear(original_);
    releaseAndClear(animation_);
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    sprite_ = dynamic_cast<Sprite*>(target);
    releaseAndClear(original_);
    if (sprite_ && animation_->getRestoreOriginalFrame()) assignRetained(original_, sprite_->displayFrame());
    // Matches no index, so the first update shows its frame even when that is frame 0.
    shown_ = -1;
}

void Animate::stop() {
    if (sprite_ && original_ && animation_->getRestoreOriginalFrame()) sprite_->setDisplayFrame(original_);
    sprite_ = nullptr;
    releaseAndClear(original_);
    ActionInterval::stop();
}

void Animate::update(float t) {
    if (!sprite_ || !target_) return;
    Array* frames = animation_->getFrames();
    float units = animation_->getTotalDelayUnits();
    if (frames->count() == 0 || units <= 0.0f) return;
    unsigned int loops = animation_->getLoops() == 0 ? 1 : animation_->getLoops();
    float loopTime = t * static_cast<float>(loops);
    // With three loops, t = 0.5 gives 1.5, the middle of the second loop.
    float withinLoop = loopTime - std::floor(loopTime);
    // At the end the fraction would be 0 and bring back the first frame.
    if (t >= 1.0f) withinLoop = 1.0f;  // the last loop ends on its last frame
    float position = withinLoop * units;
    int index = 0;
    float start = 0.0f;
    for (unsigned int i = 0; i < frames->count(); ++i) {
        AnimationFrame* f = static_cast<AnimationFrame*>(frames->objectAtIndex(i));
        // The last frame that has started wins: delays 1, 2, 1 start at 0, 1 and 3, so position 3
        // picks index 2. The small margin absorbs rounding in the sums.
        if (position + 1e-5f >= start) index = static_cast<int>(i);
        start += f->getDelayUnits();
    }
    if (index != shown_) {
        shown_ = index;
        SpriteFrame* frame = static_cast<AnimationFrame*>(frames->objectAtIndex(index))->getSpriteFrame();
        sprite_->setDisplayFrame(frame);
        if (SpriteFrameDelegate* delegate = sprite_->GetDelegate()) delegate->OnUpdateFrame(frame);
    }
}

}  // namespace eng
