#pragma once
// What the currency bars share beyond the screen kit (the local player):
// numbers written into their labels.
#include "ui/ScreenKit.h"

class cvMoneyLineTexts : public ScreenKit {
public:
    // "%d" of the value into the label, when there is one.
    static void SetNumber(eng::Label* label, int value);
    // "%d/%d" of the two values into the label, when there is one.
    static void SetFraction(eng::Label* label, int value, int maximum);
};
