#pragma once
// Runs the actions of every node. Stepped by the scheduler before any other
// update of the frame. Running actions are retained; a node's actions are
// paused with the node.
//
// Actions are stepped in the order they were added. Every operation looks an
// action or a node up by hash, so that a frame with many actions costs in
// proportion to them; a node's own operations walk only its own actions.
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/Ref.h"

namespace eng {

class Action;
class Node;

class ActionManager : public Ref {
public:
    static ActionManager* create();
    ~ActionManager() override;

    // Runs `action` on `target`; the target's actions become paused or not
    // as `paused` says. An action already running is left as it is.
    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    // The target's oldest action with the tag.
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsFromTarget(Node* target);
    void removeAllActions();
    Action* getActionByTag(int tag, const Node* target) const;
    unsigned int numberOfRunningActionsInTarget(const Node* target) const;

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);

    void update(float dt) override;

private:
    ActionManager() = default;

    struct Running {
        Action* action;
        Node* target;
        bool removed = false;
    };
    // A target's running actions, oldest first, and whether they are paused.
    struct Target {
        std::vector<Running*> actions;
        bool paused = false;
    };
    // Counts the operations in progress: entries are dropped from the list
    // only when none is (a callback may add or remove actions meanwhile).
    struct Busy {
        explicit Busy(ActionManager& m) : manager(m) { ++manager.busy_; }
        ~Busy() { --manager.busy_; }
        ActionManager& manager;
    };

    void remove(Running* running);
    void dropRemoved();

    // Every action added and not yet dropped, oldest first; removed ones are
    // marked, and dropped all together later.
    std::vector<std::unique_ptr<Running>> running_;
    size_t removedCount_ = 0;
    std::unordered_map<const Action*, Running*> byAction_;
    std::unordered_map<const Node*, Target> targets_;
    int busy_ = 0;
};

}  // namespace eng
