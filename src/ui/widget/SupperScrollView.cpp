/*
 * Keeps an ordered list of item layouts inside a scrolling container and brings one of them to
 * rest at the start edge. A release leads to a coast, a bounce or neither; when that motion is
 * over, comfirnSelItem picks the nearest item and raises mAlignPending. update then calls
 * autoAligning once a frame until the item is in place and the flag drops. scrollToItem and
 * jumpToItem enter the same path with an item chosen by the caller. mSelectedItem and
 * mAlignPending are the state these steps share, and item positions must be current before a
 * choice is made.
 */
#include "ui/widget/SupperScrollView.h"

#include <algorithm>
#include <cmath>

using eng::gui::SCROLLVIEW_DIR_HORIZONTAL;
using eng::gui::SCROLLVIEW_DIR_VERTICAL;

// The array is held by this extra reference, which the destructor gives back.
SupperScrollView::SupperScrollView() : mItems(eng::Array::create()) { mItems->retain(); }

SupperScrollView* SupperScrollView::create() {
    SupperScrollView* view = new SupperScrollView;
    if (!view->init()) {
        delete view;
        return nullptr;
    }
    view->autorelease();
    return view;
}

SupperScrollView::~SupperScrollView() { mItems->release(); }

bool SupperScrollView::init() {
    if (!eng::gui::ScrollView::init()) return false;
    setBounceEnabled(true);
    return true;
}

void SupperScrollView::insertItem(eng::gui::Layout* layout, unsigned int index) {
    if (!layout) return;
    // An index at or past the count appends: with three items, index 7 puts the layout fourth. The
    // array's order, not the child order, decides where setItemsPosition places it.
    if (index < mItems->count()) {
        mItems->insertObject(layout, index);
    } else {
        mItems->addObject(layout);
    }
    addChild(layout);
    setItemsPosition();
}

void SupperScrollView::removeItem(unsigned int index) {
    if (index >= mItems->count()) return;
    eng::gui::Layout* item = static_cast<eng::gui::Layout*>(mItems->objectAtIndex(index));
    // mSelectedItem is a plain pointer with no reference of its own, so it and the pending glide
    // are dropped before the item goes; otherwise autoAligning would go on reading a removed item.
    if (item == mSelectedItem) {
        mSelectedItem = nullptr;
        mAlignPending = false;
    }
    item->removeFromParent();
    mItems->removeObjectAtIndex(index);
    setItemsPosition();
}

void SupperScrollView::setItemsPosition() {
    if (direction_ == SCROLLVIEW_DIR_VERTICAL) {
        float sum = 0.0f;
        for (eng::Ref* r : *mItems) sum += static_cast<eng::Node*>(r)->getContentSize().height;
        const eng::Size& container = getInnerContainerSize();
        // The container only grows: a sum of 300 in a container of 250 makes it 300, but removing
        // items later does not shrink it. Items then still hang from its top edge.
        if (container.height <= sum) setInnerContainerSize(eng::Size(container.width, sum));
        // Read again because the line above may have changed it. Items are anchored at their top
        // left, so three items 100 high in a container of 300 get y = 300, 200 and 100.
        float height = getInnerContainerSize().height;
        float i = 0.0f;
        for (eng::Ref* r : *mItems) {
            eng::Node* item = static_cast<eng::Node*>(r);
            item->setAnchorPoint(eng::Point(0.0f, 1.0f));
            item->setPosition(0.0f, height - i * item->getContentSize().height);
            i += 1.0f;
        }
    } else if (direction_ == SCROLLVIEW_DIR_HORIZONTAL) {
        float x = 0.0f;
        for (eng::Ref* r : *mItems) {
            eng::Node* item = static_cast<eng::Node*>(r);
            item->setAnchorPoint(eng::Point(0.0f, 0.0f));
            item->setPosition(x, 0.0f);
            x += item->getContentSize().width;
        }
        const eng::Size& container = getInnerContainerSize();
        if (container.width <= x) setInnerContainerSize(eng::Size(x, container.height));
    }
}

void SupperScrollView::scrollToItem(unsigned int index) {
    if (index >= mItems->count()) return;
    // Nothing moves here; update does the gliding, and only while mAutoAlign is on and no coast is
    // running.
    mSelectedItem = static_cast<eng::gui::Layout*>(mItems->objectAtIndex(index));
    mAlignPending = true;
}

void SupperScrollView::jumpToItem(unsigned int index) {
    if (index >= mItems->count()) return;
    eng::Node* item = static_cast<eng::Node*>(mItems->objectAtIndex(index));
    // A horizontal jump lands on the aligned position, so the glide ends on its first frame. A
    // vertical jump puts the item's top at the view's lower edge, and the glide covers the view's
    // height from there.
    if (direction_ == SCROLLVIEW_DIR_VERTICAL) {
        innerContainer_->setPositionY(-item->getPositionY());
    } else if (direction_ == SCROLLVIEW_DIR_HORIZONTAL) {
        innerContainer_->setPositionX(-item->getPositionX());
    }
    scrollToItem(index);
}

void SupperScrollView::addMovingEventForLua(int handler) {
    mMovingHandler = handler;
    addEventListenerScrollView(this, eng::gui::scrollViewEventSelector(&SupperScrollView::supperCallBackFunc));
}

void SupperScrollView::supperCallBackFunc(eng::Ref*, eng::gui::ScrollViewEventType) {}

void SupperScrollView::update(float dt) {
    // A coast takes precedence over the glide, since both move the container. A glide requested by
    // the coast's last step therefore starts on a later frame.
    if (autoScroll_) {
        autoScrollChildren(dt);
    } else if (mAutoAlign && mAlignPending) {
        autoAligning();
    }
    if (bouncing_) bounceChildren(dt);
    recordSlidTime(dt);
}

bool SupperScrollView::scrollChildren(float dx, float dy) {
    if (direction_ != SCROLLVIEW_DIR_VERTICAL && direction_ != SCROLLVIEW_DIR_HORIZONTAL) {
        return eng::gui::ScrollView::scrollChildren(dx, dy);
    }
    sendEvent(eng::gui::SCROLLVIEW_EVENT_SCROLLING);
    const eng::Point& p = innerContainer_->getPosition();
    const eng::Size& s = innerContainer_->getContentSize();
    bool sent = false;
    if (direction_ == SCROLLVIEW_DIR_VERTICAL) {
        float bottomBoundary = bounceEnabled_ ? getBounceBottomBoundary() : getBottomBoundary();
        float topBoundary = bounceEnabled_ ? getBounceTopBoundary() : getTopBoundary();
        // Reaching a boundary is reported but does not limit the move: from y = -5 with dy = 10
        // and a bottom boundary of 0, the event is sent and the container still goes to 5. The
        // false result tells autoScrollChildren to stop coasting.
        if (p.y + dy >= bottomBoundary) {
            sendEvent(eng::gui::SCROLLVIEW_EVENT_SCROLL_TO_BOTTOM);
            sent = true;
        }
        if (p.y + s.height + dy <= topBoundary) {
            sendEvent(eng::gui::SCROLLVIEW_EVENT_SCROLL_TO_TOP);
            sent = true;
        }
        moveChildren(0.0f, dy);
    } else {
        float rightBoundary = bounceEnabled_ ? getBounceRightBoundary() : getRightBoundary();
        float leftBoundary = bounceEnabled_ ? getBounceLeftBoundary() : getLeftBoundary();
        if (p.x + s.width + dx <= rightBoundary) {
            sendEvent(eng::gui::SCROLLVIEW_EVENT_SCROLL_TO_RIGHT);
            sent = true;
        }
        if (p.x + dx >= leftBoundary) {
            sendEvent(eng::gui::SCROLLVIEW_EVENT_SCROLL_TO_LEFT);
            sent = true;
        }
        moveChildren(dx, 0.0f);
    }
    return !sent;
}

void SupperScrollView::endRecordSlidAction() {
    // A needed bounce wins over a coast, and the time check also keeps the division by slidTime_
    // away from zero.
    if (checkNeedBounce() || !inertiaScrollEnabled_ || slidTime_ <= kMinSlideTime) return;
    float d;
    eng::Point direction;
    if (direction_ == SCROLLVIEW_DIR_VERTICAL) {
        d = touchEndedPoint_.y - touchBeganPoint_.y;
        direction = eng::Point(0.0f, d < 0.0f ? -1.0f : 1.0f);
    } else if (direction_ == SCROLLVIEW_DIR_HORIZONTAL) {
        d = touchEndedPoint_.x - touchBeganPoint_.x;
        direction = eng::Point(d < 0.0f ? -1.0f : 1.0f, 0.0f);
    } else {
        eng::Point move = touchEndedPoint_ - touchBeganPoint_;
        d = move.length();
        direction = move.normalize();
    }
    float distance = std::fabs(d);
    // A move of 320 points in 0.2 s would be 1600 per second, capped to 1000, so the start speed
    // is 320 / 640 x 1000 = 500. It falls to 200 after 0.3 s, about 105 points further on.
    float speed = distance / kSpeedDivisor * std::min(distance / slidTime_, kMaxSlideSpeed);
    startAutoScrollChildrenWithOriginalSpeed(direction, speed, true, kAcceleration);
    slidTime_ = 0.0f;
}

void SupperScrollView::autoScrollChildren(float dt) {
    if (!autoScrollAttenuated_) {
        eng::gui::ScrollView::autoScrollChildren(dt);
        return;
    }
    float previous = autoScrollAddUpTime_;
    autoScrollAddUpTime_ += dt;
    // The item is chosen while the container stands where the coast left it; this frame adds no
    // further movement.
    if (autoScrollOriginalSpeed_ + autoScrollAcceleration_ * autoScrollAddUpTime_ <= kAlignSpeed) {
        comfirnSelItem();
        autoScrollEnded();
        return;
    }
    // Distance under constant acceleration: the speed at the middle of the frame times its length.
    // With 500 at the start, -1000 acceleration, 0.1 s elapsed and dt = 0.02, that is (500 - 110)
    // x 0.02 = 7.8 points.
    float step = (autoScrollOriginalSpeed_ + autoScrollAcceleration_ * (2.0f * previous + dt) / 2.0f) * dt;
    if (!scrollChildren(autoScrollDir_.x * step, autoScrollDir_.y * step)) autoScrollEnded();
}

void SupperScrollView::bounceChildren(float dt) {
    bool wasBouncing = bouncing_;
    eng::gui::ScrollView::bounceChildren(dt);
    // The base class clears bouncing_ on the frame the bounce finishes, so comparing before and
    // after catches that moment once.
    if (wasBouncing && !bouncing_) comfirnSelItem();
}

void SupperScrollView::handleReleaseLogic(const eng::Point& point) {
    eng::gui::ScrollView::handleReleaseLogic(point);
    // The base call may have started a coast or a bounce, which choose the item when they finish;
    // only a release that starts neither is settled here.
    if (!autoScroll_ && !bouncing_) comfirnSelItem();
}

void SupperScrollView::comfirnSelItem() {
    const eng::Size& view = contentSize_;
    const eng::Size& container = getInnerContainerSize();
    const eng::Point& c = innerContainer_->getPosition();
    eng::gui::Layout* best = nullptr;
    if (direction_ == SCROLLVIEW_DIR_VERTICAL) {
        if (container.height <= view.height) return;
        float bestDistance = container.height;
        // The view's top edge in container coordinates. With a view of 300 and the container at y
        // = -270 it is 570, so an item whose top is at 600 (30 away) beats one at 500 (70 away).
        // The strict comparison lets the earlier item win a tie.
        float viewTop = std::fabs(c.y) + view.height;
        for (eng::Ref* r : *mItems) {
            eng::gui::Layout* item = static_cast<eng::gui::Layout*>(r);
            float distance = std::fabs(item->getPositionY() - viewTop);
            if (distance < bestDistance) {
                bestDistance = distance;
                best = item;
            }
        }
    } else if (direction_ == SCROLLVIEW_DIR_HORIZONTAL) {
        if (container.width <= view.width) return;
        float bestDistance = container.width;
        for (eng::Ref* r : *mItems) {
            eng::gui::Layout* item = static_cast<eng::gui::Layout*>(r);
            // The item's left edge in view coordinates, where 0 is the view's left edge.
            float distance = std::fabs(c.x + item->getPositionX());
            if (distance < bestDistance) {
                bestDistance = distance;
                best = item;
            }
        }
    }
    if (!best) return;
    mSelectedItem = best;
    mAlignPending = true;
}

void SupperScrollView::autoAligning() {
    if (!mSelectedItem) {
        mAlignPending = false;
        return;
    }
    if (direction_ == SCROLLVIEW_DIR_VERTICAL) {
        float itemY = mSelectedItem->getPositionY();
        // d is how far the item's top is from the view's top. Starting at 80 it goes 40, 20, 10,
        // 5, 2.5, 1.25, 0.625; the halving alone would never quite arrive, so below one point the
        // exact position is set and the glide ends. The pace depends on the frame count, not on
        // elapsed time.
        float d = itemY + innerContainer_->getPositionY() - contentSize_.height;
        innerContainer_->setPositionY(innerContainer_->getPositionY() - d / 2.0f);
        if (std::fabs(d) < 1.0f) {
            mAlignPending = false;
            innerContainer_->setPositionY(contentSize_.height - itemY);
        }
    } else if (direction_ == SCROLLVIEW_DIR_HORIZONTAL) {
        float itemX = mSelectedItem->getPositionX();
        float d = innerContainer_->getPositionX() + itemX;
        innerContainer_->setPositionX(innerContainer_->getPositionX() - d / 2.0f);
        if (std::fabs(d) < 1.0f) {
            mAlignPending = false;
            innerContainer_->setPositionX(-itemX);
        }
    } else {
        // Other directions have no single start edge to line up with, so the request is dropped.
        mAlignPending = false;
    }
}
