#pragma once
// A screen that takes part in the new-player tutorial. The guide manager
// sends it its steps: 0 when it registers, 1001 to wait 0.01 s, 1002 to show
// the pointer on its first target, and screen-defined steps from 1003 on.
enum {
    GUIDE_STEP_OPENED = 0,
    GUIDE_STEP_DELAY = 1001,
    GUIDE_STEP_SHOW = 1002,
};

class GuideDispatcher {
public:
    virtual ~GuideDispatcher() = default;
    virtual void GuideLoop(int step) = 0;
};
