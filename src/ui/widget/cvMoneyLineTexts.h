#pragma once
// What the currency bars share: the local player, read through the actor
// manager (made on first use), and numbers written into their labels.
namespace eng {
class Label;
}
class kxPlayer;

class cvMoneyLineTexts {
public:
    // The local player, or null when none is logged in.
    static kxPlayer* Player();
    // "%d" of the value into the label, when there is one.
    static void SetNumber(eng::Label* label, int value);
    // "%d/%d" of the two values into the label, when there is one.
    static void SetFraction(eng::Label* label, int value, int maximum);
};
