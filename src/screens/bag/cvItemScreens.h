#pragma once
// What the item screens (the bags, the item popups, the equipment screens and
// the first-generation store) share: the logged-in player's bag and shop
// record, the layouts of screen classes, and the small writes into labels and
// nodes that a layout may lack.
#include <string>

#include "ui/kxUIMgr.h"

namespace eng {
class Label;
class Node;
}  // namespace eng
class cvBag;
class cvEquipItem;
class cvStore;
class kxPlayer;

class cvItemScreens {
public:
    // The logged-in player, its bag, its shop record; null without a player.
    static kxPlayer* Player();
    static cvBag* PlayerBag();
    static cvStore* PlayerStore();
    // The bag's equipment item of that unique id, or null.
    static cvEquipItem* PlayerEquipment(int uniqueId);
    // The registered layout of a screen class, or null.
    static const char* PathOf(const char* className);
    // Opens the screen of a class from its registered layout, centred; the
    // screen when it is of class T, else null.
    template <class T>
    static T* Open(const char* className) {
        return dynamic_cast<T*>(kxUIMgr::CreateUI(PathOf(className), kxUIMgr::LAYOUT_CENTER));
    }
    // The text of a label, when there is one.
    static void SetText(eng::Label* label, const std::string& text);
    // The visibility of a node, when there is one.
    static void Show(eng::Node* node, bool shown);
};
