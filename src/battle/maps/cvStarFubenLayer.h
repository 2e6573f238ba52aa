#pragma once
// The star chapter screen: the boss of one star chapter, its glory
// condition, the normal and the glory rewards, and the buttons to refresh
// the condition, arrange the formation and start the fight.
#include "engine/TableView.h"
#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

class cvFubenRewardDataSource;
class cvFubenRYRewardDataSource;
class kxSkyLv;
namespace eng {
class Array;
class Label;
class MenuItem;
class Sprite;
}  // namespace eng

class cvStarFubenLayer : public kxCcbControl, public eng::TableViewDelegate {
public:
    static constexpr const char* kLayoutFile = "data/ccb/version40/xingkongpozhen/zhunbeijianmian40.ccbi";
    static constexpr const char* kFragmentBadge = "40192640.png";
    static constexpr float kPortraitScale = 0.8f;

    // The star chapter last shown here (0 until then); a star-sky battle's
    // result belongs to it.
    static int mapId;
    static int GetSLXKFightID() { return mapId; }
    // The boss portrait frame of an index 0 .. 4, or null.
    static const char* PortraitFrame(int index);

    static cvStarFubenLayer* create();
    ~cvStarFubenLayer() override;
    bool init() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    // Shows the chapter (its boss and glory condition, when a record is
    // given) and the rewards of `mapId`.
    void GetMapId(kxSkyLv* record);
    // The glory condition text of the player's record of `mapId`.
    void UpdataTerm();
    // The icon of a reward (kind 0 pet, 1 goods, 2 equipment) for list 1
    // (normal) or 2 (glory); null for another kind or a missing record.
    eng::Node* CreateRewardGrid(int kind, int id, int list);
    // The quality frame behind an icon (z 0, tag 888, centred); none outside 1 .. 6.
    static eng::Sprite* SetSkyRewardBg(eng::Node* sprite, int quality);

    void OnBtnClose(eng::Ref* sender);
    void OnBtnBuzhen(eng::Ref* sender);
    void OnBtnTiaozhan(eng::Ref* sender);
    void OnBtnRefresh(eng::Ref* sender);

    eng::Array* GetNormalIcons() const { return mNormalIcons; }
    eng::Array* GetGloryIcons() const { return mGloryIcons; }
    eng::TableView* GetNormalTable() const { return mNormalTable; }
    eng::TableView* GetGloryTable() const { return mGloryTable; }

    eng::MenuItem* mBtnBuzhen = nullptr;
    eng::MenuItem* mBtnTiaozhan = nullptr;
    eng::MenuItem* mBtnRefresh = nullptr;
    eng::Label* mLabRongYao = nullptr;
    eng::Label* mLabBossFight = nullptr;
    eng::Label* mLabBossName = nullptr;
    eng::Sprite* mSprHeadIcon = nullptr;
    eng::Node* mNodeReward1 = nullptr;
    eng::Node* mNodeReward2 = nullptr;
    eng::Node* mNodeReward3 = nullptr;

protected:
    cvStarFubenLayer() = default;
    void fillRewards(const std::string& text, int list, eng::Array* icons);

    eng::Array* mNormalIcons = nullptr;
    eng::Array* mGloryIcons = nullptr;
    cvFubenRewardDataSource* mNormalSource = nullptr;
    cvFubenRYRewardDataSource* mGlorySource = nullptr;
    eng::TableView* mNormalTable = nullptr;
    eng::TableView* mGloryTable = nullptr;
};

class cvStarFubenLayerLoader : public kxScreenLoader<cvStarFubenLayer, cvStarFubenLayerLoader> {};
