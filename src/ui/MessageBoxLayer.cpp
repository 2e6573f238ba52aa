/*
 * Shows a message by having the UI manager build the box from its layout, then writing the text
 * into the label bound by assignLayoutMember. The layout's selector name "OnBtnOk" is resolved to
 * onEnterClicked, which takes the box off its parent. If no box comes back, the message goes to
 * the log instead.
 */
#include "ui/MessageBoxLayer.h"

#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/TouchDispatcher.h"
#include "ui/UiText.h"
#include "ui/kxUIMgr.h"

KX_REGISTER_LOADER("MessageBox", MessageBoxLayerLoader)

MessageBoxLayer* MessageBoxLayer::create() {
    MessageBoxLayer* box = new MessageBoxLayer;
    if (!box->init()) {
        delete box;
        return nullptr;
    }
    box->autorelease();
    return box;
}

MessageBoxLayer::~MessageBoxLayer() { eng::releaseAndClear(mLabelMsg); }

bool MessageBoxLayer::init() {
    if (!kxCcbControl::init()) return false;
    setTouchEnabled(true);
    return true;
}

void MessageBoxLayer::registerWithTouchDispatcher() {
    // The last argument makes the box swallow the touches it claims, so they do not reach the
    // delegates behind it.
    eng::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, 0, true);
}

void MessageBoxLayer::ShowMessageBox(const std::string&, const std::string& message) {
    eng::Node* node = kxUIMgr::CreateUI(kLayoutFile, kxUIMgr::LAYOUT_CENTER);
    MessageBoxLayer* box = dynamic_cast<MessageBoxLayer*>(node);
    if (!box) {
        // The player sees nothing; keep the message in the log at least.
        eng::log("[ERROR] the message box cannot be shown; its message: %s", message.c_str());
        return;
    }
    // A layout without this label still opens the box, with the message left out.
    if (box->mLabelMsg) box->mLabelMsg->setString(message);
}

void MessageBoxLayer::ShowMessageBox(const std::string& message) {
    ShowMessageBox(UiText("UI_CommonInfo_Tip"), message);
}

void MessageBoxLayer::onEnterClicked(eng::Ref*) {
    removeFromParent();
}

bool MessageBoxLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    // The first binding that accepts the name ends the chain; false means that neither took it.
    return BindRootNode(name, node) || KX_BIND(name, node, mLabelMsg);
}

eng::MenuSelector MessageBoxLayer::resolveMenuSelector(eng::Ref* target, const char* name) {
    if (target != this) return nullptr;
    KX_MENU_SELECTOR(name, "OnBtnOk", &MessageBoxLayer::onEnterClicked);
    return nullptr;
}

eng::ControlSelector MessageBoxLayer::resolveControlSelector(eng::Ref*, const char*) {
    return nullptr;
}

void MessageBoxLayer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {
    if (mLabelMsg) mLabelMsg->setDimensions(eng::Size(450, 160));
}
