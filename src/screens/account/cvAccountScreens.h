#pragma once
// What the account screens share: opening a screen by its class name, the
// password mask, the account forms' input rules, their edit boxes, the loading
// mask of a login that went out, and the way back to the login screen.
#include <string>
#include <vector>

namespace eng {
class EditBox;
class EditBoxDelegate;
class Label;
class Node;
}  // namespace eng
class kxCcbControl;

namespace cvAccountScreens {

// Every text an edit box of the account screens takes, in characters.
constexpr int kMaxInputLength = 16;
// The login screen's layout, which the role screens' back buttons open directly.
constexpr const char* kLoginLayout = "data/ccb/jichuxitong/denglujiemian.ccbi";
// The server list's layout, which the role screens' server buttons open directly.
constexpr const char* kServerListLayout = "data/ccb/jichuxitong/fuwuqijiemian.ccbi";

// Opens the screen of a class from its registered layout, centred; null when
// it cannot be opened.
eng::Node* OpenByClassName(const char* className);
// Opens a layout file directly, centred.
eng::Node* OpenLayout(const char* path);

// The mask of a password: one '*' per byte (an empty text gives an empty label).
void setLabelPwType(eng::Label* label, const std::string& text);

// The account forms' input rules, in order: a required text that is empty
// gives "UI_Register_Inputs"; a checked text holding a byte other than '0'-'9',
// 'A'-'Z', 'a'-'z' or '_' gives "UI_Login_UserPwd_Contain_Chinese". Answers
// the refusal's UI text key, or null when every rule passes.
const char* InputRefusal(const std::vector<const std::string*>& required,
                         const std::vector<const std::string*>& checked);
// Toasts the refusal's text; answers whether the input passed.
bool CheckInput(const std::vector<const std::string*>& required, const std::vector<const std::string*>& checked);

// An edit box over a label of a form: empty text and placeholder, at most
// kMaxInputLength characters, the delegate, password input when asked.
eng::EditBox* AddInputBox(eng::Label* label, eng::EditBoxDelegate* delegate, bool password);
// Puts the text into the box and opens the keyboard on it, as a touch would.
void OpenInputBox(eng::EditBox* box, const std::string& text);

// When typing ended in `finished` and it is `box`: the box's text becomes the
// form's text, the label shows it (masked when asked) and the box is emptied.
// Answers whether `finished` was `box`.
bool TakeInput(eng::EditBox* finished, eng::EditBox* box, eng::Label* label, std::string& text, bool masked);

// After a login call: shows the loading mask while the login waits for its
// answer; a login refused before it went out leaves none.
void MaskWhileLoginGoes();

// The login screen's poll: once the login reply has been processed, removes
// the loading mask and asks for the role list (the reply's flag is cleared
// first, so each reply asks once).
void AskRoleListOnceLoggedIn();
// Asks for the role list; a quick start is no longer in progress then.
void AskRoleList();

// Moves each child of the node into the visible area.
void MoveChildrenIntoView(kxCcbControl* screen, eng::Node* parent);

// The role screens' back button: closes the connection (which returns the
// game to the login stage), opens the login screen's layout and closes the screen.
void BackToLogin(kxCcbControl* screen);

}  // namespace cvAccountScreens
