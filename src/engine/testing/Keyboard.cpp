/*
 * Plays a person at the keyboard by chaining steps on an edit box; each chain stops at the first
 * step that fails and answers false.
 */
#include "engine/testing/Keyboard.h"

#include "engine/testing/TouchInjector.h"

#include "engine/EditBox.h"

namespace eng {
namespace testing {

bool typeText(EditBox* box, const std::string& text) {
    return box && box->openKeyboard() && box->insertText(text);
}

bool typeText(const std::string& text) {
    EditBox* box = EditBox::getKeyboardOwner();
    return box && box->insertText(text);
}

bool pressReturn() {
    EditBox* box = EditBox::getKeyboardOwner();
    return box && box->pressReturn();
}

bool fillBox(EditBox* box, const std::string& text) {
    // A tap may land without opening the keyboard on this box, so isEditing() is checked before
    // typing, which goes to whichever box owns the keyboard.
    if (!box || !tapCentreOf(box) || !box->isEditing()) return false;
    return typeText(text) && pressReturn();
}

}  // namespace testing
}  // namespace eng
