#pragma once
// A callback holder used as an extra base by screens that report back to
// whoever opened them: a target (not retained) and a member function of it
// taking an untyped pointer.
namespace eng {
class Ref;
}

class CallBackFuncModule {
public:
    using CallBackFunc = void (eng::Ref::*)(void* argument);

    void registerCallBackFunctionD(eng::Ref* target, CallBackFunc callback) {
        mCallBackTarget = target;
        mCallBackFunc = callback;
    }
    // Calls the callback on the target and answers true; false, calling
    // nothing, when no target or no callback is stored.
    bool executeCallBackFunc(void* argument);

protected:
    eng::Ref* mCallBackTarget = nullptr;
    CallBackFunc mCallBackFunc = nullptr;
};
