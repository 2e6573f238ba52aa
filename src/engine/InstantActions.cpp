/*
 * Performs a single step on a node or calls back into other code, each time update runs. The
 * create methods store what to call and retain a selector's target, which the destructor releases;
 * update ignores the progress value it is given. Nothing records that the step was done, so a
 * further update repeats it.
 */
#include "engine/InstantActions.h"

#include "engine/Node.h"

namespace eng {

CallFunc* CallFunc::create(Ref* target, CallFuncSelector selector) {
    CallFunc* a = new CallFunc;
    if (target) target->retain();
    a->selectorTarget_ = target;
    a->selector_ = selector;
    return finishActionCreate(a, true);
}

CallFunc* CallFunc::create(std::function<void()> function) {
    CallFunc* a = new CallFunc;
    a->function_ = std::move(function);
    return finishActionCreate(a, true);
}

CallFunc::~CallFunc() {
    if (selectorTarget_) selectorTarget_->release();
}

// The two create methods each fill one form, so the order of the tests settles no conflict. An
// empty function is skipped, because calling it would throw.
void CallFunc::update(float) {
    if (selectorTarget_ && selector_) {
        (selectorTarget_->*selector_)();
    } else if (function_) {
        function_();
    }
}

CallFuncN* CallFuncN::create(Ref* target, CallFuncNSelector selector) {
    CallFuncN* a = new CallFuncN;
    if (target) target->retain();
    a->selectorTarget_ = target;
    a->selector_ = selector;
    return finishActionCreate(a, true);
}

CallFuncN* CallFuncN::create(std::function<void(Node*)> function) {
    CallFuncN* a = new CallFuncN;
    a->function_ = std::move(function);
    return finishActionCreate(a, true);
}

CallFuncN::~CallFuncN() {
    if (selectorTarget_) selectorTarget_->release();
}

void CallFuncN::update(float) {
    // The node comes from the running action, whereas selectorTarget_ is the object that receives
    // the call.
    Node* node = target_;
    if (selectorTarget_ && selector_) {
        (selectorTarget_->*selector_)(node);
    } else if (function_) {
        function_(node);
    }
}

CallFuncND* CallFuncND::create(Ref* target, CallFuncNDSelector selector, void* data) {
    CallFuncND* a = new CallFuncND;
    if (target) target->retain();
    a->selectorTarget_ = target;
    a->selector_ = selector;
    // The pointer is neither copied nor freed here, so what it points to must stay valid until the
    // last update.
    a->data_ = data;
    return finishActionCreate(a, true);
}

CallFuncND::~CallFuncND() {
    if (selectorTarget_) selectorTarget_->release();
}

void CallFuncND::update(float) {
    if (selectorTarget_ && selector_) (selectorTarget_->*selector_)(target_, data_);
}

RemoveSelf* RemoveSelf::create(bool cleanup) {
    RemoveSelf* a = new RemoveSelf;
    a->cleanup_ = cleanup;
    return finishActionCreate(a, true);
}

void RemoveSelf::update(float) {
    if (target_) target_->removeFromParentAndCleanup(cleanup_);
}

}  // namespace eng
