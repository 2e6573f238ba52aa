/*
 * Pairs a member-function pointer with a retained target, released on destruction; nothing here
 * invokes the callback, which users fetch through the getters.
 */
#include "ui/kxCallObject.h"

kxCallObject* kxCallObject::Create(Callback callback, eng::Ref* target) {
    kxCallObject* o = new kxCallObject;
    o->init(callback, target);
    o->autorelease();
    return o;
}

kxCallObject::~kxCallObject() { eng::releaseAndClear(mTarget); }

bool kxCallObject::init(Callback callback, eng::Ref* target) {
    mCallback = callback;
    eng::assignRetained(mTarget, target);
    return true;
}
