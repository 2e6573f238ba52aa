/*
 * Arranges widgets on a flattened circle that turns with a horizontal drag and then settles with
 * one item at the front. mAngle is the shared rotation: ItemAngle adds it to an item's even share
 * of 360 degrees, and SetNodesPosition turns the result into place, order, scale and shade. Touch
 * events change mAngle through SetCircleAngle; after a drag SelAlignTarget picks the item nearest
 * angle 0, and update drives AutoAlign until it is there. Items live in a dictionary under keys 0
 * to mItemCount - 1 without gaps.
 */
#include "ui/widget/cvCirCleView.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Kept in double: a float has too few digits for a clock value in milliseconds. 12 s and 345678
// microseconds give 12345.678.
double wallMilliseconds() {
    eng::WallTime t = eng::Clock::now();
    return static_cast<double>(t.seconds) * 1000.0 + static_cast<double>(t.microseconds) / 1000.0;
}

// Drops the fraction towards zero and keeps the sign: 725.9 gives 5 and -30.7 gives -30.
int wholeDegreesModulo360(float degrees) { return static_cast<int>(degrees) % 360; }

}  // namespace

// A linear zigzag, not a sine: x peaks at a quarter of the span at 90 degrees and is 0 again at
// 180. With a span of 400, 45 gives 50, 90 gives 100 and 315 gives -50. Angles outside 0 to 360
// give 0, so callers must bring theirs into range first.
float GetXposByAngel(int angle, float span) {
    float a = static_cast<float>(angle);
    float quarter = span / 4.0f;
    if (angle >= 0 && angle <= 90) return a / 90.0f * quarter;
    if (angle > 90 && angle <= 180) return (180.0f - a) / 90.0f * quarter;
    if (angle > 180 && angle <= 270) return -(a - 180.0f) / 90.0f * quarter;
    if (angle > 270 && angle <= 360) return -(360.0f - a) / 90.0f * quarter;
    return 0.0f;
}

cvCirCleView* cvCirCleView::create(const eng::Size& size) {
    cvCirCleView* view = new cvCirCleView;
    if (!view->init(size)) {
        delete view;
        return nullptr;
    }
    view->autorelease();
    return view;
}

cvCirCleView::~cvCirCleView() {
    eng::releaseAndClear(mItems);
    unscheduleUpdate();
}

bool cvCirCleView::init(const eng::Size& size) {
    setContentSize(size);
    mItems = eng::Dictionary::create();
    mItems->retain();
    mInnerLayout = eng::gui::Layout::create();
    addChild(mInnerLayout);
    // The inner layout sits at the centre, so an item's x can run equally far to either side of 0.
    mInnerLayout->setPosition(size.width / 2.0f, size.height / 2.0f);
    addTouchEventListener(this, eng::gui::touchEventSelector(&cvCirCleView::ToucheventCallFunc));
    setClippingEnabled(false);
    setTouchEnabled(true);
    scheduleUpdate();
    return true;
}

void cvCirCleView::SetCircleSize(float width, float height) {
    mEllipseWidth = width;
    mEllipseHeight = height;
    SetNodesPosition();
}

void cvCirCleView::SetCircleAngle(float angle) {
    // mAngle is kept as a whole number from 0 to 359, which ItemAngle relies on for a result that
    // is not negative: -30.7 becomes -30 and then 330.
    int a = wholeDegreesModulo360(angle);
    if (a < 0) a += 360;
    mAngle = static_cast<float>(a);
    SetNodesPosition();
}

eng::gui::Widget* cvCirCleView::GetItem(int key) const {
    return static_cast<eng::gui::Widget*>(mItems->objectForKey(static_cast<long long>(key)));
}

void cvCirCleView::InsertItem(eng::gui::Widget* widget, int index) {
    if (!widget) return;
    mInnerLayout->addChild(widget);
    int count = static_cast<int>(mItemCount);
    if (index >= 0 && index < count) {
        // Keys move up from the top so that no entry is overwritten before it is copied: inserting
        // at 1 among four moves 3 to 4, 2 to 3 and 1 to 2. An index outside the range, negative
        // ones included, appends.
        for (int key = count - 1; key >= index; --key) mItems->setObject(GetItem(key), key + 1);
        mItems->setObject(widget, index);
    } else {
        mItems->setObject(widget, count);
    }
    // Counted before the layout pass, since the angle between items depends on the new count.
    ++mItemCount;
    SetNodesPosition();
}

int cvCirCleView::ItemAngle(unsigned int index) const {
    // Needs at least one item, as the count is a divisor; callers loop below mItemCount. The last
    // of four items with mAngle 300 is at 270 + 300 = 570, so 210.
    return wholeDegreesModulo360(360.0f * static_cast<float>(index) / static_cast<float>(mItemCount) + mAngle);
}

void cvCirCleView::ApplyDepth(eng::Node* node, float depthRatio) {
    eng::RGBAProtocol* rgba = dynamic_cast<eng::RGBAProtocol*>(node);
    if (!rgba) return;
    // A ratio of 0 is the front, left at full opacity and white. With mBackColor at 55, a ratio of
    // 0.5 gives grey 155. Both values are clamped first because converting an out-of-range float
    // to an 8-bit integer is undefined.
    float opacity = 255.0f - depthRatio * mOpacityDrop;
    float grey = 255.0f - (255.0f - static_cast<float>(mBackColor)) * depthRatio;
    rgba->setOpacity(static_cast<uint8_t>(std::max(0.0f, std::min(255.0f, opacity))));
    uint8_t g = static_cast<uint8_t>(std::max(0.0f, std::min(255.0f, grey)));
    rgba->setColor(eng::Color3B(g, g, g));
}

void cvCirCleView::SetNodesPosition() {
    float halfWidth = mEllipseWidth / 2.0f;
    float halfHeight = mEllipseHeight / 2.0f;
    for (unsigned int i = 0; i < mItemCount; ++i) {
        eng::gui::Widget* item = GetItem(static_cast<int>(i));
        if (!item) continue;
        int a = ItemAngle(i);
        // Passing twice the width makes x peak at half the width, the ellipse's edge.
        float x = GetXposByAngel(a, 2.0f * mEllipseWidth);
        float ratio = halfWidth != 0.0f ? x / halfWidth : 0.0f;
        // Height from the ellipse equation; the clamp keeps rounding from putting a negative
        // number under the root. With a 400 x 100 ellipse, 45 degrees gives x = 100, e = 43.3,
        // depth 6.7 and z-order 93, while 180 degrees gives depth 100 and z-order 0, behind the
        // rest.
        float e = halfHeight * std::sqrt(std::max(0.0f, 1.0f - ratio * ratio));
        float depth = (a >= 90 && a <= 270) ? halfHeight + e : halfHeight - e;
        float depthRatio = mEllipseHeight > 0.0f ? depth / mEllipseHeight : 0.0f;
        item->setPosition(x, depth);
        item->setZOrder(static_cast<int>(mEllipseHeight - depth));
        item->setScale(1.0f - mScaleDrop * depthRatio);
        ApplyDepth(item, depthRatio);
        // Direct children are shaded separately from the item; deeper descendants are not visited.
        for (eng::Ref* r : *item->getChildren()) ApplyDepth(static_cast<eng::Node*>(r), depthRatio);
    }
}

int cvCirCleView::GetMoveAngle(const eng::Point& from, const eng::Point& to) const {
    if (mEllipseWidth == 0.0f) return 0;
    // Uses the same scale as the x zigzag, so a front item keeps up with the finger: at width 400,
    // a drag of 100 points turns 45 degrees, which places that item at x = 100.
    return wholeDegreesModulo360((to.x - from.x) * 360.0f / (2.0f * mEllipseWidth));
}

void cvCirCleView::ToucheventCallFunc(eng::Ref*, eng::gui::TouchEventType type) {
    switch (type) {
        case eng::gui::TOUCH_EVENT_BEGAN:
            mAligning = false;
            mAngleAtTouchStart = mAngle;
            break;
        case eng::gui::TOUCH_EVENT_MOVED:
            // Measured from the angle at touch start rather than added move by move, so
            // whole-degree rounding does not build up.
            SetCircleAngle(mAngleAtTouchStart + static_cast<float>(GetMoveAngle(touchStartPos_, touchMovePos_)));
            mMoved = true;
            break;
        case eng::gui::TOUCH_EVENT_ENDED:
            SetCircleAngle(mAngleAtTouchStart + static_cast<float>(GetMoveAngle(touchStartPos_, touchEndPos_)));
            // Only a drag leads to an alignment; a plain tap does not.
            if (mMoved) {
                mMoved = false;
                SelAlignTarget();
            }
            break;
        case eng::gui::TOUCH_EVENT_CANCELED:
            if (mMoved) {
                mMoved = false;
                SelAlignTarget();
            }
            break;
    }
}

void cvCirCleView::checkChildInfo(int event, eng::gui::Widget* sender, const eng::Point& point) {
    switch (event) {
        case eng::gui::TOUCH_EVENT_BEGAN:
            touchStartPos_ = point;
            pushTouchEvent(eng::gui::TOUCH_EVENT_BEGAN);
            break;
        case eng::gui::TOUCH_EVENT_MOVED:
            // Until a drag has begun, movement within the slop on both axes is ignored, so a
            // slightly shaky tap still belongs to the child. Once mMoved is set, small moves pass
            // too.
            if (!mMoved && std::fabs(point.x - touchStartPos_.x) <= kChildMoveSlop &&
                std::fabs(point.y - touchStartPos_.y) <= kChildMoveSlop) {
                break;
            }
            // Stored before the event is pushed, because ToucheventCallFunc reads the touch
            // positions. Taking the focus away stops the child from looking pressed during the
            // drag.
            touchMovePos_ = point;
            if (sender) sender->setFocused(false);
            pushTouchEvent(eng::gui::TOUCH_EVENT_MOVED);
            break;
        case eng::gui::TOUCH_EVENT_ENDED:
            touchEndPos_ = point;
            pushTouchEvent(eng::gui::TOUCH_EVENT_ENDED);
            break;
        case eng::gui::TOUCH_EVENT_CANCELED: pushTouchEvent(eng::gui::TOUCH_EVENT_CANCELED); break;
        default: break;
    }
}

void cvCirCleView::SelAlignTarget() {
    mAlignAngle = mAngle;
    mAligning = mItemCount > 0;
    mTargetIndex = -1;
    int best = 0;
    for (unsigned int i = 0; i < mItemCount; ++i) {
        int a = ItemAngle(i);
        int distance = a > 180 ? 360 - a : a;
        if (mTargetIndex < 0 || distance < best) {
            best = distance;
            mTargetIndex = static_cast<int>(i);
            // Signed, the short way round: with four items and mAngle 60 the angles are 60, 150,
            // 240 and 330, so the last wins with -30.
            mRemainingAngle = static_cast<float>(a > 180 ? a - 360 : a);
        }
    }
    mLastAlignMs = wallMilliseconds();
}

bool cvCirCleView::MoveToTarget() {
    double now = wallMilliseconds();
    float elapsed = static_cast<float>(now - mLastAlignMs);
    mLastAlignMs = now;
    float rate = mEllipseWidth != 0.0f ? 360.0f / (2.0f * mEllipseWidth) : 0.0f;
    // The pace is one point of drag per millisecond: at width 400 that is 0.45 degrees, or 7.2 in
    // 16 ms. The step runs against the sign of mRemainingAngle, which shrinks towards 0.
    float step = elapsed * rate;
    if (mRemainingAngle > 0.0f) step = -step;
    float remaining = std::fabs(mRemainingAngle);
    // Reports arrival when the next step would overshoot, leaving the last stretch to AutoAlign's
    // exact placement.
    if (remaining < 1.0f || static_cast<int>(remaining) < static_cast<int>(std::fabs(step))) return true;
    // mAlignAngle keeps the fractions that SetCircleAngle drops; adding to mAngle instead would
    // lose part of each step.
    mAlignAngle += step;
    SetCircleAngle(mAlignAngle);
    mRemainingAngle += step;
    return false;
}

void cvCirCleView::AutoAlign() {
    if (!MoveToTarget()) return;
    // Modulo 360, so that item 0 ends at angle 0 rather than 360.
    int front = wholeDegreesModulo360(360.0f * static_cast<float>(mTargetIndex) / static_cast<float>(mItemCount));
    // Puts the target exactly in front: item 3 of 4 lies at 270, so the rotation becomes 90.
    SetCircleAngle(static_cast<float>((360 - front) % 360));
    mAligning = false;
    mFrontItem = GetItem(mTargetIndex);
    if (mAlignTarget && mAlignSelector) {
        // The callback may drop the last outside reference to this view, so one is held until it
        // returns. mAligning and mFrontItem are already final by then.
        retain();
        (mAlignTarget->*mAlignSelector)(mFrontItem);
        release();
    }
}

void cvCirCleView::update(float) {
    if (mAligning) AutoAlign();
}
