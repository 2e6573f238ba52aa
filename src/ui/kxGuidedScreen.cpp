/*
 * Ties tutorial steps to a screen's life: a delayed step travels as an action's data pointer and
 * comes back through GuidedelayTimeCallFun to GuideLoop, and closing the screen clears its
 * registration by guide name.
 */
#include "ui/kxGuidedScreen.h"

#include <cstdint>

#include "engine/CompositeActions.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "ui/GuideManager.h"

void kxGuidedScreen::removeFromParent() {
    retain();  // the parent may hold the last reference
    kxCcbControl::removeFromParent();
    // Asks HasInst first, so GetInst is called here only when a manager exists.
    if (GuideManager::HasInst()) GuideManager::GetInst()->ClearupRegisterGuide(mGuideName);
    release();
}

void kxGuidedScreen::RegisterGuide(int step) { GuideManager::GetInst()->AddRegisterGuide(this, mGuideName, step); }

void kxGuidedScreen::GuideStepLater(int step) {
    eng::Node* node = mRootNode ? mRootNode : this;
    void* data = reinterpret_cast<void*>(static_cast<intptr_t>(step));
    node->runAction(eng::Sequence::create(
        {eng::DelayTime::create(kStepDelay),
         eng::CallFuncND::create(this, eng::callfuncNDSelector(&kxGuidedScreen::GuidedelayTimeCallFun), data)}));
}

void kxGuidedScreen::GuidedelayTimeCallFun(eng::Node*, void* step) {
    GuideLoop(static_cast<int>(reinterpret_cast<intptr_t>(step)));
}
