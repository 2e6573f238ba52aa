/*
 * Carries tutorial steps to the GuideLoop of the screen built on it. A screen calls JoinGuide once
 * its layout is ready, and GuideLater postpones a step through an action whose callback unpacks
 * the number and calls GuideLoop. Closing the screen ends its registration under the same name.
 */
#include "screens/tasks/cvTaskGuideScreen.h"

#include <cstdint>

#include "engine/CompositeActions.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "ui/GuideManager.h"
#include "ui/cvGuideProcessChecker.h"

bool cvTaskGuideScreen::init() {
    if (!kxCcbControl::init()) return false;
    setTouchEnabled(true);
    return true;
}

void cvTaskGuideScreen::removeFromParent() {
    retain();  // leaving the guide may let the last reference go
    kxCcbControl::removeFromParent();
    // The name is a member, so reading it after the detach depends on the retain above.
    GuideManager::GetInst()->ClearupRegisterGuide(mGuideName);
    release();
}

eng::ControlSelector cvTaskGuideScreen::resolveControlSelector(eng::Ref*, const char*) {
    return nullptr;
}

void cvTaskGuideScreen::GuidedelayTimeCallFun(eng::Node*, void* data) {
    GuideLoop(static_cast<int>(reinterpret_cast<intptr_t>(data)));
}

void cvTaskGuideScreen::GuideDialogCallFunc(eng::Node* node, void* data) { GuidedelayTimeCallFun(node, data); }

bool cvTaskGuideScreen::GuideTagDone(int tag) { return cvGuideProcessChecker::GetInst()->IsCheckIfProcessFinish(tag); }

void cvTaskGuideScreen::JoinGuide() { GuideManager::GetInst()->AddRegisterGuide(this, mGuideName, GUIDE_STEP_OPENED); }

void cvTaskGuideScreen::GuideLater(int step) {
    // Without a root node the step is dropped, not run at once.
    if (!mRootNode) return;
    // The number itself travels as the pointer's value, so there is nothing to free and the
    // callback must never dereference it.
    void* data = reinterpret_cast<void*>(static_cast<intptr_t>(step));
    mRootNode->runAction(eng::Sequence::create(
        {eng::DelayTime::create(kGuideDelay),
         eng::CallFuncND::create(this, eng::callfuncNDSelector(&cvTaskGuideScreen::GuidedelayTimeCallFun), data)}));
}
