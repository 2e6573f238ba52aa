#pragma once
// What the item screens (the bags, the item popups, the equipment screens and
// the first-generation store) share beyond the screen kit: the logged-in
// player's bag and shop record, and the layouts of screen classes.
#include <string>

#include "ui/ScreenKit.h"
#include "ui/kxUIMgr.h"

class cvBag;
class cvEquipItem;
class cvStore;

class cvItemScreens : public ScreenKit {
public:
    // The logged-in player's bag and shop record; null without a player.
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
        return dynamic_cast<T*>(kxUIMgr::OpenByClassName(className));
    }
};
