#pragma once
// A one-line text field over a nine-slice background.
//
// The box is a control of the size it was made with; its background is
// stretched to that size. Its label shows the text in the font colour, or the
// placeholder in kPlaceholderColor while the text is empty.
//
// Headless there is no keyboard of the phone's: the engine keeps one keyboard
// that at most one box holds. A tap on an enabled box (a touch that begins and
// ends inside it) opens the keyboard on it, as `openKeyboard` does; the
// keyboard types with `insertText` and closes with its
// return key (`pressReturn`) or `closeKeyboard`. Tests drive it through
// engine/testing/Keyboard.h. Typed text is cut at the maximum length,
// counted in UTF-8 characters (0: no limit); `setText` is taken as it is.
// The input mode and the return key's kind are kept for the phone's keyboard
// and change nothing here. With the password flag the box shows one '*' per
// character of its text instead of the text.
//
// The delegate (not retained) hears, in this order: editing began when the
// keyboard opens on the box; text changed after each typing that changed the
// text; on the return key editing ended and then return; editing ended alone
// when the keyboard closes otherwise (another box takes it, the box leaves
// the scene, `closeKeyboard`).
#include <string>

#include "engine/Control.h"

namespace eng {

class EditBox;
class Label;
class NineSliceSprite;

class EditBoxDelegate {
public:
    virtual ~EditBoxDelegate() = default;
    virtual void editBoxEditingDidBegin(EditBox*) {}
    virtual void editBoxEditingDidEnd(EditBox*) {}
    virtual void editBoxTextChanged(EditBox*, const std::string&) {}
    virtual void editBoxReturn(EditBox*) {}
};

enum class EditBoxInputMode { Any, EmailAddress, Numeric, PhoneNumber, Url, Decimal, SingleLine };
enum class KeyboardReturnType { Default, Done, Send, Search, Go };
enum class EditBoxInputFlag { Sensitive, Password, InitialCapsWord, InitialCapsSentence, InitialCapsAllCharacters };

class EditBox : public Control {
public:
    static constexpr Color3B kPlaceholderColor{166, 166, 166};

    // A box of that size over the background (none when null).
    static EditBox* create(const Size& size, NineSliceSprite* background);
    ~EditBox() override;

    void setText(const std::string& text);
    const std::string& getText() const { return text_; }
    void setPlaceHolder(const std::string& text);
    const std::string& getPlaceHolder() const { return placeholder_; }
    // In UTF-8 characters; 0 or less: no limit.
    void setMaxLength(int length) { maxLength_ = length; }
    int getMaxLength() const { return maxLength_; }
    void setFontColor(const Color3B& color);
    const Color3B& getFontColor() const { return fontColor_; }
    void setInputMode(EditBoxInputMode mode) { inputMode_ = mode; }
    EditBoxInputMode getInputMode() const { return inputMode_; }
    void setInputFlag(EditBoxInputFlag flag);
    EditBoxInputFlag getInputFlag() const { return inputFlag_; }
    void setReturnType(KeyboardReturnType type) { returnType_ = type; }
    KeyboardReturnType getReturnType() const { return returnType_; }
    void setDelegate(EditBoxDelegate* delegate) { delegate_ = delegate; }
    EditBoxDelegate* getDelegate() const { return delegate_; }

    NineSliceSprite* getBackground() const { return background_; }
    // The label that shows the text or the placeholder.
    Label* getLabel() const { return label_; }
    void setContentSize(const Size& size) override;

    // --- the keyboard
    // The box the keyboard is open on, or null.
    static EditBox* getKeyboardOwner();
    bool isEditing() const { return getKeyboardOwner() == this; }
    // Opens the keyboard on this box (the box that had it stops editing);
    // false when the box is disabled.
    bool openKeyboard();
    // Types at the end of the text, as far as the maximum length allows;
    // false when the keyboard is not open on this box.
    bool insertText(const std::string& text);
    // The return key: editing ends, then the delegate hears of the return.
    bool pressReturn();
    // Closes the keyboard without the return key.
    void closeKeyboard();

    bool onTouchBegan(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;
    void onExit() override;

private:
    EditBox() = default;
    bool initWithSize(const Size& size, NineSliceSprite* background);
    void refreshLabel();
    void placeChildren();
    void endEditing();

    std::string text_;
    std::string placeholder_;
    int maxLength_ = 0;
    Color3B fontColor_ = Color3B::white();
    EditBoxInputMode inputMode_ = EditBoxInputMode::Any;
    EditBoxInputFlag inputFlag_ = EditBoxInputFlag::InitialCapsAllCharacters;
    KeyboardReturnType returnType_ = KeyboardReturnType::Default;
    EditBoxDelegate* delegate_ = nullptr;
    NineSliceSprite* background_ = nullptr;  // a child
    Label* label_ = nullptr;                 // a child
    bool tracking_ = false;
};

}  // namespace eng
