#pragma once
// A screen that takes part in the new-player tutorial under its class name:
// it registers with the guide manager (RegisterGuide, usually once loaded),
// leaves it when it closes, and runs its steps in GuideLoop, waiting the
// tutorial's 0.01 s between steps with GuideStepLater.
#include <string>

#include "ui/GuideDispatcher.h"
#include "ui/kxCcbControl.h"

class kxGuidedScreen : public kxCcbControl, public GuideDispatcher {
public:
    static constexpr float kStepDelay = 0.01f;

    // The base close, then the screen leaves the tutorial.
    void removeFromParent() override;
    // The end of a wait: GuideLoop of the step the wait carries.
    void GuidedelayTimeCallFun(eng::Node* node, void* step);
    // The end of a story dialog: GuideLoop(step).
    void GuideDialogCallFunc(int step) { GuideLoop(step); }
    void GuideScrollBtnTouchCallFunc() {}

    const std::string& GetGuideName() const { return mGuideName; }

protected:
    explicit kxGuidedScreen(const char* guideName) : mGuideName(guideName) {}

    // Registers under the class name and runs GuideLoop(step) (-1 only registers).
    void RegisterGuide(int step = 0);
    // GuideLoop(step) after kStepDelay, as an action on the root node (on the
    // screen without one); the screen is kept until then.
    void GuideStepLater(int step);

private:
    std::string mGuideName;
};
