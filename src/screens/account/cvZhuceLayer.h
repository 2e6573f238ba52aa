#pragma once
// The registration form of the plain build: a new account, its password and
// the password repeated, each typed into an edit box over its label (the
// passwords shown masked). It starts empty. Its register button hands a valid
// input to the login facade; after a successful registration the facade
// closes it and fills the account into the login form.
#include <string>

#include "engine/EditBox.h"
#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class Label;
}

class cvZhuceLayer : public kxCcbControl, public eng::EditBoxDelegate {
public:
    static constexpr const char* kClassName = "cvZhuceLayer";
    // The server the outer network's registration form logs into.
    static constexpr int kOuterNetServer = 3;

    static cvZhuceLayer* create();
    ~cvZhuceLayer() override;
    bool init() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    void InitEditBox();

    void OnClickLoginIn(eng::Ref* sender);
    void OnBtnInputUserAccount(eng::Ref* sender);
    void OnBtnInputUserPW1(eng::Ref* sender);
    void OnBtnInputUserPW2(eng::Ref* sender);
    void OnUserRegist(eng::Ref* sender);
    void OnBtnReturn(eng::Ref* sender);

    void editBoxEditingDidBegin(eng::EditBox* box) override;
    void editBoxEditingDidEnd(eng::EditBox* box) override;

    const std::string& GetAccount() const { return mAccountText; }
    const std::string& GetPassword() const { return mPasswordText; }
    const std::string& GetPasswordAgain() const { return mPasswordAgainText; }
    eng::EditBox* GetAccountBox() const { return mAccountBox; }
    eng::EditBox* GetPasswordBox() const { return mPasswordBox; }
    eng::EditBox* GetPasswordAgainBox() const { return mPasswordAgainBox; }

    eng::Label* mAccount = nullptr;
    eng::Label* mPassWord = nullptr;
    eng::Label* mPassWordAgain = nullptr;
    eng::Node* mControlNode = nullptr;
    eng::Node* mMenuNode = nullptr;

protected:
    cvZhuceLayer() = default;
    template <class T>
    friend T* kxNewScreen();

private:
    eng::EditBox* mAccountBox = nullptr;
    eng::EditBox* mPasswordBox = nullptr;
    eng::EditBox* mPasswordAgainBox = nullptr;
    std::string mAccountText;
    std::string mPasswordText;
    std::string mPasswordAgainText;
};

class cvZhuceLayerLoader : public kxScreenLoader<cvZhuceLayer, cvZhuceLayerLoader> {};
