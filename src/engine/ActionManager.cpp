#include "engine/ActionManager.h"

#include "engine/Action.h"
#include "engine/Node.h"

namespace eng {

ActionManager* ActionManager::create() {
    ActionManager* m = new ActionManager;
    m->autorelease();
    return m;
}

ActionManager::~ActionManager() { removeAllActions(); }

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    for (const auto& r : running_) {
        if (r->action == action && !r->removed) return;  // already running
    }
    action->retain();
    target->retain();
    running_.push_back(std::make_shared<Running>(Running{action, target}));
    paused_[target] = paused;
    action->startWithTarget(target);
}

void ActionManager::removeAt(size_t index) {
    std::shared_ptr<Running> r = running_[index];
    r->removed = true;
    running_.erase(running_.begin() + static_cast<long>(index));
    bool targetHasMore = false;
    for (const auto& other : running_) {
        if (other->target == r->target) targetHasMore = true;
    }
    if (!targetHasMore) paused_.erase(r->target);
    r->action->stop();
    r->action->release();
    r->target->release();
}

void ActionManager::removeAction(Action* action) {
    for (size_t i = 0; i < running_.size(); ++i) {
        if (running_[i]->action == action) {
            removeAt(i);
            return;
        }
    }
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    for (size_t i = 0; i < running_.size(); ++i) {
        if (running_[i]->target == target && running_[i]->action->getTag() == tag) {
            removeAt(i);
            return;
        }
    }
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    if (!target) return;
    target->retain();
    for (size_t i = running_.size(); i-- > 0;) {
        if (i < running_.size() && running_[i]->target == target) removeAt(i);
    }
    paused_.erase(target);
    target->release();
}

void ActionManager::removeAllActions() {
    while (!running_.empty()) removeAt(running_.size() - 1);
    paused_.clear();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    for (const auto& r : running_) {
        if (r->target == target && r->action->getTag() == tag && !r->removed) return r->action;
    }
    return nullptr;
}

unsigned int ActionManager::numberOfRunningActionsInTarget(const Node* target) const {
    unsigned int n = 0;
    for (const auto& r : running_) {
        if (r->target == target && !r->removed) ++n;
    }
    return n;
}

void ActionManager::pauseTarget(Node* target) {
    if (numberOfRunningActionsInTarget(target) > 0) paused_[target] = true;
}

void ActionManager::resumeTarget(Node* target) {
    auto it = paused_.find(target);
    if (it != paused_.end()) it->second = false;
}

void ActionManager::update(float dt) {
    retain();
    std::vector<std::shared_ptr<Running>> snapshot = running_;
    for (const auto& r : snapshot) {
        if (r->removed) continue;
        auto p = paused_.find(r->target);
        if (p != paused_.end() && p->second) continue;
        Action* action = r->action;
        action->retain();
        action->step(dt);
        if (!r->removed && action->isDone()) removeAction(action);
        action->release();
    }
    release();
}

}  // namespace eng
