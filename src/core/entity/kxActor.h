#pragma once
// An actor on a map: its identity (in battle the number of its fight point),
// the nodes that show it, its presentation state and direction, and its task
// list. The concrete actors (player, monster, npc) build their own nodes.
#include <string>

#include "core/entity/kxEntity.h"
#include "engine/Point.h"

namespace cl {
class CltTaskUpdate;
}
namespace eng {
class Array;
class Label;
class Node;
class Sprite;
class SpriteFrame;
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

class kxActor : public kxEntity {
public:
    static constexpr actorState_t kStateDying = 10;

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
    // The sprite's frame event; frames carry no event record, so nothing happens.
    virtual void OnUpdateFrame(eng::SpriteFrame* frame);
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

    // The three rows of a side's grid (fight points 1 to 9 and 21 to 29).
    bool IsAboveRow() const;
    bool IsMiddleRow() const;
    bool IsBelowRow() const;
    // Fight points 1 to 9: the player's side.
    bool IsMyPet() const;

    // The current movement when `state` is the current state, else empty.
    std::string CalActionTid(actorState_t state) const;
    // Stores the direction; the sprite is mirrored for directions 5 to 11.
    void SetDirection(actorDir_t direction);
    // The sector 1 to 32 (11.25 degrees each, counter-clockwise from the x axis) of a vector.
    static int CalMoveDirection(const eng::Point& motion);
    // The animation direction of a motion for sprites drawn in 4, 8 or 16
    // directions; 4 for any other count.
    static actorDir_t CalAnimationDirection(const eng::Point& motion, int directionCount);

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
    // Each entry becomes a task that goes through UpdateTask, in order.
    void OnParseCltTaskUpdate(const cl::CltTaskUpdate& update);
    // New autoreleased arrays of the actor's tasks, in list order, picked by
    // their task-table record (a task without one is in none): the main
    // tasks (types 1 and 2), the assistant tasks (type 3) of a sub-type and
    // the other tasks (type 5: 1 inn, 2 level rewards, 3 tribute) of a sub-type.
    eng::Array* GetMTaskArray() const;
    eng::Array* GetAssistantArray(int subType) const;
    eng::Array* GetSonOtherTaskBySubType(int subType) const;

protected:
    kxActor();
    // The first steps of building an actor: a handle node at the born
    // position, anchored at its corner, on `layer`, and an empty sprite under
    // it; null when the actor has a handle node already.
    eng::Node* BuildHandleAndSprite(eng::Node* layer);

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
};
