#pragma once
// Plays an animation on a sprite: each frame is shown from its start time
// (the sum of the delays before it) until the next one starts, for the
// animation's loops. On a node that is not a sprite it does nothing. When the
// animation restores the original frame, the sprite gets back, when the
// action stops, the frame it showed before. After each frame it shows, the
// sprite's delegate (Sprite::SetDelegate) is told of that frame.
#include "engine/ActionInterval.h"

namespace eng {

class Animation;
class Sprite;
class SpriteFrame;

class Animate : public ActionInterval {
public:
    static Animate* create(Animation* animation);
    ~Animate() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Animation* getAnimation() const { return animation_; }

private:
    Animate() = default;

    Animation* animation_ = nullptr;
    Sprite* sprite_ = nullptr;
    SpriteFrame* original_ = nullptr;
    int shown_ = -1;
};

}  // namespace eng
