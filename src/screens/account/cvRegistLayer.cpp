/*
 * Shows the account login form and turns what the player types into a login. While the layout
 * loads, the labels are bound first; then the remembered account and password fill the form's two
 * strings and the labels, and an edit box is added for each label. A tap on an input button opens
 * its box, the end of typing moves the text into the matching string, and the login reads those
 * strings, not the labels. The form itself is the delegate of both boxes, so it has to detach from
 * them before it goes.
 */
#include "screens/account/cvRegistLayer.h"

#include "base/config/GameStore.h"
#include "core/CJavaMethod.h"
#include "core/cvLoginSys.h"
#include "engine/CompositeActions.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "screens/account/cvAccountScreens.h"
#include "screens/account/cvLoginLayer.h"
#include "ui/kxLoadingControl.h"
#include "ui/kxUIMgr.h"

KX_REGISTER_LOADER("cvRegistLayer", cvRegistLayerLoader)

cvRegistLayer* cvRegistLayer::create() { return kxNewScreen<cvRegistLayer>(); }

cvRegistLayer::~cvRegistLayer() {
    // Releasing a box only drops this form's reference. A box still held elsewhere would call back
    // into a destroyed form if its delegate stayed set, so the delegates are cleared first.
    for (eng::EditBox* box : {mAccountBox, mPasswordBox}) {
        if (box) box->setDelegate(nullptr);
    }
    kxReleaseMembers(mAccount, mPassWord, mControlNode, mMenuNode, mAccountBox, mPasswordBox);
}

bool cvRegistLayer::init() {
    if (!kxCcbControl::init()) return false;
    setTouchPriority(0);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    return true;
}

bool cvRegistLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    // The chain stops at the first member that takes the name; a name that none takes gives false.
    return BindRootNode(name, node) || KX_BIND(name, node, mAccount) || KX_BIND(name, node, mPassWord) ||
           KX_BIND(name, node, mControlNode) || KX_BIND(name, node, mMenuNode);
}

eng::MenuSelector cvRegistLayer::resolveMenuSelector(eng::Ref* target, const char* name) {
    if (target != this) return nullptr;
    KX_MENU_SELECTOR(name, "OnClickLoginIn", &cvRegistLayer::OnClickLoginIn);
    KX_MENU_SELECTOR(name, "OnBtnInputUserName", &cvRegistLayer::OnBtnInputUserName);
    KX_MENU_SELECTOR(name, "OnBtnInputUserPW", &cvRegistLayer::OnBtnInputUserPW);
    KX_MENU_SELECTOR(name, "OnFindPassWord", &cvRegistLayer::OnFindPassWord);
    KX_MENU_SELECTOR(name, "OnUserRegist", &cvRegistLayer::OnUserRegist);
    KX_MENU_SELECTOR(name, "OnReturn", &cvRegistLayer::OnReturn);
    KX_MENU_SELECTOR(name, "OnBtnZheCe", &cvRegistLayer::OnBtnZheCe);
    KX_MENU_SELECTOR(name, "OnBtnQuitStart", &cvRegistLayer::OnBtnQuitStart);
    return nullptr;
}

eng::ControlSelector cvRegistLayer::resolveControlSelector(eng::Ref*, const char*) {
    return nullptr;
}

void cvRegistLayer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {
    if (mControlNode) SetToVisiblePos(mControlNode);
    if (mMenuNode) SetToVisiblePos(mMenuNode);
    // Both calls work on the labels, so they have to wait until the layout has bound them.
    InitUserInfo();
    InitEditBox();
}

void cvRegistLayer::InitUserInfo() {
    GameStore* store = GameStore::GetInst();
    mAccountText = store->getLastLoginUsername();
    mPasswordText = store->getLastLoginPassword();
    // A layout without this label still gets the remembered account, because the login reads the
    // string.
    if (mAccount) mAccount->setString(mAccountText);
    setLabelPwType(mPassWord, mPasswordText);
}

void cvRegistLayer::InitEditBox() {
    eng::assignRetained(mAccountBox, cvAccountScreens::AddInputBox(mAccount, this, false));
    eng::assignRetained(mPasswordBox, cvAccountScreens::AddInputBox(mPassWord, this, true));
}

// Sets the strings as well as the labels: DoEnter sends the strings, so changing a label alone
// would show one account and log into another.
void cvRegistLayer::SetAccountAndPw(const std::string& account, const std::string& password) {
    mAccountText = account;
    mPasswordText = password;
    if (mAccount) mAccount->setString(account);
    setLabelPwType(mPassWord, password);
}

void cvRegistLayer::setLabelPwType(eng::Label* label, const std::string& text) {
    cvAccountScreens::setLabelPwType(label, text);
}

void cvRegistLayer::OnClickLoginIn(eng::Ref*) {
    DoEnter();
}

void cvRegistLayer::DoEnter() {
    // When the check fails, no login is sent and no mask goes up, so the form stays usable for
    // another try.
    if (!cvAccountScreens::CheckInput({&mAccountText, &mPasswordText}, {&mAccountText, &mPasswordText})) return;
    // The form always asks to remember the account and the password.
    cvLoginSys::doLogin(mAccountText.c_str(), mPasswordText.c_str(), true);
    cvAccountScreens::MaskWhileLoginGoes();
}

void cvRegistLayer::OnBtnInputUserName(eng::Ref*) {
    // The conditional makes a copy of the label's text, so the text passed on does not change when
    // editBoxEditingDidBegin empties the label. A missing label opens the box empty.
    cvAccountScreens::OpenInputBox(mAccountBox, mAccount ? mAccount->getString() : std::string());
}

void cvRegistLayer::OnBtnInputUserPW(eng::Ref*) {
    // The box starts empty: the label holds only the masked text, which must not be taken for a
    // password.
    cvAccountScreens::OpenInputBox(mPasswordBox, std::string());
}

void cvRegistLayer::OnFindPassWord(eng::Ref*) {}

void cvRegistLayer::OnUserRegist(eng::Ref*) {}

void cvRegistLayer::OnReturn(eng::Ref*) {
    removeFromParent();
}

void cvRegistLayer::OnBtnZheCe(eng::Ref*) {
    cvAccountScreens::OpenByClassName("cvZhuceLayer");
}

void cvRegistLayer::OnBtnQuitStart(eng::Ref*) {
    cvLoginSys::DoQuitStart();
}

void cvRegistLayer::editBoxEditingDidBegin(eng::EditBox* box) {
    // Only the label is emptied. The string behind it keeps its last value until TakeInput handles
    // the end of typing.
    if (box == mAccountBox && mAccount) mAccount->setString(std::string());
    if (box == mPasswordBox && mPassWord) mPassWord->setString(std::string());
}

void cvRegistLayer::editBoxEditingDidEnd(eng::EditBox* box) {
    // The || serves as control flow: the password box is tried only when the first call returns
    // false, and the final result is dropped.
    cvAccountScreens::TakeInput(box, mAccountBox, mAccount, mAccountText, false) ||
        cvAccountScreens::TakeInput(box, mPasswordBox, mPassWord, mPasswordText, true);
}

void cvRegistLayer::Update() { ShowDownLoadTips(); }

void cvRegistLayer::ShowDownLoadTips() { cvAccountScreens::AskRoleListOnceLoggedIn(); }

void cvRegistLayer::onUpdateConfirm(bool yes, eng::Ref*) {
    // Yes hands the download address to the Java side; no skips the update and asks for the role
    // list.
    if (yes) {
        const std::string url = cvLoginSys::GetDownUrl();
        eng::log("[url]:%s", url.c_str());
        CJavaMethod::mmUpdateVersion(url.c_str());
    } else {
        cvAccountScreens::AskRoleList();
    }
}

void cvRegistLayer::StartDelayQuitStart() {
    // The action runs on the layout's root when there is one, otherwise on the form. The delay is
    // 0, so the sequence adds no waiting time of its own before DelayQSCAllfunc.
    eng::Node* host = mRootNode ? mRootNode : this;
    host->runAction(eng::Sequence::create(
        {eng::DelayTime::create(0.0f), eng::CallFunc::create(this, eng::callfuncSelector(&cvRegistLayer::DelayQSCAllfunc))}));
}

void cvRegistLayer::DelayQSCAllfunc() { cvLoginSys::DoQuitStartLogin(); }
