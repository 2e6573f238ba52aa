/*
 * Brings the open screens up to date after a change in the game's data. Each method looks up the
 * screens concerned by type and calls their refresh methods or removes them, and a screen that is
 * not open is skipped. Two methods open a screen by class name instead. No screen pointer is kept
 * between calls, since a screen may be gone by the next one.
 */
#include "game/GameMainServices.h"

#include "battle/maps/cvStarChestsLayer.h"
#include "battle/maps/cvStarConvertLayer.h"
#include "battle/maps/cvStarFubenLayer.h"
#include "battle/maps/cvStarrySkyLayer.h"
#include "battle/maps/cvZoneMapLayer.h"
#include "battle/view/cvPlanishLayer.h"
#include "core/kxMainSys.h"
#include "game/GameStages.h"
#include "screens/activities/cvAssistantPanel.h"
#include "screens/activities/cvHostelLayer.h"
#include "screens/activities/cvLevelRewardLayer.h"
#include "screens/activities/cvLevelRewardLineLayer.h"
#include "screens/activities/cvTributeLayer.h"
#include "screens/arena/cvPvpDuihuanLayer.h"
#include "screens/arena/cvPvpLayer.h"
#include "screens/bag/cvBag40Layer.h"
#include "screens/cultivation/cvPersonInfoLayer.h"
#include "screens/cultivation/cvPersonXiulianLayer.h"
#include "screens/equipment/cvEquipmentInfoLayer.h"
#include "screens/equipment/cvEquipmentInlayLayer.h"
#include "screens/equipment/cvEquipmentLevelUpLayer.h"
#include "screens/home/cvBaseMainViewLayer.h"
#include "screens/home/cvInputRewardLayer.h"
#include "screens/home/cvRewardTipLayer.h"
#include "screens/market/cvStockLayer.h"
#include "screens/merchant/cvMysteriousBusinessmanLayer.h"
#include "screens/merchant/cvMysteriousBuyLayer.h"
#include "screens/pets/cvRongLingLayer.h"
#include "screens/pets/cvRongluLayer.h"
#include "screens/shop/cvStore40Layer.h"
#include "screens/shop/cvStoreLayer.h"
#include "screens/spirit/cvShilingLevelUpLayer.h"
#include "screens/spirit/cvShilingge40layer.h"
#include "screens/spirit/cvSkillChangeLayer.h"
#include "screens/spirit/cvSkillInfoLayer.h"
#include "screens/tasks/cvChengjiu40Layer.h"
#include "screens/tasks/cvTask40Layer.h"
#include "ui/cvCcbMgr.h"
#include "ui/kxUIMgr.h"

namespace {

// Runs `refresh` on the open screen of type T; nothing when it is not open.
template <class T, class Refresh>
void ifOpen(Refresh refresh) {
    // The callback runs at most once and before this returns, so a lambda may capture the caller's
    // arguments by reference.
    if (T* screen = kxUIMgr::FindUI<T>()) refresh(screen);
}

// Removal may destroy the screen, so the pointer must not be used afterwards.
template <class T>
void closeIfOpen() {
    if (T* screen = kxUIMgr::FindUI<T>()) screen->removeFromParent();
}

// Opens a screen of type T by its class name; null when it could not be opened.
template <class T>
T* open(const char* className) {
    // Without a layout manager the path is null and is still handed to OpenLayout. The cast gives
    // null for a null node and also for a node of another class, so callers must test the result.
    const char* path = cvCcbMgr::mCcbMgr ? cvCcbMgr::mCcbMgr->GetPath(className) : nullptr;
    return dynamic_cast<T*>(GameStages::OpenLayout(path));
}

}  // namespace

GameMainServices* GameMainServices::GetInst() {
    static GameMainServices services;
    return &services;
}

// --- role and stamina

void GameMainServices::UpdateRoleInfo() {
    // The lookups are independent, so several screens open at once are all refreshed. A screen
    // showing role values that has no line here is not updated by this call.
    ifOpen<cvBaseMainViewLayer>([](cvBaseMainViewLayer* s) { s->RefreshUI(); });
    ifOpen<cvStoreLayer>([](cvStoreLayer* s) { s->RefreshUI(); });
    ifOpen<cvPvpLayer>([](cvPvpLayer* s) { s->UpdatePvpUI(); });
    ifOpen<cvRongLingLayer>([](cvRongLingLayer* s) { s->UpdateMyMoney(); });
    ifOpen<cvPersonInfoLayer>([](cvPersonInfoLayer* s) { s->UpdateUI(); });
    ifOpen<cvStockLayer>([](cvStockLayer* s) { s->UpdatePlayerMoney(); });
}

bool GameMainServices::RunHomeLevelUpGuide() {
    cvBaseMainViewLayer* home = kxUIMgr::FindUI<cvBaseMainViewLayer>();
    // False tells the caller that the guide step did not run because the home screen is closed.
    if (!home) return false;
    home->GuideLoop(kxMainSys::kLevelUpGuideStep);
    return true;
}

void GameMainServices::OnResponceBuysTili() {
    // The home screen and the zone map are notified separately; either may be open without the
    // other.
    ifOpen<cvBaseMainViewLayer>([](cvBaseMainViewLayer* s) { s->OnResponceToBuyStanima(); });
    ifOpen<cvZoneMapLayer>([](cvZoneMapLayer* s) { s->ChangeTiLi(); });
}

void GameMainServices::OnResponceRecoverTili() {
    ifOpen<cvPersonInfoLayer>([](cvPersonInfoLayer* s) { s->ShowTimeResult(); });
}

void GameMainServices::OnResponcePvpUpdata() {
    ifOpen<cvPvpLayer>([](cvPvpLayer* s) { s->GetTime(); });
}

// --- pets

void GameMainServices::OnResponcePetSkillUP() {
    ifOpen<cvShilingge40layer>([](cvShilingge40layer* s) { s->ShowMainPet(); });
}

void GameMainServices::OnResponcePetXJ() {
    ifOpen<cvRongLingLayer>([](cvRongLingLayer* s) { s->ShowAni(); });
}

void GameMainServices::OnResponcePetLevelUp(int levelUpTip) {
    ifOpen<cvShilingLevelUpLayer>([levelUpTip](cvShilingLevelUpLayer* s) {
        // Only the value 1 shows the tip. With 0, for example, SetTips is skipped but SetLingQiZhi
        // still runs.
        if (levelUpTip == 1) s->SetTips(1);
        s->SetLingQiZhi();
    });
    // Outside the first callback, so the pet panel is refreshed even when the level-up screen is
    // closed.
    ifOpen<cvShilingge40layer>([](cvShilingge40layer* s) { s->LevelUpRefleshPetPanel(); });
}

void GameMainServices::OnResponcePetEquipment() {
    // The information screen goes first, then the pet panel runs its four steps in the order
    // written.
    closeIfOpen<cvEquipmentInfoLayer>();
    ifOpen<cvShilingge40layer>([](cvShilingge40layer* s) {
        s->RefleshPanel();
        s->ShowAttrsChangeList();
        s->GuideLoop(0);
        s->ShowMainPet();
    });
}

void GameMainServices::OnResponcePetSkillGH() {
    ifOpen<cvShilingge40layer>([](cvShilingge40layer* s) { s->ShowMainPet(); });
    // Both skill screens are closed whether or not the pet panel was open.
    closeIfOpen<cvSkillInfoLayer>();
    closeIfOpen<cvSkillChangeLayer>();
}

void GameMainServices::OnResponcePetSkillTQ() {
    // Does more than OnResponcePetSkillGH: the panel runs InitPanel and RefleshPanel before
    // ShowMainPet. The same two skill screens are closed at the end.
    ifOpen<cvShilingge40layer>([](cvShilingge40layer* s) {
        s->InitPanel();
        s->RefleshPanel();
        s->ShowMainPet();
    });
    closeIfOpen<cvSkillInfoLayer>();
    closeIfOpen<cvSkillChangeLayer>();
}

// --- equipment, bag and furnace

void GameMainServices::OnReinforceEquipmentUpdate() {
    // Nothing is closed here: the level-up screen, the information screen and the pet panel each
    // stay open and redraw.
    ifOpen<cvEquipmentLevelUpLayer>([](cvEquipmentLevelUpLayer* s) { s->RefleshPanelInfo(); });
    ifOpen<cvEquipmentInfoLayer>([](cvEquipmentInfoLayer* s) { s->RefreshPanel(); });
    ifOpen<cvShilingge40layer>([](cvShilingge40layer* s) { s->ShowMainPet(); });
}

void GameMainServices::ShowFurnaceResult() {
    ifOpen<cvRongluLayer>([](cvRongluLayer* s) { s->ShowResult(); });
}

void GameMainServices::RefreshInlay() {
    // The inlay screen redraws its grids, and the equipment information screen is updated
    // separately if it is open.
    ifOpen<cvEquipmentInlayLayer>([](cvEquipmentInlayLayer* s) { s->UpdateInlayGrids(); });
    ifOpen<cvEquipmentInfoLayer>([](cvEquipmentInfoLayer* s) { s->SetHunYuInfo(); });
}

void GameMainServices::OnResponceRemoveBagGoods() {
    // This method and the next two reach the same bag screen but refresh different parts of it, so
    // they are not interchangeable.
    ifOpen<cvBag40Layer>([](cvBag40Layer* s) { s->UpdataItemAfterUse(); });
}

void GameMainServices::OnResponceGoCangkuUpdata() {
    ifOpen<cvBag40Layer>([](cvBag40Layer* s) { s->UpdataCangku(); });
}

void GameMainServices::OnResponceSuipianHC() {
    ifOpen<cvBag40Layer>([](cvBag40Layer* s) { s->ShowHechengResult(); });
}

// --- shops and lottery

void GameMainServices::OnResponceMysteriousBuy() {
    // The purchase popup is removed before the goods lists are rebuilt. Both lists are tried,
    // because this call does not say which shop the purchase came from.
    closeIfOpen<cvMysteriousBuyLayer>();
    ifOpen<cvMysteriousBusinessmanLayer>([](cvMysteriousBusinessmanLayer* s) { s->GetUpdataArrat(); });
    ifOpen<cvStarConvertLayer>([](cvStarConvertLayer* s) { s->UpdataConvertArrat(); });
}

void GameMainServices::RefreshOtherShops() {
    // Rebuilds the same two lists as OnResponceMysteriousBuy and the arena exchange as well, but
    // leaves an open purchase popup alone.
    ifOpen<cvMysteriousBusinessmanLayer>([](cvMysteriousBusinessmanLayer* s) { s->GetUpdataArrat(); });
    ifOpen<cvStarConvertLayer>([](cvStarConvertLayer* s) { s->UpdataConvertArrat(); });
    ifOpen<cvPvpDuihuanLayer>([](cvPvpDuihuanLayer* s) { s->showGoods(); });
}

void GameMainServices::ShowLotteryResult() {
    ifOpen<cvStore40Layer>([](cvStore40Layer* s) {
        s->ShowChouKaResult();
        s->ShowFreeTime();
    });
}

void GameMainServices::OnResponceDrawPets(int count, const std::vector<int>& petIds) {
    // The reference capture holds because ifOpen finishes with the lambda before count and petIds
    // go out of scope.
    ifOpen<cvStore40Layer>([&](cvStore40Layer* s) { s->OnChoukaSeverCallfun(count, petIds); });
}

// --- tasks, activities, cultivation and the market

void GameMainServices::OnResponceTaskRW() {
    // One call serves five screens, each checked on its own.
    ifOpen<cvTask40Layer>([](cvTask40Layer* s) { s->UpdataUI(); });
    ifOpen<cvChengjiu40Layer>([](cvChengjiu40Layer* s) { s->UpdataUi(); });
    ifOpen<cvAssistantPanel>([](cvAssistantPanel* s) {
        s->ShowBtnState();
        s->ShowRewardTip();
    });
    ifOpen<cvLevelRewardLayer>([](cvLevelRewardLayer* s) {
        s->UpdataUI();
        // A static call on the row class, made only while the reward screen is open and after its
        // UpdataUI.
        cvLevelRewardLineLayer::ShowLvReward();
    });
    ifOpen<cvStarChestsLayer>([](cvStarChestsLayer* s) { s->showGoods(); });
}

void GameMainServices::OnResponceRest() {
    ifOpen<cvHostelLayer>([](cvHostelLayer* s) { s->UpdataUI(); });
}

void GameMainServices::OnResponceJinGong() {
    // All three steps depend on the tribute screen being open; if it is closed, the reward is not
    // shown later.
    ifOpen<cvTributeLayer>([](cvTributeLayer* s) {
        s->UpdataUI();
        s->ShowReward();
        s->ShowTip();
    });
}

void GameMainServices::OnResponceXiulianJD() {
    // Shares its screen with OnResponceXiulianXD, which calls XiDianUpdate instead.
    ifOpen<cvPersonXiulianLayer>([](cvPersonXiulianLayer* s) { s->JdUpdate(); });
}

void GameMainServices::OnResponceXiulianXD() {
    ifOpen<cvPersonXiulianLayer>([](cvPersonXiulianLayer* s) { s->XiDianUpdate(); });
}

void GameMainServices::RefreshStock() {
    ifOpen<cvStockLayer>([](cvStockLayer* s) { s->Refresh(); });
}

// --- star sky

void GameMainServices::OnResponseQueSLXK() {
    ifOpen<cvStarrySkyLayer>([](cvStarrySkyLayer* s) { s->UpdataStarryDate(); });
}

void GameMainServices::OnResponceSLXKQueRST() {
    // Covers what OnResponseQueSLXK does and also updates the resource count before it and the RY
    // state after it.
    ifOpen<cvStarrySkyLayer>([](cvStarrySkyLayer* s) {
        s->UpdataResNum();
        s->UpdataStarryDate();
        s->UpdataRYState();
    });
}

void GameMainServices::OnResponceSLXKQueCondRefresh() {
    ifOpen<cvStarFubenLayer>([](cvStarFubenLayer* s) { s->UpdataTerm(); });
}

void GameMainServices::OnResponceSLXKQueRES() {
    // Opens a new result screen instead of refreshing an open one. The three figures are passed as
    // 0, and nothing is updated if the screen could not be opened.
    if (cvPlanishLayer* result = open<cvPlanishLayer>("cvPlanishLayer")) result->UpdateUI(0, 0, 0);
}

// --- gift code

void GameMainServices::ShowKeyGiftRewards(int giftId) {
    // The input screen is removed before the reward popup is opened, so it closes even when the
    // popup cannot be opened.
    closeIfOpen<cvInputRewardLayer>();
    if (cvRewardTipLayer* rewards = open<cvRewardTipLayer>("cvRewardTipLayer")) rewards->ShowRewardByKeyGiftId(giftId);
}
