#pragma once
// A clipped viewport over a container layer that the player drags in one or
// both directions, with coasting after release, a spring-back when the
// container has been pulled past an edge, and optional scroll bars.
//
// Motion runs in steps of 10 ms of frame time; each axis has a state:
// 0 idle, 1 dragging, 2 coasting, 3 stopped, 4 and 5 springing back (4 with
// the left/bottom edge pulled in from the start side, 5 from the end side).
// Coasting keeps 98.5 % of the speed each step and stops below 1 point a step;
// a spring-back covers d / |d|^0.3 of the remaining distance d a step.
#include "engine/Layer.h"
#include "ui/widget/kxSprite9.h"
#include "ui/widget/kxViewClip.h"

enum SCROLL_DIR { SCROLL_DIR_HORIZONTAL = 0, SCROLL_DIR_VERTICAL = 1, SCROLL_DIR_BOTH = 2 };
enum SCROLL_PRO_FRAMEID { SCROLL_PRO_IMAGE = 0 };

class kxScrollView : public kxSprite9 {
public:
    static constexpr float kStepMilliseconds = 10.0f;
    static constexpr float kCoastKeep = 0.985f;

    enum MotionState { STATE_IDLE = 0, STATE_DRAGGING = 1, STATE_COASTING = 2, STATE_STOPPED = 3,
                       STATE_SPRING_START = 4, STATE_SPRING_END = 5 };

    static kxScrollView* create();
    ~kxScrollView() override;
    bool init() override;

    void acceptVisitor(eng::DataVisitor& visitor) override;
    void update(float dt) override;
    void setContentSize(const eng::Size& size) override;
    // Nodes added to the view go into the container.
    using kxSprite9::addChild;
    void addChild(eng::Node* node) override;
    void removeAllChildren() override;
    void onEnter() override;
    void onExit() override;
    void visit() override;

    virtual void setViewSize(const eng::Size& size);
    const eng::Size& getViewSize() const { return mViewSize; }
    bool onTouchBegan(eng::Touch* touch) override;
    void onTouchMoved(eng::Touch* touch) override;
    void onTouchEnded(eng::Touch* touch) override;
    virtual void beforeDraw();
    virtual void afterDraw();
    virtual eng::Rect GetViewRect();
    virtual void UpdataState();
    virtual void UpdataPositionX();
    virtual void UpdataPositionY();
    virtual void UpdataRect();

    void SetScrollDir(SCROLL_DIR dir) { mScrollDir = dir; }
    SCROLL_DIR GetScrollDir() const { return mScrollDir; }
    void EnableClip(bool clip) { mClip = clip; }
    bool IsEnableClip() const { return mClip; }
    void EnableInertia(bool inertia) { mInertia = inertia; }
    void EnableScroll(bool enabled) { mScrollEnabled = enabled; }
    bool IsEnableHScroll() const { return mScrollEnabled; }
    bool IsEnableVScroll() const { return mScrollEnabled; }
    eng::Layer* GetContainer() const { return mContainer; }
    // Takes the current container out (without clean-up) and puts the layer in its place.
    void SetContainer(eng::Layer* layer);
    float GetPosRateX() const { return mPosRateX; }
    float GetPosRateY() const { return mPosRateY; }
    float GetWidthRate() const { return mWidthRate; }
    float GetHeightRate() const { return mHeightRate; }

    // Lists: the container's children stacked from 0 with `gap` between them;
    // the view then shows about `count` of them.
    void SetVertical(int count, float gap);
    void SetHorizontal(int count, float gap);

    void SetBarHorizontal(eng::Node* node);
    void SetBarVertical(eng::Node* node);
    void SetBarHorizontal(const std::string& frameName, const std::string& thumbName);
    void SetBarVertical(const std::string& frameName, const std::string& thumbName);
    eng::Node* GetBarHorizontal() const { return mBarHorizontal; }
    eng::Node* GetBarVertical() const { return mBarVertical; }
    eng::Layer* GetBarLayer() const { return mBarLayer; }

    bool SetPropertyFrame(int frameId, const std::string& frameName);
    void OnFoucs([[maybe_unused]] bool focus) {}
    void SetViewFlagX(eng::Node*) {}
    void SetViewFlagY(eng::Node*) {}

    // State for tests and owners.
    int GetStateX() const { return mStateX; }
    int GetStateY() const { return mStateY; }
    const eng::Point& GetVelocity() const { return mVelocity; }
    float GetTimeAccumulator() const { return mTimeAccumulator; }
    bool IsDragging() const { return mDragging; }
    float GetContainerLeft() const { return mContainerLeft; }
    float GetContainerRight() const { return mContainerRight; }
    float GetContainerTop() const { return mContainerTop; }
    float GetContainerBottom() const { return mContainerBottom; }

protected:
    kxScrollView();

    // One 10 ms step: bounds, states, motion, rates and bars.
    void Step();
    void UpdataRates();
    void UpdataBars();
    static int NextState(int state, float low, float high, float viewLength, float velocity);
    // One axis's motion: the container's low edge moves by the velocity
    // (unless dragging; the edges follow) and the answer is the next velocity.
    static float MoveAxis(int state, float velocity, float position, float& low, float& high, float viewLength,
                          bool horizontal);
    // The distance that brings the pulled edge home; equal lengths count as narrower.
    static float SpringDistance(int state, float low, float high, float containerLength, float viewLength);

    eng::Size mViewSize;
    SCROLL_DIR mScrollDir = SCROLL_DIR_BOTH;
    eng::Point mLastTouch;
    eng::Point mVelocity;
    int mStateX = STATE_IDLE;
    int mStateY = STATE_IDLE;
    kxViewClip mViewClip;
    bool mDragging = false;
    bool mScrollEnabled = true;
    bool mClip = true;
    float mTimeAccumulator = 0.0f;
    float mContainerRight = 0.0f;
    float mContainerLeft = 0.0f;
    float mContainerTop = 0.0f;
    float mContainerBottom = 0.0f;
    float mPosRateX = 0.0f;
    float mPosRateY = 0.0f;
    float mWidthRate = 1.0f;
    float mHeightRate = 1.0f;
    eng::Layer* mContainer = nullptr;  // a child
    eng::Layer* mBarLayer = nullptr;   // a child
    eng::Node* mBarHorizontal = nullptr;  // retained
    eng::Node* mBarVertical = nullptr;    // retained
    bool mInertia = true;
};
