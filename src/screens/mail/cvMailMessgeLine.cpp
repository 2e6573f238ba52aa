/*
 * Binds the nodes of one mail line's layout to its fields and leaves the tapping to the widget
 * that holds the line. It hands out no selectors, its menu is switched off once the layout is
 * loaded, and its own touch handler declines the touch.
 */
#include "screens/mail/cvMailMessgeLine.h"

#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"

KX_REGISTER_LOADER("cvMailMessgeLine", cvMailMessgeLineLoader)

cvMailMessgeLine* cvMailMessgeLine::create() { return eng::initAndAutorelease(new cvMailMessgeLine); }

// Gives back the references the bound fields hold; a field added to assignLayoutMember needs its
// release here too.
cvMailMessgeLine::~cvMailMessgeLine() {
    eng::releaseAndClear(mBtnGetAttouch);
    eng::releaseAndClear(mReadedIcon);
    eng::releaseAndClear(mLetterTitle);
    eng::releaseAndClear(mRewardTitle);
    eng::releaseAndClear(mDispatcher);
}

bool cvMailMessgeLine::init() {
    if (!kxCcbControl::init()) return false;
    setTouchEnabled(true);
    return true;
}

bool cvMailMessgeLine::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    // The chain stops at the first name that matches; an unknown name ends as false.
    return BindRootNode(name, node) || KX_BIND(name, node, mBtnGetAttouch) || KX_BIND(name, node, mReadedIcon) ||
           KX_BIND(name, node, mLetterTitle) || KX_BIND(name, node, mRewardTitle) || KX_BIND(name, node, mDispatcher);
}

eng::MenuSelector cvMailMessgeLine::resolveMenuSelector(eng::Ref*, const char*) { return nullptr; }

eng::ControlSelector cvMailMessgeLine::resolveControlSelector(eng::Ref*, const char*) { return nullptr; }

void cvMailMessgeLine::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {
    if (mDispatcher) mDispatcher->setTouchEnabled(false);
}

bool cvMailMessgeLine::onTouchBegan(eng::Touch*) { return false; }
