/*
 * Forwards an untyped argument to the stored member function of the target.
 */
#include "ui/CallBackFuncModule.h"

#include "engine/Ref.h"

bool CallBackFuncModule::executeCallBackFunc(void* argument) {
    if (!mCallBackTarget || !mCallBackFunc) return false;
    (mCallBackTarget->*mCallBackFunc)(argument);
    return true;
}
