#pragma once
// Screens made for the tests, registered in the shared loader library as
// "TestPanel" (a screen with a root panel, a label, a menu and a control
// button) and "TestCounted" (a screen that counts its closes and hooks).
#include <string>
#include <vector>

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

class TestPanel : public kxCcbControl {
public:
    static TestPanel* create();
    ~TestPanel() override;
    bool init() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;
    void LoadCcbFinish() override;
    void removeFromParent() override;
    bool onTouchBegan(eng::Touch* touch) override {
        ++touchesBegan;
        return kxCcbControl::onTouchBegan(touch);
    }

    void onOk(eng::Ref* sender) { menuCalls.push_back(sender); }
    void OnBtnNext(eng::Ref*, unsigned int event) { controlEvents.push_back(event); }

    eng::Label* mLabelMsg = nullptr;
    eng::Sprite* mSprIcon = nullptr;
    int layoutLoaded = 0;
    bool rootBoundAtHook = false;
    int loadFinished = 0;
    int closes = 0;
    int touchesBegan = 0;
    std::vector<eng::Ref*> menuCalls;
    std::vector<unsigned int> controlEvents;

    // Set before a read to give the next screen a user object of its own or a cache key.
    static eng::Ref* nextUserObject;
    static std::string nextCacheKey;
    // Every close of any TestPanel, in order.
    static std::vector<TestPanel*> closed;

protected:
    TestPanel() = default;
};

class TestPanelLoader : public kxScreenLoader<TestPanel, TestPanelLoader> {};
