/*
 * Runs the login screen: it binds the layout's nodes, puts two edit boxes on their backgrounds and
 * fills them from the stored last login. Every way into the game ends in DoEnter, which hands the
 * boxes' text and the remember choice to cvLoginSys. It is reached from the enter button, from
 * Update once a resource check is over, or from a declined update. Layout members can be missing,
 * so the code tests them before use.
 */
#include "screens/account/LoginLayer.h"

#include "base/config/GameStore.h"
#include "core/cvLoginSys.h"
#include "engine/MenuItem.h"
#include "flow/GameStage.h"
#include "flow/GameWorld.h"
#include "screens/update/Downloader.h"
#include "ui/ConfirmBox.h"
#include "ui/UiText.h"
#include "ui/kxUIMgr.h"

KX_REGISTER_LOADER("LoginLayer", LoginLayerLoader)

namespace {

const eng::Color3B kYellow(255, 255, 0);

eng::EditBox* addBox(eng::Node* node, eng::EditBoxDelegate* delegate, const char* placeholder, bool password) {
    eng::EditBox* box = kxCcbControl::AddEditBoxTo(node);
    // Without a box the caller's member stays null, and the later code then works with empty text.
    if (!box) return nullptr;
    box->setPlaceHolder(placeholder);
    box->setMaxLength(LoginLayer::kMaxInputLength);
    box->setFontColor(kYellow);
    box->setDelegate(delegate);
    if (password) box->setInputFlag(eng::EditBoxInputFlag::Password);
    return box;
}

}  // namespace

LoginLayer::LoginLayer() : mRemember(GameStore::GetInst()->getIsRememberPwd()) {}

LoginLayer* LoginLayer::create() { return kxNewScreen<LoginLayer>(); }

LoginLayer::~LoginLayer() {
    // The boxes hold this layer as their delegate. Detaching comes before the release below, while
    // the pointers are still good, so a box that something else keeps alive cannot call back into
    // a destroyed layer.
    for (eng::EditBox* box : {mUserBox, mPasswordBox}) {
        if (box) box->setDelegate(nullptr);
    }
    kxReleaseMembers(mEditUserBg, mEditPwdBg, mBtnRememberPwd, nodeuser, mUserBox, mPasswordBox);
}

bool LoginLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    return BindRootNode(name, node) || KX_BIND(name, node, mEditUserBg) || KX_BIND(name, node, mEditPwdBg) ||
           KX_BIND(name, node, mBtnRememberPwd) || KX_BIND(name, node, nodeuser);
}

eng::MenuSelector LoginLayer::resolveMenuSelector(eng::Ref* target, const char* name) {
    if (target != this) return nullptr;
    KX_MENU_SELECTOR(name, "onBtnRegisterClick", &LoginLayer::onBtnRegisterClick);
    KX_MENU_SELECTOR(name, "onBtnEnterClick", &LoginLayer::onBtnEnterClick);
    KX_MENU_SELECTOR(name, "onBtnRememberClick", &LoginLayer::onBtnRememberClick);
    KX_MENU_SELECTOR(name, "onViewAccountSafe", &LoginLayer::onViewAccountSafe);
    return nullptr;
}

eng::ControlSelector LoginLayer::resolveControlSelector(eng::Ref*, const char*) {
    return nullptr;
}

void LoginLayer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {
    if (nodeuser) SetToVisiblePos(nodeuser);
    eng::assignRetained(mUserBox, addBox(mEditUserBg, this, "UserName", false));
    eng::assignRetained(mPasswordBox, addBox(mEditPwdBg, this, "Password", true));
    GameStore* store = GameStore::GetInst();
    if (mUserBox) mUserBox->setText(store->getLastLoginUsername());
    if (mPasswordBox) mPasswordBox->setText(store->getLastLoginPassword());
    // Read back from the box rather than the store, so that the comparison in editBoxEditingDidEnd
    // is against the text the box really holds.
    mLastAccount = mUserBox ? mUserBox->getText() : std::string();
    ShowRemember();
}

void LoginLayer::ShowRemember() {
    if (!mBtnRememberPwd) return;
    if (mRemember) {
        mBtnRememberPwd->selected();
    } else {
        mBtnRememberPwd->unselected();
    }
}

void LoginLayer::onBtnRememberClick(eng::Ref*) {
    // The flag decides and the button follows: ShowRemember redraws the button from it. Nothing is
    // stored here; the choice takes effect when DoEnter reads the button.
    mRemember = !mRemember;
    ShowRemember();
}

void LoginLayer::editBoxEditingDidEnd(eng::EditBox*) {
    // Both boxes report here, and finishing the password leaves the account unchanged, so that
    // case returns early. With "ann" filled in, typing "bob" clears the password; going back to
    // "ann" clears it again, since "bob" is by then the last account.
    if (!mUserBox || mUserBox->getText() == mLastAccount) return;
    // Another account: the password typed for the last one does not go with it.
    mLastAccount = mUserBox->getText();
    if (mPasswordBox) mPasswordBox->setText(std::string());
}

void LoginLayer::onBtnEnterClick(eng::Ref*) {
    DoEnter();
}

void LoginLayer::DoEnter() {
    const std::string account = mUserBox ? mUserBox->getText() : std::string();
    const std::string password = mPasswordBox ? mPasswordBox->getText() : std::string();
    // The strings are local copies, so the pointers stay valid for the whole call. With no
    // remember button in the layout, the choice counts as no.
    cvLoginSys::doLogin(account.c_str(), password.c_str(), mBtnRememberPwd && mBtnRememberPwd->isSelected());
}

void LoginLayer::onBtnRegisterClick(eng::Ref*) {
    GameWorld::ChangeToStage(GAME_STAGE_REGISTER);
}

void LoginLayer::onViewAccountSafe(eng::Ref*) {
    kxUIMgr::EchoMessage(UiText("UI_CommonInfo_ToBeContinue"));
}

void LoginLayer::onUpdateConfirm(bool yes, eng::Ref*) {
    if (yes) {
        GameWorld::ChangeToStage(GAME_STAGE_UPDATE_RES);
    } else {
        // Declining the update does not block the player: the login goes ahead with the resources
        // already there.
        DoEnter();
    }
}

void LoginLayer::Update() {
    if (!mWaitForUpdate) return;
    Downloader* updater = Downloader::GetInst();
    // The check is still running; the wait flag stays set, so the next call looks again.
    if (updater->IsWorking()) return;
    // Cleared before acting, so one finished check leads to one question or one login, not one per
    // call.
    mWaitForUpdate = false;
    // Three outcomes: a successful check that found newer resources asks the player; a failed
    // check shows a message and still logs in; a successful check with nothing newer logs in at
    // once.
    if (!updater->IsResNewest() && updater->IsCheckSuccedd()) {
        ConfirmBox::ShowConfirm(UiText("UI_Update_IfToLoad"), this,
                                static_cast<ConfirmBox::ConfirmCallback>(&LoginLayer::onUpdateConfirm), nullptr);
        // The login now waits for the answer, which arrives in onUpdateConfirm; falling through
        // would log in while the question is still open.
        return;
    }
    if (!updater->IsCheckSuccedd()) kxUIMgr::EchoMessage(UiText("UI_Update_CheckFailed"));
    DoEnter();
}
