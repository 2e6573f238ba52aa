/*
 * Routes each received message to its handler through a table with one slot per id from
 * kFirstMsgCmd to kLastMsgCmd. The constructor fills the slots with a default that ignores the
 * message, then Register puts the real handlers over it. OnRecv looks the slot up, asks
 * AnswerTable whether a handled message may pass, and calls the handler. Apart from that, two
 * lookups turn a result code into a text key or the text itself.
 */
#include "network/MessageListener.h"

#include "base/table/kxCsvMgr.h"
#include "network/AnswerTable.h"
#include "network/PacketId.h"
#include "network/ResultCodes.h"

// Built during static initialization, whose order between source files is not fixed, so
// constructors of other globals must not rely on it.
MessageListener g_MsgListener;

MessageListener::MessageListener() {
    // Must run before Register, since it overwrites every slot and would wipe out the registered
    // handlers.
    IniMsgSize();
    Register();
}

MessageListener::~MessageListener() = default;

void MessageListener::IniMsgSize() {
    // Leaves no slot null, which lets OnRecv call what it finds without a test.
    handlers_.fill(&MessageListener::OnMsgDefault);
}

void MessageListener::SetMsgContext(int msg_cmd, Handler handler) {
    // A null is ignored and does not clear the slot, so the table keeps a callable handler for
    // each id.
    if (handler == nullptr) return;
    // The id is checked before any arithmetic: an id near INT_MIN would overflow.
    if (msg_cmd < kFirstMsgCmd || msg_cmd > kLastMsgCmd) return;
    // A second registration for the same id replaces the first.
    handlers_[static_cast<size_t>(msg_cmd - kFirstMsgCmd)] = handler;
}

MessageListener::Handler MessageListener::GetMsgContext(int msg_cmd) const {
    const int index = msg_cmd - kFirstMsgCmd;
    if (index < 0 || index >= kMsgCount) return nullptr;
    // An id in range without a registered handler answers OnMsgDefault, so null means only that
    // the id is out of range.
    return handlers_[static_cast<size_t>(index)];
}

bool MessageListener::OnRecv(int msg_cmd, const void* body, int length) {
    // Any 32-bit word may arrive as the id: it is checked before any arithmetic.
    if (msg_cmd < kFirstMsgCmd || msg_cmd > kLastMsgCmd) return true;
    const Handler handler = handlers_[static_cast<size_t>(msg_cmd - kFirstMsgCmd)];
    // An answer is handed on only while the request it answers waits; what
    // nothing handles needs no rule.
    if (handler != &OnMsgDefault && !AnswerTable::Admit(msg_cmd, body, length)) return true;
    // Only here does the handler's own answer reach the caller. Ids out of range and answers not
    // admitted return true as well, so true does not prove that a message was handled.
    return handler(body, length);
}

// An id without a line here keeps the default and its messages are dropped silently, so a new
// server message has to be added to this list. Each id added also becomes subject to
// AnswerTable::Admit.
void MessageListener::Register() {
    SetMsgContext(PACKET_ID_INFO_RESULT, &OnResponse_CltInfoResult);
    SetMsgContext(PACKET_ID_ASK_LOGIN_REP, &OnResponse_CltAskLoginRep);
    // 1022 from the server is always the merchant's update, never a role list.
    SetMsgContext(PACKET_ID_MYSTERIOUS_BUSINESSMAN_UPDATE, &OnResponse_CltMysteriousBusinessmanUpdate);
    SetMsgContext(PACKET_ID_GET_ROLE_REP, &OnResponse_CltGetRoleRep);
    SetMsgContext(PACKET_ID_CREATE_ROLE_REP, &OnResponse_CltCreateRoleRep);
    SetMsgContext(PACKET_ID_ROLE_INFO, &OnResponse_CltRoleInfo);
    SetMsgContext(PACKET_ID_ATTR_UPDATE, &OnResponse_CltAttrUpdate);
    SetMsgContext(PACKET_ID_USER_SIMPLE_REP, &OnResponse_PACKET_ID_USER_SIMPLE_REP);
    SetMsgContext(PACKET_ID_PET, &OnResponse_CltPet);
    SetMsgContext(PACKET_ID_PET_UPDATE, &OnResponse_CltPetUpdate);
    SetMsgContext(PACKET_ID_PET_FUSE_REP, &OnResponse_CltPetFuseRep);
    SetMsgContext(PACKET_ID_CHAPTER_UPDATE, &OnResponse_CltChapterUpdate);
    SetMsgContext(PACKET_ID_BATTLE_REP, &onResponse_PACKET_ID_BATTLE_REP);
    SetMsgContext(PACKET_ID_MATCH_ROLE, &OnResponse_CltMatchRole);
    SetMsgContext(PACKET_ID_CHALLENGE, &OnResponse_CltChallenge);
    SetMsgContext(PACKET_ID_PVP_LOG_UPDATE, &OnResponse_CltPvpLogUpdate);
    SetMsgContext(PACKET_ID_ROBBERY_PET, &OnResponse_CltRobberyPet);
    SetMsgContext(PACKET_ID_ROBBERY_REP, &OnResponse_CltRobberyRep);
    SetMsgContext(PACKET_ID_GOODS_UPDATE, &OnResponse_CltGoods);
    SetMsgContext(PACKET_ID_EQUIPMENT_UPDATE, &OnResponse_CltEquipmentUpdate);
    SetMsgContext(PACKET_ID_EQUIPMENT_SMELTING_REP, &OnResponse_CltEquipmentSmeltingRep);
    SetMsgContext(PACKET_ID_SOUL_JADE_SMELTING_REP, &OnResponse_CltSoulJadeSmeltingRep);
    SetMsgContext(PACKET_ID_COMBINE_REP, &OnResponse_CltCombineRep);
    SetMsgContext(PACKET_ID_PRODUCT_UPDATE, &OnResponse_CltProductUpate);
    SetMsgContext(PACKET_ID_LOTTERY_UPDATE, &OnResponse_CltLotteryUpdate);
    SetMsgContext(PACKET_ID_DRAW_PET_REP, &OnResponse_CltDrawPetRep);
    SetMsgContext(PACKET_ID_FRIEND_UPDATE, &OnResponse_PACKET_ID_FRIEND_UPDATE);
    SetMsgContext(PACKET_ID_INVITE_LIST, &OnResponse_CltUint32ListForInvite);
    SetMsgContext(PACKET_ID_SEEK_LIST, &OnResponse_CltUint32ListForSeek);
    SetMsgContext(PACKET_ID_FIND_LIST, &OnResponse_CltUint32ListForFind);
    SetMsgContext(PACKET_ID_TASK_UPDATE, &OnResponse_CltTaskUpdate);
    SetMsgContext(PACKET_ID_ROLE_SKILL_UPDATE, &OnResponse_CltRoleSkillUpdate);
    SetMsgContext(PACKET_ID_ROLE_SKILL_DATA, &OnResponse_CltRoleSkillData);
    SetMsgContext(PACKET_ID_TRADE_MARKET_UPDATE, &OnResponse_CltTradeMarketUpdate);
    SetMsgContext(PACKET_ID_CONSTELLATION_UPDATE, &OnResponse_CltCltConstellationUpdate);
    SetMsgContext(PACKET_ID_STAR_CHAPTER_UPDATE, &OnResponse_CltStarChapterUpdate);
    SetMsgContext(PACKET_ID_Starry_sky_REP, &onResponse_PACKET_ID_Starry_sky_REP);
    SetMsgContext(PACKET_ID_TOP_UPDATE, &onResponse_CltTopUpdate);
}

// Leaves the table as it is, so OnRecv still dispatches after this call.
void MessageListener::Release() {}

bool MessageListener::OnMsgDefault(const void*, int) {
    // Answers true so that an unhandled message counts as dealt with.
    return true;
}

std::string MessageListener::GetErrorTipsKey(int code) {
    const char* key = FindResultCodeKey(code);
    // A code without a key gives an empty string; the test is needed because a std::string must
    // not be built from a null pointer.
    return key != nullptr ? std::string(key) : std::string();
}

std::string MessageListener::GetErrorTipsString(int code) {
    // The code leads to a key and the key to the UI text. For an unknown code the text table is
    // not consulted.
    const char* key = FindResultCodeKey(code);
    if (key == nullptr) return std::string();
    return kxCsvMgr::GetInst()->GetCsvUiText()->GetByID(key)->text;
}
