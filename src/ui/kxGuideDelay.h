#pragma once
// The tutorial's short wait before a step: screens run their next guide step
// 0.01 s later, as an action on one of their nodes (usually the root node),
// so that the step sees the screen laid out and its touch priorities set.
#include "engine/Selectors.h"

namespace eng {
class Node;
class Ref;
}  // namespace eng

class kxGuideDelay {
public:
    static constexpr float kSeconds = 0.01f;

    // After kSeconds, calls (target->*callback)(node, step as a pointer-sized
    // integer); the target is retained until then. Nothing for a null node.
    static void RunStep(eng::Node* node, eng::Ref* target, eng::CallFuncNDSelector callback, int step);
    // The step carried by RunStep's data pointer.
    static int StepOf(void* data);
};
