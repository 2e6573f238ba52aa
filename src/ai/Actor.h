#pragma once
// A fighting object of the battle: health, mana, skills, model buffs and the
// client buffs, its state and inbox of orders, the pause after each attack,
// and everything it knows of its friends and opponents: target lists by
// formation position (location 1 to 9: 1 to 3 the front column nearest the
// enemy, lanes 1, 4, 7 / 2, 5, 8 / 3, 6, 9).
#include <deque>
#include <string>
#include <vector>

#include "ai/Command.h"
#include "ai/Object.h"

namespace ai {

class Buff;
class BuffController;
class Skill;
class State;
class StateController;

class Actor : public Object {
public:
    static constexpr int kGenericAttributeCount = 14;

    Actor(int uid, int kind);
    ~Actor() override;
    Actor(const Actor&) = delete;
    Actor& operator=(const Actor&) = delete;

    // Joining the battle: a new state controller, reset to the none state.
    int Initialize() override;
    // Leaving it: back to the born point, pending states dropped, every skill
    // and model buff deleted.
    int Cleanup() override;
    // One engine step: orders become states, the controller chooses, the
    // current state runs, then skills, buffs, the attack pause, the sprite's
    // pause and the passive skills.
    int Update(int ms) override;

    virtual void UpdateBizarreBehavior([[maybe_unused]] int ms) {}
    // Whether a dead actor stays on the field (a player waiting to rise).
    virtual bool IsCanSaveTheLife() { return false; }
    // 0 when a skill of that id is known; otherwise the actor owns it.
    virtual int LearningSkill(Skill* skill);
    virtual bool IsEnoughManaDoCastingSkill(const Skill*) {
        return true;
    }
    virtual void TheCostOfTheSkillWillBeDeductedFromResidualMana(const Skill*) {}
    // Whether this actor may attack `target` first: a living hostile other
    // than itself.
    virtual bool IsCanBeTakeTheOffensiveForTarget(const Actor* target) const;
    virtual bool IsEnterTheVisionRangeForTarget(const Actor* target) const { return target != nullptr; }
    virtual bool IsCanAttackForTarget(const Actor*) const {
        return false;
    }
    // Health drops by a non-zero damage; 1.
    virtual int AcceptedTheHurtFromTheEnemy(const Actor* attacker, int damage);
    // The die state has finished: dead; 1.
    virtual int TheDeathIsComing();
    // Health and mana back to their maxima, not dead; 1.
    virtual int GoingToResurrection();
    virtual int LostingTreasureUnderTheFoot([[maybe_unused]] int treasureId, [[maybe_unused]] int valueA,
                                            [[maybe_unused]] int key) {
        return 0;
    }
    virtual void CheckPassiveSkill();

    // --- health and mana, kept within 0..maximum
    void changed_residual_health(int delta);
    void changed_residual_mana(int delta);
    // The dead flag, or the die state is current.
    bool IsAlreadyDead() const;

    // --- states
    void ChangedState(State* state);
    void UpdateState();
    int ExecuteState(int ms);
    void RefreshState();
    // Pushes a none state.
    void ResetState();
    State* GetCurrentState() const;
    int GetCurrentStateType() const;
    bool CheckCurrentState(int type) const;
    bool IsStateFinished() const;
    void SetIsStateFinish(bool finished);
    bool IsStateChanged() const;
    StateController* GetStateController() const { return stateController_; }
    bool IsDoingRisingAction() const;
    // Stiff: being struck, or rising.
    bool IsSpasticityState() const;
    bool IsEnduringState() const;
    bool IsOngoingActiveSkillsAttack() const;
    bool IsOngoingFreeMovableSkillsAttack() const;

    // --- skills and model buffs
    int ForgottenSkill(Skill* skill);
    Skill* GetSkillById(int id) const;
    void CleanupSkillList();
    void UpdateSkillList(int ms);
    const std::vector<Skill*>& GetSkills() const { return skills_; }
    void AcceptedTheBuffEnveloped(Buff* buff);
    void ActingBuff(Buff* buff);
    int TakeoffBuff(Buff* buff);
    Buff* GetBuffById(int id) const;
    bool IsObtainByDuranceBuff() const;
    void CleanupBuffList();
    void UpdateBuffList(int ms);
    const std::vector<Buff*>& GetBuffs() const { return buffs_; }
    // The client buffs (null when the host makes none).
    BuffController* GetBuffController() const { return buffController_; }
    // Whether a client buff of that kind is held.
    bool HasBuffOfKind(int kind) const;

    // --- geometry
    void set_born_point(float x, float y) { bornPoint_ = Point(x, y); }
    void set_born_point_x(float x) { bornPoint_.x = x; }
    void set_born_point_y(float y) { bornPoint_.y = y; }
    float get_born_point_x() const { return bornPoint_.x; }
    float get_born_point_y() const { return bornPoint_.y; }
    const Point& get_born_point() const { return bornPoint_; }
    void set_end_point(float x, float y) { endPoint_ = Point(x, y); }
    const Point& get_end_point() const { return endPoint_; }
    void set_distance_evaluation_point(const Point& p);
    void set_distance_evaluation_point(float x, float y) { set_distance_evaluation_point(Point(x, y)); }
    int get_distance_evaluation() const { return distanceEvaluation_; }
    int get_dis_between_end_point() const;
    void SetDirectionByMotionVector(const Point& v);
    // Faces `p` unless it is where the actor stands.
    void SetDirectionFaceToTargetPoint(const Point& p);
    // The square of the actor's body centred on `p` touches no obstacle.
    bool IsCanMoveToTheTargetPoint(const Point& p) const;
    std::vector<Point> FindRoadmap(const Point& p) const;
    std::vector<Point> FindStraightRoadmap(const Point& p) const;
    Actor* GetFriendlyWithPhysicalContactInTheTargetPosition(const Point& p) const;
    // The reach of its attacks by formation column.
    int GetCastLength() const;

    // --- formation position
    int GetRelativeLocation() const;
    // 1 for locations 1-3 (nearest the enemy), 2 for 4-6, 3 for 7-9.
    int GetBattleColumnOfCombatants() const;
    // The lane: 1 for locations 1, 4, 7; 2 for 2, 5, 8; 3 for 3, 6, 9.
    int GetBattleRowOfCombatants() const;

    // --- target lists (new vectors)
    std::vector<Actor*> GetHostileListOfCombatants(bool aliveOnly, bool sorted);
    std::vector<Actor*> GetFriendlyListOfCombatants(bool aliveOnly, bool sorted);
    std::vector<Actor*> GetSelfTarget();
    std::vector<Actor*> GetSingleDamageTargets();
    std::vector<Actor*> GetAllDamageTargets();
    std::vector<Actor*> GetAllFriendTargets();
    std::vector<Actor*> GetSingleFriendTarget();
    // Living hostiles in the current target's column group, position by position.
    std::vector<Actor*> GetRowDamageTargets();
    // Living hostiles in the current target's lane, position by position.
    std::vector<Actor*> GetColumnDamageTargets();
    std::vector<Actor*> GetFriendColumnDamageTargets();
    // The living friend with the lowest health fraction (the first of equals).
    std::vector<Actor*> GetFriendHpMinTargets();
    // The targets of a skill by its record's side and pattern.
    std::vector<Actor*> GetSpecifyHostileListOfCombatants(int skillId);
    // The same by the record's buff side and buff pattern.
    std::vector<Actor*> GetSpecifyHostileListOfCombatantsForBuff(int skillId);
    // The first living hostile on the first occupied location of the
    // actor's preference list for its lane.
    Actor* GetOneOfTargeetsForAttack();

    // --- orders, the attack pause, the sprite
    void PushMessage(const Command& command);
    void HandleMessage();
    const std::deque<Command>& GetInbox() const { return inbox_; }
    void EnabledIntervalTimer();
    void UpdateIntervalTime(float ms);
    // Pauses and darkens the sprite; resuming does nothing while petrified.
    void PauseAllAnimations();
    void ResumeAllAnimations();
    void UpdateAniState();
    bool IsAvailableSoldier() const;

    // --- calculations nothing calls (generic attributes)
    int CalcAttackDamageOfTargetEnemy(const Actor* target, int type) const;
    int CalcTheOddsToDodgeAttackOfTheEnemy(const Actor* attacker) const;
    int CalcTheProbabilityToAttackCritOfTheEnemy(const Actor* target) const;

    // --- fields
    const std::string& GetName() const { return name_; }
    void SetName(const std::string& name) { name_ = name; }
    int GetLevel() const { return level_; }
    void SetLevel(int level) { level_ = level; }
    int GetMaxHealth() const { return maxHealth_; }
    void SetMaxHealth(int value) { maxHealth_ = value; }
    int GetHealth() const { return health_; }
    void SetHealth(int value) { health_ = value; }
    int GetMaxMana() const { return maxMana_; }
    void SetMaxMana(int value) { maxMana_ = value; }
    int GetMana() const { return mana_; }
    void SetMana(int value) { mana_ = value; }
    int GetMoveSpeed() const { return moveSpeed_; }
    void SetMoveSpeed(int speed) { moveSpeed_ = speed; }
    int GetGenericAttribute(int index) const;
    void SetGenericAttribute(int index, int value);
    int GetBodyHalfSize() const { return bodyHalfSize_; }
    void SetBodyHalfSize(int size) { bodyHalfSize_ = size; }
    void SetCastLength(int length) { castLength_ = length; }
    int GetCastLengthValue() const { return castLength_; }
    int GetNormalAttackSkillId() const { return normalAttackSkillId_; }
    void SetNormalAttackSkillId(int id) { normalAttackSkillId_ = id; }
    // 1 own side, 2 enemy side, 0 none.
    int GetCamp() const { return camp_; }
    void SetCamp(int camp) { camp_ = camp; }
    bool IsDead() const { return dead_; }
    void SetDead(bool dead) { dead_ = dead; }
    // 1 to 9 own side, 21 to 29 enemy side.
    int GetFightPointIndex() const { return fightPointIndex_; }
    void SetFightPointIndex(int index) { fightPointIndex_ = index; }
    // 3 selects the lane-first target table.
    int GetAttackPreference() const { return attackPreference_; }
    void SetAttackPreference(int preference) { attackPreference_ = preference; }
    Actor* GetCurrentTarget() const { return currentTarget_; }
    void SetCurrentTarget(Actor* target) { currentTarget_ = target; }
    bool IsUltimateUsed() const { return ultimateUsed_; }
    void SetUltimateUsed(bool used) { ultimateUsed_ = used; }
    // Set by the sprite while an attack animation plays.
    bool IsBusy() const { return busy_; }
    void SetBusy(bool busy) { busy_ = busy; }
    bool IsHitOnce() const { return hitOnce_; }
    void SetHitOnce(bool hit) { hitOnce_ = hit; }
    int GetAttackInterval() const { return attackInterval_; }
    void SetAttackInterval(int ms) { attackInterval_ = ms; }
    bool IsIntervalRunning() const { return intervalRunning_; }
    int GetIntervalElapsed() const { return intervalElapsed_; }
    bool IsMobile() const { return mobile_; }
    void SetMobile(bool mobile) { mobile_ = mobile; }
    bool GetPassiveCheck1() const { return passiveCheck1_; }
    void SetPassiveCheck1(bool on) { passiveCheck1_ = on; }
    bool GetPassiveCheck2() const { return passiveCheck2_; }
    void SetPassiveCheck2(bool on) { passiveCheck2_ = on; }
    // Written only by the transform buff.
    int GetTransformCount() const { return transformCount_; }
    void SetTransformCount(int count) { transformCount_ = count; }
    bool IsSpritePaused() const { return spritePaused_; }

protected:
    // Whether an ultimate plays and whether this actor's has started.
    bool IsUltimatePlaying() const;
    bool IsOwnUltimateStarted() const;

private:
    // The targets of a skill-table side and pattern.
    std::vector<Actor*> CollectByPattern(int side, int mode);
    // The living hostiles standing on the locations, location by location.
    std::vector<Actor*> HostilesOnLocations(const int* locations, int count);

    std::string name_;
    int level_ = 0;
    int maxHealth_ = 0;
    int health_ = 0;
    int maxMana_ = 0;
    int mana_ = 0;
    int moveSpeed_ = 0;
    int genericAttributes_[kGenericAttributeCount] = {};
    int bodyHalfSize_ = 0;
    Point bornPoint_;
    Point endPoint_;
    int castLength_ = 0;
    int normalAttackSkillId_ = 10000;
    int camp_ = 0;
    bool dead_ = false;
    int fightPointIndex_ = 0;
    int attackPreference_ = 0;
    Actor* currentTarget_ = nullptr;
    int distanceEvaluation_ = 0;
    std::vector<Skill*> skills_;
    std::vector<Buff*> buffs_;
    bool ultimateUsed_ = false;
    bool busy_ = false;
    bool hitOnce_ = false;
    BuffController* buffController_ = nullptr;
    int attackInterval_ = 0;
    int intervalElapsed_ = 0;
    bool intervalRunning_ = false;
    std::deque<Command> inbox_;
    StateController* stateController_ = nullptr;
    bool mobile_ = true;
    bool passiveCheck1_ = true;
    bool passiveCheck2_ = false;
    int transformCount_ = 0;
    bool spritePaused_ = false;
};

}  // namespace ai
