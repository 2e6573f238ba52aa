#pragma once
// The base of a screen whose own behaviour is not built yet: it opens from its
// layout file like any screen, binds its root node and nothing else, and
// records in the log that it opened. A screen's own work replaces this base
// with kxCcbControl when it is built.
#include <string>

#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

class kxPlaceholderScreen : public kxCcbControl {
public:
    // The class name the screen registers its loader under.
    const std::string& GetScreenName() const { return mScreenName; }

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;

protected:
    explicit kxPlaceholderScreen(const char* screenName) : mScreenName(screenName) {}

    // A new, initialised, autoreleased screen of type T.
    template <class T>
    static T* createScreen() {
        T* screen = new T;
        if (!screen->init()) {
            delete screen;
            return nullptr;
        }
        screen->autorelease();
        return screen;
    }

    std::string mScreenName;
};
