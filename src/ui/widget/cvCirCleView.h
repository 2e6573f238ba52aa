#pragma once
// A circular carousel: items on an ellipse seen from the front, scaled, faded
// and greyed with their depth. A horizontal drag turns the ring (twice the
// ellipse width is one turn); on release it turns on, at the drag's rate per
// millisecond of wall-clock time, until the item nearest the front is exactly
// in front, then calls the align callback with that item.
//
// Item i of n sits at the angle a = (360 i / n + ring angle) in whole degrees;
// its x is a triangle wave of a (0 in front, half the ellipse width at 90
// degrees, 0 at the back, minus half at 270) and its depth, 0 in front and the
// ellipse height at the back, follows the ellipse.
#include "engine/Clock.h"
#include "engine/Dictionary.h"
#include "engine/GuiWidget.h"

// x on the ring of an item at `angle` degrees for a span of twice the ellipse width.
float GetXposByAngel(int angle, float span);

class cvCirCleView : public eng::gui::Layout {
public:
    static constexpr float kChildMoveSlop = 10.0f;

    static cvCirCleView* create(const eng::Size& size);
    ~cvCirCleView() override;
    using eng::gui::Layout::init;
    bool init(const eng::Size& size);

    void update(float dt) override;
    void checkChildInfo(int event, eng::gui::Widget* sender, const eng::Point& point) override;

    void SetCircleSize(float width, float height);
    // Angle := the angle in whole degrees, modulo 360 (negative values + 360).
    void SetCircleAngle(float angle);
    float GetCircleAngle() const { return mAngle; }
    void RefreshView() { SetNodesPosition(); }
    // Stored under key index when 0 <= index < count (the items from there on
    // move up one key), otherwise appended under key count.
    void InsertItem(eng::gui::Widget* widget, int index);
    eng::gui::Widget* GetItem(int key) const;
    int GetItemCount() const { return static_cast<int>(mItemCount); }
    // Called with the front item when an alignment ends. The target is not retained.
    void RegisterAlignCallBackFunc(eng::Ref* target, eng::CallFuncOSelector selector) {
        mAlignTarget = target;
        mAlignSelector = selector;
    }
    eng::gui::Layout* GetInnerLayout() const { return mInnerLayout; }
    bool IsAligning() const { return mAligning; }
    int GetTargetIndex() const { return mTargetIndex; }
    float GetRemainingAngle() const { return mRemainingAngle; }
    eng::gui::Widget* GetFrontItem() const { return mFrontItem; }

    void ToucheventCallFunc(eng::Ref* sender, eng::gui::TouchEventType type);
    // The drag's angle: (to.x - from.x) x 360 / (2 x ellipse width), whole degrees, modulo 360.
    int GetMoveAngle(const eng::Point& from, const eng::Point& to) const;
    void SetNodesPosition();
    void SelAlignTarget();
    void AutoAlign();
    // One step of the alignment; answers whether it is finished.
    bool MoveToTarget();

    float mEllipseHeight = 200.0f;
    float mEllipseWidth = 600.0f;
    float mScaleDrop = 0.5f;
    float mOpacityDrop = 125.0f;
    int mBackColor = 255;

protected:
    cvCirCleView() = default;

    // The whole-degree angle of item i on the ring.
    int ItemAngle(unsigned int index) const;
    void ApplyDepth(eng::Node* node, float depthRatio);

    eng::gui::Layout* mInnerLayout = nullptr;  // a child
    eng::Dictionary* mItems = nullptr;         // retained
    unsigned int mItemCount = 0;
    float mAngle = 0.0f;
    bool mMoved = false;
    float mAngleAtTouchStart = 0.0f;
    double mLastAlignMs = 0.0;
    int mTargetIndex = -1;
    float mRemainingAngle = 0.0f;
    float mAlignAngle = 0.0f;
    bool mAligning = false;
    eng::gui::Widget* mFrontItem = nullptr;
    eng::Ref* mAlignTarget = nullptr;
    eng::CallFuncOSelector mAlignSelector = nullptr;
};
