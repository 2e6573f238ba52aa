#include "battle/view/cvBattleSys.h"

#include <string>

#include "battle/view/cvBattleMainLayer.h"
#include "battle/view/cvPlanishLayer.h"
#include "core/entity/kxPlayer.h"
#include "core/flow/GameStage.h"
#include "core/flow/GameWorld.h"
#include "core/mgr/kxActorMgr.h"
#include "core/utils/PlaceholderCalls.h"
#include "engine/Array.h"
#include "engine/Size.h"
#include "network/MessageBuilder.h"
#include "network/Packet.h"
#include "network/kxMsgMgr.h"
#include "protos/CltBattle.pb.h"
#include "ui/NoteBox.h"
#include "ui/UiText.h"
#include "ui/cvCcbMgr.h"
#include "ui/kxLoadingControl.h"
#include "ui/kxUIMgr.h"

cvBattleSys::BattleResult cvBattleSys::mResult;
uint32_t cvBattleSys::mRandKey = 0;
int cvBattleSys::mCurSelectRoleId = 0;
int cvBattleSys::mStarrySkyBattleId = 0;

namespace {

constexpr int kGuideMap = 1000;
constexpr int kArenaMap = 1011;

void clearOpponentPets() {
    if (kxPlayer* player = kxActorMgr::GetInst()->getOwnerPlayer()) player->ClearupPetEnemy();
}

// The opponent pets of a challenge or robbery reply replace the earlier ones.
void takeOpponentPets(const google::protobuf::RepeatedPtrField<cl::CltPet>& pets) {
    clearOpponentPets();
    kxPlayer* player = kxActorMgr::GetInst()->getOwnerPlayer();
    if (!player) return;
    for (const cl::CltPet& pet : pets) player->ParsePetEnemyInfo(pet);
}

}  // namespace

void cvBattleSys::EnterLoadingStage(bool reported) {
    GameWorld::GetInst()->setBattleRound(0);
    GameWorld::ChangeToStage(GAME_STAGE_LOADING);
    mResult.reported = reported;
}

void cvBattleSys::BattleStarPVP() {
    kxPlayer* player = kxActorMgr::GetInst()->getOwnerPlayer();
    if (player && player->getPetsEnemyArray()->count() > 0) {
        OpenBattlePVP();
        return;
    }
    std::string note = UiText("UI_Enemy_NO_PET_LIST");
    NoteBox::ShowNote(note, eng::Size());
}

void cvBattleSys::OpenBattlePVP() {
    GameWorld* world = GameWorld::GetInst();
    world->setBattleMode(BATTLE_MODE_PVP);
    world->setEnterMapId(kArenaMap);
    EnterLoadingStage(false);
}

void cvBattleSys::EnterBattle() { EnterLoadingStage(false); }

void cvBattleSys::OpenBattleLC() { EnterLoadingStage(false); }

void cvBattleSys::OpenBattleNewGui() {
    GameWorld* world = GameWorld::GetInst();
    world->setBattleMode(BATTLE_MODE_GUIDE);
    world->setEnterMapId(kGuideMap);
    EnterLoadingStage(true);
}

void cvBattleSys::OpenBattleStarrySky() {
    GameWorld* world = GameWorld::GetInst();
    world->setBattleMode(BATTLE_MODE_SS);
    world->setEnterMapId(kArenaMap);
    EnterLoadingStage(false);
}

int cvBattleSys::GetSLXKResult() { return mResult.stars; }

void cvBattleSys::OnRequestUserSimple(int roleId) {
    Packet packet;
    if (MessageBuilder::OnRequestCltUserSimpleQue(&packet, roleId)) kxMsgMgr::SendPacket(&packet);
}

// The victory screen and the loot icons come with the battle result screens.
void cvBattleSys::ParseBattleLoot(const cl::CltBattleLoot& loot) {
    RecordPlaceholderCall("cvBattleSys::ParseBattleLoot");
    kxLoadingControl::RemoveMask();
    if (mResult.stars > 0 || !cvCcbMgr::mCcbMgr) return;
    eng::Node* node = kxUIMgr::CreateUI(cvCcbMgr::mCcbMgr->GetPath("cvPlanishLayer"), kxUIMgr::LAYOUT_CENTER);
    if (cvPlanishLayer* defeat = dynamic_cast<cvPlanishLayer*>(node)) {
        defeat->UpdateUI(static_cast<int>(loot.exp()), static_cast<int>(loot.gold()), static_cast<int>(loot.anima()));
    }
}

void cvBattleSys::RefreshUI() {
    if (kxUIMgr::FindUI<cvBattleMainLayer>()) RecordPlaceholderCall("cvBattleSys::RefreshUI");
}

void cvBattleSys::UpdateBattleResult(int result) {
    RecordPlaceholderCall("cvBattleSys::UpdateBattleResult(" + std::to_string(result) + ")");
}

// The opponent's pets join the player's list once the pet records are built.
void cvBattleSys::ResponseBattlePK(const cl::CltChallenge& challenge) {
    mRandKey = challenge.rand_key();
    takeOpponentPets(challenge.pet_list());
}

// The arena's match pool lives with the arena screen.
void cvBattleSys::ResponseBattlePP(const cl::CltMatchRole& match) {
    (void)match;
    RecordPlaceholderCall("cvBattleSys::ResponseBattlePP");
}

// The raid match screen, which shows the last opponent pet, is not built.
void cvBattleSys::ResponseCltRobberyPet(const cl::CltRobberyPet& robbery) {
    RecordPlaceholderCall("cvBattleSys::ResponseCltRobberyPet");
    takeOpponentPets(robbery.pet_list());
}

// The formation data takes the change once the formation screen is built.
void cvBattleSys::ResponseFormation(bool ok, int petId) {
    (void)ok;
    (void)petId;
    RecordPlaceholderCall("cvBattleSys::ResponseFormation");
    kxLoadingControl::RemoveMask();
}

void cvBattleSys::ResponsePvpUpdata() { RecordPlaceholderCall("cvBattleSys::ResponsePvpUpdata"); }
