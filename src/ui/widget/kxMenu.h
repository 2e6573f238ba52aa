#pragma once
// A button menu that picks the topmost item under the finger and refuses
// touches while it or any ancestor is hidden. Layout files name it "kxMenu".
#include "engine/Menu.h"
#include "engine/StandardLoaders.h"
#include "ui/kxScreenLoader.h"

class kxMenu : public eng::Menu {
public:
    static kxMenu* create();
    ~kxMenu() override;
    bool init() override;

    bool onTouchBegan(eng::Touch* touch) override;
    void onTouchMoved(eng::Touch* touch) override;
    // The last of the menu's visible, enabled items whose rectangle holds the
    // touch (so the topmost of overlapping items), or null.
    virtual eng::MenuItem* SelectItemForTouch(eng::Touch* touch);

protected:
    kxMenu() = default;
};

class kxMenuLoder : public kxScreenLoader<kxMenu, kxMenuLoder, eng::MenuLoader> {};
