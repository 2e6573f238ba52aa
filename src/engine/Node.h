#pragma once
// The scene-graph node.
//
// Children are kept sorted by z-order, then by arrival: a child added (or
// reordered) later comes after earlier children of the same z. The node
// retains its children and its user object.
//
// Geometry: position in the parent's space; the anchor point (0..1 of the
// content size) is the pivot of scale, rotation and skew and the point placed
// at the position, unless the node ignores the anchor for its position (layers
// and scenes), in which case the position is that of its bottom-left corner.
// Rotation is in degrees, clockwise. The node-to-parent transform is
//   T(position [+ anchor in points]) * R(rotation) * K(skew) * S(scale) * T(-anchor in points).
//
// Life cycle: `onEnter` runs when the node joins the running scene (it then
// resumes its selectors and actions), `onExit` when it leaves (they pause, and
// its registrations with the touch and keypad dispatchers end, whoever made
// them), and `cleanup` when it is removed with clean-up (its selectors are
// unscheduled and its actions stopped, in the whole subtree).
#include <string>
#include <vector>

#include "engine/AffineTransform.h"
#include "engine/Array.h"
#include "engine/Point.h"
#include "engine/Rect.h"
#include "engine/Ref.h"
#include "engine/Selectors.h"
#include "engine/Size.h"

namespace eng {

class Action;
class Scheduler;
class ActionManager;
class Touch;

class Node : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    static Node* create();
    ~Node() override;
    virtual bool init() { return true; }

    // --- children
    // Refused, with a log line: a null child, one that has a parent, the node
    // itself and any node above it (the tree would become a cycle).
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int zOrder);
    virtual void addChild(Node* child, int zOrder, int tag);
    Node* getChildByTag(int tag) const;
    Array* getChildren() const { return children_; }
    unsigned int getChildrenCount() const { return children_->count(); }
    Node* getParent() const { return parent_; }
    virtual void removeFromParent() { removeFromParentAndCleanup(true); }
    virtual void removeFromParentAndCleanup(bool cleanup);
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    virtual void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    virtual void reorderChild(Node* child, int zOrder);
    // Children are always kept sorted; kept for callers that ask for a sort.
    virtual void sortAllChildren() {}

    // --- properties
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    int getZOrder() const { return zOrder_; }
    virtual void setZOrder(int zOrder);
    unsigned long long getOrderOfArrival() const { return orderOfArrival_; }

    const Point& getPosition() const { return position_; }
    virtual void setPosition(const Point& position) { position_ = position; }
    void setPosition(float x, float y) { setPosition(Point(x, y)); }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    void setPositionX(float x) { setPosition(Point(x, position_.y)); }
    void setPositionY(float y) { setPosition(Point(position_.x, y)); }

    const Point& getAnchorPoint() const { return anchorPoint_; }
    virtual void setAnchorPoint(const Point& anchor) { anchorPoint_ = anchor; }
    Point getAnchorPointInPoints() const {
        return Point(anchorPoint_.x * contentSize_.width, anchorPoint_.y * contentSize_.height);
    }
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchorPointForPosition_; }
    void ignoreAnchorPointForPosition(bool ignore) { ignoreAnchorPointForPosition_ = ignore; }

    const Size& getContentSize() const { return contentSize_; }
    virtual void setContentSize(const Size& size) { contentSize_ = size; }

    float getScale() const { return scaleX_; }
    virtual void setScale(float scale) { scaleX_ = scaleY_ = scale; }
    float getScaleX() const { return scaleX_; }
    virtual void setScaleX(float scale) { scaleX_ = scale; }
    float getScaleY() const { return scaleY_; }
    virtual void setScaleY(float scale) { scaleY_ = scale; }
    float getRotation() const { return rotation_; }
    virtual void setRotation(float degrees) { rotation_ = degrees; }
    float getSkewX() const { return skewX_; }
    virtual void setSkewX(float degrees) { skewX_ = degrees; }
    float getSkewY() const { return skewY_; }
    virtual void setSkewY(float degrees) { skewY_ = degrees; }
    bool isVisible() const { return visible_; }
    virtual void setVisible(bool visible) { visible_ = visible; }
    // Visible itself and every ancestor visible too.
    bool isVisibleInTree() const {
        for (const Node* n = this; n; n = n->parent_) {
            if (!n->visible_) return false;
        }
        return true;
    }

    void* getUserData() const { return userData_; }
    void setUserData(void* data) { userData_ = data; }
    Ref* getUserObject() const { return userObject_; }
    void setUserObject(Ref* object) { assignRetained(userObject_, object); }

    // --- geometry
    AffineTransform nodeToParentTransform() const;
    AffineTransform parentToNodeTransform() const { return nodeToParentTransform().invert(); }
    AffineTransform nodeToWorldTransform() const;
    AffineTransform worldToNodeTransform() const { return nodeToWorldTransform().invert(); }
    Point convertToNodeSpace(const Point& worldPoint) const;
    Point convertToWorldSpace(const Point& nodePoint) const;
    // Relative to the anchor point instead of the bottom-left corner.
    Point convertToNodeSpaceAR(const Point& worldPoint) const;
    Point convertToWorldSpaceAR(const Point& nodePoint) const;
    Point convertTouchToNodeSpace(const Touch* touch) const;
    Point convertTouchToNodeSpaceAR(const Touch* touch) const;
    // The content rectangle in the parent's space.
    Rect boundingBox() const;

    // --- life cycle
    bool isRunning() const { return running_; }
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExit();
    virtual void cleanup();

    // --- drawing (headless: draws nothing, walks the visible tree)
    virtual void visit();
    virtual void draw() {}

    // --- scheduling
    Scheduler* getScheduler() const;
    void scheduleUpdate() { scheduleUpdateWithPriority(0); }
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    void schedule(ScheduleSelector selector) { schedule(selector, 0.0f); }
    void schedule(ScheduleSelector selector, float interval);
    void schedule(ScheduleSelector selector, float interval, unsigned int repeat, float delay);
    void scheduleOnce(ScheduleSelector selector, float delay);
    void unschedule(ScheduleSelector selector);
    void unscheduleAllSelectors();
    bool isScheduled(ScheduleSelector selector) const;
    void pauseSchedulerAndActions();
    void resumeSchedulerAndActions();

    // --- actions
    ActionManager* getActionManager() const;
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    unsigned int numberOfRunningActions() const;

protected:
    Node();

    // Called once a child has been attached; subclasses may react.
    virtual void childAdded([[maybe_unused]] Node* child) {}
    void detachChild(Node* child, bool doCleanup);
    void insertChildSorted(Node* child);

    Array* children_;
    Node* parent_ = nullptr;
    int tag_ = kInvalidTag;
    int zOrder_ = 0;
    unsigned long long orderOfArrival_ = 0;
    Point position_;
    Point anchorPoint_;
    Size contentSize_;
    float scaleX_ = 1.0f;
    float scaleY_ = 1.0f;
    float rotation_ = 0.0f;
    float skewX_ = 0.0f;
    float skewY_ = 0.0f;
    bool visible_ = true;
    bool ignoreAnchorPointForPosition_ = false;
    bool running_ = false;
    void* userData_ = nullptr;
    Ref* userObject_ = nullptr;
};

}  // namespace eng
