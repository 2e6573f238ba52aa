/*
 * Keeps a tree of nodes in sorted order, works out their geometry and ties their selectors and
 * actions to whether they are in the running scene. Adding a child to a running node enters it at
 * once; removing it exits it, cleans it up if asked and only then unlinks it. Walks that call into
 * children use retained snapshots, since those calls may change the list. Scheduling and actions
 * are passed on to the managers held by the Director, and what is added while the node is not
 * running starts paused until onEnter resumes it.
 */
#include "engine/Node.h"

#include <algorithm>
#include <cmath>

#include "engine/Action.h"
#include "engine/ActionManager.h"
#include "engine/Director.h"
#include "engine/KeypadDispatcher.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"
#include "engine/Touch.h"
#include "engine/TouchDispatcher.h"

namespace eng {
namespace {

// Counts up across all trees, so no two insertions share a number and ties in z are always
// settled. It starts at 1, while a node that was never added holds 0.
unsigned long long g_nextArrival = 1;

constexpr float kPi = 3.14159265358979323846f;

// Retained copy of a child list, for walking while the tree may change.
std::vector<Node*> retainedChildren(const Array* children) {
    std::vector<Node*> out;
    out.reserve(children->count());
    for (Ref* r : *children) {
        Node* n = static_cast<Node*>(r);
        n->retain();
        out.push_back(n);
    }
    return out;
}

void releaseAll(std::vector<Node*>& nodes) {
    for (Node* n : nodes) n->release();
    nodes.clear();
}

}  // namespace

Node* Node::create() {
    Node* n = new Node;
    if (!n->init()) {
        // The node is not in an autorelease pool yet, so it can be deleted directly.
        delete n;
        return nullptr;
    }
    n->autorelease();
    return n;
}

Node::Node() : children_(Array::create()) { children_->retain(); }

Node::~Node() {
    // Selectors and actions retain their node, so none can be left here, but a
    // subclass destructor may have scheduled nothing of ours: be thorough.
    releaseAndClear(userObject_);
    // A child retained elsewhere outlives this node, and its parent pointer would otherwise
    // dangle.
    for (Ref* r : *children_) static_cast<Node*>(r)->parent_ = nullptr;
    children_->release();
}

void Node::addChild(Node* child) {
    if (child) addChild(child, child->zOrder_, child->tag_);
}

void Node::addChild(Node* child, int zOrder) {
    if (child) addChild(child, zOrder, child->tag_);
}

// The shorter overloads end here with the child's present z and tag. All checks come before the
// first change, so a refused child keeps its z, tag and parent.
void Node::addChild(Node* child, int zOrder, int tag) {
    if (!child) {
        ENG_ASSERT_LOG("addChild: the child is null");
        return;
    }
    if (child->parent_) {
        ENG_ASSERT_LOG("addChild: the child already has a parent");
        return;
    }
    if (child == this) {
        ENG_ASSERT_LOG("addChild: a node cannot be its own child");
        return;
    }
    // Walks up from this node to the root; meeting the child on the way means it already contains
    // this node.
    for (const Node* above = parent_; above; above = above->parent_) {
        if (above == child) {
            ENG_ASSERT_LOG("addChild: a node cannot be a child of its own descendant");
            return;
        }
    }
    child->zOrder_ = zOrder;
    child->tag_ = tag;
    child->orderOfArrival_ = g_nextArrival++;
    child->parent_ = this;
    insertChildSorted(child);
    childAdded(child);
    // By now the child is linked and in the list, so its callbacks can use the parent. If this
    // node is not running, the child is entered later by this node's own onEnter.
    if (running_) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

void Node::insertChildSorted(Node* child) {
    // The children are sorted by z, then arrival: the child goes after every
    // one that sorts before it. Most often that is every child (a new
    // arrival of the highest z); otherwise the place is found by halving.
    const auto before = [](const Ref* a, const Ref* b) {
        const Node* x = static_cast<const Node*>(a);
        const Node* y = static_cast<const Node*>(b);
        return x->zOrder_ < y->zOrder_ || (x->zOrder_ == y->zOrder_ && x->orderOfArrival_ < y->orderOfArrival_);
    };
    const std::vector<Ref*>& children = children_->data();
    if (children.empty() || !before(child, children.back())) {
        children_->addObject(child);
        return;
    }
    // The search gives the first child that sorts after the new one. With z values 0, 0, 5 and a
    // new child of z 0, its later arrival puts it at index 2, between the second 0 and the 5.
    const auto place = std::upper_bound(children.begin(), children.end(), child, before);
    children_->insertObject(child, static_cast<unsigned int>(place - children.begin()));
}

// Looks at direct children only. If several share the tag, the first in sorted order is returned.
Node* Node::getChildByTag(int tag) const {
    for (Ref* r : *children_) {
        Node* n = static_cast<Node*>(r);
        if (n->tag_ == tag) return n;
    }
    return nullptr;
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

// The extra reference keeps the child alive after the array lets go of it. Its parent pointer
// stays set during onExit and cleanup, so those callbacks still see where it was.
void Node::detachChild(Node* child, bool doCleanup) {
    child->retain();
    if (running_) {
        child->onExit();
    }
    if (doCleanup) child->cleanup();
    child->parent_ = nullptr;
    // The child may have been moved while it was leaving; look it up again.
    unsigned int now = children_->indexOfObject(child);
    if (now != Array::kNotFound) children_->removeObjectAtIndex(now);
    child->release();
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child) return;
    if (children_->containsObject(child)) detachChild(child, cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    Node* child = getChildByTag(tag);
    if (child) removeChild(child, cleanup);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    std::vector<Node*> kids = retainedChildren(children_);
    for (Node* child : kids) {
        // An earlier removal may have run callbacks that moved this child elsewhere; it is then
        // left alone. Going through the virtual removeChild lets subclasses notice each removal.
        if (child->parent_ == this) removeChild(child, cleanup);
    }
    releaseAll(kids);
}

void Node::reorderChild(Node* child, int zOrder) {
    unsigned int index = children_->indexOfObject(child);
    if (index == Array::kNotFound) return;
    child->retain();
    // The child leaves the array before its sort keys change, because the search on insertion
    // needs the rest to be in order. The new arrival number places it last among children of the
    // same z, even if its z is unchanged.
    children_->removeObjectAtIndex(index);
    child->zOrder_ = zOrder;
    child->orderOfArrival_ = g_nextArrival++;
    insertChildSorted(child);
    child->release();
}

void Node::setZOrder(int zOrder) {
    if (parent_) {
        parent_->reorderChild(this, zOrder);
    } else {
        zOrder_ = zOrder;
    }
}

AffineTransform Node::nodeToParentTransform() const {
    Point anchor = getAnchorPointInPoints();
    Point origin = position_;
    // Adding the anchor here offsets the final translation by minus the anchor. For a 100x40 node
    // with anchor 0.5, 0.5 at (10, 10), the origin becomes (60, 30), and without rotation, skew or
    // scale the corner lands back on (10, 10).
    if (ignoreAnchorPointForPosition_) origin = origin + anchor;

    float r = rotation_ * kPi / 180.0f;
    float cr = std::cos(r), sr = std::sin(r);
    // The sign of the sines makes positive angles turn clockwise; at 90 degrees the first four
    // values are 0, -1, 1, 0.
    AffineTransform rotate = AffineTransform::make(cr, -sr, sr, cr, 0, 0);
    AffineTransform skew = AffineTransform::make(1.0f, std::tan(skewY_ * kPi / 180.0f),
                                                 std::tan(skewX_ * kPi / 180.0f), 1.0f, 0, 0);
    AffineTransform t = AffineTransform::translation(origin.x, origin.y)
                            .concat(rotate)
                            .concat(skew)
                            .concat(AffineTransform::scale(scaleX_, scaleY_))
                            .concat(AffineTransform::translation(-anchor.x, -anchor.y));
    return t;
}

AffineTransform Node::nodeToWorldTransform() const {
    AffineTransform t = nodeToParentTransform();
    // Each ancestor's transform goes in front of what has been gathered so far, so a point passes
    // through the node's own transform first and the root's last.
    for (const Node* p = parent_; p; p = p->parent_) t = p->nodeToParentTransform().concat(t);
    return t;
}

Point Node::convertToNodeSpace(const Point& worldPoint) const { return worldToNodeTransform().apply(worldPoint); }

Point Node::convertToWorldSpace(const Point& nodePoint) const { return nodeToWorldTransform().apply(nodePoint); }

Point Node::convertToNodeSpaceAR(const Point& worldPoint) const {
    // For a 100x40 node with anchor 0.5, 0.5, the node point (60, 25) becomes (10, 5).
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Point Node::convertToWorldSpaceAR(const Point& nodePoint) const {
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

Point Node::convertTouchToNodeSpace(const Touch* touch) const {
    return touch ? convertToNodeSpace(touch->getLocation()) : Point();
}

Point Node::convertTouchToNodeSpaceAR(const Touch* touch) const {
    return touch ? convertToNodeSpaceAR(touch->getLocation()) : Point();
}

Rect Node::boundingBox() const {
    return nodeToParentTransform().apply(Rect(0, 0, contentSize_.width, contentSize_.height));
}

void Node::onEnter() {
    // Set before the walk, so a child added by a callback is entered by addChild; it is not in the
    // snapshot, so the walk does not enter it again.
    running_ = true;
    std::vector<Node*> kids = retainedChildren(children_);
    for (Node* child : kids) {
        if (child->parent_ == this) child->onEnter();
    }
    releaseAll(kids);
    // The node's own selectors and actions resume only after its children have entered.
    resumeSchedulerAndActions();
}

void Node::onEnterTransitionDidFinish() {
    std::vector<Node*> kids = retainedChildren(children_);
    for (Node* child : kids) {
        if (child->parent_ == this) child->onEnterTransitionDidFinish();
    }
    releaseAll(kids);
}

void Node::onExit() {
    retain();  // the touch dispatcher's reference may be the last one
    pauseSchedulerAndActions();
    // Cleared before the children exit, so a child added to this node during the walk is not
    // entered.
    running_ = false;
    // A node out of the scene receives no touches and no keys, however it was
    // registered; whoever registered it need not remember to take it out.
    Director* director = Director::getInstance();
    director->getTouchDispatcher()->removeDelegatesOf(this);
    director->getKeypadDispatcher()->removeDelegatesOf(this);
    std::vector<Node*> kids = retainedChildren(children_);
    for (Node* child : kids) {
        if (child->parent_ == this) child->onExit();
    }
    releaseAll(kids);
    release();
}

void Node::cleanup() {
    // Stopping actions and selectors may drop the references they hold on this node, so it keeps
    // one of its own until the subtree is done.
    retain();
    stopAllActions();
    unscheduleAllSelectors();
    std::vector<Node*> kids = retainedChildren(children_);
    for (Node* child : kids) child->cleanup();
    releaseAll(kids);
    release();
}

void Node::visit() {
    // A hidden node also hides its whole subtree. Otherwise the node is drawn before its children,
    // and they follow in z order.
    if (!visible_) return;
    draw();
    std::vector<Node*> kids = retainedChildren(children_);
    for (Node* child : kids) child->visit();
    releaseAll(kids);
}

Scheduler* Node::getScheduler() const { return Director::getInstance()->getScheduler(); }

// The last argument is the paused flag, here and in the calls below: it is true while the node is
// outside the running scene.
void Node::scheduleUpdateWithPriority(int priority) { getScheduler()->scheduleUpdate(this, priority, !running_); }

void Node::unscheduleUpdate() { getScheduler()->unscheduleUpdate(this); }

void Node::schedule(ScheduleSelector selector, float interval) {
    getScheduler()->schedule(selector, this, interval, Scheduler::kRepeatForever, 0.0f, !running_);
}

void Node::schedule(ScheduleSelector selector, float interval, unsigned int repeat, float delay) {
    getScheduler()->schedule(selector, this, interval, repeat, delay, !running_);
}

void Node::scheduleOnce(ScheduleSelector selector, float delay) {
    // A repeat count of 0 means a single call, and with an interval of 0 only the delay decides
    // when it comes.
    getScheduler()->schedule(selector, this, 0.0f, 0, delay, !running_);
}

void Node::unschedule(ScheduleSelector selector) { getScheduler()->unschedule(selector, this); }

void Node::unscheduleAllSelectors() { getScheduler()->unscheduleAllForTarget(this); }

bool Node::isScheduled(ScheduleSelector selector) const { return getScheduler()->isScheduled(selector, this); }

void Node::pauseSchedulerAndActions() {
    getScheduler()->pauseTarget(this);
    getActionManager()->pauseTarget(this);
}

void Node::resumeSchedulerAndActions() {
    getScheduler()->resumeTarget(this);
    getActionManager()->resumeTarget(this);
}

ActionManager* Node::getActionManager() const { return Director::getInstance()->getActionManager(); }

Action* Node::runAction(Action* action) {
    if (!action) return nullptr;
    // An action given to a node that is not running waits, paused, for onEnter. The action is
    // returned so that the caller can keep it for stopAction.
    getActionManager()->addAction(action, this, !running_);
    return action;
}

void Node::stopAllActions() { getActionManager()->removeAllActionsFromTarget(this); }

void Node::stopAction(Action* action) { getActionManager()->removeAction(action); }

void Node::stopActionByTag(int tag) { getActionManager()->removeActionByTag(tag, this); }

Action* Node::getActionByTag(int tag) const { return getActionManager()->getActionByTag(tag, this); }

unsigned int Node::numberOfRunningActions() const { return getActionManager()->numberOfRunningActionsInTarget(this); }

}  // namespace eng
