#pragma once
// Runs the actions of every node. Stepped by the scheduler before any other
// update of the frame. Running actions are retained; a node's actions are
// paused with the node.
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

    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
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
    void removeAt(size_t index);

    std::vector<std::shared_ptr<Running>> running_;
    std::unordered_map<const Node*, bool> paused_;
};

}  // namespace eng
