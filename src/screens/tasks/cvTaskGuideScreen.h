#pragma once
// The base of the task and activity screens that take part in the tutorial:
// each registers with the guide under its class name when it is loaded and
// leaves when it closes, takes every touch that reaches it, and runs its
// guide steps after the tutorial's short wait.
#include "ui/GuideDispatcher.h"
#include "ui/kxCcbControl.h"

class cvTaskGuideScreen : public kxCcbControl, public GuideDispatcher {
public:
    // The tutorial's wait before a step that points at a control.
    static constexpr float kGuideDelay = 0.01f;

    bool init() override;
    // The common close, then the screen leaves the tutorial.
    void removeFromParent() override;
    // None of these screens binds a control selector.
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;

    // Run GuideLoop with the step they carry.
    void GuidedelayTimeCallFun(eng::Node* node, void* data);
    void GuideDialogCallFunc(eng::Node* node, void* data);
    void GuideScrollBtnTouchCallFunc(eng::Node*, void*) {}

protected:
    // Whether the tutorial step a progress tag guards is done (or does not apply).
    static bool GuideTagDone(int tag);
    explicit cvTaskGuideScreen(const char* guideName) : mGuideName(guideName) {}
    // Registers with the guide, which runs step 0.
    void JoinGuide();
    // GuideLoop(step) after the wait, as an action of the root node.
    void GuideLater(int step);

    const char* mGuideName;
};
