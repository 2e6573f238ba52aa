// The response half of the main-scene facade: what each answer of the game
// server changes beyond the player's state (which its update messages have
// changed already), and the open screens that show it.
#include "core/LoginAnswerWatch.h"
#include "core/kxMainServices.h"
#include "core/kxMainSys.h"
#include "flow/GameStage.h"
#include "flow/GameWorld.h"
#include "network/PacketId.h"
#include "state/entity/cvCommonTipsCtrller.h"
#include "state/entity/cvTimerController.h"
#include "state/entity/kxPlayer.h"
#include "state/mgr/kxActorMgr.h"
#include "ui/cvGuideProcessChecker.h"
#include "ui/kxLoadingControl.h"

namespace {

// The guide progress tag of the first pet's choice.
constexpr int kFirstPetTag = 1;

kxMainServices* screens() { return kxMainServices::Get(); }

kxPlayer* ownerPlayer() { return kxActorMgr::HasInst() ? kxActorMgr::GetInst()->getOwnerPlayer() : nullptr; }

void checkSpiritHallTips() {
    if (kxPlayer* player = ownerPlayer()) player->GetCommonTipsCtrller()->CheckShilinggeTips();
}

}  // namespace

// --- role and stamina

void kxMainSys::UpdateRoleInfo() { screens()->UpdateRoleInfo(); }

void kxMainSys::CheckIsPlayerLevelUp(int level) {
    kxPlayer* player = ownerPlayer();
    if (!player) return;
    if (player->getLevel() < level) {
        player->setPreStamina(player->getStamina());
        if (!screens()->RunHomeLevelUpGuide()) player->setIsLevelUp(true);
    }
    player->GetCommonTipsCtrller()->CheckShilinggeTips();
}

void kxMainSys::OnResponceBuysTili() { screens()->OnResponceBuysTili(); }

void kxMainSys::OnResponceRecoverTili() {
    if (kxPlayer* player = ownerPlayer()) player->GetTimerController()->SetRecoverFlag(true);
    screens()->OnResponceRecoverTili();
}

void kxMainSys::OnResponceRecoverTiliRefused() {
    if (kxPlayer* player = ownerPlayer()) player->GetTimerController()->OnRecoverRefused();
}

void kxMainSys::OnResponcePvpUpdata() { screens()->OnResponcePvpUpdata(); }

// --- pets

void kxMainSys::OnResponcePetBirth() {
    LoginAnswerWatch::Answered(PACKET_ID_PET_QUE);
    cvGuideProcessChecker::GetInst()->AddProcessTag(kFirstPetTag);
    GameWorld::ChangeToStage(GAME_STAGE_MAIN_SCENE);
}

void kxMainSys::OnResponcePetBirthRefused() { LoginAnswerWatch::Answered(PACKET_ID_PET_QUE); }

void kxMainSys::OnResponcePetSkillUP() {
    screens()->OnResponcePetSkillUP();
    kxLoadingControl::RemoveMask();
}

void kxMainSys::OnResponcePetXJ() {
    // The workshop holds the card detail's refresh on pet updates while its
    // fusion is pending; the reply lets it go again.
    if (kxPlayer* player = ownerPlayer()) player->setCurrentPetUpdateSate(0);
    screens()->OnResponcePetXJ();
}

void kxMainSys::OnResponcePetXJRefused() {
    if (kxPlayer* player = ownerPlayer()) player->setCurrentPetUpdateSate(0);
}

void kxMainSys::OnResponcePetLevelUp(int a) {
    screens()->OnResponcePetLevelUp(a);
    checkSpiritHallTips();
}

void kxMainSys::OnResponcePetEquipment() { screens()->OnResponcePetEquipment(); }

void kxMainSys::OnResponcePetSkillGH() { screens()->OnResponcePetSkillGH(); }

void kxMainSys::OnResponcePetSkillTQ() { screens()->OnResponcePetSkillTQ(); }

// --- equipment, bag and furnace

void kxMainSys::OnReinforceEquipmentUpdate() { screens()->OnReinforceEquipmentUpdate(); }

void kxMainSys::OnResponceEquipRL() { screens()->ShowFurnaceResult(); }

void kxMainSys::OnResponceHunyuRL() { screens()->ShowFurnaceResult(); }

void kxMainSys::OnResponceEmbeddedHunyu() { screens()->RefreshInlay(); }

void kxMainSys::OnResponceRemoveHunyu() { screens()->RefreshInlay(); }

void kxMainSys::OnResponceRemoveBagGoods() { screens()->OnResponceRemoveBagGoods(); }

void kxMainSys::OnResponceGoCangkuUpdata() { screens()->OnResponceGoCangkuUpdata(); }

void kxMainSys::OnResponceSuipianHC() { screens()->OnResponceSuipianHC(); }

// --- shops and lottery

void kxMainSys::OnResponceMysteriousBuy() { screens()->OnResponceMysteriousBuy(); }

void kxMainSys::OnResponceMysteriousRefresh() { screens()->RefreshOtherShops(); }

void kxMainSys::OnResponceMysteriousAutoRefresh() { screens()->RefreshOtherShops(); }

void kxMainSys::OnResponseLottery(bool ok) {
    if (!ok) return;  // the generic result's handler removed the mask and shows the text
    // The draw's mask goes whatever screen is open now.
    kxLoadingControl::RemoveMask();
    screens()->ShowLotteryResult();
}

void kxMainSys::OnResponceDrawPets(int count, std::vector<int> petIds) { screens()->OnResponceDrawPets(count, petIds); }

// --- tasks, activities and cultivation

void kxMainSys::OnResponceTaskRW() { screens()->OnResponceTaskRW(); }

void kxMainSys::OnResponceRest() { screens()->OnResponceRest(); }

void kxMainSys::OnResponceJinGong() { screens()->OnResponceJinGong(); }

void kxMainSys::OnResponceXiulianJD() { screens()->OnResponceXiulianJD(); }

void kxMainSys::OnResponceXiulianXD() { screens()->OnResponceXiulianXD(); }

void kxMainSys::RefreshStock() { screens()->RefreshStock(); }

// --- star sky

void kxMainSys::OnResponseQueSLXK() { screens()->OnResponseQueSLXK(); }

void kxMainSys::OnResponceSLXKQueRES() { screens()->OnResponceSLXKQueRES(); }

void kxMainSys::OnResponceSLXKQueRST() { screens()->OnResponceSLXKQueRST(); }

void kxMainSys::OnResponceSLXKQueCondRefresh() { screens()->OnResponceSLXKQueCondRefresh(); }

// --- gift code

void kxMainSys::OnResponceKeyGift(int gift, bool ok) {
    kxLoadingControl::RemoveMask();
    if (ok) screens()->ShowKeyGiftRewards(gift);
}
