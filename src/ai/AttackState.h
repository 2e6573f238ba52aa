#pragma once
// Casting a skill: the skill's frame script is walked frame by frame (the
// caster may move with a frame, effects start at their trigger frames, hurt
// frames mark the damage as pending). The loader fills no script, so an
// attack finishes on its first step; the sprite's animation, started by the
// state's notification, times the damage.
#include <vector>

#include "ai/Point.h"
#include "ai/State.h"

namespace ai {

class Effect;
class Skill;

class AttackState : public State {
public:
    // One running effect of the attack.
    struct ActivityLog {
        int effectId = 0;
        int effectKind = 0;
        int frameCount = 0;
        int frameIndex = 0;
        int frameDelay = 0;
        int frameElapsed = 0;
        int totalDelay = 0;
        bool hurt = false;
        bool SameAs(const ActivityLog& o) const { return effectId == o.effectId && effectKind == o.effectKind; }
    };

    explicit AttackState(int type = kStateAttack) : State(type) {}

    int Execute(int ms) override;
    // Prepares for the newer state's skill.
    int Refresh(State* newer) override;

    // Stores the skill (null keeps the previous one) and starts from frame 0.
    void InitializeFightingStrategy(Skill* skill);
    bool IsMovableFightingStrategy() const;
    // Redirects a freely movable attack towards a point.
    void MovingToAttackLocation(const Point& point);
    void ResetJudgeSignsOfTheKeyframe();
    void ResetJudgeSignsOfTheFlightFrame();

    Skill* GetSkill() const { return skill_; }
    int GetSkillId() const { return skillId_; }
    int GetSkillKind() const { return skillKind_; }
    bool IsHurtPending() const { return hurtPending_; }
    const std::vector<Effect*>& GetHurtEffects() const { return hurtEffects_; }
    const std::vector<Effect*>& GetFlightEffects() const { return flightEffects_; }
    const std::vector<ActivityLog>& GetActivityLogs() const { return activityLogs_; }
    bool IsMoving() const { return moving_; }
    bool IsBlocked() const { return blocked_; }
    int GetFrameIndex() const { return frameIndex_; }

private:
    void PrepareFrame(int index);
    void StartActivityLog(Effect* effect);
    void PrepareLogFrame(ActivityLog& log, Effect* effect);
    void UpdateActivityLogs(int ms);

    Skill* skill_ = nullptr;
    bool hurtPending_ = false;
    std::vector<Effect*> hurtEffects_;
    std::vector<Effect*> flightEffects_;
    Point moveStart_;
    Point moveEnd_;
    Point moveVector_;
    bool moving_ = false;
    bool blocked_ = false;
    int skillId_ = 0;
    int skillKind_ = 0;
    int frameCount_ = 0;
    int frameIndex_ = 0;
    int frameDelay_ = 0;
    int frameElapsed_ = 0;
    int totalDelay_ = 0;
    int totalElapsed_ = 0;
    bool currentFrameHurts_ = false;
    int freeMoveTime_ = 0;
    int freeMoveElapsed_ = 0;
    std::vector<ActivityLog> activityLogs_;
};

}  // namespace ai
