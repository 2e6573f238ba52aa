/*
 * Keeps a skill's availability and answers questions about its frames, range, hit reactions and
 * effects. Two clocks run in Update, one for a limited activation and one for the cooldown, and
 * they drive separate flags for enabled and ready. Frame data sits in parallel lists read by
 * index, and triggers tie frame indexes to effect ids. The skill owns the effects added to it and
 * deletes them on removal, cleanup or destruction.
 */
#include "ai/Skill.h"

#include <algorithm>
#include <cmath>

#include "ai/Actor.h"
#include "ai/Effect.h"

namespace ai {

namespace {

// Out-of-range indexes read as 0, so the frame lists may be shorter than the action without
// harming callers.
int At(const std::vector<int>& list, int i) {
    if (i < 0 || i >= static_cast<int>(list.size())) return 0;
    return list[static_cast<size_t>(i)];
}

}  // namespace

Skill::Skill(int skillId) : Object(skillId, kObjectSkill) {}

Skill::~Skill() { CleanupEffectList(); }

int Skill::Initialize() {
    // A skill with a positive health threshold starts disabled and waits for
    // OpenActivationStatusInOnce.
    enabled_ = healthThreshold_ <= 0;
    ready_ = true;
    return 1;
}

int Skill::Cleanup() {
    CleanupEffectList();
    return 1;
}

Object* Skill::Clone() const { return new Skill(GetUid()); }

int Skill::Update(int ms) {
    if (activationDuration_ > 0) {
        activationElapsed_ += ms;
        // The comparison is strict: with a duration of 1000 and steps of 100, the tenth step
        // leaves the skill enabled and the eleventh disables it. Returning here also means the
        // cooldown does not advance on that step.
        if (activationElapsed_ > activationDuration_) {
            enabled_ = false;
            return 1;
        }
    }
    if (!ready_) {
        cooldownElapsed_ += ms;
        if (cooldownElapsed_ > cooldown_) ready_ = true;
    }
    return 1;
}

void Skill::EnabledCooldownTimer() {
    ready_ = false;
    cooldownElapsed_ = 0;
}

void Skill::OpenActivationStatusInOnce() {
    // The flag is not cleared by Initialize or Cleanup, so a second call neither enables the skill
    // again nor restarts its clock.
    if (activatedOnce_) return;
    activatedOnce_ = true;
    enabled_ = true;
    activationElapsed_ = 0;
}

bool Skill::IsEffectiveGoalsWithinTheCastRange(const Point& p) const {
    if (!owner_) return false;
    // Only the horizontal distance counts, on either side of the owner, and the limit itself is in
    // range.
    return std::fabs(owner_->get_moving_position_x() - p.x) <= static_cast<float>(castRange_);
}

bool Skill::IsEffectiveGoalsWithinTheCastRangeIgnoreSpellerFace(const Point& p) const {
    return IsEffectiveGoalsWithinTheCastRange(p);
}

bool Skill::IsEffectiveGoalsWithinTheDamageRange(const Point& p) const { return IsEffectiveGoalsWithinTheCastRange(p); }

bool Skill::IsEffectiveGoalsWithinTheEffectDamageRange(const Point& p, const std::vector<Effect*>& effects) const {
    for (const Effect* effect : effects) {
        // Null entries are skipped, and one effect reaching the point is enough.
        if (effect && effect->IsEffectiveGoalsWithinTheDamageRange(p)) return true;
    }
    return false;
}

int Skill::GetActionFramesTotalNumber() const { return static_cast<int>(actionFrames_.size()); }

int Skill::GetActionFramesTotalDelayTime() const {
    int total = 0;
    for (int delay : frameDelays_) total += delay;
    return total;
}

bool Skill::IsTheDisappearFrameAtIndex(int i) const {
    if (i < 0 || i >= static_cast<int>(actionFrames_.size())) return false;
    return actionFrames_[static_cast<size_t>(i)] == -1;
}

bool Skill::IsTheHurtFrameAtIndex(int i) const { return At(hurtFrames_, i) != 0; }

int Skill::GetFrameDelayTimeAtIndex(int i) const { return At(frameDelays_, i); }

int Skill::GetFrameMovingDistanceAtIndex(int i) const { return At(frameDistances_, i); }

std::vector<int> Skill::GetEffectListByActionFrame(int frame) const {
    std::vector<int> ids;
    if (effectTriggers_.empty()) return ids;
    int count = GetActionFramesTotalNumber();
    // Running frame numbers wrap around the action: with 8 frames, frame 10 looks up triggers for
    // index 2. Without action frames the number is matched unchanged, which also avoids a modulo
    // by zero.
    int index = count > 0 ? frame % count : frame;
    for (const auto& trigger : effectTriggers_) {
        if (trigger.first == index) ids.push_back(trigger.second);
    }
    return ids;
}

bool Skill::IsTheEffectTriggerPointByActionFrame(int frame) const { return !GetEffectListByActionFrame(frame).empty(); }

std::vector<int> Skill::GetNecessaryEffectListInTheSkillCastProcess() const {
    std::vector<int> ids;
    for (const auto& trigger : effectTriggers_) {
        // An effect triggered on several frames is listed once, in the order of its first trigger.
        if (std::find(ids.begin(), ids.end(), trigger.second) == ids.end()) ids.push_back(trigger.second);
    }
    return ids;
}

const Skill::TakeBeating* Skill::FindTakeBeating(int style) const {
    for (const TakeBeating& entry : takeBeatings_) {
        // If a style is listed twice, the first entry wins. The pointer refers into the list, so
        // changing the list may invalidate it.
        if (entry.style == style) return &entry;
    }
    return nullptr;
}

bool Skill::IsHaveTakeBeatingPerformanceByExpressionStyle(int style) const { return FindTakeBeating(style) != nullptr; }

int Skill::GetSkillTakeBeatingProbabilityByExpressionStyle(int style) const {
    const TakeBeating* entry = FindTakeBeating(style);
    return entry ? entry->probability : 0;
}

int Skill::GetSkillTakeBeatingTimeByExpressionStyle(int style) const {
    const TakeBeating* entry = FindTakeBeating(style);
    return entry ? entry->time : 0;
}

int Skill::GetSkillTakeBeatingDistanceByExpressionStyle(int style) const {
    const TakeBeating* entry = FindTakeBeating(style);
    return entry ? entry->distance : 0;
}

int Skill::AddEffect(Effect* effect) {
    // A result of 0 means the skill did not take the effect, so ownership changes only on success.
    if (!effect || std::find(effects_.begin(), effects_.end(), effect) != effects_.end()) return 0;
    // Set before Initialize so that the effect already knows its skill when it starts.
    effect->SetOwningSkill(this);
    effect->Initialize();
    effects_.push_back(effect);
    return 1;
}

int Skill::RemoveEffect(Effect* effect) {
    auto it = std::find(effects_.begin(), effects_.end(), effect);
    if (it == effects_.end()) return 0;
    // Taken off the list before it is cleaned up and deleted, so no dangling pointer stays behind.
    effects_.erase(it);
    effect->Cleanup();
    delete effect;
    return 1;
}

Effect* Skill::GetEffectById(int id) const {
    for (Effect* effect : effects_) {
        if (effect->GetUid() == id) return effect;
    }
    return nullptr;
}

void Skill::CleanupEffectList() {
    std::vector<Effect*> effects;
    // Swapping empties the member list first, so lookups made during an effect's cleanup find
    // nothing half destroyed. It also makes a repeated call harmless, as when the destructor
    // follows Cleanup.
    effects.swap(effects_);
    for (Effect* effect : effects) {
        effect->Cleanup();
        delete effect;
    }
}

}  // namespace ai
