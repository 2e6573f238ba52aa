#pragma once
// An actor on a map: its identity (in battle the number of its fight point,
// also the uid of its battle model), the nodes that show it, its presentation
// state and direction, and its task list. The concrete actors (player,
// monster, npc) build their own nodes.
//
// In battle it is the sprite side of a battle actor: the state notifications
// play its armatures (children of the sprite by tag: 100 the body, 102 the
// hit effect, 103 a skill's "ready" armature; the damage numbers are children
// of the handle node with tag 101), the body's frame events deal an attack's
// damage or launch its flyer, and the end of an attack does the battle
// actor's bookkeeping (stand, hit counted, attack pause, 2 anger). An attack
// whose movement is missing ends on the next frame, and every attack ends
// after 10 seconds at the latest, so a missing armature never stops a battle.
#include <functional>
#include <string>

#include "engine/Point.h"
#include "engine/Size.h"
#include "engine/Sprite.h"
#include "state/entity/kxEntity.h"

namespace cl {
class CltTaskUpdate;
}
namespace ai {
class Actor;
}
namespace eng {
class Armature;
class Array;
class Bone;
class Label;
class LabelAtlas;
class Node;
class SpriteFrame;
enum class MovementEventType;
}  // namespace eng
class kxHealthBar;
class kxTask;

// Kind of an actor: 1 non-player character, 2 battle creature, 4 player.
typedef int actorType_t;
// Animation direction 0 to 15, counter-clockwise, 0 to the right, 4 up, 8 left, 12 down.
typedef int actorDir_t;
// Presentation state: 0 to 2 standing, 3 and 4 running, 5 and 12 hurt, 8
// dodging, 10 dying, 16 attacking.
typedef int actorState_t;

// The colour of a damage number: 0 green (a heal), 1 a skill, 2 a normal
// attack, 3 magenta, 4 yellow; 1 and 2 keep the armature's colours.
enum __FlowBloodType {
    FLOW_BLOOD_HEAL = 0,
    FLOW_BLOOD_SKILL = 1,
    FLOW_BLOOD_NORMAL = 2,
    FLOW_BLOOD_MAGENTA = 3,
    FLOW_BLOOD_YELLOW = 4,
};

class kxActor : public kxEntity, public eng::SpriteFrameDelegate {
public:
    static constexpr actorType_t kBattleCreature = 2;
    static constexpr actorState_t kStateDodging = 8;
    static constexpr actorState_t kStateDying = 10;
    static constexpr actorState_t kStateAttacking = 16;
    // Children of the sprite (and, for the damage numbers, of the handle node).
    static constexpr int kTagBody = 100;
    static constexpr int kTagFlowBlood = 101;
    static constexpr int kTagHitEffect = 102;
    static constexpr int kTagReady = 103;
    // The longest an attack animation may take before it counts as ended.
    static constexpr float kAttackWatchdogSeconds = 10.0f;

    ~kxActor() override;

    bool init() override { return true; }
    virtual bool Stand() = 0;
    virtual void Update(float dt) = 0;
    // Builds the actor's nodes on `layer` and answers its handle node; null
    // when it has one already.
    virtual eng::Node* EnableActor(eng::Node* layer) = 0;
    // Takes the shadow, the sprite, the handle node and the name label off their parents.
    virtual void DisableActor();
    // A shadow picture on `layer`; nothing when the picture is missing.
    virtual void EnableShadow(eng::Node* layer);
    // The sprite's frame animation showed a frame: with a frame-info record,
    // its full-screen ground effect and the frame hooks; nothing without one.
    void OnUpdateFrame(eng::SpriteFrame* frame) override;
    // Moves the handle node (when there is one) and keeps the point.
    virtual void SetHandleNodePosition(const eng::Point& position);

    virtual int getActorId() const { return m_actorId; }
    virtual void setActorId(int id) { m_actorId = id; }
    virtual actorType_t getActorType() const { return m_actorType; }
    virtual void setActorType(actorType_t type) { m_actorType = type; }
    virtual actorDir_t getAnimDirection() const { return m_animDirection; }
    virtual void setAnimDirection(actorDir_t direction) { m_animDirection = direction; }
    virtual actorState_t getState() const { return m_state; }
    virtual void setState(actorState_t state) { m_state = state; }
    virtual const eng::Point& getDisplayPosition() const { return m_displayPosition; }
    virtual void setDisplayPosition(const eng::Point& position) { m_displayPosition = position; }
    // The node that carries the actor on the map; null when it has none.
    virtual eng::Node* getHandleNode() const { return m_handleNode; }
    virtual void setHandleNode(eng::Node* node);
    // The sprite under the handle node, on which the action animations run.
    virtual eng::Sprite* getSpr() const { return m_sprite; }
    virtual void setSpr(eng::Sprite* sprite);
    virtual eng::Sprite* getShadow() const { return m_shadow; }
    virtual void setShadow(eng::Sprite* shadow);
    virtual eng::Label* getPlayerName() const { return m_playerName; }
    virtual void setPlayerName(eng::Label* label);
    virtual kxHealthBar* getHealthBar() const { return m_healthBar; }
    virtual void setHealthBar(kxHealthBar* bar);
    // The movement last started ("stand", "run", "die", a skill's action).
    virtual const std::string& getActionTid() const { return m_actionTid; }
    virtual void setActionTid(const std::string& tid) { m_actionTid = tid; }
    // Unit vector of the actor's facing.
    virtual const eng::Point& getNormalizeDirection() const { return m_normalizeDirection; }
    virtual void setNormalizeDirection(const eng::Point& direction) { m_normalizeDirection = direction; }
    virtual const eng::Point& getBornPosition() const { return m_bornPosition; }
    virtual void setBornPosition(const eng::Point& position) { m_bornPosition = position; }
    // Table id of the actor (in battle the monster id).
    virtual int getActorTid() const { return m_actorTid; }
    virtual void setActorTid(int tid) { m_actorTid = tid; }
    virtual int getSkillId() const { return m_skillId; }
    virtual void setSkillId(int id) { m_skillId = id; }
    // For the enemy side the fight point number minus 10 times the round.
    virtual int getFightPointIndex() const { return m_fightPointIndex; }
    virtual void setFightPointIndex(int index) { m_fightPointIndex = index; }
    // The actor's tasks (kxTask), in the order they came.
    virtual eng::Array* getTaskList() const { return m_taskList; }
    virtual void setTaskList(eng::Array* tasks);
    virtual int getCurrentTaskId() const { return m_currentTaskId; }
    virtual void setCurrentTaskId(int id) { m_currentTaskId = id; }
    virtual int getTraceTaskId() const { return m_traceTaskId; }
    virtual void setTraceTaskId(int id) { m_traceTaskId = id; }
    virtual int getResourcesRefNum() const { return m_resourcesRefNum; }
    virtual void setResourcesRefNum(int count) { m_resourcesRefNum = count; }

    // The handle node's position, or the zero point without one.
    eng::Point GetHandleNodePosition() const;
    void SetHandleNodeVisible(bool visible);
    // (0, 170) for a battle creature, the zero point for the others.
    eng::Point GetHeadPosition() const;
    eng::Point GetHurtPosition() const { return eng::Point(); }
    eng::Point GetHeadNamePosition() const { return eng::Point(); }
    eng::Size GetResPicSize() const { return eng::Size(); }
    // The handle node's position.
    eng::Point GetFootPointToMapLD() const { return GetHandleNodePosition(); }
    // (0.5 x width, 0.3 x height) of the picture size: the zero point.
    eng::Point GetFootPointToPeopleLD() const;

    // The three rows of a side's grid (fight points 1 to 9 and 21 to 29).
    bool IsAboveRow() const;
    bool IsMiddleRow() const;
    bool IsBelowRow() const;
    // Fight points 1 to 9: the player's side.
    bool IsMyPet() const;

    // The presentation state of a battle state type: 3 for 3 to 6 (patrol,
    // move, chase, back), for 7 (attack) 20 for a battle creature and 16
    // otherwise, 8 for 8 (dodge), for 9 (strike) 12 when the hit kind is 2 and
    // 5 otherwise, 10 for 10 (die), 0 for every other type.
    actorState_t CalActorState(int stateType, std::string* actionName, int hitKind) const;
    actorState_t CalActorState(int stateType) const { return CalActorState(stateType, nullptr, 0); }
    // The current movement when `state` is the current state, else empty.
    std::string CalActionTid(actorState_t state) const;
    // Stores the direction; the sprite is mirrored for directions 5 to 11.
    void SetDirection(actorDir_t direction);
    // The sector 1 to 32 (11.25 degrees each, counter-clockwise from the x axis) of a vector.
    static int CalMoveDirection(const eng::Point& motion);
    // The animation direction of a motion for sprites drawn in 4, 8 or 16
    // directions; 4 for any other count.
    static actorDir_t CalAnimationDirection(const eng::Point& motion, int directionCount);

    // --- battle presentation
    // The battle actor of this sprite (uid ActorId, monster troop) in the
    // running battle, or null.
    ai::Actor* GetBattleActor() const;
    // Plays `movement` of the armature "img/monster/<folder>/<name>.ExportJson"
    // as the body (tag 100), mirrored when `directionX` is below 0; while the
    // actor attacks (state 16) its battle actor is busy and a leftover ready
    // armature goes.
    void ShowAnimation(const std::string& folder, const std::string& armatureName, const std::string& movement,
                       float directionX);
    // The skill's "ready" armature over the paused body, when it has one.
    void ShowReadyAnimation();
    // The body's frame event while attacking: "ready" shows the ready
    // armature; any other event is the hit (a flyer when the skill, or the
    // normal attack, has an effect; otherwise the damage at once).
    void CallFuncEvent(eng::Bone* bone, const std::string& event, float eventTime, float currentTime);
    // The body's movement ended: an attack's bookkeeping, a death's stop.
    void EndCallFuncEvent(eng::Armature* armature, eng::MovementEventType type, const std::string& movement);
    void ReadyAniCallBack(eng::Armature* armature, eng::MovementEventType type, const std::string& movement);
    // A damage number's or hit effect's movement ended: it goes.
    void HittedCallFuncEvent(eng::Armature* armature, eng::MovementEventType type, const std::string& movement);
    // The damage number of `value` over the actor (nothing for 0); a dodge
    // (hit kind 9) shows the "miss" movement, whatever the value.
    void PlayFlowBloodAnimation(int value, int hitKind, __FlowBloodType colour);
    // The critical, block and dodge marks of a hit kind on a number label.
    void PlayCriticalHitAni(eng::LabelAtlas* label, int hitKind);
    // A red "MISS!" that rises, grows and fades over the actor.
    void PlayMissHitAnimation();
    // The hit effect on the actor (tag 102); the first argument is not used.
    void ShowHitAni(const std::string& folder, const std::string& effectName);
    // Nested pausing of the armatures tagged 100 to 103.
    void PauseAllAnimations();
    void ResumeAllAnimations();
    int GetPauseCount() const { return m_pauseCount; }
    void SetDark();
    void SetUnDark();
    // Launches a flyer of the skill from the battle actor.
    void createFlyerIntoBattleEngine(int skillId);
    // Frame hooks: they do nothing.
    void RunShakeScreenOnFrame([[maybe_unused]] int parameter) {}
    void PlaySoundOnFrame([[maybe_unused]] int parameter) {}
    void CheckActionColor([[maybe_unused]] int parameter) {}
    bool IsDirectHit() const { return m_directHit; }

    // --- tasks
    void AddTask(kxTask* task);
    void CleanupTaskList();
    // The first task of that id, or null.
    kxTask* GetTaskById(int id) const;
    // False when no task has that id.
    bool RemoveTaskById(int id);
    // A task of a known id takes the new data and, unless it is an assistant
    // task, an achievement or another task, leaves the list once its reward
    // is taken (state 4); a task of a new id joins the list.
    void UpdateTask(kxTask* task);
    // Each entry becomes a task that goes through UpdateTask, in order; the
    // open home view checks for completed tasks once, after the last.
    void OnParseCltTaskUpdate(const cl::CltTaskUpdate& update);
    // The state, times done and server type of the task of that id; 0 without one.
    int GetTaskStateByID(int id) const;
    // Always 0.
    int GetTaskStateById(int id) const;
    int GetTaskDoTimesById(int id) const;
    int GetTaskTypeById(int id) const;
    bool IsHaveTrace() const { return m_traceTaskId != 0; }
    // The traced task becomes the list's first (nothing for an empty list).
    void ResetTraceId();
    int IsCanTraceByCsv([[maybe_unused]] int id) const {
        return 0;
    }
    int GetMapIDByTaskId([[maybe_unused]] int id) const {
        return 0;
    }
    // New autoreleased arrays in list order, by the task records' category
    // (1 and 2 main, 3 assistant, 4 achievement, 5 other) and sub-type.
    eng::Array* GetMTaskArray() const;
    eng::Array* GetAssistantArray(int subType) const;
    eng::Array* GetChengjiuArray() const;
    eng::Array* GetChengjiuByType(int subType) const;
    // The first achievement of each sub-type 1 to 7 that has one.
    eng::Array* GetChengjiuToBigType() const;
    eng::Array* GetOtherTaskArray() const;
    eng::Array* GetSonOtherTaskBySubType(int subType) const;

protected:
    kxActor();
    // The first steps of building an actor: a handle node at the born
    // position, anchored at its corner, on `layer`, and an empty sprite under
    // it; null when the actor has a handle node already.
    eng::Node* BuildHandleAndSprite(eng::Node* layer);
    eng::Array* TasksWhere(const std::function<bool(int category, int subType)>& keep) const;
    // UpdateTask without the completed-task check; whether a held task took
    // the data (and so the check is due).
    bool MergeTask(kxTask* task);
    // The armature child of the sprite with that tag, or null.
    eng::Armature* SpriteArmature(int tag) const;
    // An attack's end: the battle actor stands, counts its hit, takes its
    // attack pause and 2 anger. `forced` (a missing movement, the watchdog)
    // also ends the ultimate of an attack that launched no flyer.
    void EndAttack(bool forced);
    // Ends the attack unless it has ended; the watchdog's and the missing
    // movement's way in.
    void ForceEndAttack();
    // Ends the attack after `seconds` unless it has ended (0: on the next frame).
    void StartAttackWatchdog(float seconds);
    void StopAttackWatchdog();
    static constexpr int kAttackWatchdogTag = 0x7700;
    // Forgets every armature callback that names this actor.
    void ClearArmatureCallbacks();

    int m_actorId = 0;
    actorType_t m_actorType = 0;
    actorDir_t m_animDirection = 8;
    actorState_t m_state = 0;
    eng::Point m_displayPosition;
    eng::Node* m_handleNode = nullptr;
    eng::Sprite* m_sprite = nullptr;
    eng::Sprite* m_shadow = nullptr;
    eng::Label* m_playerName = nullptr;
    kxHealthBar* m_healthBar = nullptr;
    std::string m_actionTid;
    eng::Point m_normalizeDirection;
    eng::Point m_bornPosition;
    int m_actorTid = 0;
    int m_skillId = 0;
    int m_fightPointIndex = 0;
    eng::Array* m_taskList = nullptr;
    int m_currentTaskId = 0;
    int m_traceTaskId = 0;
    int m_resourcesRefNum = 0;
    bool m_directHit = false;
    int m_pauseCount = 0;
    // The attack being shown has launched a flyer.
    bool m_flyerLaunched = false;
    // An attack is being shown whose end has not come.
    bool m_attackPending = false;
};
