/*
 * Holds the steps the account screens share as free functions; the login flags they read and clear
 * live in cvLoginSys. Typed text moves one way: AddInputBox lays a box over a label, OpenInputBox
 * fills it, and TakeInput copies the result to the form and the label and empties the box.
 * CheckInput judges texts and shows the refusal.
 */
#include "screens/account/cvAccountScreens.h"

#include "core/cvLoginSys.h"
#include "engine/Array.h"
#include "engine/EditBox.h"
#include "engine/Label.h"
#include "network/kxMsgMgr.h"
#include "ui/UiText.h"
#include "ui/kxCcbControl.h"
#include "ui/kxLoadingControl.h"
#include "ui/kxUIMgr.h"

namespace cvAccountScreens {

namespace {

// A Chinese character fails here, as its UTF-8 bytes are all 0x80 or above.
bool allowedByte(unsigned char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

}  // namespace

eng::Node* OpenByClassName(const char* className) { return kxUIMgr::OpenByClassName(className); }

eng::Node* OpenLayout(const char* path) { return kxUIMgr::CreateUI(path, kxUIMgr::LAYOUT_CENTER); }

void setLabelPwType(eng::Label* label, const std::string& text) {
    // Bytes, not characters: a three-byte character gives three stars.
    if (label) label->setString(std::string(text.size(), '*'));
}

const char* InputRefusal(const std::vector<const std::string*>& required,
                         const std::vector<const std::string*>& checked) {
    for (const std::string* text : required) {
        if (text->empty()) return "UI_Register_Inputs";
    }
    // An empty checked text passes; list it as required too if it must be filled.
    for (const std::string* text : checked) {
        for (unsigned char c : *text) {
            if (!allowedByte(c)) return "UI_Login_UserPwd_Contain_Chinese";
        }
    }
    return nullptr;
}

bool CheckInput(const std::vector<const std::string*>& required, const std::vector<const std::string*>& checked) {
    const char* refusal = InputRefusal(required, checked);
    if (refusal) kxUIMgr::EchoMessage(UiText(refusal));
    return refusal == nullptr;
}

eng::EditBox* AddInputBox(eng::Label* label, eng::EditBoxDelegate* delegate, bool password) {
    eng::EditBox* box = kxCcbControl::AddEditBoxTo(label);
    if (!box) return nullptr;
    box->setText(std::string());
    box->setPlaceHolder(std::string());
    box->setMaxLength(kMaxInputLength);
    box->setDelegate(delegate);
    if (password) box->setInputFlag(eng::EditBoxInputFlag::Password);
    return box;
}

void OpenInputBox(eng::EditBox* box, const std::string& text) {
    if (!box) return;
    box->setText(text);
    box->openKeyboard();
}

bool TakeInput(eng::EditBox* finished, eng::EditBox* box, eng::Label* label, std::string& text, bool masked) {
    // Without the null test, a null `finished` would match a box that was never made and be read
    // below.
    if (!finished || finished != box) return false;
    text = box->getText();
    if (masked) {
        setLabelPwType(label, text);
    } else if (label) {
        label->setString(text);
    }
    box->setText(std::string());
    return true;
}

void MaskWhileLoginGoes() {
    // A mask shown without a connection would have no reply to remove it.
    if (!cvLoginSys::mTempUser.empty() && kxMsgMgr::IsServerConect()) kxLoadingControl::CreateMask();
}

void AskRoleListOnceLoggedIn() {
    if (!cvLoginSys::m_IsDownRes) return;
    kxLoadingControl::RemoveMask();
    cvLoginSys::m_IsDownRes = false;
    AskRoleList();
}

void AskRoleList() {
    cvLoginSys::doAcquireCharacterList();
    cvLoginSys::m_Quit_start = false;
}

void MoveChildrenIntoView(kxCcbControl* screen, eng::Node* parent) {
    if (!screen || !parent || !parent->getChildren()) return;
    for (eng::Ref* child : *parent->getChildren()) screen->SetToVisiblePos(static_cast<eng::Node*>(child));
}

void BackToLogin(kxCcbControl* screen) {
    kxMsgMgr::OnCloseNet();
    OpenLayout(kLoginLayout);
    // Last, because this can destroy the screen; a caller that passes itself must not touch its
    // members afterwards.
    if (screen) screen->removeFromParent();
}

}  // namespace cvAccountScreens
