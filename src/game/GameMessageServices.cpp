/*
 * Passes server answers that have already been parsed to the part of the game that acts on them.
 * Login, main-scene, battle and friend answers go straight to static functions of their facades.
 * Updates to the player's state first look up the logged-in player through ownerFor and are
 * dropped, with a log line and a false result, when there is none. Chapter data and the starry
 * bonus skip that lookup and are stored whether or not a role is logged in. The object keeps
 * nothing between calls, so any order the answers need has to come from the caller.
 */
#include "game/GameMessageServices.h"

#include "battle/view/cvBattleSys.h"
#include "core/cvLoginSys.h"
#include "core/kxMainSys.h"
#include "engine/Log.h"
#include "screens/friends/FriendSystem.h"
#include "screens/shop/cvDaojuBuyTipLayer.h"
#include "screens/shop/cvStore40Layer.h"
#include "state/entity/InstanceSeverData.h"
#include "state/entity/cvRankCacheMgr.h"
#include "state/entity/kxPlayer.h"
#include "state/entity/kxSkyLv.h"
#include "state/mgr/kxActorMgr.h"
#include "ui/kxLoadingControl.h"
#include "ui/kxUIMgr.h"

namespace {

// The logged-in player, or null (with a log line naming what is dropped).
kxPlayer* ownerFor(const char* what) {
    // HasInst is asked first, so GetInst is not reached before an actor manager exists. The player
    // is looked up anew on each call and never cached, so after a change of role the next message
    // goes to the new player. The pointer is borrowed: callers use it at once and don't keep it.
    kxPlayer* player = kxActorMgr::HasInst() ? kxActorMgr::GetInst()->getOwnerPlayer() : nullptr;
    // A missing manager and a missing player end in the same line. The text in `what` is the
    // calling method's name, so a dropped message can be traced to its kind; it is printed with %s
    // and must be a terminated string.
    if (!player) eng::log("[INFO] MessageListener: no role is logged in; %s dropped", what);
    return player;
}

}  // namespace

// The instance is built on the first call and lives until the program exits. Callers get a plain
// pointer to it and must not delete it.
GameMessageServices* GameMessageServices::GetInst() {
    static GameMessageServices services;
    return &services;
}

// Goes straight to the UI manager and needs no player, so a toast can also be shown before a role
// is logged in.
void GameMessageServices::ShowToast(const std::string& text) { kxUIMgr::EchoMessage(text); }

void GameMessageServices::RemoveMask() { kxLoadingControl::RemoveMask(); }

// --- the login facade

void GameMessageServices::loginResponse(int64_t cltId, int cltState, int svrTime, int ranKey, int version) {
    // The interface method has no success flag, while the facade expects one first, so it is fixed
    // to true here. An answer that consists of a result code alone takes the separate path through
    // loginResultResponse.
    cvLoginSys::loginResponse(true, cltId, cltState, svrTime, ranKey, version);
}

// The array pointer is passed on as it came: this layer neither retains nor releases it, and does
// not look at whether it is null or empty.
void GameMessageServices::acquireCharacterListResponse(eng::Array* roleIds) {
    cvLoginSys::acquireCharacterListResponse(roleIds);
}

void GameMessageServices::acquireCharacterListResultResponse(int result) {
    cvLoginSys::acquireCharacterListResultResponse(result);
}

// As with loginResponse, the true is supplied here because the interface method carries only the
// new role's id. A bare result code arrives through createCharacterResultResponse instead.
void GameMessageServices::createCharacterResponse(int roleId) { cvLoginSys::createCharacterResponse(true, roleId); }

void GameMessageServices::createCharacterResultResponse(int result) {
    cvLoginSys::createCharacterResultResponse(result);
}

// Here the flag comes from the caller, so one method reports both outcomes, unlike the creation
// answers above, which are split in two.
void GameMessageServices::selectCharacterResponse(bool ok) { cvLoginSys::selectCharacterResponse(ok); }

void GameMessageServices::loginResultResponse(int result) { cvLoginSys::loginResultResponse(result); }

void GameMessageServices::registerResponse(bool ok, int result) { cvLoginSys::registerResponse(ok, result); }

// Reads the login facade's static flag at the moment of the call; nothing is copied here, so a
// change to the flag shows at the next question.
bool GameMessageServices::IsQuickStarting() { return cvLoginSys::m_Quit_start; }

void GameMessageServices::InitAccoutAndDoQuitStart() { cvLoginSys::InitAccoutAndDoQuitStart(); }

// --- the player's state

bool GameMessageServices::ParseRoleInfo(const cl::CltRoleInfo& info) {
    // This is the pattern of the player updates below: look up the player, leave with false if
    // there is none, otherwise hand the message over and return true. True therefore means that a
    // player received the message, not that its contents were accepted, because whatever the
    // player makes of it is not passed back. A new update should pass its own name to ownerFor, or
    // the log will name the wrong message.
    kxPlayer* player = ownerFor("ParseRoleInfo");
    if (!player) return false;
    player->ParseRoleInfo(info);
    return true;
}

bool GameMessageServices::ParseAttrUpdate(const cl::CltAttrUpdate& update) {
    kxPlayer* player = ownerFor("ParseAttrUpdate");
    if (!player) return false;
    player->ParseAttrUpdate(update);
    return true;
}

// The parameter is the general CltOtherProductUpdate, not a type of its own for the mysterious
// shop, so the choice of this method is what decides how the player reads it.
bool GameMessageServices::ParseCltMysteriousProductUpdate(const cl::CltOtherProductUpdate& update) {
    kxPlayer* player = ownerFor("ParseCltMysteriousProductUpdate");
    if (!player) return false;
    player->ParseCltMysteriousProductUpdate(update);
    return true;
}

bool GameMessageServices::ParseCltUserSimpleUpdate(const cl::CltUserSimpleRep& reply) {
    kxPlayer* player = ownerFor("ParseCltUserSimpleUpdate");
    if (!player) return false;
    player->ParseCltUserSimpleUpdate(reply);
    return true;
}

// Takes one whole pet record, whereas ParsePetUpdate below takes an update message; the player has
// a separate parser for each.
bool GameMessageServices::ParsePetInfo(const cl::CltPet& pet) {
    kxPlayer* player = ownerFor("ParsePetInfo");
    if (!player) return false;
    player->ParsePetInfo(pet);
    return true;
}

bool GameMessageServices::ParsePetUpdate(const cl::CltPetUpdate& update) {
    kxPlayer* player = ownerFor("ParsePetUpdate");
    if (!player) return false;
    player->ParsePetUpdate(update);
    return true;
}

// Only an id is passed on, so there is no message to parse here. It still goes through the player,
// and returns false without one, so a caller can tell that nothing was shown.
bool GameMessageServices::ShowNewPetXJ(int petId) {
    kxPlayer* player = ownerFor("ShowNewPetXJ");
    if (!player) return false;
    player->ShowNewPetXJ(petId);
    return true;
}

bool GameMessageServices::ParseCltPvpLogUpdate(const cl::CltPvpLogUpdate& update) {
    kxPlayer* player = ownerFor("ParseCltPvpLogUpdate");
    if (!player) return false;
    player->ParseCltPvpLogUpdate(update);
    return true;
}

bool GameMessageServices::ParseCltRobberyRep(const cl::CltRobberyRep& reply) {
    kxPlayer* player = ownerFor("ParseCltRobberyRep");
    if (!player) return false;
    player->ParseCltRobberyRep(reply);
    return true;
}

bool GameMessageServices::ParseBagGoods(const cl::CltGoodsUpdate& update) {
    kxPlayer* player = ownerFor("ParseBagGoods");
    if (!player) return false;
    player->ParseBagGoods(update);
    return true;
}

bool GameMessageServices::ParseBagEquipments(const cl::CltEquipmentUpdate& update) {
    kxPlayer* player = ownerFor("ParseBagEquipments");
    if (!player) return false;
    player->ParseBagEquipments(update);
    return true;
}

// Works like ShowNewPetXJ, with an equipment id in place of a pet id; the two id kinds are both
// plain int, so the compiler will not catch a mix-up.
bool GameMessageServices::ShowNewEquipXJ(int equipmentId) {
    kxPlayer* player = ownerFor("ShowNewEquipXJ");
    if (!player) return false;
    player->ShowNewEquipXJ(equipmentId);
    return true;
}

bool GameMessageServices::ShowNewHunyuXJ(int goodsId) {
    kxPlayer* player = ownerFor("ShowNewHunyuXJ");
    if (!player) return false;
    player->ShowNewHunyuXJ(goodsId);
    return true;
}

bool GameMessageServices::ParseFYSCombine(const cl::CltCombineRep& reply) {
    kxPlayer* player = ownerFor("ParseFYSCombine");
    if (!player) return false;
    player->ParseFYSCombine(reply);
    return true;
}

bool GameMessageServices::ParseStoreHavedBuyCount(const cl::CltProductUpdate& update) {
    kxPlayer* player = ownerFor("ParseStoreHavedBuyCount");
    if (!player) return false;
    player->ParseStoreHavedBuyCount(update);
    return true;
}

bool GameMessageServices::ParseCltLotteryUpdata(const cl::CltLotteryUpdate& update) {
    kxPlayer* player = ownerFor("ParseCltLotteryUpdata");
    if (!player) return false;
    player->ParseCltLotteryUpdata(update);
    return true;
}

// Despite its name this takes a CltFriendUpdate. The messages of type CltUint32List go to the
// friend facade at the end of the file and do not need a player.
bool GameMessageServices::ParseCltUint32List(const cl::CltFriendUpdate& update) {
    kxPlayer* player = ownerFor("ParseCltUint32List");
    if (!player) return false;
    player->ParseCltUint32List(update);
    return true;
}

bool GameMessageServices::OnParseCltTaskUpdate(const cl::CltTaskUpdate& update) {
    kxPlayer* player = ownerFor("OnParseCltTaskUpdate");
    if (!player) return false;
    player->OnParseCltTaskUpdate(update);
    return true;
}

bool GameMessageServices::ParseCltRoleSkillUpdate(const cl::CltRoleSkillUpdate& update) {
    kxPlayer* player = ownerFor("ParseCltRoleSkillUpdate");
    if (!player) return false;
    player->ParseCltRoleSkillUpdate(update);
    return true;
}

bool GameMessageServices::ParseRoleSkillData(const cl::CltRoleSkillData& data) {
    kxPlayer* player = ownerFor("ParseRoleSkillData");
    if (!player) return false;
    player->ParseRoleSkillData(data);
    return true;
}

bool GameMessageServices::ParseCltTradeMarketUpdate(const cl::CltTradeMarketUpdate& update) {
    kxPlayer* player = ownerFor("ParseCltTradeMarketUpdate");
    if (!player) return false;
    player->ParseCltTradeMarketUpdate(update);
    return true;
}

// This and ParseCltSkyLvUpdata have similar names but different messages: CltConstellationUpdate
// here, CltStarChapterUpdate there.
bool GameMessageServices::ParseCltStarrySkyUpdata(const cl::CltConstellationUpdate& update) {
    kxPlayer* player = ownerFor("ParseCltStarrySkyUpdata");
    if (!player) return false;
    player->ParseCltStarrySkyUpdata(update);
    return true;
}

bool GameMessageServices::ParseCltSkyLvUpdata(const cl::CltStarChapterUpdate& update) {
    kxPlayer* player = ownerFor("ParseCltSkyLvUpdata");
    if (!player) return false;
    player->ParseCltSkyLvUpdata(update);
    return true;
}

bool GameMessageServices::ParseTopList(const cl::CltTopUpdate& update) {
    kxPlayer* player = ownerFor("ParseTopList");
    if (!player) return false;
    // The ranking is stored in the rank cache reached through the player, not in the player
    // itself. That is why a list arriving with no role logged in is dropped like the other player
    // updates.
    player->GetRankCacheMgr()->parse_Top_List(update);
    return true;
}

// Chapter data lives in a singleton of its own, not in the player, so there is no ownerFor check
// and no false result: the data is set even when no role is logged in.
void GameMessageServices::SetChapterData(const cl::CltChapterUpdate& update) {
    InstanceSeverData::GetInst()->SetData(update);
}

// Also bypasses the player, through a static function of kxSkyLv. ParseCltSkyLvUpdata, by
// contrast, goes through the player, so the two differ in what happens without a role.
void GameMessageServices::ParseStarryBonus(const cl::CltStarChapterBonus& bonus) { kxSkyLv::ParseStarryBonus(bonus); }

// --- the main-scene facade

void GameMessageServices::CheckIsPlayerLevelUp(int level) { kxMainSys::CheckIsPlayerLevelUp(level); }

// The count and the id list are forwarded separately and are not compared here, so a difference
// between them reaches the facade unchanged.
void GameMessageServices::OnResponceDrawPets(int count, const std::vector<int>& petIds) {
    kxMainSys::OnResponceDrawPets(count, petIds);
}

void GameMessageServices::OnResponcePetLevelUp(int levelUpTip) { kxMainSys::OnResponcePetLevelUp(levelUpTip); }

// The outcome is passed as a flag, so this is called for a refused lottery as well as a successful
// one. Other answers below use a separate method ending in Refused for that.
void GameMessageServices::OnResponseLottery(bool ok) { kxMainSys::OnResponseLottery(ok); }

void GameMessageServices::OnResponceKeyGift(int gift, bool ok) { kxMainSys::OnResponceKeyGift(gift, ok); }

void GameMessageServices::RefreshBoughtGoods() {
    // Talks to the two shop screens directly instead of going through kxMainSys. Each lookup gives
    // null when the screen is not open, and the two are independent, so the purchase dialog is
    // updated even without the store behind it. The BoughtGoods row of the screen table makes the
    // same two calls in the same order, so a change to one probably belongs in the other too.
    if (cvStore40Layer* shop = kxUIMgr::FindUI<cvStore40Layer>()) shop->showGoods();
    if (cvDaojuBuyTipLayer* dialog = kxUIMgr::FindUI<cvDaojuBuyTipLayer>()) dialog->ShowCanBuyNum();
}

void GameMessageServices::UpdateRoleInfo() { kxMainSys::UpdateRoleInfo(); }

void GameMessageServices::RefreshStock() { kxMainSys::RefreshStock(); }

void GameMessageServices::OnResponceBuysTili() { kxMainSys::OnResponceBuysTili(); }

void GameMessageServices::OnResponceRecoverTili() { kxMainSys::OnResponceRecoverTili(); }

// A refusal has its own method because OnResponceRecoverTili takes no flag: the caller must pick
// the right one of the two. The pet birth and pet XJ answers below are paired in the same way.
void GameMessageServices::OnResponceRecoverTiliRefused() { kxMainSys::OnResponceRecoverTiliRefused(); }

void GameMessageServices::OnResponcePvpUpdata() { kxMainSys::OnResponcePvpUpdata(); }

void GameMessageServices::OnResponcePetBirth() { kxMainSys::OnResponcePetBirth(); }

void GameMessageServices::OnResponcePetBirthRefused() { kxMainSys::OnResponcePetBirthRefused(); }

void GameMessageServices::OnResponcePetSkillUP() { kxMainSys::OnResponcePetSkillUP(); }

void GameMessageServices::OnResponcePetXJ() { kxMainSys::OnResponcePetXJ(); }

void GameMessageServices::OnResponcePetXJRefused() { kxMainSys::OnResponcePetXJRefused(); }

void GameMessageServices::OnResponcePetEquipment() { kxMainSys::OnResponcePetEquipment(); }

void GameMessageServices::OnResponcePetSkillGH() { kxMainSys::OnResponcePetSkillGH(); }

void GameMessageServices::OnResponcePetSkillTQ() { kxMainSys::OnResponcePetSkillTQ(); }

// The four SLXK methods take no arguments and differ only in the suffix of the name, and the
// facade repeats those suffixes exactly. A swap between them would still compile, so check each
// name against its target when editing.
void GameMessageServices::OnResponseQueSLXK() { kxMainSys::OnResponseQueSLXK(); }

void GameMessageServices::OnResponceSLXKQueRES() { kxMainSys::OnResponceSLXKQueRES(); }

void GameMessageServices::OnResponceSLXKQueRST() { kxMainSys::OnResponceSLXKQueRST(); }

void GameMessageServices::OnResponceSLXKQueCondRefresh() { kxMainSys::OnResponceSLXKQueCondRefresh(); }

void GameMessageServices::OnReinforceEquipmentUpdate() { kxMainSys::OnReinforceEquipmentUpdate(); }

void GameMessageServices::OnResponceEquipRL() { kxMainSys::OnResponceEquipRL(); }

void GameMessageServices::OnResponceHunyuRL() { kxMainSys::OnResponceHunyuRL(); }

void GameMessageServices::OnResponceEmbeddedHunyu() { kxMainSys::OnResponceEmbeddedHunyu(); }

void GameMessageServices::OnResponceRemoveHunyu() { kxMainSys::OnResponceRemoveHunyu(); }

void GameMessageServices::OnResponceRemoveBagGoods() { kxMainSys::OnResponceRemoveBagGoods(); }

void GameMessageServices::OnResponceGoCangkuUpdata() { kxMainSys::OnResponceGoCangkuUpdata(); }

void GameMessageServices::OnResponceSuipianHC() { kxMainSys::OnResponceSuipianHC(); }

void GameMessageServices::OnResponceMysteriousBuy() { kxMainSys::OnResponceMysteriousBuy(); }

// The plain refresh and the automatic refresh stay apart down to the facade, so the caller has to
// say which of them took place.
void GameMessageServices::OnResponceMysteriousRefresh() { kxMainSys::OnResponceMysteriousRefresh(); }

void GameMessageServices::OnResponceMysteriousAutoRefresh() { kxMainSys::OnResponceMysteriousAutoRefresh(); }

void GameMessageServices::OnResponceTaskRW() { kxMainSys::OnResponceTaskRW(); }

void GameMessageServices::OnResponceRest() { kxMainSys::OnResponceRest(); }

void GameMessageServices::OnResponceJinGong() { kxMainSys::OnResponceJinGong(); }

void GameMessageServices::OnResponceXiulianJD() { kxMainSys::OnResponceXiulianJD(); }

void GameMessageServices::OnResponceXiulianXD() { kxMainSys::OnResponceXiulianXD(); }

// --- the battle facade

void GameMessageServices::ParseBattleLoot(const cl::CltBattleLoot& loot) { cvBattleSys::ParseBattleLoot(loot); }

// The battle messages are handed over by reference and not stored here; they need to stay valid
// only until the call returns as far as this layer is concerned.
void GameMessageServices::ResponseBattlePP(const cl::CltMatchRole& match) { cvBattleSys::ResponseBattlePP(match); }

void GameMessageServices::ResponseBattlePK(const cl::CltChallenge& challenge) {
    cvBattleSys::ResponseBattlePK(challenge);
}

void GameMessageServices::ResponseCltRobberyPet(const cl::CltRobberyPet& robbery) {
    cvBattleSys::ResponseCltRobberyPet(robbery);
}

// The facade's verdict goes back to the caller unchanged. It is the one battle call here that
// returns a yes or no, so a caller can make its next step depend on it.
bool GameMessageServices::AcceptBattleAnswer(int kind, bool ok) { return cvBattleSys::AcceptBattleAnswer(kind, ok); }

void GameMessageServices::EnterBattle() { cvBattleSys::EnterBattle(); }

void GameMessageServices::BattleStarPVP() { cvBattleSys::BattleStarPVP(); }

void GameMessageServices::ResponsePvpUpdata() { cvBattleSys::ResponsePvpUpdata(); }

void GameMessageServices::OpenBattleLC() { cvBattleSys::OpenBattleLC(); }

void GameMessageServices::OpenBattleStarrySky() { cvBattleSys::OpenBattleStarrySky(); }

// A query, not a notification: the value is read from the battle facade at each call and is not
// remembered here.
int GameMessageServices::GetSLXKResult() { return cvBattleSys::GetSLXKResult(); }

// Both outcomes use this method, with petId passed on even when ok is false.
void GameMessageServices::ResponseFormation(bool ok, int petId) { cvBattleSys::ResponseFormation(ok, petId); }

// --- the friend facade

void GameMessageServices::RefreFriendUI() { FriendSystem::RefreFriendUI(); }

// The invite, seek and find answers share one message type, so the type cannot tell them apart.
// The caller must choose the method that matches the request being answered.
void GameMessageServices::OnResponseCltUint32ListForInvite(const cl::CltUint32List& list) {
    FriendSystem::OnResponseCltUint32ListForInvite(list);
}

void GameMessageServices::OnResponseCltUint32ListForSeek(const cl::CltUint32List& list) {
    FriendSystem::OnResponseCltUint32ListForSeek(list);
}

void GameMessageServices::OnResponseCltUint32ListForFind(const cl::CltUint32List& list) {
    FriendSystem::OnResponseCltUint32ListForFind(list);
}
