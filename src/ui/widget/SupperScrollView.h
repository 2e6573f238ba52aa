#pragma once
// A list on the GUI scroll view: it keeps its own ordered item layouts,
// stacks them along its direction (vertical: top down; horizontal: left to
// right), lets them move freely past the ends while dragging or coasting, and
// afterwards glides so that one item lines up with the view's start edge (its
// top, or its left), halving the remaining distance every frame.
//
// A release coasts only after a slide longer than 0.016 s, starting at
// |d| / 640 x min(|d| / slide time, 1000) points per second for a move of d
// points and slowing by 1000 each second; once the speed is down to 200 the
// item nearest the start edge is chosen and the glide begins.
#include "engine/Array.h"
#include "engine/GuiScrollView.h"

class SupperScrollView : public eng::gui::ScrollView {
public:
    static constexpr float kMinSlideTime = 0.016f;
    static constexpr float kSpeedDivisor = 640.0f;
    static constexpr float kMaxSlideSpeed = 1000.0f;
    static constexpr float kAcceleration = -1000.0f;
    static constexpr float kAlignSpeed = 200.0f;

    static SupperScrollView* create();
    ~SupperScrollView() override;
    bool init() override;

    void update(float dt) override;
    void setClippingEnabled(bool enabled) override { eng::gui::ScrollView::setClippingEnabled(enabled); }
    virtual void setAutoAlignEnaled(bool enabled) { mAutoAlign = enabled; }
    // Inserted at index (appended past the end) and added to the view.
    virtual void insertItem(eng::gui::Layout* layout, unsigned int index);
    virtual void removeItem(unsigned int index);
    void setItemsPosition();
    // Glides to the item from where the list is.
    void scrollToItem(unsigned int index);
    // Moves the container to the item at once, then glides to it.
    void jumpToItem(unsigned int index);

    void addMoveEndEventForLua(int handler) { mMoveEndHandler = handler; }
    void removeMoveEndEventForLua() { mMoveEndHandler = -1; }
    void addMovingEventForLua(int handler);
    void supperCallBackFunc(eng::Ref* sender, eng::gui::ScrollViewEventType type);

    eng::Array* getItems() const { return mItems; }
    eng::gui::Layout* getSelectedItem() const { return mSelectedItem; }
    bool isAlignPending() const { return mAlignPending; }
    int getMoveEndHandler() const { return mMoveEndHandler; }
    int getMovingHandler() const { return mMovingHandler; }

protected:
    SupperScrollView();

    bool scrollChildren(float dx, float dy) override;
    void endRecordSlidAction() override;
    void handleReleaseLogic(const eng::Point& point) override;
    void autoScrollChildren(float dt) override;
    void bounceChildren(float dt) override;
    virtual void autoAligning();
    virtual void comfirnSelItem();

    eng::Array* mItems;                           // retained
    eng::gui::Layout* mSelectedItem = nullptr;    // one of the items
    bool mAutoAlign = true;
    bool mAlignPending = false;
    int mMoveEndHandler = -1;
    int mMovingHandler = -1;
};
