/*
 * Turns plain integers and texts into cl request messages and has the caller's packet frame them.
 * Requests of one family share a helper that sets the sub-command and the fields, so their public
 * functions mostly choose the sub-command and the order of the arguments. Every message that gets
 * built ends in SerializMsg, whose answer goes back to the caller. The messages are locals and are
 * gone once the builder returns. The one piece of state is the sequence counter, which no builder
 * reads.
 */
#include "network/MessageBuilder.h"

#include "engine/Log.h"
#include "flow/GameWorld.h"
#include "network/PacketId.h"
#include "protos/CltAskLogin.pb.h"
#include "protos/CltBattle.pb.h"
#include "protos/CltCombine.pb.h"
#include "protos/CltInfoResult.pb.h"
#include "protos/CltLottery.pb.h"
#include "protos/CltMall.pb.h"
#include "protos/CltOther.pb.h"
#include "protos/CltPet.pb.h"
#include "protos/CltRepository.pb.h"
#include "protos/CltRoleAttr.pb.h"
#include "protos/CltTask.pb.h"

#include <utility>

namespace {

// A plain integer without a lock or atomic access, which is why it must stay on one thread.
uint64_t sequenceCounter = 0;

// The message fields are unsigned while callers pass int. A negative argument wraps modulo 2^32
// instead of failing: -1 is sent as 4294967295.
uint32_t u32(int value) {
    return static_cast<uint32_t>(value);
}

// A sub_cmd chosen by the caller must be a value of the field's enum: the
// field is required, and a number outside the enum cannot be held by it.
bool validSubCmd(bool valid, const char* builder, int sub_cmd) {
    // The caller runs the enum's own generated IsValid and passes in the outcome, so this one
    // function serves enums of different types. The builder name only goes into the log line.
    if (!valid) eng::log("[ERROR] MessageBuilder::%s: sub_cmd %d is not an operation; nothing built", builder, sub_cmd);
    return valid;
}

// The appends of a request, in field order; `count` of them are sent, the
// rest left out.
struct Appends {
    // Presence is decided by this count and not by the values, so an append of 0 within the count
    // is still set, while one beyond it stays absent.
    int count;
    // Entries not listed are zeroed by aggregate initialization: {1, {9}} holds 9, 0, 0, 0 and
    // sends only the 9.
    int values[4];
};

// append1 to append3, which every request with appends has.
template <typename Que>
void setAppends(Que& que, const Appends& appends) {
    // The tests are cumulative: a count of 2 sets append1 and append2. A fourth value is not
    // looked at here, and battleQue, which uses this function alone, is given at most 3.
    if (appends.count >= 1) que.set_append1(u32(appends.values[0]));
    if (appends.count >= 2) que.set_append2(u32(appends.values[1]));
    if (appends.count >= 3) que.set_append3(u32(appends.values[2]));
}

// The same for the requests that also have append4.
template <typename Que>
void setFourAppends(Que& que, const Appends& appends) {
    // Kept apart from setAppends because a template compiles only for types that have every setter
    // it calls; with set_append4 in there, messages without that field could not use it.
    setAppends(que, appends);
    if (appends.count >= 4) que.set_append4(u32(appends.values[3]));
}

// The pet id is set whatever its value, so a 0 is sent as 0. The packet is tested before the
// message is made, which lets the public pet builders pass a null straight through.
bool petQue(Packet* packet, cl::PET_TYPE_QUE sub_cmd, int pet_id, const Appends& appends) {
    if (packet == nullptr) return false;
    cl::CltPetQue que;
    que.set_sub_cmd(sub_cmd);
    que.set_pet_id(u32(pet_id));
    setFourAppends(que, appends);
    return MessageBuilder::SerializMsg(packet, &que, PACKET_ID_PET_QUE);
}

// Takes the sub-command as an enum value, so a caller that holds a plain int has to validate and
// cast it first, as CreateReinforceEquipment does.
bool repositoryQue(Packet* packet, cl::REPOSITORY_TYPE_QUE sub_cmd, int id, const Appends& appends) {
    if (packet == nullptr) return false;
    cl::CltRepositoryQue que;
    que.set_sub_cmd(sub_cmd);
    que.set_id(u32(id));
    setFourAppends(que, appends);
    return MessageBuilder::SerializMsg(packet, &que, PACKET_ID_REPOSITORY_QUE);
}

// Battle requests set no id field; whatever a request refers to travels in the appends.
bool battleQue(Packet* packet, cl::BATTLE_TYPE sub_cmd, const Appends& appends) {
    if (packet == nullptr) return false;
    cl::CltBattleQue que;
    que.set_sub_cmd(sub_cmd);
    setAppends(que, appends);
    return MessageBuilder::SerializMsg(packet, &que, PACKET_ID_BATTLE_QUE);
}

// There is no count here: id and append1 are both set on each call, so a request without a use for
// the id sends an explicit 0.
bool mallQue(Packet* packet, cl::MALL_TYPE_SUB_CMD sub_cmd, int id, int append1) {
    if (packet == nullptr) return false;
    cl::CltMallQue que;
    // This field is a plain uint32, unlike the enum fields of the other requests, so the message
    // itself would take any number. The enum type of the parameter is what holds callers to the
    // known operations.
    que.set_sub_cmd(static_cast<uint32_t>(sub_cmd));
    que.set_id(u32(id));
    que.set_append1(u32(append1));
    return MessageBuilder::SerializMsg(packet, &que, PACKET_ID_MALL_QUE);
}

// The task requests all have this shape, so the sub-command alone tells the server which one is
// meant.
bool taskQue(Packet* packet, cl::TASK_TYPE_SUB_CMD sub_cmd, int sys_id) {
    if (packet == nullptr) return false;
    cl::CltTaskQue que;
    que.set_sub_cmd(sub_cmd);
    que.set_sys_id(u32(sys_id));
    return MessageBuilder::SerializMsg(packet, &que, PACKET_ID_TASK_QUE);
}

bool attrModifyQue(Packet* packet, cl::RA_MODIFY_SUB_CMD sub_cmd, uint32_t label, int value) {
    if (packet == nullptr) return false;
    cl::CltAttrModifyQue que;
    que.set_sub_cmd(sub_cmd);
    // The new element belongs to que and is freed with it; the pointer must not outlive the
    // message.
    cl::CltItem* item = que.add_ra_list();
    item->set_label(label);
    item->set_value(u32(value));
    return MessageBuilder::SerializMsg(packet, &que, PACKET_ID_ATTR_MODIFY_QUE);
}

// The friend request's common part; answers false when nothing may be built.
bool friendQue(Packet* packet, int sub_cmd, const char* builder, cl::CltFriendQue& que) {
    // The null test comes first, so a null packet answers false without a log line even when
    // sub_cmd is also invalid.
    if (packet == nullptr) return false;
    if (!validSubCmd(cl::FRIEND_TYPE_IsValid(sub_cmd), builder, sub_cmd)) return false;
    // The cast relies on the check above. On both failure paths the required sub_cmd stays unset,
    // so a caller must return at once and not serialize que.
    que.set_sub_cmd(static_cast<cl::FRIEND_TYPE>(sub_cmd));
    return true;
}

}  // namespace

bool MessageBuilder::SerializMsg(Packet* packet, const google::protobuf::Message* message, int msg_cmd) {
    // The builders have already tested the packet; this covers direct calls, since the function is
    // public. Beyond that, the answer is the one SerializeMessage gives.
    if (packet == nullptr) return false;
    return packet->SerializeMessage(message, msg_cmd);
}

uint64_t MessageBuilder::GenerateMessageSequenceId() {
    // The first call answers 0, the second 1. Nothing here resets the counter, so the numbers run
    // on for the life of the process.
    return sequenceCounter++;
}

bool MessageBuilder::CreateUseGoodsReques(Packet* packet, int) {
    // The packet is left untouched, so a true from here does not mean that it holds a frame to
    // send.
    return packet != nullptr;
}

// ---- Login and role ----

bool MessageBuilder::CreateRegisterUserRequest(Packet* packet, const char* account, const char* password) {
    // The setters build a string from the pointer, which must not be null. An empty text passes
    // this test and is sent as an empty field.
    if (packet == nullptr || account == nullptr || password == nullptr) return false;
    cl::CltRegisterQue que;
    que.set_account(account);
    que.set_password(password);
    return SerializMsg(packet, &que, PACKET_ID_REGISTER_QUE);
}

bool MessageBuilder::CreateUserLoginRequest(Packet* packet, const char* account, const char* password) {
    if (packet == nullptr || account == nullptr || password == nullptr) return false;
    // Carries the same two fields as the registration; the message type and the packet id make the
    // difference.
    cl::CltAskLoginQue que;
    que.set_account(account);
    que.set_password(password);
    return SerializMsg(packet, &que, PACKET_ID_ASK_LOGIN_QUE);
}

bool MessageBuilder::CreateAcquireCharacterRequest(Packet* packet) {
    if (packet == nullptr) return false;
    cl::CltGetRoleQue que;
    // Read from the world when the request is built, so it is whatever account id is held at that
    // moment. The cast keeps its low 32 bits.
    que.set_clt_id(static_cast<uint32_t>(GameWorld::GetInst()->getLoginAccountId()));
    return SerializMsg(packet, &que, PACKET_ID_GET_ROLE_QUE);
}

bool MessageBuilder::CreateNewCharacterRequest(Packet* packet, int a, int b, const char* name) {
    if (packet == nullptr || name == nullptr) return false;
    cl::CltCreateRole que;
    que.set_name(name);
    // The two integers arrive in the opposite order to these calls: (3, 1, name) sends sex 1 and
    // img 3. The order of the setters has no effect on the message.
    que.set_sex(u32(b));
    que.set_img(u32(a));
    return SerializMsg(packet, &que, PACKET_ID_CREATE_ROLE);
}

bool MessageBuilder::CreateSelCharacterRequest(Packet* packet, int a, int b, int c, int d) {
    if (packet == nullptr) return false;
    cl::CltRoleLoginQue que;
    que.set_user_id(u32(a));
    que.set_role_id(u32(b));
    que.set_rand_id(u32(c));
    que.set_version(u32(d));
    return SerializMsg(packet, &que, PACKET_ID_ROLE_LOGIN_QUE);
}

// ---- Pets ----

bool MessageBuilder::CreatePetBirthRequest(Packet* packet, int a, int b) {
    return petQue(packet, cl::PET_TYPE_QUE_BIRTH, a, {1, {b}});
}

bool MessageBuilder::CreatePetSkillUpRequest(Packet* packet, int a, int, int c) {
    // Appends are packed from the first one, so the dropped argument leaves no gap: (7, 5, 9)
    // sends pet_id 7 and append1 9.
    return petQue(packet, cl::PET_TYPE_QUE_SKILL_UP, a, {1, {c}});
}

bool MessageBuilder::CreatePetXJRequest(Packet* packet, int a, int b, int c, int d, int e) {
    // The only pet request that fills all four appends: (7, 1, 2, 3, 4) sends pet_id 7 and append1
    // to append4 as 1, 2, 3, 4.
    return petQue(packet, cl::PET_TYPE_QUE_XJ, a, {4, {b, c, d, e}});
}

bool MessageBuilder::CreatePetLevelUpRequest(Packet* packet, int a, int b) {
    return petQue(packet, cl::PET_TYPE_QUE_LEVEL_UP, a, {1, {b}});
}

bool MessageBuilder::CreatePetEquipment(Packet* packet, int a, int b, int c) {
    return petQue(packet, cl::PET_TYPE_QUE_EQUIP, a, {2, {b, c}});
}

bool MessageBuilder::CreatePetSkillGHRequest(Packet* packet, int a, int b, int c) {
    // Swapped on purpose of the field layout: (7, 2, 9) sends append1 9 and append2 2.
    // CreatePetEquipment has the same signature but keeps the order, and the compiler cannot tell
    // a mix-up.
    return petQue(packet, cl::PET_TYPE_QUE_SKILL_GH, a, {2, {c, b}});
}

bool MessageBuilder::CreatePetSkillTQRequest(Packet* packet, int a, int b) {
    return petQue(packet, cl::PET_TYPE_QUE_SKILL_TQ, a, {1, {b}});
}

// ---- Battles ----

bool MessageBuilder::OnRequestBattle(Packet* packet, int a) {
    return battleQue(packet, cl::BATTLE_TYPE_FB, {1, {a}});
}

bool MessageBuilder::OnRequestBattleEnd(Packet* packet, int a, int b) {
    // Has the same shape as OnRequestBattleEndPVP, which differs only in its sub-command.
    return battleQue(packet, cl::BATTLE_TYPE_JL, {2, {a, b}});
}

bool MessageBuilder::OnRequestFormation(Packet* packet, int a, int b) {
    // Swapped: (3, 12) sends append1 12 and append2 3.
    return battleQue(packet, cl::BATTLE_TYPE_BZ, {2, {b, a}});
}

bool MessageBuilder::OnRequestCltBattleQuePK(Packet* packet, int a, int) {
    return battleQue(packet, cl::BATTLE_TYPE_PK, {1, {a}});
}

bool MessageBuilder::OnRequestCltBattleQuePP(Packet* packet, int, int) {
    // With a count of 0 no append is set, so the fields are absent from the message and not sent
    // as 0. Both integers are ignored.
    return battleQue(packet, cl::BATTLE_TYPE_PP, {0, {}});
}

bool MessageBuilder::OnRequestBattleEndPVP(Packet* packet, int a, int b) {
    return battleQue(packet, cl::BATTLE_TYPE_JG, {2, {a, b}});
}

bool MessageBuilder::OnRequestCltBattleQueLC(Packet* packet, int a, int b) {
    // Swapped like the formation request: (2, 1) sends append1 1 and append2 2.
    return battleQue(packet, cl::BATTLE_TYPE_LC, {2, {b, a}});
}

bool MessageBuilder::OnRequestCltBattleQueSZ(Packet* packet, int a) {
    return battleQue(packet, cl::BATTLE_TYPE_SZ, {1, {a}});
}

bool MessageBuilder::OnRequestCltQueSLXK(Packet* packet, int, int) {
    return battleQue(packet, cl::BATTLE_TYPE_SLXK_QUE, {0, {}});
}

bool MessageBuilder::OnRequestCltSLXKQueFIGHT(Packet* packet, int a) {
    return battleQue(packet, cl::BATTLE_TYPE_SLXK_FIGHT, {1, {a}});
}

bool MessageBuilder::OnRequestCltSLXKQueRES(Packet* packet, int a, int b, int c) {
    // Three is the most setAppends can place, so a further value would need setFourAppends and a
    // message with that field.
    return battleQue(packet, cl::BATTLE_TYPE_SLXK_RES, {3, {a, b, c}});
}

bool MessageBuilder::OnRequestCltSLXKQueRST(Packet* packet, int a, int) {
    // The second integer is accepted but not sent, here and in the refresh below.
    return battleQue(packet, cl::BATTLE_TYPE_SLXK_RST, {1, {a}});
}

bool MessageBuilder::OnRequestCltSLXKQueCondRefresh(Packet* packet, int a, int) {
    return battleQue(packet, cl::BATTLE_TYPE_SLXK_COND_REFRESH, {1, {a}});
}

// ---- Repository ----

bool MessageBuilder::CreateReinforceEquipment(Packet* packet, int a, int b) {
    // repositoryQue tests the packet too, but testing it here keeps a null packet from logging a
    // sub_cmd error.
    if (packet == nullptr) return false;
    if (!validSubCmd(cl::REPOSITORY_TYPE_QUE_IsValid(a), "CreateReinforceEquipment", a)) return false;
    const bool useGoods = a == cl::REPOSITORY_TYPE_QUE_USE_GOODS;
    // The 1 is in the values either way and the count decides whether it goes out. Using goods
    // with id 50 sends id 50 and append1 1; any other valid operation sends just the id.
    return repositoryQue(packet, static_cast<cl::REPOSITORY_TYPE_QUE>(a), b, {useGoods ? 1 : 0, {1}});
}

bool MessageBuilder::CreateEquipRLRequest(Packet* packet, int a, int b, int c, int d, int e) {
    return repositoryQue(packet, cl::REPOSITORY_TYPE_QUE_EQUIPMENT_SMELTING, a, {4, {b, c, d, e}});
}

bool MessageBuilder::CreateHunyuRLRequest(Packet* packet, int a, int b, int c) {
    return repositoryQue(packet, cl::REPOSITORY_TYPE_QUE_SOUL_JADE_SMELTING, a, {2, {b, c}});
}

bool MessageBuilder::CreatEquipmentInlay(Packet* packet, int a, int b, int c) {
    // The second argument is the one that becomes the id: (20, 7, 1) sends id 7, append1 20 and
    // append2 1.
    return repositoryQue(packet, cl::REPOSITORY_TYPE_QUE_EMBEDDED_SOUL_JADE, b, {2, {a, c}});
}

bool MessageBuilder::CreatEquipmentRemove(Packet* packet, int a, int b, int c) {
    // Places its arguments exactly as the inlay does, so the sub-command is the only difference
    // between the two.
    return repositoryQue(packet, cl::REPOSITORY_TYPE_QUE_REMOVE_SOUL_JADE, b, {2, {a, c}});
}

// ---- Shops ----

bool MessageBuilder::CreateBuyThing(Packet* packet, int a, int b) {
    return mallQue(packet, cl::MALL_TYPE_SUB_CMD_BUY_PRODUCT, a, b);
}

bool MessageBuilder::CreateMysteriousBuyRequest(Packet* packet, int a, int b) {
    return mallQue(packet, cl::MALL_TYPE_SUB_CMD_BUY_OTHER_PRODUCT, a, b);
}

bool MessageBuilder::CreateMysteriousRefreshRequest(Packet* packet, int a) {
    // The argument goes into append1 and not into the id, unlike the two purchases above.
    return mallQue(packet, cl::MALL_TYPE_SUB_CMD_REFRESH_OTHER_MALL, 0, a);
}

bool MessageBuilder::CreateMysteriousAutoRefreshRequest(Packet* packet, int a) {
    return mallQue(packet, cl::MALL_TYPE_SUB_CMD_ENTER_OTHER_MALL, 0, a);
}

// ---- Tasks ----

bool MessageBuilder::RequestCltTaskQue(Packet* packet, int a, int) {
    return taskQue(packet, cl::TASK_TYPE_SUB_CMD_GET_BONUS, a);
}

bool MessageBuilder::ResquestCltToRestQue(Packet* packet, int a) {
    return taskQue(packet, cl::TASK_TYPE_SUB_CMD_DO_TASK, a);
}

bool MessageBuilder::ResquestCltToJinGongQue(Packet* packet, int a) {
    return taskQue(packet, cl::TASK_TYPE_SUB_CMD_TRIBUTE, a);
}

// ---- Friends ----

bool MessageBuilder::RequestCltFriendQueById(Packet* packet, int a, int b) {
    cl::CltFriendQue que;
    if (!friendQue(packet, a, "RequestCltFriendQueById", que)) return false;
    // A b of 0 stands for no role: the field is left absent, so an id of 0 cannot be sent this
    // way.
    if (b != 0) que.set_role_id(u32(b));
    return SerializMsg(packet, &que, PACKET_ID_FRIEND_QUE);
}

bool MessageBuilder::RequestCltFriendQueByName(Packet* packet, int a, const char* name) {
    // Tested before friendQue, so a null name gives false without a log line, whatever the
    // sub_cmd.
    if (name == nullptr) return false;
    cl::CltFriendQue que;
    if (!friendQue(packet, a, "RequestCltFriendQueByName", que)) return false;
    que.set_role_name(name);
    return SerializMsg(packet, &que, PACKET_ID_FRIEND_QUE);
}

bool MessageBuilder::RequestCltFriendQueByRoleIdList(Packet* packet, int a, const std::vector<int>& list) {
    cl::CltFriendQue que;
    if (!friendQue(packet, a, "RequestCltFriendQueByRoleIdList", que)) return false;
    // The nested role_list comes into being with the first id, so an empty list leaves it absent
    // and the request is still framed. Order and duplicates are kept.
    for (int id : list) que.mutable_role_list()->add_role_id_list(u32(id));
    return SerializMsg(packet, &que, PACKET_ID_FRIEND_QUE);
}

// ---- Role attributes ----

bool MessageBuilder::RequestCltAttrModifyQue(Packet* packet, int a) {
    // The attribute is the label here and the argument its value; the three requests below send
    // label 0 instead.
    return attrModifyQue(packet, cl::RA_MODIFY_SUB_CMD_ROLE_IMG, cl::RA_IMG, a);
}

bool MessageBuilder::RequestCltToBuyTiliQue(Packet* packet) {
    // The attribute constant goes in as the value, not as the label, so the pair must not be
    // turned round to match the request above.
    return attrModifyQue(packet, cl::RA_MODIFY_SUB_CMD_ROLE_LIFE, 0, cl::RA_LIFE);
}

bool MessageBuilder::RequestCltToRecoverTiliQue(Packet* packet, int a) {
    return attrModifyQue(packet, cl::RA_MODIFY_SUB_CMD_TIME_LIFE, 0, a);
}

bool MessageBuilder::CreatePvpUpdataRequest(Packet* packet) {
    return attrModifyQue(packet, cl::RA_MODIFY_SUB_CMD_ARENA_TIKC, 0, cl::RA_ARENA_REFRESH_TICK);
}

// ---- Other requests ----

bool MessageBuilder::OnRequestCltUserSimpleQue(Packet* packet, int a) {
    if (packet == nullptr) return false;
    cl::CltUserSimpleQue que;
    // The field is a list, but this builder puts exactly one id into it.
    que.add_role_list(u32(a));
    return SerializMsg(packet, &que, PACKET_ID_USER_SIMPLE_QUE);
}

bool MessageBuilder::CreateLotteryPetsRequest(Packet* packet, int a) {
    if (packet == nullptr) return false;
    cl::CltLotteryQue que;
    que.set_sub_cmd(cl::LOTTERY_TYPE_SUB_CMD_DRAW_PET);
    que.set_sys_id(u32(a));
    return SerializMsg(packet, &que, PACKET_ID_LOTTERY_QUE);
}

bool MessageBuilder::RequestCltToSuipianHCQue(Packet* packet, int a) {
    if (packet == nullptr) return false;
    cl::CltCombineQue que;
    que.set_sub_cmd(cl::COMBINE_TYPE_QUE_FRAGMENT);
    que.set_combine_id(u32(a));
    return SerializMsg(packet, &que, PACKET_ID_COMBINE_QUE);
}

bool MessageBuilder::CreateXiulianJDRequest(Packet* packet, const std::vector<int>& ids,
                                            const std::vector<int>& levels) {
    if (packet == nullptr) return false;
    // Only missing levels are reported. Three ids with two levels log this and send two pairs; two
    // ids with three levels send two pairs and drop the extra level silently.
    if (levels.size() < ids.size()) {
        eng::log("[ERROR] MessageBuilder::CreateXiulianJDRequest: %zu skill ids but %zu levels; the ids without a "
                 "level are left out",
                 ids.size(), levels.size());
    }
    cl::CltRoleSkillQue que;
    que.set_sub_cmd(cl::ROLE_SKILL_SUB_CMD_ROLE_SKILL_LV_UP);
    // Both sizes bound the loop, so neither vector is read past its end. With no pairs at all the
    // request is still framed, with an empty list.
    for (size_t i = 0; i < ids.size() && i < levels.size(); ++i) {
        cl::CltItem* item = que.add_role_skill_que_list();
        item->set_label(u32(ids[i]));
        item->set_value(u32(levels[i]));
    }
    return SerializMsg(packet, &que, PACKET_ID_ROLE_SKILL_QUE);
}

bool MessageBuilder::CreateXiulianXiDianRequest(Packet* packet) {
    if (packet == nullptr) return false;
    cl::CltRoleSkillQue que;
    // Shares its message and packet id with the level-up request; the sub-command tells them
    // apart, and the list stays empty.
    que.set_sub_cmd(cl::ROLE_SKILL_SUB_CMD_ROLE_SKILL_CLEAR);
    return SerializMsg(packet, &que, PACKET_ID_ROLE_SKILL_QUE);
}

bool MessageBuilder::RequestCltTradeMarketQue(Packet* packet, int a, int b, int c) {
    if (packet == nullptr) return false;
    if (!validSubCmd(cl::TRADE_QUE_TYPE_IsValid(a), "RequestCltTradeMarketQue", a)) return false;
    cl::CltTradeMarketQue que;
    que.set_sub_cmd(static_cast<cl::TRADE_QUE_TYPE>(a));
    // Each value is tested on its own, so a gap is possible: with b 0 and c 5 the message has
    // append2 but no append1.
    if (b != 0) que.set_append1(u32(b));
    if (c != 0) que.set_append2(u32(c));
    return SerializMsg(packet, &que, PACKET_ID_TRADE_MARKET_QUE);
}

bool MessageBuilder::CreateKeyGiftRequest(Packet* packet, std::string code) {
    if (packet == nullptr) return false;
    cl::CltCdKey que;
    // The code was taken by value, so it can be moved into the message without a further copy. An
    // empty code is set and sent as it is.
    que.set_cd_key(std::move(code));
    return SerializMsg(packet, &que, PACKET_ID_CD_KEY);
}
