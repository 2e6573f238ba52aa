#pragma once
// A piece of a skill's visual and damage script (kind 10): its damage range,
// its drawing by direction (rotation angles and start offsets per effect-table
// column), and its own frame script, repeated `repeat count` times. An effect
// of mode 1 is a flyer launched during the attack.
#include <utility>
#include <vector>

#include "ai/Object.h"

namespace ai {

class Skill;

class Effect : public Object {
public:
    static constexpr int kFlightMode = 1;

    explicit Effect(int id, int kind = kObjectEffect) : Object(id, kind) {}

    Object* Clone() const override;
    void CloneObject(Object* into) const override;

    int GetEffectRotationAngleByActionDirection(int direction) const;
    int GetEffectRotationAngleByDirectionVector(const Point& v) const;
    Point GetEffectStartingOffsetPositionByActionDirection(int direction) const;
    Point GetEffectStartingOffsetPositionByDirectionVector(const Point& v) const;
    // |owner.x + start offset.x - p.x| <= damage range, with the owning
    // skill's owner and the offset of its facing.
    virtual bool IsEffectiveGoalsWithinTheDamageRange(const Point& p) const;

    // Frame script: repeat count x frames.
    int GetActionFramesTotalNumber() const;
    int GetActionFramesTotalDelayTime() const;
    bool IsTheHurtFrameAtIndex(int i) const;
    int GetFrameDelayTimeAtIndex(int i) const;
    int GetFrameMovingDistanceAtIndex(int i) const;

    int GetDamageRange() const { return damageRange_; }
    void SetDamageRange(int range) { damageRange_ = range; }
    // The six further values; the fourth is the mode, the sixth the
    // direction count (8 or 16).
    int GetValue(int index) const { return index >= 0 && index < 6 ? values_[index] : 0; }
    void SetValue(int index, int value) {
        if (index >= 0 && index < 6) values_[index] = value;
    }
    int GetEffectMode() const { return values_[3]; }
    int GetDirectionCount() const { return values_[5]; }
    std::vector<int>& RotationAngles() { return rotationAngles_; }
    bool IsRotateOffset() const { return rotateOffset_; }
    void SetRotateOffset(bool rotate) { rotateOffset_ = rotate; }
    std::vector<std::pair<int, int>>& StartOffsets() { return startOffsets_; }
    int GetRepeatCount() const { return repeatCount_; }
    void SetRepeatCount(int count) { repeatCount_ = count; }
    std::vector<int>& Frames() { return frames_; }
    std::vector<int>& HurtFrames() { return hurtFrames_; }
    std::vector<int>& FrameDelays() { return frameDelays_; }
    std::vector<int>& FrameDistances() { return frameDistances_; }
    Skill* GetOwningSkill() const { return owningSkill_; }
    void SetOwningSkill(Skill* skill) { owningSkill_ = skill; }

private:
    int ScriptAt(const std::vector<int>& list, int i) const;

    int damageRange_ = 0;
    int values_[6] = {0, 0, 0, 0, 0, 0};
    std::vector<int> rotationAngles_;
    bool rotateOffset_ = false;
    std::vector<std::pair<int, int>> startOffsets_;
    int repeatCount_ = 0;
    std::vector<int> frames_;
    std::vector<int> hurtFrames_;
    std::vector<int> frameDelays_;
    std::vector<int> frameDistances_;
    Skill* owningSkill_ = nullptr;
};

}  // namespace ai
