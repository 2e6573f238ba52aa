/*
 * Collects an account, a password and its repetition, then either registers them or logs in with
 * them directly. Three edit boxes report to this form as their delegate, and the end of typing
 * stores each text in its own string, which both buttons read. Registering also compares the two
 * passwords, while the login ignores the repetition but first requires the selected server to fit
 * the network. A failed check ends the action before the facade is called.
 */
#include "screens/account/cvZhuceLayer.h"

#include "base/config/SystemConfig.h"
#include "core/cvLoginSys.h"
#include "engine/Label.h"
#include "screens/account/cvAccountScreens.h"
#include "ui/UiText.h"
#include "ui/kxUIMgr.h"

KX_REGISTER_LOADER("cvZhuceLayer", cvZhuceLayerLoader)

cvZhuceLayer* cvZhuceLayer::create() { return kxNewScreen<cvZhuceLayer>(); }

cvZhuceLayer::~cvZhuceLayer() {
    // The boxes point back at this form, so they are detached before the references are dropped; a
    // box that lives longer then has no destroyed delegate to call.
    for (eng::EditBox* box : {mAccountBox, mPasswordBox, mPasswordAgainBox}) {
        if (box) box->setDelegate(nullptr);
    }
    kxReleaseMembers(mAccount, mPassWord, mPassWordAgain, mControlNode, mMenuNode, mAccountBox, mPasswordBox,
                     mPasswordAgainBox);
}

bool cvZhuceLayer::init() {
    if (!kxCcbControl::init()) return false;
    setTouchPriority(0);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    return true;
}

bool cvZhuceLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    return BindRootNode(name, node) || KX_BIND(name, node, mAccount) || KX_BIND(name, node, mPassWord) ||
           KX_BIND(name, node, mPassWordAgain) || KX_BIND(name, node, mControlNode) || KX_BIND(name, node, mMenuNode);
}

eng::MenuSelector cvZhuceLayer::resolveMenuSelector(eng::Ref* target, const char* name) {
    if (target != this) return nullptr;
    KX_MENU_SELECTOR(name, "OnClickLoginIn", &cvZhuceLayer::OnClickLoginIn);
    KX_MENU_SELECTOR(name, "OnBtnInputUserAccount", &cvZhuceLayer::OnBtnInputUserAccount);
    KX_MENU_SELECTOR(name, "OnBtnInputUserPW1", &cvZhuceLayer::OnBtnInputUserPW1);
    KX_MENU_SELECTOR(name, "OnBtnInputUserPW2", &cvZhuceLayer::OnBtnInputUserPW2);
    KX_MENU_SELECTOR(name, "OnUserRegist", &cvZhuceLayer::OnUserRegist);
    KX_MENU_SELECTOR(name, "OnBtnReturn", &cvZhuceLayer::OnBtnReturn);
    return nullptr;
}

eng::ControlSelector cvZhuceLayer::resolveControlSelector(eng::Ref*, const char*) {
    return nullptr;
}

void cvZhuceLayer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {
    if (mRootNode) SetToVisiblePos(mRootNode);
    // The boxes are built on the bound labels, so this cannot run before the layout is loaded.
    InitEditBox();
}

void cvZhuceLayer::InitEditBox() {
    // The last argument is true for the two password boxes and must agree with the one TakeInput
    // gets for the same box in editBoxEditingDidEnd.
    eng::assignRetained(mAccountBox, cvAccountScreens::AddInputBox(mAccount, this, false));
    eng::assignRetained(mPasswordBox, cvAccountScreens::AddInputBox(mPassWord, this, true));
    eng::assignRetained(mPasswordAgainBox, cvAccountScreens::AddInputBox(mPassWordAgain, this, true));
}

void cvZhuceLayer::OnClickLoginIn(eng::Ref*) {
    // Each network has its servers: the outer network logs into server 3 only.
    const bool outer = SystemConfig::GetInstance()->getIsOuterNet();
    const bool onOuterServer = cvLoginSys::mCurrentSelectedSever == kOuterNetServer;
    // The two flags must be equal. Outer network with server 3 passes, and so does inner network
    // with server 5; outer with 5 or inner with 3 shows the message and sends nothing.
    if (outer != onOuterServer) {
        kxUIMgr::EchoMessage(UiText("UI_NET_NO_Match"));
        return;
    }
    // The repeated password is left out, so an existing account can log in from this form without
    // typing it.
    if (!cvAccountScreens::CheckInput({&mAccountText, &mPasswordText}, {&mAccountText, &mPasswordText})) return;
    cvLoginSys::doLogin(mAccountText.c_str(), mPasswordText.c_str(), true);
    cvAccountScreens::MaskWhileLoginGoes();
}

void cvZhuceLayer::OnBtnInputUserAccount(eng::Ref*) {
    cvAccountScreens::OpenInputBox(mAccountBox, mAccount ? mAccount->getString() : std::string());
}

void cvZhuceLayer::OnBtnInputUserPW1(eng::Ref*) {
    // A password is typed anew each time, so its masked label is not copied into the box.
    cvAccountScreens::OpenInputBox(mPasswordBox, std::string());
}

void cvZhuceLayer::OnBtnInputUserPW2(eng::Ref*) {}

void cvZhuceLayer::OnUserRegist(eng::Ref*) {
    // The repetition is only in the first list. The comparison below makes it equal to the
    // password, so whatever the second list's check accepts for the password holds for it too.
    if (!cvAccountScreens::CheckInput({&mAccountText, &mPasswordText, &mPasswordAgainText},
                                      {&mAccountText, &mPasswordText})) {
        return;
    }
    // An exact comparison, so a difference in case or a trailing space counts as a mismatch.
    if (mPasswordText != mPasswordAgainText) {
        kxUIMgr::EchoMessage(UiText("UI_Register_Inputs_PW_not_accordance"));
        return;
    }
    cvLoginSys::doRegister(mAccountText.c_str(), mPasswordText.c_str());
}

void cvZhuceLayer::OnBtnReturn(eng::Ref*) {
    removeFromParent();
}

void cvZhuceLayer::editBoxEditingDidBegin(eng::EditBox* box) {
    // The repeated password's label keeps its mask while it is typed again.
    if (box == mAccountBox && mAccount) mAccount->setString(std::string());
    if (box == mPasswordBox && mPassWord) mPassWord->setString(std::string());
}

void cvZhuceLayer::editBoxEditingDidEnd(eng::EditBox* box) {
    using cvAccountScreens::TakeInput;
    // At most one string is taken per call: the chain ends at the first TakeInput that returns
    // true.
    TakeInput(box, mAccountBox, mAccount, mAccountText, false) ||
        TakeInput(box, mPasswordBox, mPassWord, mPasswordText, true) ||
        TakeInput(box, mPasswordAgainBox, mPassWordAgain, mPasswordAgainText, true);
}
