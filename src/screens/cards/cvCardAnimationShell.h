#pragma once
// The shell of a card animation: a window-sized node that a layout file loads
// into, whose timeline is the whole animation. It keeps the layout's root
// node (bound as "mRootNode") in a member of its own, accepts every other
// member name without binding it, and has no handlers and no logic. Code
// starts the animation through the node's timeline manager. Ten classes are
// this shell under their own names; two of them log each menu-handler lookup.
#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

class cvCardAnimationShell : public kxCcbControl {
public:
    ~cvCardAnimationShell() override;
    // The plain initialisation; the shell takes the window's size.
    bool init() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    // The layout's root node (the base's mRootNode stays empty).
    eng::Node* GetShellRootNode() const { return mShellRootNode; }

protected:
    explicit cvCardAnimationShell(bool logsMenuLookups = false) : mLogsMenuLookups(logsMenuLookups) {}

    // A new shell of type T, initialised and autoreleased, or null.
    template <class T>
    static T* createShell() {
        T* shell = new T;
        if (!shell->init()) {
            delete shell;
            return nullptr;
        }
        shell->autorelease();
        return shell;
    }

    eng::Node* mShellRootNode = nullptr;
    bool mLogsMenuLookups;
};

// Declares a shell class and its loader (registered in cvCardAnimationShell.cpp).
#define CV_CARD_ANIMATION_SHELL(ClassName, logsMenuLookups)                                  \
    class ClassName : public cvCardAnimationShell {                                          \
    public:                                                                                  \
        static ClassName* create() { return createShell<ClassName>(); }                      \
                                                                                             \
    protected:                                                                               \
        friend class cvCardAnimationShell;                                                   \
        ClassName() : cvCardAnimationShell(logsMenuLookups) {}                               \
    };                                                                                       \
    class ClassName##Loader : public kxScreenLoader<ClassName, ClassName##Loader> {}
