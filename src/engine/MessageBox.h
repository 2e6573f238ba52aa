#pragma once
// The platform's message box. Headless: it writes the box to the log and
// keeps it in a list that tests read.
#include <string>
#include <vector>

namespace eng {

struct MessageBoxRecord {
    std::string text;
    std::string title;
};

void MessageBox(const std::string& text, const std::string& title);

// Boxes shown since the last clear (the last 10 000), oldest first.
std::vector<MessageBoxRecord> shownMessageBoxes();
void clearShownMessageBoxes();

}  // namespace eng
