#pragma once
// Actions that act at once: calls to a function or a selector, and removing
// the node from its parent.
//
// The selector forms retain their target object until the action is gone.
// CallFuncN hands the node the action runs on; CallFuncND also a pointer.
#include <functional>

#include "engine/ActionInterval.h"
#include "engine/Selectors.h"

namespace eng {

class CallFunc : public ActionInstant {
public:
    static CallFunc* create(Ref* target, CallFuncSelector selector);
    static CallFunc* create(std::function<void()> function);
    ~CallFunc() override;
    void update(float t) override;

protected:
    CallFunc() = default;
    Ref* selectorTarget_ = nullptr;
    CallFuncSelector selector_ = nullptr;
    std::function<void()> function_;
};

class CallFuncN : public ActionInstant {
public:
    static CallFuncN* create(Ref* target, CallFuncNSelector selector);
    static CallFuncN* create(std::function<void(Node*)> function);
    ~CallFuncN() override;
    void update(float t) override;

private:
    CallFuncN() = default;
    Ref* selectorTarget_ = nullptr;
    CallFuncNSelector selector_ = nullptr;
    std::function<void(Node*)> function_;
};

class CallFuncND : public ActionInstant {
public:
    static CallFuncND* create(Ref* target, CallFuncNDSelector selector, void* data);
    ~CallFuncND() override;
    void update(float t) override;

private:
    CallFuncND() = default;
    Ref* selectorTarget_ = nullptr;
    CallFuncNDSelector selector_ = nullptr;
    void* data_ = nullptr;
};

// Removes the node from its parent, with clean-up of its actions and
// selectors unless told otherwise.
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create(bool cleanup = true);
    void update(float t) override;

private:
    RemoveSelf() = default;
    bool cleanup_ = true;
};

}  // namespace eng
