#pragma once
// The zone map: the unlocked chapters of one tier of a world as pages of a
// carousel, their stars, the selected chapter's cost and rewards, paging
// between worlds, the stamina purchase and the entry to a stage battle.
// Every cell is kept with its chapter id, so a gap among the unlocked
// chapters of a tier never shows or fights another chapter. Main thread only.
#include <utility>
#include <vector>

#include "engine/TableView.h"
#include "ui/GuideDispatcher.h"
#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"
#include "ui/widget/kxTabelView.h"

namespace eng {
class Label;
class LabelAtlas;
class MenuItem;
class Sprite;
}  // namespace eng
class cvMoneyLine4Layer;
class cvZoneMapLineLayer;

class cvZoneMapLayer : public kxCcbControl,
                       public kxTabelViewDelegate,
                       public eng::TableViewDelegate,
                       public eng::TableViewDataSource,
                       public GuideDispatcher {
public:
    static constexpr const char* kLayoutFile = "data/ccb/chongwu/zhandou/quyuditu.ccbi";
    static constexpr const char* kWorldMapLayout = "data/ccb/chongwu/zhandou/shijieditu.ccbi";
    static constexpr const char* kSheet = "img/ui/quyuditu/quyuditux.plist";
    static constexpr int kRewardIconTag = 88;

    static cvZoneMapLayer* create();
    // Opens the zone map of a world on its current chapter.
    static cvZoneMapLayer* CreateWithWID(int worldId);
    ~cvZoneMapLayer() override;
    bool init() override;
    void removeFromParent() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    void GuideLoop(int step) override;
    void UpdataView(kxTabelView* view, float dt, eng::Point centre) override;
    void EndView(kxTabelView* view, eng::Node* page) override;
    // The reward table.
    void tableCellTouched(eng::TableView* table, eng::TableViewCell* cell) override;
    eng::Size cellSizeForTable(eng::TableView* table) override;
    eng::TableViewCell* tableCellAtIndex(eng::TableView* table, unsigned int idx) override;
    unsigned int numberOfCellsInTableView(eng::TableView* table) override;
    void UpdatePanel(int, eng::Ref*) override {}

    // The world's chapters of the shown tier, one cell per unlocked chapter.
    void SetMap(int worldId);
    // The shown tier and page of the world's latest unlocked chapter.
    void SetToCurrentChapter();
    void UpdatePanel();
    void UpdateInfoPanel();
    void UpdateRewardItemImg();
    // The icon of one reward entry (0 pet, 1 goods, 2 equipment); null otherwise.
    eng::Node* CreateRewardItemGrid(int kind, int id);
    // The chapters of `tier` in list order.
    static std::vector<int> GetCountOfMapLevel(const std::vector<int>& chapters, int tier);
    void SetBtnsStatus();
    void SetOpeningLevel();
    void UpdateZoneTag();
    void UpdateTitleImg();
    void CreateZhanDouLiAtlas();
    static bool IsWorldMapOpen(int worldId);
    // The stamina purchase's reply: the stamina bar again.
    void ChangeTiLi();
    // Shows the chapter's tier and selects its cell.
    void GuideSetToCharactor(int chapterId);

    void OnBtnClose(eng::Ref* sender);
    void OnBtnBuZhen(eng::Ref* sender);
    void OnBtnEnterGame(eng::Ref* sender);
    void OnBtndiji(eng::Ref* sender);
    void OnBtnTianji(eng::Ref* sender);
    void OnBtnXuanji(eng::Ref* sender);
    void OnBtnPreMap(eng::Ref* sender);
    void OnBtnNextMap(eng::Ref* sender);
    void OnBtnSaoDang(eng::Ref* sender);
    void OnBtnAddTili(eng::Ref* sender);

    // --- what the tests read
    int GetWorldId() const { return mWorldId; }
    int GetShownTier() const { return mShownTier; }
    int GetSelectedIndex() const { return mSelectedIndex; }
    // The selected cell's chapter id, 0 without cells.
    int GetSelectedChapterId() const;
    const std::vector<std::pair<int, cvZoneMapLineLayer*>>& GetCells() const { return mCells; }
    const std::vector<std::pair<int, int>>& GetRewards() const { return mRewards; }
    kxTabelView* GetCarousel() const { return mCarousel; }
    eng::TableView* GetRewardTable() const { return mRewardTable; }
    eng::LabelAtlas* GetPowerDigits() const { return mPowerDigits; }
    int GetStaminaCost() const { return mStaminaCost; }

    eng::MenuItem* mCloseBtn = nullptr;
    eng::MenuItem* mBtnDIji = nullptr;
    eng::MenuItem* mBtnTianji = nullptr;
    eng::MenuItem* mBtnXuanji = nullptr;
    eng::MenuItem* mBtnBuzhen = nullptr;
    eng::MenuItem* mBtnEnterGame = nullptr;
    eng::Node* mDijiNode = nullptr;
    eng::Node* mTianJiNode = nullptr;
    eng::Node* mXuanJiNode = nullptr;
    eng::Node* mBuZhenNode = nullptr;
    eng::Node* mStatusBar = nullptr;
    eng::Node* mZhandouliNode = nullptr;
    eng::Node* mControlNode = nullptr;
    eng::Node* mScrowViewNode = nullptr;
    eng::Node* mRewardGridsNode = nullptr;
    eng::Label* mLabelStarsCount = nullptr;
    eng::Label* mLabelPassZoneCount = nullptr;
    cvMoneyLine4Layer* mMoneyLine = nullptr;
    eng::Node* mNodeSaoDangBtn = nullptr;
    eng::Node* mAniNode = nullptr;
    eng::Node* mNodeRewardScr = nullptr;
    eng::Label* mLabelReward = nullptr;
    eng::Label* mLabelCostStamina = nullptr;
    eng::Label* mLabelExp = nullptr;
    eng::Label* mLabelLingqi = nullptr;
    eng::Label* mLabelZhandouli = nullptr;
    eng::Sprite* mSprTitle = nullptr;

protected:
    cvZoneMapLayer() = default;
    void clearCells();
    void showTier(int tier);
    void guideAfterDelay(int step);
    // Scrolls to and selects the cell of a chapter; false without one.
    bool selectChapter(int chapterId);

    int mWorldId = 0;
    std::vector<int> mChapters;
    int mShownTier = 1;
    int mCurrentTier = 1;
    int mSelectedIndex = 0;
    std::vector<std::pair<int, cvZoneMapLineLayer*>> mCells;  // (chapter id, cell), cells retained
    kxTabelView* mCarousel = nullptr;
    eng::LabelAtlas* mPowerDigits = nullptr;
    int mStaminaCost = 0;
    std::vector<eng::Node*> mRewardIcons;     // retained
    std::vector<std::pair<int, int>> mRewards;  // (kind, id) of each icon
    eng::TableView* mRewardTable = nullptr;
};

class cvZoneMapLayerLoader : public kxScreenLoader<cvZoneMapLayer, cvZoneMapLayerLoader> {};
