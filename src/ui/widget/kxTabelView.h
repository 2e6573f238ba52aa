#pragma once
// A horizontal page strip. The owner places the pages; a drag moves all of
// them sideways by the finger's delta (at most the maximum speed a move), a
// release lets them coast (x 0.9 a frame while faster than the inertia
// limit), then the page nearest the view's centre is chosen and glides onto
// the centre (distance / sqrt(distance) a frame while farther than the
// auto-fix limit, the rest in one step); the frame after it lands the move's
// end is reported to the callback and the delegate, and the strip is at rest
// the frame after that.
//
// The strip is served before the buttons on its pages and lets their touches
// through; `AddMenu` names the menus whose taps a drag of more than 10 points
// cancels (kxMenuLayer). It clips its drawing to its rectangle.
#include <map>
#include <vector>

#include "engine/Layer.h"
#include "engine/Selectors.h"
#include "ui/widget/kxViewClip.h"

class kxMenuLayer;
class kxTabelView;

class kxTabelViewDelegate {
public:
    virtual ~kxTabelViewDelegate() = default;
    // Every frame, with the view's centre point.
    virtual void UpdataView(kxTabelView* view, float dt, eng::Point centre) = 0;
    // When a move has ended on a page.
    virtual void EndView(kxTabelView* view, eng::Node* page) = 0;
};

enum KXSCROLLPAGE_STATE {
    SCROLLPAGE_RESET = 0,
    SCROLLPAGE_DRAGGING = 1,
    SCROLLPAGE_INERTIA = 2,
    SCROLLPAGE_SELECT = 3,
    SCROLLPAGE_AUTOFIX = 4,
    SCROLLPAGE_HIGHLIGHT = 5
};

// 0: the page nearest the centre; 1: a fast flick steps one page among the first three.
enum SELECT_CONDITION { SELECT_CONDITION_NORMAL = 0, SELECT_CONDITION_STEP = 1 };

class kxTabelView : public eng::Layer {
public:
    static constexpr float kMenuCancelDistance = 10.0f;
    static constexpr float kInertiaKeep = 0.9f;
    static constexpr float kFlickSpeed = 7.0f;

    static kxTabelView* create();
    ~kxTabelView() override;
    bool init() override;

    void acceptVisitor(eng::DataVisitor& visitor) override;
    void update(float dt) override;
    // View size := size; then a page is chosen and the snap starts at once.
    void setContentSize(const eng::Size& size) override;
    // Pages: appended with the next index and retained.
    using eng::Layer::addChild;
    void addChild(eng::Node* node) override;
    void removeChild(eng::Node* node, bool cleanup = true) override;
    void removeAllChildren() override;
    void registerWithTouchDispatcher() override;
    void visit() override;

    bool onTouchBegan(eng::Touch* touch) override;
    void onTouchMoved(eng::Touch* touch) override;
    void onTouchEnded(eng::Touch* touch) override;
    virtual void beforeDraw();
    virtual void afterDraw();
    virtual eng::Rect GetViewRect();

    // Moves page `index` to the centre; an invalid index does nothing.
    void ScrollToObject(int index);
    void SetState(KXSCROLLPAGE_STATE state) { mState = state; }
    KXSCROLLPAGE_STATE GetState() const { return mState; }
    void SetMoveEndCondition(SELECT_CONDITION condition) { mMoveEndCondition = condition; }
    // Called with (the view, the page) when a move ends. The target is not retained.
    void SetCallBackMoveEnd(eng::Ref* target, eng::CallFuncNDSelector selector) {
        mMoveEndTarget = target;
        mMoveEndSelector = selector;
    }
    void SetDelegate(kxTabelViewDelegate* delegate) { mDelegate = delegate; }
    void SetAutoFixLimit(float limit) { mAutoFixLimit = limit; }
    void SetInertiaLimit(float limit) { mInertiaLimit = limit; }
    void SetMaxSpeed(float speed) { mMaxSpeed = speed; }
    std::vector<eng::Node*>& GetVecNodes() { return mPages; }
    std::map<eng::Node*, int>& GetMapLayerToIndex() { return mPageIndex; }
    void AddMenu(kxMenuLayer* menu);
    void AcceptTouchEnableVisitor(eng::DataVisitor& visitor);

    const eng::Point& GetVelocity() const { return mVelocity; }
    eng::Node* GetTargetPage() const { return mTarget; }
    const eng::Size& GetViewSize() const { return mViewSize; }

protected:
    kxTabelView();

    eng::Point Centre() const { return eng::Point(mViewSize.width / 2.0f, mViewSize.height / 2.0f); }
    void MovePages(float dx);
    void Inertia();
    void Select();
    void AutoFix();

    std::map<eng::Node*, int> mPageIndex;
    std::vector<eng::Node*> mPages;  // retained
    eng::Point mVelocity;
    eng::Node* mTarget = nullptr;
    kxViewClip mViewClip;
    eng::Size mViewSize;
    bool mTouchInside = false;
    eng::Ref* mMoveEndTarget = nullptr;
    eng::CallFuncNDSelector mMoveEndSelector = nullptr;
    SELECT_CONDITION mMoveEndCondition = SELECT_CONDITION_NORMAL;
    kxTabelViewDelegate* mDelegate = nullptr;
    KXSCROLLPAGE_STATE mState = SCROLLPAGE_RESET;
    float mAutoFixLimit = 5.0f;
    float mMaxSpeed = 30.0f;
    float mInertiaLimit = 10.0f;
    std::vector<kxMenuLayer*> mMenus;  // retained
    eng::Point mTouchStart;
};
