/*
 * Shows a one-line command entry and passes its text on. The layout loader first binds the
 * background node by name and then calls onLayoutLoaded, which creates the edit box over that
 * node. The execute button later reads the box, so the text is not kept anywhere else.
 */
#include "ui/CheatCodeLayer.h"

#include "engine/Director.h"
#include "engine/EditBox.h"
#include "engine/TouchDispatcher.h"
#include "ui/kxSystemMenuSettingsPort.h"
#include "ui/kxUIMgr.h"

KX_REGISTER_LOADER("CheatCodeLayer", CheatCodeLayerLoader)

CheatCodeLayer* CheatCodeLayer::create() {
    CheatCodeLayer* layer = new CheatCodeLayer;
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

CheatCodeLayer::~CheatCodeLayer() {
    eng::releaseAndClear(mEditCmdBg);
    eng::releaseAndClear(mEditCmd);
}

bool CheatCodeLayer::init() {
    if (!kxCcbControl::init()) return false;
    setTouchEnabled(true);
    return true;
}

void CheatCodeLayer::registerWithTouchDispatcher() {
    eng::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, 0, true);
}

void CheatCodeLayer::OnExecuteClick(eng::Ref*) {
    // No edit box exists if onLayoutLoaded could not make one; an empty command is then handed
    // over.
    kxSystemMenuSettingsPort::Get()->ExecuteCmd(mEditCmd ? mEditCmd->getText() : "");
}

void CheatCodeLayer::onBtnClose(eng::Ref*) {
    kxUIMgr::CloseModalScreen(this);
}

bool CheatCodeLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    // The || stops at the first binding that accepts the name, and false reports a name this
    // screen does not know.
    return BindRootNode(name, node) || KX_BIND(name, node, mEditCmdBg);
}

eng::MenuSelector CheatCodeLayer::resolveMenuSelector(eng::Ref* target, const char* name) {
    if (target != this) return nullptr;
    KX_MENU_SELECTOR(name, "onBtnClose", &CheatCodeLayer::onBtnClose);
    KX_MENU_SELECTOR(name, "onExecuteClick", &CheatCodeLayer::OnExecuteClick);
    return nullptr;
}

eng::ControlSelector CheatCodeLayer::resolveControlSelector(eng::Ref*, const char*) {
    return nullptr;
}

void CheatCodeLayer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {
    eng::EditBox* box = kxCcbControl::AddEditBoxTo(mEditCmdBg);
    if (!box) return;
    box->setPlaceHolder("Cheat Code");
    box->setMaxLength(kMaxCommandLength);
    box->setFontColor(eng::Color3B(255, 255, 255));
    // Retained here because the destructor releases it, independently of the node tree.
    eng::assignRetained(mEditCmd, box);
}
