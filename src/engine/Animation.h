#pragma once
// A frame-by-frame animation: sprite frames, each shown for a number of delay
// units, one unit lasting `delayPerUnit` seconds. `getDuration` is one loop;
// `loops` says how often the Animate action plays it.
#include <string>
#include <vector>

#include "engine/Ref.h"

namespace eng {

class Array;
class SpriteFrame;

class AnimationFrame : public Ref {
public:
    static AnimationFrame* create(SpriteFrame* frame, float delayUnits);
    ~AnimationFrame() override;
    SpriteFrame* getSpriteFrame() const { return frame_; }
    float getDelayUnits() const { return delayUnits_; }

protected:
    AnimationFrame() = default;

private:
    SpriteFrame* frame_ = nullptr;
    float delayUnits_ = 1.0f;
};

class Animation : public Ref {
public:
    static Animation* create();
    // One unit per frame; null entries and entries that are not sprite frames are skipped.
    static Animation* createWithSpriteFrames(Array* frames, float delayPerUnit);
    ~Animation() override;

    void addSpriteFrame(SpriteFrame* frame, float delayUnits = 1.0f);
    // Adds the whole image file as a frame; false when it cannot be loaded.
    bool addSpriteFrameWithFileName(const std::string& imageFile);

    // The AnimationFrame objects in order.
    Array* getFrames() const { return frames_; }
    float getDelayPerUnit() const { return delayPerUnit_; }
    void setDelayPerUnit(float seconds) { delayPerUnit_ = seconds; }
    float getTotalDelayUnits() const;
    float getDuration() const { return getTotalDelayUnits() * delayPerUnit_; }
    unsigned int getLoops() const { return loops_; }
    void setLoops(unsigned int loops) { loops_ = loops; }
    bool getRestoreOriginalFrame() const { return restoreOriginalFrame_; }
    void setRestoreOriginalFrame(bool restore) { restoreOriginalFrame_ = restore; }

private:
    Animation();
    Array* frames_;
    float delayPerUnit_ = 0.0f;
    unsigned int loops_ = 1;
    bool restoreOriginalFrame_ = false;
};

}  // namespace eng
