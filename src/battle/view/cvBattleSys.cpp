/*
 * Sends the battle requests, takes in the server's answers and moves the game to the loading
 * stage. A battle is described by the mode and map id in GameWorld, which have to be set before
 * EnterLoadingStage runs. The static fields carry what must survive between a request, its answer
 * and the final report. Answers that concern the arena, raid or formation screens are passed on
 * through ports.
 */
#include "battle/view/cvBattleSys.h"

#include <string>
#include <vector>

#include "battle/view/cvBattleMainLayer.h"
#include "battle/view/kxArenaScreensPort.h"
#include "battle/view/kxFormationAnswerPort.h"
#include "battle/view/kxRaidScreensPort.h"
#include "core/cvDataeyesMgr.h"
#include "engine/Array.h"
#include "engine/Log.h"
#include "engine/Size.h"
#include "flow/GameStage.h"
#include "flow/GameWorld.h"
#include "network/AwaitedAnswers.h"
#include "network/MessageBuilder.h"
#include "network/Packet.h"
#include "network/PacketId.h"
#include "network/kxMsgMgr.h"
#include "protos/CltBattle.pb.h"
#include "state/entity/InstanceSeverData.h"
#include "state/entity/kxPlayer.h"
#include "ui/NoteBox.h"
#include "ui/ScreenKit.h"
#include "ui/UiText.h"
#include "ui/kxLoadingControl.h"
#include "ui/kxUIMgr.h"

cvBattleSys::BattleResult cvBattleSys::mResult;
// Comes with a challenge answer and goes back in RequestBattleEndPVP. It is 0 until the first such
// answer.
uint32_t cvBattleSys::mRandKey = 0;
int cvBattleSys::mCurSelectRoleId = 0;
int cvBattleSys::mStarrySkyBattleId = 0;

namespace {

constexpr int kGuideMap = 1000;
constexpr int kArenaMap = 1011;

kxPlayer* owner() { return ScreenKit::Player(); }

// The opponent pets of a challenge or robbery reply replace the earlier ones.
void takeOpponentPets(const google::protobuf::RepeatedPtrField<cl::CltPet>& pets) {
    kxPlayer* player = owner();
    if (!player) return;
    // Without this the pets of the previous opponent would stay in the list, and BattleStarPVP
    // would count them too.
    player->ClearupPetEnemy();
    for (const cl::CltPet& pet : pets) player->ParsePetEnemyInfo(pet);
}

}  // namespace

// --- requests

void cvBattleSys::RequestBattleStart(int zoneId) {
    // An unknown zone sends no request and leads back to the main scene.
    if (!InstanceSeverData::GetInst()->GetInstDataById(zoneId)) {
        GameWorld::ChangeToStage(GAME_STAGE_MAIN_SCENE);
        return;
    }
    GameWorld* world = GameWorld::GetInst();
    // Stored before the answer comes, because EnterBattle sets neither map nor mode and relies on
    // these values.
    world->setEnterMapId(zoneId);
    world->setBattleMode(BATTLE_MODE_PVE);
    kxMsgMgr::SendRequest([&](Packet* p) { return MessageBuilder::OnRequestBattle(p, zoneId); });
    kxLoadingControl::CreateMask();
}

void cvBattleSys::RequestBattleEnd(int mapId, int stars) {
    kxMsgMgr::SendRequest([&](Packet* p) { return MessageBuilder::OnRequestBattleEnd(p, mapId, stars); });
}

void cvBattleSys::RequestFormation(int position, int petId) {
    kxLoadingControl::CreateMask();
    // The builder takes (pet, position) and writes the position first.
    kxMsgMgr::SendRequest([&](Packet* p) { return MessageBuilder::OnRequestFormation(p, petId, position); });
}

void cvBattleSys::OnRequestBattlePK(int roleId) {
    mCurSelectRoleId = roleId;
    kxMsgMgr::SendRequest([&](Packet* p) { return MessageBuilder::OnRequestCltBattleQuePK(p, roleId, 0); });
}

void cvBattleSys::OnRequestBattlePP() {
    kxMsgMgr::SendRequest([](Packet* p) { return MessageBuilder::OnRequestCltBattleQuePP(p, 0, 0); });
}

void cvBattleSys::RequestBattleEndPVP(int won) {
    kxMsgMgr::SendRequest(
        [&](Packet* p) { return MessageBuilder::OnRequestBattleEndPVP(p, static_cast<int>(mRandKey), won); });
}

void cvBattleSys::OnRequestBattleLC(int targetId) {
    GameWorld* world = GameWorld::GetInst();
    // A game already in LC mode keeps it and is sent as 1. From any other mode it switches to the
    // LC team mode and is sent as 2, and the match layer opens.
    if (!world->IsLC()) world->setBattleMode(BATTLE_MODE_LC_TEAM);
    world->setEnterMapId(targetId);
    const int alone = world->IsLC() ? 1 : 2;
    // The builder takes (mode, target) and writes the target first.
    kxMsgMgr::SendRequest([&](Packet* p) { return MessageBuilder::OnRequestCltBattleQueLC(p, alone, targetId); });
    kxLoadingControl::CreateMask();
    if (world->IsLCTeam()) OpenMatchLayer();
}

void cvBattleSys::OnRequestBattleSZ(int petId) {
    kxMsgMgr::SendRequest([&](Packet* p) { return MessageBuilder::OnRequestCltBattleQueSZ(p, petId); });
    kxLoadingControl::CreateMask();
}

void cvBattleSys::StartStarrySkyBattle(int chapterId) {
    // Kept for EndStarrySkyBattle, which takes no chapter of its own. The start therefore has to
    // come before the end report.
    mStarrySkyBattleId = chapterId;
    kxMsgMgr::SendRequest([&](Packet* p) { return MessageBuilder::OnRequestCltSLXKQueFIGHT(p, chapterId); });
    kxLoadingControl::CreateMask();
}

void cvBattleSys::EndStarrySkyBattle(int won, int gloryValue) {
    kxMsgMgr::SendRequest(
        [&](Packet* p) { return MessageBuilder::OnRequestCltSLXKQueRES(p, mStarrySkyBattleId, won, gloryValue); });
    kxLoadingControl::CreateMask();
}

void cvBattleSys::OnRequestUserSimple(int roleId) {
    kxMsgMgr::SendRequest([&](Packet* p) { return MessageBuilder::OnRequestCltUserSimpleQue(p, roleId); });
}

// --- entering

void cvBattleSys::EnterLoadingStage(bool reported) {
    GameWorld::GetInst()->setBattleRound(0);
    GameWorld::ChangeToStage(GAME_STAGE_LOADING);
    // True marks the result as already reported, which is how the guide battle is kept from
    // sending one. The other battles enter with false.
    mResult.reported = reported;
    // No battle request or report of an earlier battle waits any more.
    AwaitedAnswers::Forget(PACKET_ID_BATTLE_QUE);
}

void cvBattleSys::BattleStarPVP() {
    kxPlayer* player = owner();
    // The opponent's pets must have arrived through takeOpponentPets first. With an empty list
    // only a note is shown and no battle begins.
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

// Here and in the two LC variants below, mode and map are those the earlier request left in
// GameWorld.
void cvBattleSys::EnterBattle() { EnterLoadingStage(false); }

void cvBattleSys::OpenBattleLC() { EnterLoadingStage(false); }

void cvBattleSys::OpenBattleLCTeam() { EnterLoadingStage(false); }

void cvBattleSys::OpenBattleNewGui() {
    cvDataeyesMgr::GetInstence()->SetGate(0, 1, "guide begin", std::string());
    GameWorld* world = GameWorld::GetInst();
    world->setBattleMode(BATTLE_MODE_GUIDE);
    world->setEnterMapId(kGuideMap);
    // Entered as already reported, so the guide sends no result.
    EnterLoadingStage(true);
}

void cvBattleSys::OpenBattleStarrySky() {
    GameWorld* world = GameWorld::GetInst();
    world->setBattleMode(BATTLE_MODE_SS);
    world->setEnterMapId(kArenaMap);
    EnterLoadingStage(false);
}

// Mode and map are not touched, so the same battle loads again.
void cvBattleSys::RetryBattle() {
    // The guide battle never reports, retried or not.
    mResult.reported = GameWorld::GetInst()->IsGuide();
    GameWorld::ChangeToStage(GAME_STAGE_LOADING);
}

// --- server answers

bool cvBattleSys::AcceptBattleAnswer(int kind, bool ok) {
    if (!ok) return false;
    const int stage = GameWorld::GetInst()->GetCurrentStage();
    // A start is also accepted during a battle, not only in the main scene.
    if (stage == GAME_STAGE_MAIN_SCENE || stage == GAME_STAGE_MAIN_BATTLE) return true;
    eng::log("[WARN] battle: a battle start (%d, sub_cmd %d) came but the game is not in its main scene; no battle "
             "starts",
             PACKET_ID_BATTLE_QUE, kind);
    return false;
}

void cvBattleSys::ResponseBattlePK(const cl::CltChallenge& challenge) {
    // Stored for the end report, which has to return the key of this challenge.
    mRandKey = challenge.rand_key();
    takeOpponentPets(challenge.pet_list());
}

void cvBattleSys::ResponseBattlePP(const cl::CltMatchRole& match) {
    std::vector<int> ids(match.match_list().begin(), match.match_list().end());
    kxArenaScreensPort::Get()->SetMatchRoles(ids);
}

void cvBattleSys::ResponseCltRobberyPet(const cl::CltRobberyPet& robbery) {
    // The pets must be stored before RefreshMatchLayer, which looks its pet up among them.
    takeOpponentPets(robbery.pet_list());
    // The last pet of the list is the one shown. For a list of ids 11, 12, 13 that is 13, and an
    // empty list gives 0.
    const int last = robbery.pet_list_size() > 0 ? static_cast<int>(robbery.pet_list(robbery.pet_list_size() - 1).pet_id()) : 0;
    RefreshMatchLayer(last);
}

void cvBattleSys::ResponseFormation(bool ok, int petId) {
    kxFormationAnswerPort::Get()->FormationAnswer(ok, petId);
    // Takes away the mask that RequestFormation put up, after a refusal as well as a success.
    kxLoadingControl::RemoveMask();
}

void cvBattleSys::ResponsePvpUpdata() { kxArenaScreensPort::Get()->RefreshPvpMatchList(); }

// --- others

void cvBattleSys::RefreshUI() {
    // Does nothing when no battle HUD is open.
    if (cvBattleMainLayer* hud = kxUIMgr::FindUI<cvBattleMainLayer>()) hud->UpdateAnger();
}

void cvBattleSys::RefreLC() {
    // The map id is the target that OnRequestBattleLC stored, so this must run before another
    // battle replaces it.
    if (kxPlayer* player = owner()) player->AddKillList(GameWorld::GetInst()->getEnterMapId());
}

void cvBattleSys::OpenMatchLayer() { kxRaidScreensPort::Get()->OpenMatchLayer(); }

void cvBattleSys::RefreshMatchLayer(int petId) {
    kxPlayer* player = owner();
    // Without a player the port receives null.
    cvPet* pet = player ? player->GetPetEnemyById(petId) : nullptr;
    kxRaidScreensPort::Get()->ShowMatchOpponent(pet);
}

int cvBattleSys::GetSLXKResult() { return mResult.stars; }
