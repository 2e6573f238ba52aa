/*
 * Packs the step number into the action's data pointer when the wait starts, and StepOf unpacks it
 * in the callback, so nothing has to be allocated or freed.
 */
#include "ui/kxGuideDelay.h"

#include <cstdint>

#include "engine/CompositeActions.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Node.h"

void kxGuideDelay::RunStep(eng::Node* node, eng::Ref* target, eng::CallFuncNDSelector callback, int step) {
    if (!node) return;
    void* data = reinterpret_cast<void*>(static_cast<intptr_t>(step));
    node->runAction(eng::Sequence::create({eng::DelayTime::create(kSeconds), eng::CallFuncND::create(target, callback, data)}));
}

int kxGuideDelay::StepOf(void* data) { return static_cast<int>(reinterpret_cast<intptr_t>(data)); }
