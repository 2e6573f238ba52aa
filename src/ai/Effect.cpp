/*
 * Answers how an effect is turned and offset for a facing, whether a point lies in its damage
 * range, and what its frame script holds at an index. A direction vector becomes an animation
 * direction, using the effect's direction count, and then a table column. The per-frame getters
 * share ScriptAt, which yields 0 outside the script.
 */
#include "ai/Effect.h"

#include <cmath>

#include "ai/Actor.h"
#include "ai/Geometry.h"
#include "ai/Skill.h"

namespace ai {

Object* Effect::Clone() const {
    Effect* copy = new Effect(GetUid(), GetKind());
    CloneObject(copy);
    return copy;
}

void Effect::CloneObject(Object* into) const {
    Object::CloneObject(into);
    Effect* e = dynamic_cast<Effect*>(into);
    if (!e) return;
    e->damageRange_ = damageRange_;
    for (int i = 0; i < 6; ++i) e->values_[i] = values_[i];
    e->rotationAngles_ = rotationAngles_;
    e->rotateOffset_ = rotateOffset_;
    e->startOffsets_ = startOffsets_;
    e->repeatCount_ = repeatCount_;
    e->frames_ = frames_;
    e->hurtFrames_ = hurtFrames_;
    e->frameDelays_ = frameDelays_;
    e->frameDistances_ = frameDistances_;
    // Only the pointer is copied, so a clone refers to the same skill until SetOwningSkill changes
    // it.
    e->owningSkill_ = owningSkill_;
}

int Effect::GetEffectRotationAngleByActionDirection(int direction) const {
    int column = convert_anim_direction_to_table_col_direction(direction);
    if (column < 0 || column >= static_cast<int>(rotationAngles_.size())) return 0;
    return rotationAngles_[static_cast<size_t>(column)];
}

int Effect::GetEffectRotationAngleByDirectionVector(const Point& v) const {
    return GetEffectRotationAngleByActionDirection(convert_actor_motion_vec_to_anim_direction(v, GetDirectionCount()));
}

Point Effect::GetEffectStartingOffsetPositionByActionDirection(int direction) const {
    // Without rotation each column has its own offset; with it, only the first offset is used and
    // is turned about the origin by the direction's angle.
    if (!rotateOffset_) {
        int column = convert_anim_direction_to_table_col_direction(direction);
        if (column < 0 || column >= static_cast<int>(startOffsets_.size())) return Point();
        const auto& offset = startOffsets_[static_cast<size_t>(column)];
        return Point(static_cast<float>(offset.first), static_cast<float>(offset.second));
    }
    if (startOffsets_.empty()) return Point();
    Point offset(static_cast<float>(startOffsets_[0].first), static_cast<float>(startOffsets_[0].second));
    float radians = static_cast<float>(get_anim_rotation_angle_by_anim_direction(direction) * M_PI / 180.0);
    return offset.RotateByAngle(Point(), radians);
}

Point Effect::GetEffectStartingOffsetPositionByDirectionVector(const Point& v) const {
    return GetEffectStartingOffsetPositionByActionDirection(convert_actor_motion_vec_to_anim_direction(v, GetDirectionCount()));
}

bool Effect::IsEffectiveGoalsWithinTheDamageRange(const Point& p) const {
    const Actor* owner = owningSkill_ ? owningSkill_->GetOwner() : nullptr;
    if (!owner) return false;
    Point offset = GetEffectStartingOffsetPositionByDirectionVector(owner->GetDirection());
    // Only x counts, and the edges are included: owner at 100, offset 20 and range 50 cover 70 to
    // 170.
    return std::fabs(owner->get_moving_position_x() + offset.x - p.x) <= static_cast<float>(damageRange_);
}

int Effect::GetActionFramesTotalNumber() const { return repeatCount_ * static_cast<int>(frames_.size()); }

int Effect::GetActionFramesTotalDelayTime() const {
    int total = 0;
    for (int delay : frameDelays_) total += delay;
    return repeatCount_ * total;
}

// Index i runs over all repeats. With 5 frames repeated twice, i = 7 passes (7 / 2 = 3) and reads
// entry 7 % 5 = 2, while i = 10 gives 10 / 2 = 5 and returns 0. The repeat count check also
// prevents a division by zero.
int Effect::ScriptAt(const std::vector<int>& list, int i) const {
    if (list.empty() || frames_.empty() || i < 0 || repeatCount_ <= 0) return 0;
    if (i / repeatCount_ >= static_cast<int>(frames_.size())) return 0;
    size_t index = static_cast<size_t>(i) % frames_.size();
    // A list shorter than the frames reads as 0 for the missing entries.
    return index < list.size() ? list[index] : 0;
}

bool Effect::IsTheHurtFrameAtIndex(int i) const { return ScriptAt(hurtFrames_, i) != 0; }

int Effect::GetFrameDelayTimeAtIndex(int i) const { return ScriptAt(frameDelays_, i); }

int Effect::GetFrameMovingDistanceAtIndex(int i) const { return ScriptAt(frameDistances_, i); }

}  // namespace ai
