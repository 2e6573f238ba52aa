#pragma once
// The recharge panel: six currency-pack tiles (6, 30, 98, 198, 328 and 648),
// four to a row in a vertical scroll area; a touch on a tile asks the tile to
// confirm its purchase. No payment request is sent from here.
#include "engine/GuiWidget.h"
#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class Dictionary;
class Label;
class MenuItemImage;
class Sprite;
namespace gui {
class ScrollView;
}
}  // namespace eng
class cvSyceeItemLayer;

class cvStorePayLayer : public kxCcbControl {
public:
    static constexpr const char* kClassName = "cvStorePayLayer";
    static constexpr int kTiles = 6;
    static constexpr int kPerRow = 4;
    static constexpr int kTileTag = 11;
    static constexpr int kPanelZ = 3;
    static constexpr float kInnerHeight = 375.0f;
    static constexpr float kColumnGap = 70.0f;
    static constexpr float kRowGap = 15.0f;
    static const int kAmounts[kTiles];

    static cvStorePayLayer* create();
    ~cvStorePayLayer() override;
    bool init() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    // Builds the scroll area and its six tiles.
    void showSycee();
    // A touch beginning on a tile's panel presses the tile's button.
    void clickBuyBtnCallfunc(eng::Ref* sender, eng::gui::TouchEventType type);
    void OnBtnClose(eng::Ref* sender);
    void OnBtnPrivilegeTip(eng::Ref*) {}

    // The touch panel of tile n (1..6), or null.
    eng::gui::Layout* GetTilePanel(int n) const;
    // The tile on the panel of tile n, or null.
    cvSyceeItemLayer* GetTile(int n) const;
    eng::gui::ScrollView* GetScrollView() const { return mScrollView; }

    eng::Node* mPayNode = nullptr;
    eng::Label* mLabLvNum = nullptr;
    eng::Sprite* mSprProgressBg = nullptr;
    eng::Node* mProgressBar = nullptr;
    eng::Label* mLabProgressNum = nullptr;
    eng::Label* mLabProgressMaxNum = nullptr;
    eng::MenuItemImage* mBtnClose = nullptr;
    eng::MenuItemImage* mBtnPrivilegeTip = nullptr;

protected:
    cvStorePayLayer() = default;
    template <class T>
    friend T* kxNewScreen();

    eng::gui::ScrollView* mScrollView = nullptr;  // retained
    eng::Dictionary* mTilePanels = nullptr;       // retained: tile number -> its panel
};

class cvStorePayLayerLoader : public kxScreenLoader<cvStorePayLayer, cvStorePayLayerLoader> {};
