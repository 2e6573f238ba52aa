#pragma once
// The account login form of the plain build: the account and the password
// (each typed into an edit box over its label; the password shown masked),
// the login button, the quick start and the registration form's button. The
// texts typed live in the form until the login facade gets them; the last
// account and the remembered password (its protected form) come back from the
// settings when the form opens.
#include <string>

#include "engine/EditBox.h"
#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class Label;
}

class cvRegistLayer : public kxCcbControl, public eng::EditBoxDelegate {
public:
    static constexpr const char* kClassName = "cvRegistLayer";

    static cvRegistLayer* create();
    ~cvRegistLayer() override;
    bool init() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    // The last account and the remembered password from the settings.
    void InitUserInfo();
    // An edit box over each label.
    void InitEditBox();
    // After a registration: the new account and its password, shown.
    void SetAccountAndPw(const std::string& account, const std::string& password);
    static void setLabelPwType(eng::Label* label, const std::string& text);

    void OnClickLoginIn(eng::Ref* sender);
    void DoEnter();
    void OnBtnInputUserName(eng::Ref* sender);
    void OnBtnInputUserPW(eng::Ref* sender);
    void OnFindPassWord(eng::Ref* sender);
    void OnUserRegist(eng::Ref* sender);
    void OnReturn(eng::Ref* sender);
    void OnBtnZheCe(eng::Ref* sender);
    void OnBtnQuitStart(eng::Ref* sender);

    // The edit boxes: typing begins (the label is emptied), typing ends (the
    // box's text goes to the form, and the box is emptied).
    void editBoxEditingDidBegin(eng::EditBox* box) override;
    void editBoxEditingDidEnd(eng::EditBox* box) override;

    // Kept, nothing calls them: the login screen's poll, the update question
    // and a delayed quick-start login.
    void Update();
    void ShowDownLoadTips();
    void onUpdateConfirm(bool yes, eng::Ref* sender);
    void StartDelayQuitStart();
    void DelayQSCAllfunc();

    const std::string& GetAccount() const { return mAccountText; }
    const std::string& GetPassword() const { return mPasswordText; }
    eng::EditBox* GetAccountBox() const { return mAccountBox; }
    eng::EditBox* GetPasswordBox() const { return mPasswordBox; }

    eng::Label* mAccount = nullptr;
    eng::Label* mPassWord = nullptr;
    eng::Node* mControlNode = nullptr;
    eng::Node* mMenuNode = nullptr;

protected:
    cvRegistLayer() = default;
    template <class T>
    friend T* kxNewScreen();

private:
    eng::EditBox* mAccountBox = nullptr;
    eng::EditBox* mPasswordBox = nullptr;
    std::string mAccountText;
    std::string mPasswordText;
};

class cvRegistLayerLoader : public kxScreenLoader<cvRegistLayer, cvRegistLayerLoader> {};
