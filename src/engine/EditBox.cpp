/*
 * Runs a text field whose editing state is one shared pointer to the box that holds the keyboard.
 * A tap that ends inside opens the keyboard, which first closes it on the former owner; typing
 * appends to the text, and closing clears the pointer before the delegate hears of it. Setters
 * that affect the display store their value and rebuild the label in one place.
 */
#include "engine/EditBox.h"

#include <vector>

#include "engine/Label.h"
#include "engine/NineSliceSprite.h"
#include "engine/Touch.h"

namespace eng {
namespace {

// Not a retained reference; the box's destructor clears it.
EditBox* g_keyboardOwner = nullptr;

// Byte offsets where the UTF-8 characters of the text start: a lead byte with
// its continuation bytes is one character, a stray continuation byte another.
std::vector<size_t> characterStarts(const std::string& text) {
    std::vector<size_t> starts;
    for (size_t i = 0; i < text.size(); ++i) {
        bool continuation = (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80;
        if (!continuation || starts.empty()) {
            starts.push_back(i);
            continue;
        }
        // A continuation byte belongs to the character before unless that one is already whole.
        size_t lead = starts.back();
        unsigned char first = static_cast<unsigned char>(text[lead]);
        // The lead byte tells the length: 0xE2 gives 3. In E2 82 AC 80 the last byte is 3 past the
        // lead, so it starts a character of its own and the starts are 0 and 3.
        size_t length = first >= 0xF0 ? 4 : first >= 0xE0 ? 3 : first >= 0xC0 ? 2 : 1;
        if (i - lead >= length) starts.push_back(i);
    }
    return starts;
}

}  // namespace

EditBox* EditBox::create(const Size& size, NineSliceSprite* background) {
    EditBox* box = new EditBox;
    if (!box->initWithSize(size, background)) {
        delete box;
        return nullptr;
    }
    box->autorelease();
    return box;
}

bool EditBox::initWithSize(const Size& size, NineSliceSprite* background) {
    if (!Control::init()) return false;
    label_ = Label::create();
    label_->setAnchorPoint(Point(0.0f, 0.5f));
    addChild(label_, 1);
    if (background) {
        background_ = background;
        background_->setAnchorPoint(Point(0.5f, 0.5f));
        addChild(background_, 0);
    }
    setContentSize(size);
    refreshLabel();
    return true;
}

EditBox::~EditBox() {
    if (g_keyboardOwner == this) g_keyboardOwner = nullptr;
}

void EditBox::setContentSize(const Size& size) {
    Control::setContentSize(size);
    placeChildren();
}

void EditBox::placeChildren() {
    // Control::init sets the size before the label exists, so both children may still be null
    // here.
    if (label_) label_->setPosition(Point(0.0f, contentSize_.height / 2.0f));
    if (background_) {
        background_->setPreferredSize(contentSize_);
        background_->setPosition(Point(contentSize_.width / 2.0f, contentSize_.height / 2.0f));
    }
}

void EditBox::refreshLabel() {
    bool empty = text_.empty();
    std::string shown = text_;
    if (inputFlag_ == EditBoxInputFlag::Password) {
        // One '*' per character: every byte that does not continue a UTF-8 sequence.
        size_t characters = 0;
        for (unsigned char c : text_) characters += (c & 0xC0) != 0x80 ? 1 : 0;
        shown.assign(characters, '*');
    }
    // Emptiness decides, so the placeholder stays readable even with the password flag.
    label_->setString(empty ? placeholder_ : shown);
    label_->setColor(empty ? kPlaceholderColor : fontColor_);
}

void EditBox::setText(const std::string& text) {
    text_ = text;
    refreshLabel();
}

void EditBox::setInputFlag(EditBoxInputFlag flag) {
    inputFlag_ = flag;
    refreshLabel();
}

void EditBox::setPlaceHolder(const std::string& text) {
    placeholder_ = text;
    refreshLabel();
}

void EditBox::setFontColor(const Color3B& color) {
    fontColor_ = color;
    refreshLabel();
}

EditBox* EditBox::getKeyboardOwner() { return g_keyboardOwner; }

bool EditBox::openKeyboard() {
    if (!enabled_) return false;
    // Opening it again is a success, but the delegate gets no second begin.
    if (g_keyboardOwner == this) return true;
    // Delegate calls below may release this box, so it is held until they are over.
    retain();
    // The former owner's delegate hears its end before this box's delegate hears the begin.
    if (g_keyboardOwner) g_keyboardOwner->closeKeyboard();
    g_keyboardOwner = this;
    if (delegate_) delegate_->editBoxEditingDidBegin(this);
    release();
    return true;
}

bool EditBox::insertText(const std::string& text) {
    if (!isEditing()) return false;
    std::string typed = text;
    if (maxLength_ > 0) {
        size_t have = characterStarts(text_).size();
        // setText can store more than the limit; without this test the unsigned subtraction would
        // wrap to a huge room.
        size_t room = have >= static_cast<size_t>(maxLength_) ? 0 : static_cast<size_t>(maxLength_) - have;
        std::vector<size_t> starts = characterStarts(typed);
        // Cuts at the start of the first character that does not fit: with room 2, the bytes 61 C3
        // A9 62 start at 0, 1 and 3, so 3 bytes stay and no character is split.
        if (starts.size() > room) typed.resize(starts[room]);
    }
    // Typing that is cut to nothing still succeeds, without a text change for the delegate.
    if (typed.empty()) return true;
    text_ += typed;
    refreshLabel();
    if (delegate_) delegate_->editBoxTextChanged(this, text_);
    return true;
}

void EditBox::endEditing() {
    // Cleared first, so isEditing is false inside the callback and a keyboard opened from there
    // stays open.
    g_keyboardOwner = nullptr;
    if (delegate_) delegate_->editBoxEditingDidEnd(this);
}

bool EditBox::pressReturn() {
    if (!isEditing()) return false;
    // Held across both callbacks, as the first may release the box. The delegate is read again for
    // the second, so it may be unset in between.
    retain();
    endEditing();
    if (delegate_) delegate_->editBoxReturn(this);
    release();
    return true;
}

void EditBox::closeKeyboard() {
    if (!isEditing()) return;
    retain();
    endEditing();
    release();
}

bool EditBox::onTouchBegan(Touch* touch) {
    if (tracking_ || !enabled_ || !isVisibleInTree() || !isTouchInside(touch)) return false;
    tracking_ = true;
    return true;
}

void EditBox::onTouchEnded(Touch* touch) {
    if (!tracking_) return;
    tracking_ = false;
    if (isTouchInside(touch)) openKeyboard();
}

void EditBox::onTouchCancelled(Touch*) {
    tracking_ = false;
}

void EditBox::onExit() {
    // A touch cut off by leaving the scene would otherwise keep the flag set, and the box would
    // refuse the next touch.
    tracking_ = false;
    closeKeyboard();
    Control::onExit();
}

}  // namespace eng
