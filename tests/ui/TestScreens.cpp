/*
 * Gives the tests a panel that notes what the layout reader and the screen manager do to it.
 * Creation takes the static "next" values, the reader then offers member and selector names to
 * bind, and the hooks count the end of loading. The statics outlive each panel, so a test that
 * sets them must clear them.
 */
#include "TestScreens.h"

KX_REGISTER_LOADER("TestPanel", TestPanelLoader)

eng::Ref* TestPanel::nextUserObject = nullptr;
std::string TestPanel::nextCacheKey;
std::vector<TestPanel*> TestPanel::closed;

TestPanel* TestPanel::create() {
    TestPanel* p = new TestPanel;
    if (!p->init()) {
        delete p;
        return nullptr;
    }
    p->autorelease();
    return p;
}

TestPanel::~TestPanel() {
    eng::releaseAndClear(mLabelMsg);
    eng::releaseAndClear(mSprIcon);
}

bool TestPanel::init() {
    if (!kxCcbControl::init()) return false;
    // Without a user object given here the slot stays free for the reader to fill.
    if (nextUserObject) setUserObject(nextUserObject);
    mCacheKey = nextCacheKey;
    return true;
}

bool TestPanel::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    return BindRootNode(name, node) || KX_BIND(name, node, mLabelMsg) || KX_BIND(name, node, mSprIcon);
}

eng::MenuSelector TestPanel::resolveMenuSelector(eng::Ref* target, const char* name) {
    if (target != this) return nullptr;
    KX_MENU_SELECTOR(name, "onOk", &TestPanel::onOk);
    KX_MENU_SELECTOR(name, "onBtnClose", &TestPanel::onBtnClose);
    return nullptr;
}

eng::ControlSelector TestPanel::resolveControlSelector(eng::Ref* target, const char* name) {
    if (target != this) return nullptr;
    KX_CONTROL_SELECTOR(name, "OnBtnNext", &TestPanel::OnBtnNext);
    return nullptr;
}

void TestPanel::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {
    ++layoutLoaded;
    rootBoundAtHook = mRootNode != nullptr;
}

void TestPanel::LoadCcbFinish() { ++loadFinished; }

void TestPanel::removeFromParent() {
    ++closes;
    // The pointer is noted before the base call, which may drop the last reference to the panel.
    closed.push_back(this);
    kxCcbControl::removeFromParent();
}
