#pragma once
// An engine object holding one callback: a member function of a target
// (retained) taking an object.
#include "engine/Ref.h"
#include "engine/Selectors.h"

class kxCallObject : public eng::Ref {
public:
    using Callback = eng::CallFuncOSelector;

    // A new autoreleased object, initialised by `init`.
    static kxCallObject* Create(Callback callback, eng::Ref* target);
    ~kxCallObject() override;

    // Stores the callback, retains the new target and releases the previous one.
    virtual bool init(Callback callback, eng::Ref* target);

    Callback getCallback() const { return mCallback; }
    eng::Ref* getTarget() const { return mTarget; }

protected:
    kxCallObject() = default;

    Callback mCallback = nullptr;
    eng::Ref* mTarget = nullptr;
};
