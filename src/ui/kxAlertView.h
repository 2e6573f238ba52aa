/*
 * Declares an alert layer whose buttons can each report to a delegate, to a selector on a target
 * object and to a plain function, in whatever combination is set. The setters store raw pointers
 * and take no ownership, so a receiver must outlive the view or be reset to null first. Once
 * ShowInUINode has attached the view, either button handler ends it.
 */
#pragma once
// A two-button alert. Nothing in the game opens one: `InitWithTitle` builds
// nothing and keeps none of its texts; the labels come from `LayOutLabels`.
#include <string>

#include "engine/Layer.h"
#include "engine/Point.h"
#include "engine/Selectors.h"

class kxAlertView;

class kxAlertViewDelegate {
public:
    virtual ~kxAlertViewDelegate() = default;
    // Runs before the other receivers of the left button, while the view has not yet been removed.
    virtual void OnAlertLeftButton(kxAlertView* view) = 0;
    virtual void OnAlertRightButton(kxAlertView* view) = 0;
};

class kxAlertView : public eng::Layer {
public:
    static constexpr const char* kFontName = "Marker Felt";
    static constexpr float kFontSize = 30.0f;
    // Serves as the wrapping width of a label, as the label's x position and as the offset that
    // centres the view.
    static constexpr float kHalfWidth = 294.0f;
    using StaticCallback = void (*)(eng::Ref* view);

    // The answered view is autoreleased, so attach or retain it promptly; null means
    // initialisation failed.
    static kxAlertView* Create(std::string title, std::string left, std::string right, kxAlertViewDelegate* delegate);
    bool InitWithTitle(std::string title, std::string left, std::string right, kxAlertViewDelegate* delegate);
    // One label per line of the text, top to bottom from the origin; answers the height used.
    int LayOutLabels(std::string& text, eng::Point origin);
    bool ShowInUINode(eng::Node* node);
    void OnLeftButtonPressed(eng::Ref* sender);
    void OnRightButtonPressed(eng::Ref* sender);
    void SetLeftBtnTarget(eng::Ref* target, eng::CallFuncNSelector callback);
    void SetRightBtnTarget(eng::Ref* target, eng::CallFuncNSelector callback);
    void SetLeftBtnTargetStatic(StaticCallback callback) { mLeftStatic = callback; }
    void SetRightBtnTargetStatic(StaticCallback callback) { mRightStatic = callback; }
    kxAlertViewDelegate* getDelegate() const { return mDelegate; }
    void setDelegate(kxAlertViewDelegate* delegate) { mDelegate = delegate; }

    bool onTouchBegan(eng::Touch* touch) override;
    void onTouchMoved(eng::Touch* touch) override;
    void onTouchEnded(eng::Touch* touch) override;

protected:
    kxAlertView() = default;

    kxAlertViewDelegate* mDelegate = nullptr;
    // Not retained; used only when the selector beside it is set too.
    eng::Ref* mLeftTarget = nullptr;
    eng::CallFuncNSelector mLeftCallback = nullptr;
    eng::Ref* mRightTarget = nullptr;
    eng::CallFuncNSelector mRightCallback = nullptr;
    StaticCallback mLeftStatic = nullptr;
    StaticCallback mRightStatic = nullptr;
    // While this is 0, ShowInUINode puts the view's y at the node's mid-height.
    int mAlertHeight = 0;
};
