/*
 * Formats integers into stack buffers and passes the text to a label, doing nothing for a null
 * label.
 */
#include "ui/widget/cvMoneyLineTexts.h"

#include <cstdio>

#include "engine/Label.h"

void cvMoneyLineTexts::SetNumber(eng::Label* label, int value) {
    if (!label) return;
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    label->setString(text);
}

void cvMoneyLineTexts::SetFraction(eng::Label* label, int value, int maximum) {
    if (!label) return;
    // Two ints of up to 11 characters, the slash and the terminator need 24 bytes.
    char text[32];
    std::snprintf(text, sizeof text, "%d/%d", value, maximum);
    label->setString(text);
}
