// The response half of the main-scene facade: what each answer of the game
// server changes beyond the player's state (which its update messages have
// changed already), and the refresh of the open screens that show it, which
// the facade names and the game's table carries out (kxScreenRefreshPort).
#include "core/kxMainSys.h"
#include "flow/GameStage.h"
#include "flow/GameWorld.h"
#include "network/PacketId.h"
#include "state/entity/cvCommonTipsCtrller.h"
#include "state/entity/cvTimerController.h"
#include "state/entity/kxPlayer.h"
#include "state/entity/kxScreenRefreshPort.h"
#include "state/mgr/kxActorMgr.h"
#include "ui/cvGuideProcessChecker.h"
#include "ui/kxLoadingControl.h"

namespace {

// The guide progress tag of the first pet's choice.
constexpr int kFirstPetTag = 1;

using Refresh = kxScreenRefreshPort::Refresh;

// Asks the game to refresh the open screens of `what`; whether one was open.
bool refresh(Refresh what, int value = 0, const std::vector<int>* ids = nullptr) {
    return kxScreenRefreshPort::RefreshOpen(what, kxScreenRefreshPort::Arguments{value, ids});
}

kxPlayer* ownerPlayer() { return kxActorMgr::HasInst() ? kxActorMgr::GetInst()->getOwnerPlayer() : nullptr; }

void checkSpiritHallTips() {
    if (kxPlayer* player = ownerPlayer()) player->GetCommonTipsCtrller()->CheckShilinggeTips();
}

}  // namespace

// --- role and stamina

void kxMainSys::UpdateRoleInfo() { refresh(Refresh::RoleInfo); }

void kxMainSys::CheckIsPlayerLevelUp(int level) {
    kxPlayer* player = ownerPlayer();
    if (!player) return;
    if (player->getLevel() < level) {
        player->setPreStamina(player->getStamina());
        if (!refresh(Refresh::HomeLevelUpGuide)) player->setIsLevelUp(true);
    }
    player->GetCommonTipsCtrller()->CheckShilinggeTips();
}

void kxMainSys::OnResponceBuysTili() { refresh(Refresh::StaminaBought); }

void kxMainSys::OnResponceRecoverTili() {
    if (kxPlayer* player = ownerPlayer()) player->GetTimerController()->SetRecoverFlag(true);
    refresh(Refresh::StaminaRecovered);
}

void kxMainSys::OnResponceRecoverTiliRefused() {
    if (kxPlayer* player = ownerPlayer()) player->GetTimerController()->OnRecoverRefused();
}

void kxMainSys::OnResponcePvpUpdata() { refresh(Refresh::ArenaTimes); }

// --- pets

void kxMainSys::OnResponcePetBirth() {
    cvGuideProcessChecker::GetInst()->AddProcessTag(kFirstPetTag);
    GameWorld::ChangeToStage(GAME_STAGE_MAIN_SCENE);
}

void kxMainSys::OnResponcePetSkillUP() {
    refresh(Refresh::PetSkillUp);
    kxLoadingControl::RemoveMask();
}

void kxMainSys::OnResponcePetXJ() {
    // The workshop holds the card detail's refresh on pet updates while its
    // fusion is pending; the reply lets it go again.
    if (kxPlayer* player = ownerPlayer()) player->setCurrentPetUpdateSate(0);
    refresh(Refresh::PetFused);
}

void kxMainSys::OnResponcePetXJRefused() {
    if (kxPlayer* player = ownerPlayer()) player->setCurrentPetUpdateSate(0);
}

void kxMainSys::OnResponcePetLevelUp(int a) {
    refresh(Refresh::PetLevelUp, a);
    checkSpiritHallTips();
}

void kxMainSys::OnResponcePetEquipment() { refresh(Refresh::PetEquipment); }

void kxMainSys::OnResponcePetSkillGH() { refresh(Refresh::PetSkillChanged); }

void kxMainSys::OnResponcePetSkillTQ() { refresh(Refresh::PetSkillExtracted); }

// --- equipment, bag and furnace

void kxMainSys::OnReinforceEquipmentUpdate() { refresh(Refresh::EquipmentReinforced); }

void kxMainSys::OnResponceEquipRL() { refresh(Refresh::FurnaceResult); }

void kxMainSys::OnResponceHunyuRL() { refresh(Refresh::FurnaceResult); }

void kxMainSys::OnResponceEmbeddedHunyu() { refresh(Refresh::Inlay); }

void kxMainSys::OnResponceRemoveHunyu() { refresh(Refresh::Inlay); }

void kxMainSys::OnResponceRemoveBagGoods() { refresh(Refresh::BagItemUsed); }

void kxMainSys::OnResponceGoCangkuUpdata() { refresh(Refresh::Warehouse); }

void kxMainSys::OnResponceSuipianHC() { refresh(Refresh::Synthesis); }

// --- shops and lottery

void kxMainSys::OnResponceMysteriousBuy() { refresh(Refresh::MerchantBought); }

void kxMainSys::OnResponceMysteriousRefresh() { refresh(Refresh::OtherShops); }

void kxMainSys::OnResponceMysteriousAutoRefresh() { refresh(Refresh::OtherShops); }

void kxMainSys::OnResponseLottery(bool ok) {
    if (!ok) return;  // the generic result's handler removed the mask and shows the text
    // The draw's mask goes whatever screen is open now.
    kxLoadingControl::RemoveMask();
    refresh(Refresh::LotteryResult);
}

void kxMainSys::OnResponceDrawPets(int count, std::vector<int> petIds) { refresh(Refresh::DrawnPets, count, &petIds); }

// --- tasks, activities and cultivation

void kxMainSys::OnResponceTaskRW() { refresh(Refresh::Tasks); }

void kxMainSys::OnResponceRest() { refresh(Refresh::Inn); }

void kxMainSys::OnResponceJinGong() { refresh(Refresh::Tribute); }

void kxMainSys::OnResponceXiulianJD() { refresh(Refresh::CultivationLevels); }

void kxMainSys::OnResponceXiulianXD() { refresh(Refresh::CultivationPoints); }

void kxMainSys::RefreshStock() { refresh(Refresh::Stock); }

// --- star sky

void kxMainSys::OnResponseQueSLXK() { refresh(Refresh::StarSky); }

void kxMainSys::OnResponceSLXKQueRES() { refresh(Refresh::StarSkyDefeat); }

void kxMainSys::OnResponceSLXKQueRST() { refresh(Refresh::StarSkyReset); }

void kxMainSys::OnResponceSLXKQueCondRefresh() { refresh(Refresh::StarChapterTerms); }

// --- gift code

void kxMainSys::OnResponceKeyGift(int gift, bool ok) {
    kxLoadingControl::RemoveMask();
    if (ok) refresh(Refresh::KeyGiftRewards, gift);
}
