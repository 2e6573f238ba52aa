/*
 * Creates the store's object array, retains it and releases it on destruction.
 */
#include "screens/friends/kxChatSys.h"

#include "engine/Array.h"

kxChatSys* kxChatSys::mInstance = nullptr;

kxChatSys::kxChatSys() {
    mObjects = eng::Array::create();
    mObjects->retain();
}

kxChatSys::~kxChatSys() { eng::releaseAndClear(mObjects); }
