#pragma once
// The first-generation login screen: an account box and a password box
// (typed over their background nodes, at most 12 characters, yellow), the
// remember switch, and the enter and register buttons. Changing the account
// empties the password. No code opens it; a layout that names it gets it.
#include <string>

#include "engine/EditBox.h"
#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class MenuItemImage;
}

class LoginLayer : public kxCcbControl, public eng::EditBoxDelegate {
public:
    static constexpr int kMaxInputLength = 12;

    static LoginLayer* create();
    ~LoginLayer() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    void onBtnRegisterClick(eng::Ref* sender);
    void onBtnEnterClick(eng::Ref* sender);
    void onBtnRememberClick(eng::Ref* sender);
    void onViewAccountSafe(eng::Ref* sender);
    void DoEnter();
    // A confirm box's answer: yes goes to the resource update, no logs in.
    void onUpdateConfirm(bool yes, eng::Ref* sender);
    // Waits for the updater before logging in, when asked to (nothing asks).
    void Update();

    void editBoxEditingDidEnd(eng::EditBox* box) override;

    eng::EditBox* GetUserBox() const { return mUserBox; }
    eng::EditBox* GetPasswordBox() const { return mPasswordBox; }
    bool IsRemember() const { return mRemember; }
    void SetWaitForUpdate(bool wait) { mWaitForUpdate = wait; }

    eng::Node* mEditUserBg = nullptr;
    eng::Node* mEditPwdBg = nullptr;
    eng::MenuItemImage* mBtnRememberPwd = nullptr;
    eng::Node* nodeuser = nullptr;

protected:
    LoginLayer();
    template <class T>
    friend T* kxNewScreen();

private:
    void ShowRemember();

    eng::EditBox* mUserBox = nullptr;
    eng::EditBox* mPasswordBox = nullptr;
    bool mRemember = false;
    std::string mLastAccount;
    bool mWaitForUpdate = false;
};

class LoginLayerLoader : public kxScreenLoader<LoginLayer, LoginLayerLoader> {};
