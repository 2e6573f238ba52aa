/*
 * Asks a yes/no question and reports the answer to a target object. ShowConfirm creates the box
 * from its layout, which binds the labels, and then SetConfirmInfo fills in the texts and stores
 * target, callback and parameter. Either button ends in answer(), which calls back first and
 * removes the box afterwards.
 */
#include "ui/ConfirmBox.h"

#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/TouchDispatcher.h"
#include "ui/ScreenKit.h"
#include "ui/UiText.h"
#include "ui/kxUIMgr.h"

KX_REGISTER_LOADER("ConfirmBox", ConfirmBoxLoader)

ConfirmBox* ConfirmBox::create() {
    ConfirmBox* box = new ConfirmBox;
    if (!box->init()) {
        delete box;
        return nullptr;
    }
    box->autorelease();
    return box;
}

ConfirmBox::~ConfirmBox() {
    eng::releaseAndClear(mNodeMsgBg);
    eng::releaseAndClear(mLabelMsg);
    eng::releaseAndClear(mLabelYes);
    eng::releaseAndClear(mLabelNo);
    // The box owns a reference to the target and to the parameter, so both stay alive at least as
    // long as it does, unless a setter replaces them.
    eng::releaseAndClear(mTargetObject);
    eng::releaseAndClear(mParamObject);
}

bool ConfirmBox::init() {
    if (!kxCcbControl::init()) return false;
    setTouchEnabled(true);
    return true;
}

void ConfirmBox::registerWithTouchDispatcher() {
    eng::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, 0, true);
}

ConfirmBox* ConfirmBox::ShowConfirm(const std::string& message, const std::string& yesText,
                                    const std::string& noText, eng::Ref* target, ConfirmCallback callback,
                                    eng::Ref* param) {
    ConfirmBox* box = dynamic_cast<ConfirmBox*>(kxUIMgr::CreateUI(kLayoutFile, kxUIMgr::LAYOUT_CENTER));
    // The cast gives null both when no screen was created and when the layout's root is of another
    // class.
    if (!box) return nullptr;
    box->SetConfirmInfo(message, yesText, noText, target, callback, param);
    return box;
}

ConfirmBox* ConfirmBox::ShowConfirm(const std::string& message, eng::Ref* target, ConfirmCallback callback,
                                    eng::Ref* param) {
    return ShowConfirm(message, UiText("UI_CommonInfo_Yes"), UiText("UI_CommonInfo_No"), target, callback, param);
}

void ConfirmBox::SetConfirmInfo(const std::string& message, const std::string& yesText, const std::string& noText,
                                eng::Ref* target, ConfirmCallback callback, eng::Ref* param) {
    // The labels are bound while the layout loads, so this has to run on a box made from the
    // layout, not on one fresh from create().
    ScreenKit::SetText(mLabelMsg, message);
    ScreenKit::SetText(mLabelYes, yesText);
    ScreenKit::SetText(mLabelNo, noText);
    setTargetObject(target);
    mConfirmCallback = callback;
    setParamObject(param);
}

void ConfirmBox::answer(bool yes) {
    // The callback may close screens and removeFromParent drops the parent's reference; without
    // this one the box could be destroyed while answer() is still running.
    retain();
    // With no target or no callback the box just closes, whichever button was pressed.
    if (mTargetObject && mConfirmCallback) (mTargetObject->*mConfirmCallback)(yes, mParamObject);
    removeFromParent();
    release();
}

void ConfirmBox::onYesClick(eng::Ref*) {
    answer(true);
}

void ConfirmBox::onNoClick(eng::Ref*) {
    answer(false);
}

void ConfirmBox::setTargetObject(eng::Ref* object) { eng::assignRetained(mTargetObject, object); }

void ConfirmBox::setParamObject(eng::Ref* object) { eng::assignRetained(mParamObject, object); }

bool ConfirmBox::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    return BindRootNode(name, node) || KX_BIND(name, node, mNodeMsgBg) || KX_BIND(name, node, mLabelMsg) ||
           KX_BIND(name, node, mLabelYes) || KX_BIND(name, node, mLabelNo);
}

eng::MenuSelector ConfirmBox::resolveMenuSelector(eng::Ref* target, const char* name) {
    if (target != this) return nullptr;
    KX_MENU_SELECTOR(name, "onYesClick", &ConfirmBox::onYesClick);
    KX_MENU_SELECTOR(name, "onNoClick", &ConfirmBox::onNoClick);
    return nullptr;
}

eng::ControlSelector ConfirmBox::resolveControlSelector(eng::Ref*, const char*) {
    return nullptr;
}

void ConfirmBox::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {}
