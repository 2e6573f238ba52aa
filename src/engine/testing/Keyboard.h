#pragma once
// The engine's keyboard as a person would use it: type into an edit box and
// press the return key.

#include <string>

namespace eng {

class EditBox;

namespace testing {

// Opens the keyboard on the box (as a tap on it would) and types the text;
// false for a null or disabled box.
bool typeText(EditBox* box, const std::string& text);
// Types into the box the keyboard is open on; false when it is closed.
bool typeText(const std::string& text);
// Presses the return key; false when the keyboard is closed.
bool pressReturn();
// As a person fills a box: taps it (the keyboard opens on it), types the
// text and presses the return key; false when the tap opened no keyboard on it.
bool fillBox(EditBox* box, const std::string& text);

}  // namespace testing
}  // namespace eng
