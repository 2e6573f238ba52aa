#pragma once
// The loader of a screen class: the engine's layer loader whose node creation
// answers the screen's `create()`. Each screen names its own loader after it:
//   class ConfirmBoxLoader : public kxScreenLoader<ConfirmBox, ConfirmBoxLoader> {};
// and registers it under the class name its layout files use, in its source
// file, at static initialisation:
//   KX_REGISTER_LOADER("ConfirmBox", ConfirmBoxLoader);
// A class built on another engine class names that class's loader as the
// base, so that layout files give it that class's properties:
//   class kxMenuLoder : public kxScreenLoader<kxMenu, kxMenuLoder, eng::MenuLoader> {};
#include "engine/NodeLoader.h"
#include "engine/NodeLoaderLibrary.h"
#include "ui/kxCcbControl.h"

template <class Screen, class Self, class Base = eng::LayerLoader>
class kxScreenLoader : public Base {
public:
    // A new autoreleased loader.
    static Self* loader() {
        Self* l = new Self;
        l->autorelease();
        return l;
    }
    eng::Node* createNode(eng::Node*, eng::LayoutReader*) override {
        return Screen::create();
    }
};

#define KX_LOADER_CONCAT2(a, b) a##b
#define KX_LOADER_CONCAT(a, b) KX_LOADER_CONCAT2(a, b)
#define KX_REGISTER_LOADER(className, LoaderClass)                                          \
    namespace {                                                                             \
    const bool KX_LOADER_CONCAT(kLoaderRegistered, __LINE__) =                              \
        (kxCcbControl::GetLoaderLibrary()->registerNodeLoader((className), LoaderClass::loader()), true); \
    }

// A new initialised, autoreleased screen of class T (its constructor may be
// protected when T befriends this function), or null when init fails:
//   cvItemInfoPanel* cvItemInfoPanel::create() { return kxNewScreen<cvItemInfoPanel>(); }
template <class T>
T* kxNewScreen() {
    T* screen = new T;
    if (!screen->init()) {
        delete screen;
        return nullptr;
    }
    screen->autorelease();
    return screen;
}

// Releases and clears a screen's retained layout members, in its destructor:
//   kxReleaseMembers(mLabelName, mSprIcon, mBtnBuy);
template <class... T>
void kxReleaseMembers(T*&... members) {
    (eng::releaseAndClear(members), ...);
}
