#pragma once
// What every screen writes the same way: the logged-in player, and the small
// writes into nodes and labels that a layout may lack. The features' own kits
// (the item, friend, card, shop, pet and spirit screens', the task lists, the
// currency bars) build on it. Main thread.
#include <string>

namespace eng {
class Label;
class Node;
}  // namespace eng
class kxPlayer;

class ScreenKit {
public:
    // The logged-in player (the actor manager's, made on first use), or null.
    static kxPlayer* Player();
    // The visibility of a node, when there is one.
    static void Show(eng::Node* node, bool visible);
    // The text of a label, when there is one.
    static void SetText(eng::Label* label, const std::string& text);
    // A number as the text of a label (decimal, a minus sign when negative), when there is one.
    static void SetNumber(eng::Label* label, long long value);
};
