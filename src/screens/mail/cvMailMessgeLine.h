#pragma once
// One line of the mail box: its title and the button that marks it read.
// The menu holding the button takes no touches (switched off on load); the
// list's line widget handles them. The line registers for touches but
// claims none, so that the list below it gets them.
#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class Label;
class Menu;
class MenuItemImage;
class Sprite;
}  // namespace eng

class cvMailMessgeLine : public kxCcbControl {
public:
    static cvMailMessgeLine* create();
    ~cvMailMessgeLine() override;
    bool init() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    // Switches the menu's touch handling off.
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;
    // Takes no touch: the line widget under it handles the button.
    bool onTouchBegan(eng::Touch* touch) override;

    eng::MenuItemImage* mBtnGetAttouch = nullptr;
    eng::Sprite* mReadedIcon = nullptr;
    eng::Label* mLetterTitle = nullptr;
    eng::Label* mRewardTitle = nullptr;
    eng::Menu* mDispatcher = nullptr;

protected:
    cvMailMessgeLine() = default;
};

class cvMailMessgeLineLoader : public kxScreenLoader<cvMailMessgeLine, cvMailMessgeLineLoader> {};
