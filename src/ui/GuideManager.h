#pragma once
// The new-player tutorial's overlay. Screens that take part (GuideDispatcher)
// register under their class name when they are built and leave when they
// close; the manager forwards steps to them by name. `GreateGuide` points at
// one control of a screen: the overlay goes onto the UI root layer (z 100),
// shows the pointer on the control and, 0.01 s later, takes every touch at
// the screen's touch priority - 256, so nothing behind it is served. A touch
// that begins on the control (the strict box of the control's content size
// centred on its position) ends the overlay when it ends, wherever that is:
// the tap handler runs on the screen with the control, then the screen's
// `GuideLoop(next step)`. Every other touch is swallowed.
//
// The guided screen, its control and the touch listener's target are kept
// (retained) while the overlay points at them; when the guided screen leaves
// the registrations, or the overlay is closed with the other screens, the
// overlay goes and lets them go.
#include <string>

#include "engine/Layer.h"
#include "engine/Selectors.h"

namespace eng {
class Armature;
class Dictionary;
class Touch;
}  // namespace eng

// The touch phase handed around inside the guide.
enum FigureTouchEventType {
    FIGURE_TOUCH_BEGAN = 0,
    FIGURE_TOUCH_MOVED = 1,
    FIGURE_TOUCH_ENDED = 2,
    FIGURE_TOUCH_CANCELLED = 3,
};

class GuideManager : public eng::Layer {
public:
    // A member function of the guided screen, called with the control.
    using TapHandler = eng::MenuSelector;
    // A member function of the listener's target, called with the control and
    // a dictionary of the phase ("touchevent", an engine integer) and the
    // touch (under TouchObjectKey()).
    using ListenerCallback = void (eng::Ref::*)(eng::Node* target, eng::Dictionary* event);

    static constexpr const char* kTipsArmatureFile = "img/ui/ui_effect/yindao/yindao.ExportJson";
    static constexpr const char* kTipsArmatureName = "yindao";
    static constexpr const char* kTouchEventKey = "touchevent";
    static constexpr int kOverlayZOrder = 100;
    static constexpr int kPriorityAhead = 256;
    static constexpr float kPriorityDelay = 0.01f;

    static GuideManager* GetInst();
    // Deletes the guide (at shut-down) and clears its pointer.
    static void DeleteInst();
    static bool HasInst();
    // The dictionary key of the touch object: the type name of the engine's touch.
    static std::string TouchObjectKey();

    // Registers the screen under the class name (replacing an earlier one)
    // and runs ExecuteGuide(className, step).
    void AddRegisterGuide(eng::Node* screen, const std::string& className, int step);
    // Forgets the screen of that name; when it is the guided one, the overlay goes.
    void ClearupRegisterGuide(const std::string& className);
    // GuideLoop(step) on the screen registered under the name, when it is a GuideDispatcher.
    void ExecuteGuide(const std::string& className, int step);
    eng::Node* GetRegisteredGuide(const std::string& className) const;

    // Points at `target` of `screen` and waits for a tap (the handler may be none).
    void GreateGuide(eng::Node* screen, eng::Node* target, TapHandler handler, int nextStep);
    // A touch listener until the next end or cancel.
    void AddTouchEventListener(eng::Ref* target, ListenerCallback callback);
    // Moves the pointer onto another node; the tap's target stays.
    void SetTipsBoxTarget(eng::Node* node);
    // 1 plays "Animation1", 2 "Animation2"; other kinds are ignored.
    void ChangeTipAni(int kind);

    void InitGuideLayer();
    void OnGuidebaseLayerLoaded() { InitGuideLayer(); }
    void DelaySetTouchPrivity();
    void FigureTouchEvent(eng::Touch* touch, int phase);
    void ExecuteTouchEventListener(int phase, eng::Touch* touch);

    bool onTouchBegan(eng::Touch* touch) override;
    void onTouchMoved(eng::Touch* touch) override;
    void onTouchEnded(eng::Touch* touch) override;
    void onTouchCancelled(eng::Touch* touch) override;
    // Closing the overlay (the screen manager closes it with the screens)
    // ends the guide.
    void removeFromParent() override;

    eng::Node* GetGuideScreen() const { return mGuideScreen; }
    eng::Node* GetGuideTarget() const { return mGuideTarget; }
    int GetNextStep() const { return mNextStep; }
    // The pointer: the armature "yindao" of kTipsArmatureFile.
    eng::Armature* GetTipsArmature() const { return mTipsArmature; }
    // The pointer's movement playing now (empty before the first guide).
    const std::string& GetTipsAnimation() const;
    // Whether the current touch began on the target.
    static bool IsTouchOnTarget();

    ~GuideManager() override;

protected:
    GuideManager();

    // The pointer and its animation.
    eng::Armature* CreateTipsArmature();
    void PlayTipsAnimation(const std::string& name);
    void PlaceArmatureOn(eng::Node* node);
    // Takes the overlay down and lets the guided screen, control and listener go.
    void EndGuide();
    void ClearGuideTarget();
    void ClearListener();

    TapHandler mTapHandler = nullptr;
    ListenerCallback mListenerCallback = nullptr;
    eng::Ref* mListenerTarget = nullptr;
    eng::Node* mGuideScreen = nullptr;
    eng::Node* mGuideTarget = nullptr;
    eng::Armature* mTipsArmature = nullptr;  // a child of the overlay
    int mNextStep = -1;
    eng::Dictionary* mRegisteredGuides;
};

// Whether the touch lies strictly inside the box of the node's content size
// centred on its position (in world space; the node's scale is not applied).
bool isClickTarget(eng::Touch* touch, eng::Node* node);
// Shows a menu item selected or unselected; other nodes are left alone.
void setTargetSelected(eng::Node* node, bool selected);
