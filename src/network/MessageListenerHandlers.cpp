// The handlers of the server messages: each parses its message and hands it
// to the part of the program that owns it. An answer reaches its handler
// only while its request waits (the dispatcher asks the answer table). Main
// thread, from the per-frame pump; a handler answers false only when its
// body does not parse.
#include <google/protobuf/message.h>

#include <vector>

#include "engine/Array.h"
#include "engine/Integer.h"
#include "engine/Log.h"
#include "network/BattleReplyPort.h"
#include "network/FriendReplyPort.h"
#include "network/LoginReplyPort.h"
#include "network/MainSceneReplyPort.h"
#include "network/MessageListener.h"
#include "network/PacketId.h"
#include "network/PlayerReplyPort.h"
#include "network/ScreenReplyPort.h"
#include "protos/CltAskLogin.pb.h"
#include "protos/CltBattle.pb.h"
#include "protos/CltCombine.pb.h"
#include "protos/CltInfoResult.pb.h"
#include "protos/CltInstance.pb.h"
#include "protos/CltLottery.pb.h"
#include "protos/CltMall.pb.h"
#include "protos/CltOther.pb.h"
#include "protos/CltPet.pb.h"
#include "protos/CltRepository.pb.h"
#include "protos/CltRoleAttr.pb.h"
#include "protos/CltTask.pb.h"

namespace {

// These accessors ask Get() anew at every use, so no handler keeps a port pointer between
// messages. The handlers dereference the result without a check, so Get() has to return a port
// object even when nothing is listening behind it.
LoginReplyPort* login() { return LoginReplyPort::Get(); }
PlayerReplyPort* player() { return PlayerReplyPort::Get(); }
MainSceneReplyPort* mainScene() { return MainSceneReplyPort::Get(); }
BattleReplyPort* battle() { return BattleReplyPort::Get(); }
FriendReplyPort* friends() { return FriendReplyPort::Get(); }
ScreenReplyPort* screens() { return ScreenReplyPort::Get(); }

// The messages carry unsigned fields while the ports take int. Values up to 2147483647 pass
// unchanged; on two's complement targets a larger one comes out negative, so 4294967295 becomes
// -1.
int toInt(uint32_t value) { return static_cast<int>(value); }

}  // namespace

// The first step of each handler. The caller passes an empty message of the right type and its own
// id; the id serves the log line alone and has no influence on the parsing.
bool MessageListener::ParseBody(google::protobuf::Message& message, const void* body, int length, int msg_cmd) {
    // A negative length, or a null body with a positive length, is refused before protobuf could
    // read from it. A null body of length 0 goes on, because a message whose fields are all unset
    // serialises to no bytes at all.
    const bool readable = length >= 0 && (body != nullptr || length == 0);
    if (readable && message.ParseFromArray(body, length)) return true;
    // Both failures end here: an unreadable buffer and bytes that protobuf rejects. After a false
    // result the message may be partly filled, so a handler has to return without reading it.
    eng::log("[ERROR] MessageListener: message %d (%d bytes) does not parse as %s; dropped", msg_cmd, length,
             message.GetTypeName().c_str());
    return false;
}

// --- login and role

bool MessageListener::OnResponse_CltAskLoginRep(const void* body, int length) {
    cl::CltAskLoginRep reply;
    if (!ParseBody(reply, body, length, PACKET_ID_ASK_LOGIN_REP)) return false;
    // clt_id goes on as parsed, without toInt; the other four values are converted to int.
    login()->loginResponse(reply.clt_id(), toInt(reply.clt_state()), toInt(reply.svr_time()), toInt(reply.ran_key()),
                              toInt(reply.version()));
    return true;
}

bool MessageListener::OnResponse_CltGetRoleRep(const void* body, int length) {
    cl::CltGetRoleRep reply;
    if (!ParseBody(reply, body, length, PACKET_ID_GET_ROLE_REP)) return false;
    // A new array is built for each reply and handed over even when it is empty, so the login port
    // hears of an account without roles too. The ids keep the order of the reply.
    eng::Array* roleIds = eng::Array::create();
    for (uint32_t id : reply.role_id_list()) roleIds->addObject(eng::Integer::create(toInt(id)));
    // With no role in the list the mask is lifted here; with one or more it is left to the login
    // side. This comes before the port call, so a mask which that call puts up is not taken down
    // again.
    if (roleIds->count() == 0) screens()->RemoveMask();
    login()->acquireCharacterListResponse(roleIds);
    return true;
}

bool MessageListener::OnResponse_CltCreateRoleRep(const void* body, int length) {
    cl::CltCreateRoleRep reply;
    if (!ParseBody(reply, body, length, PACKET_ID_CREATE_ROLE_REP)) return false;
    // Carries only the new role's id. The result code of a creation travels separately, in the
    // generic result, and reaches the login port through routeLogin.
    login()->createCharacterResponse(toInt(reply.role_id()));
    return true;
}

bool MessageListener::OnResponse_CltRoleInfo(const void* body, int length) {
    cl::CltRoleInfo info;
    if (!ParseBody(info, body, length, PACKET_ID_ROLE_INFO)) return false;
    // The player's state is written first and the main scene refreshed after it, so the refresh
    // can read the new values. If the player port answers false, nothing was taken and there is
    // nothing to redraw.
    if (player()->ParseRoleInfo(info)) mainScene()->UpdateRoleInfo();
    return true;
}

bool MessageListener::OnResponse_CltAttrUpdate(const void* body, int length) {
    cl::CltAttrUpdate update;
    if (!ParseBody(update, body, length, PACKET_ID_ATTR_UPDATE)) return false;
    // The level-up check compares the level the update leaves (its last
    // level item) with the level before it, once per update: an update that
    // raises the level opens the level-up once, however many items it holds.
    const cl::CltItem* level = nullptr;
    // The loop has no early exit, so a later level item replaces an earlier one: items with level
    // 11, another attribute, then level 12 leave `level` at the 12. The pointer refers into
    // `update`, which stays alive and unchanged until the handler returns.
    for (const cl::CltItem& item : update.attr_list()) {
        if (item.label() == cl::RA_LEVEL) level = &item;
    }
    // Has to run before ParseAttrUpdate: once the update is stored, the old level is gone and
    // there is nothing left to compare with. An update without a level item skips the check.
    if (level) mainScene()->CheckIsPlayerLevelUp(toInt(level->value()));
    // Answers true although the update was not taken, because false is kept for a body that does
    // not parse. The role display and the mask then stay as they are.
    if (!player()->ParseAttrUpdate(update)) return true;
    mainScene()->UpdateRoleInfo();
    screens()->RemoveMask();
    return true;
}

bool MessageListener::OnResponse_PACKET_ID_USER_SIMPLE_REP(const void* body, int length) {
    cl::CltUserSimpleRep reply;
    if (!ParseBody(reply, body, length, PACKET_ID_USER_SIMPLE_REP)) return false;
    // The friend screens are redrawn only when the player's state took the reply, since that state
    // is what changed.
    if (player()->ParseCltUserSimpleUpdate(reply)) friends()->RefreFriendUI();
    return true;
}

// --- pets and chapters

bool MessageListener::OnResponse_CltPet(const void* body, int length) {
    cl::CltPet pet;
    if (!ParseBody(pet, body, length, PACKET_ID_PET)) return false;
    // The port's answer is dropped here, as in the other handlers that have no screen to refresh
    // afterwards: whether or not the player took the message, the body did parse.
    player()->ParsePetInfo(pet);
    return true;
}

bool MessageListener::OnResponse_CltPetUpdate(const void* body, int length) {
    cl::CltPetUpdate update;
    if (!ParseBody(update, body, length, PACKET_ID_PET_UPDATE)) return false;
    player()->ParsePetUpdate(update);
    return true;
}

bool MessageListener::OnResponse_CltPetFuseRep(const void* body, int length) {
    cl::CltPetFuseRep reply;
    if (!ParseBody(reply, body, length, PACKET_ID_PET_FUSE_REP)) return false;
    // Only the id of the resulting pet is passed on. The end of the fusion request itself comes
    // with the generic result, in routePet under sub_cmd 3.
    player()->ShowNewPetXJ(toInt(reply.pet_id()));
    return true;
}

bool MessageListener::OnResponse_CltChapterUpdate(const void* body, int length) {
    cl::CltChapterUpdate update;
    if (!ParseBody(update, body, length, PACKET_ID_CHAPTER_UPDATE)) return false;
    // Unlike most player operations this one yields no answer to test, so the handler cannot tell
    // whether the records were used.
    player()->SetChapterData(update);
    return true;
}

// --- battles

bool MessageListener::onResponse_PACKET_ID_BATTLE_REP(const void* body, int length) {
    cl::CltBattleLoot loot;
    if (!ParseBody(loot, body, length, PACKET_ID_BATTLE_REP)) return false;
    // Only hands over the loot. Entering the battle is triggered by the generic result, in
    // routeBattle, so a change here must not start one.
    battle()->ParseBattleLoot(loot);
    return true;
}

bool MessageListener::OnResponse_CltMatchRole(const void* body, int length) {
    cl::CltMatchRole match;
    if (!ParseBody(match, body, length, PACKET_ID_MATCH_ROLE)) return false;
    battle()->ResponseBattlePP(match);
    return true;
}

bool MessageListener::OnResponse_CltChallenge(const void* body, int length) {
    cl::CltChallenge challenge;
    if (!ParseBody(challenge, body, length, PACKET_ID_CHALLENGE)) return false;
    battle()->ResponseBattlePK(challenge);
    return true;
}

bool MessageListener::OnResponse_CltPvpLogUpdate(const void* body, int length) {
    cl::CltPvpLogUpdate update;
    if (!ParseBody(update, body, length, PACKET_ID_PVP_LOG_UPDATE)) return false;
    player()->ParseCltPvpLogUpdate(update);
    return true;
}

bool MessageListener::OnResponse_CltRobberyPet(const void* body, int length) {
    cl::CltRobberyPet robbery;
    if (!ParseBody(robbery, body, length, PACKET_ID_ROBBERY_PET)) return false;
    // The two robbery messages go to different owners: this one to the battle port, the reply
    // below (CltRobberyRep) to the player port.
    battle()->ResponseCltRobberyPet(robbery);
    return true;
}

bool MessageListener::OnResponse_CltRobberyRep(const void* body, int length) {
    cl::CltRobberyRep reply;
    if (!ParseBody(reply, body, length, PACKET_ID_ROBBERY_REP)) return false;
    player()->ParseCltRobberyRep(reply);
    return true;
}

// --- repository, combine, shops and lottery

bool MessageListener::OnResponse_CltGoods(const void* body, int length) {
    cl::CltGoodsUpdate update;
    if (!ParseBody(update, body, length, PACKET_ID_GOODS_UPDATE)) return false;
    player()->ParseBagGoods(update);
    return true;
}

bool MessageListener::OnResponse_CltEquipmentUpdate(const void* body, int length) {
    cl::CltEquipmentUpdate update;
    if (!ParseBody(update, body, length, PACKET_ID_EQUIPMENT_UPDATE)) return false;
    player()->ParseBagEquipments(update);
    return true;
}

bool MessageListener::OnResponse_CltEquipmentSmeltingRep(const void* body, int length) {
    cl::CltEquipmentSmeltingRep reply;
    if (!ParseBody(reply, body, length, PACKET_ID_EQUIPMENT_SMELTING_REP)) return false;
    player()->ShowNewEquipXJ(toInt(reply.equipment_id()));
    return true;
}

bool MessageListener::OnResponse_CltSoulJadeSmeltingRep(const void* body, int length) {
    cl::CltSoulJadeSmeltingRep reply;
    if (!ParseBody(reply, body, length, PACKET_ID_SOUL_JADE_SMELTING_REP)) return false;
    player()->ShowNewHunyuXJ(toInt(reply.goods_sys_id()));
    return true;
}

bool MessageListener::OnResponse_CltRepositoryQue(const void* body, int length) {
    cl::CltRepositoryQue que;
    // Parses and discards the message; the result tells only whether the body was well formed, and
    // no port is called.
    return ParseBody(que, body, length, PACKET_ID_REPOSITORY_QUE);
}

bool MessageListener::OnResponse_CltCombineRep(const void* body, int length) {
    cl::CltCombineRep reply;
    if (!ParseBody(reply, body, length, PACKET_ID_COMBINE_REP)) return false;
    player()->ParseFYSCombine(reply);
    return true;
}

bool MessageListener::OnResponse_CltMysteriousBusinessmanUpdate(const void* body, int length) {
    // The message type has a more general name than the handler; the parse type and the id must
    // stay paired as they are here.
    cl::CltOtherProductUpdate update;
    if (!ParseBody(update, body, length, PACKET_ID_MYSTERIOUS_BUSINESSMAN_UPDATE)) return false;
    player()->ParseCltMysteriousProductUpdate(update);
    return true;
}

bool MessageListener::OnResponse_CltProductUpate(const void* body, int length) {
    cl::CltProductUpdate update;
    if (!ParseBody(update, body, length, PACKET_ID_PRODUCT_UPDATE)) return false;
    player()->ParseStoreHavedBuyCount(update);
    return true;
}

bool MessageListener::OnResponse_CltLotteryUpdate(const void* body, int length) {
    cl::CltLotteryUpdate update;
    if (!ParseBody(update, body, length, PACKET_ID_LOTTERY_UPDATE)) return false;
    player()->ParseCltLotteryUpdata(update);
    return true;
}

bool MessageListener::OnResponse_CltDrawPetRep(const void* body, int length) {
    cl::CltDrawPetRep reply;
    if (!ParseBody(reply, body, length, PACKET_ID_DRAW_PET_REP)) return false;
    std::vector<int> petIds;
    // One allocation for the whole list; a reply without pets reserves nothing and passes on an
    // empty vector.
    petIds.reserve(static_cast<size_t>(reply.pet_id_size()));
    for (uint32_t id : reply.pet_id()) petIds.push_back(toInt(id));
    // The ids keep the order of the reply, duplicates included, so drawing the same pet twice
    // gives two entries. The count is the reply's own nums(), not petIds.size(), and the two are
    // not compared here.
    mainScene()->OnResponceDrawPets(toInt(reply.nums()), petIds);
    return true;
}

// --- friends

bool MessageListener::OnResponse_PACKET_ID_FRIEND_UPDATE(const void* body, int length) {
    cl::CltFriendUpdate update;
    if (!ParseBody(update, body, length, PACKET_ID_FRIEND_UPDATE)) return false;
    // Despite its name, ParseCltUint32List takes a CltFriendUpdate, not the CltUint32List of the
    // three handlers below. The friend screens follow only if the player's state took it.
    if (player()->ParseCltUint32List(update)) friends()->RefreFriendUI();
    return true;
}

bool MessageListener::OnResponse_CltUint32ListForInvite(const void* body, int length) {
    // Invite, seek and find share this message type, so a body meant for one parses just as well
    // for another. Only the id under which each handler is registered keeps them apart; swapping
    // two registrations would raise no parse error.
    cl::CltUint32List list;
    if (!ParseBody(list, body, length, PACKET_ID_INVITE_LIST)) return false;
    friends()->OnResponseCltUint32ListForInvite(list);
    return true;
}

bool MessageListener::OnResponse_CltUint32ListForSeek(const void* body, int length) {
    cl::CltUint32List list;
    if (!ParseBody(list, body, length, PACKET_ID_SEEK_LIST)) return false;
    friends()->OnResponseCltUint32ListForSeek(list);
    return true;
}

bool MessageListener::OnResponse_CltUint32ListForFind(const void* body, int length) {
    cl::CltUint32List list;
    if (!ParseBody(list, body, length, PACKET_ID_FIND_LIST)) return false;
    friends()->OnResponseCltUint32ListForFind(list);
    return true;
}

// --- tasks, role skills, the market, the star sky and the rankings

bool MessageListener::OnResponse_CltTaskUpdate(const void* body, int length) {
    cl::CltTaskUpdate update;
    if (!ParseBody(update, body, length, PACKET_ID_TASK_UPDATE)) return false;
    player()->OnParseCltTaskUpdate(update);
    return true;
}

bool MessageListener::OnResponse_CltRoleSkillUpdate(const void* body, int length) {
    cl::CltRoleSkillUpdate update;
    if (!ParseBody(update, body, length, PACKET_ID_ROLE_SKILL_UPDATE)) return false;
    player()->ParseCltRoleSkillUpdate(update);
    return true;
}

bool MessageListener::OnResponse_CltRoleSkillData(const void* body, int length) {
    cl::CltRoleSkillData data;
    if (!ParseBody(data, body, length, PACKET_ID_ROLE_SKILL_DATA)) return false;
    player()->ParseRoleSkillData(data);
    return true;
}

bool MessageListener::OnResponse_CltTradeMarketUpdate(const void* body, int length) {
    cl::CltTradeMarketUpdate update;
    if (!ParseBody(update, body, length, PACKET_ID_TRADE_MARKET_UPDATE)) return false;
    // The market data is stored before the stock display is refreshed, and a message without a
    // player to take it leaves the display alone.
    if (player()->ParseCltTradeMarketUpdate(update)) mainScene()->RefreshStock();
    return true;
}

bool MessageListener::OnResponse_CltCltConstellationUpdate(const void* body, int length) {
    cl::CltConstellationUpdate update;
    if (!ParseBody(update, body, length, PACKET_ID_CONSTELLATION_UPDATE)) return false;
    player()->ParseCltStarrySkyUpdata(update);
    return true;
}

bool MessageListener::OnResponse_CltStarChapterUpdate(const void* body, int length) {
    cl::CltStarChapterUpdate update;
    if (!ParseBody(update, body, length, PACKET_ID_STAR_CHAPTER_UPDATE)) return false;
    player()->ParseCltSkyLvUpdata(update);
    return true;
}

bool MessageListener::onResponse_PACKET_ID_Starry_sky_REP(const void* body, int length) {
    // The type is the chapter bonus, though the handler and its id are named after the starry sky.
    // The bonus goes to the player port, which gives no answer for it.
    cl::CltStarChapterBonus bonus;
    if (!ParseBody(bonus, body, length, PACKET_ID_Starry_sky_REP)) return false;
    player()->ParseStarryBonus(bonus);
    return true;
}

bool MessageListener::onResponse_CltTopUpdate(const void* body, int length) {
    cl::CltTopUpdate update;
    if (!ParseBody(update, body, length, PACKET_ID_TOP_UPDATE)) return false;
    // Replaces no screen by itself: the ranking data goes to the player port and no refresh is
    // requested from here.
    player()->ParseTopList(update);
    return true;
}
