#pragma once
// The item information popup: one kind of goods from the goods table, its
// icon in its quality frame, name, description and, for a fragment, the
// fragment mark. Screens that show reward or shop items open it for a goods
// id:
//   if (cvItemInfoPanel* panel = cvItemInfoPanel::Open(goodsId)) ...
// Any touch that reaches it closes it when it ends.
#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class Label;
class Sprite;
}  // namespace eng

class cvItemInfoPanel : public kxCcbControl {
public:
    static constexpr const char* kClassName = "cvItemInfoPanel";

    static cvItemInfoPanel* create();
    // Opens the popup from its registered layout, centred, and shows the goods;
    // the popup, or null when it cannot be opened.
    static cvItemInfoPanel* Open(int goodsId);
    ~cvItemInfoPanel() override;
    bool init() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;
    void onTouchEnded(eng::Touch* touch) override;

    // Fills the popup from the goods record; an id the table lacks leaves
    // the layout as it is.
    void ShowInfo(int goodsId);
    // The popup's quality frame on the icon box, at scale 2.6.
    void SetBackBg(eng::Node* sprite, int quality);

    eng::Label* mLabItemName = nullptr;
    eng::Label* mLabItemEffect = nullptr;
    eng::Sprite* mSprSuipian = nullptr;
    eng::Sprite* mSprSelGrid = nullptr;

protected:
    cvItemInfoPanel() = default;
    template <class T>
    friend T* kxNewScreen();
};

class cvItemInfoPanelLoader : public kxScreenLoader<cvItemInfoPanel, cvItemInfoPanelLoader> {};
