#pragma once
// The grain-cart raid: six carts of the current mode (1 single, battle mode
// 4; 2 team, battle mode 5) on ten fixed map points, the beaten ones marked;
// the mode switch; the fighting pet's portrait; and, for the cart last
// tapped, a sliding panel with its rewards in a horizontal table. The raid's
// caches are rebuilt each time the screen opens.
#include <vector>

#include "engine/Point.h"
#include "engine/TableView.h"
#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class Array;
class LayerColor;
class Sprite;
}  // namespace eng
class cvCheLineLayer;
class cvPortraitLineLayer;

class cvLiangCheLayer : public kxCcbControl, public eng::TableViewDataSource, public eng::TableViewDelegate {
public:
    static constexpr const char* kClassName = "cvLiangCheLayer";
    static constexpr int kCartCount = 6;
    static constexpr int kMapPoints = 10;
    static constexpr int kCountTag = 66;

    static cvLiangCheLayer* create();
    ~cvLiangCheLayer() override;

    bool init() override;
    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    // Builds the caches (the carts drawn anew) and opens the screen; null
    // when it cannot. Any other opening only brings the kill marks up to date.
    static cvLiangCheLayer* OpenLayer();
    // The ten map points in design coordinates, index 0 to 9.
    static const std::vector<eng::Point>& MapPoints();
    static int GetBattleMode() { return mBattleMode; }
    static void ResetBattleMode() { mBattleMode = 1; }

    void SwitchBattleMode(int mode);
    void UpdateCheState();
    void ShowItem(bool out);
    void ShowItemInfo([[maybe_unused]] int mapId) {}
    void UpdateReward(int mapId);
    eng::Node* CreateRewardItem(int kind, int id);
    void Init();
    void ShowPortrait(int petId);
    bool IsSelectPet() const { return mSelectPetId != 0; }
    void isTipVisible();
    void UpdatePortrait(int petId);
    int GetSelectPetId() const { return mSelectPetId; }
    eng::Array* GetRewardItems() const { return mRewardItems; }
    cvCheLineLayer* GetCart(int i) const { return i >= 0 && i < kCartCount ? mCarts[i] : nullptr; }
    eng::TableView* GetRewardTable() const { return mRewardTable; }

    void OnBtnClose(eng::Ref* sender);
    void OnBtnCheModeType(eng::Ref* sender, unsigned int event);
    void OnBtnSelectHeadIcon(eng::Ref* sender, unsigned int event);

    eng::Size cellSizeForTable(eng::TableView* table) override;
    eng::TableViewCell* tableCellAtIndex(eng::TableView* table, unsigned int idx) override;
    unsigned int numberOfCellsInTableView(eng::TableView* table) override;

    eng::Sprite* mIconSingle = nullptr;
    eng::Sprite* mIconTeam = nullptr;
    eng::LayerColor* mTeamBK = nullptr;
    eng::Sprite* mLabTip = nullptr;
    eng::Node* mNodeItem = nullptr;
    eng::Node* mNodePos1 = nullptr;
    eng::Node* mNodePos2 = nullptr;
    eng::Node* mNodePortrait = nullptr;
    cvPortraitLineLayer* mCcbPortrait = nullptr;

protected:
    cvLiangCheLayer();
    template <class T>
    friend T* kxNewScreen();

    // The count label of a reward item (tag kCountTag) at its scale and place.
    void AddCountLabel(eng::Node* item, int count, float scale, const eng::Point& offset);

    cvCheLineLayer* mCarts[kCartCount] = {};
    bool mTipVisible = true;
    int mSelectPetId = 0;
    eng::Array* mRewardItems = nullptr;
    eng::TableView* mRewardTable = nullptr;

    static int mBattleMode;
};

class cvLiangCheLayerLoader : public kxScreenLoader<cvLiangCheLayer, cvLiangCheLayerLoader> {};
