/*
 * Two constant tables, one per direction, pair message ids with names, and one shared binary
 * search serves both public lookups. Each lookup only picks its table; an id without a row gives
 * null. The search relies on the rows standing in rising id order, so a new row must go in at its
 * sorted place, not at the end.
 */
#include "network/MessageNames.h"

#include <algorithm>
#include <iterator>

namespace {

struct MessageName {
    int msg_cmd;
    const char* name;
};

// Every request the client builds, in rising id order.
constexpr MessageName kRequestNames[] = {
    {1020, "CltAskLoginQue"},   {1022, "CltGetRoleQue"},     {1024, "CltCreateRole"},
    {1026, "CltRoleLoginQue"},  {1030, "CltUserSimpleQue"},  {1032, "CltAttrModifyQue"},
    {1033, "CltRegisterQue"},   {1040, "CltPetQue"},         {1061, "CltBattleQue"},
    {1082, "CltRepositoryQue"}, {1100, "CltCombineQue"},     {1121, "CltMallQue"},
    {1131, "CltLotteryQue"},    {1140, "CltFriendQue"},      {1161, "CltTaskQue"},
    {1181, "CltRoleSkillQue"},  {1200, "CltTradeMarketQue"}, {1360, "CltCdKey"},
};

// Every server message the client handles, in rising id order.
constexpr MessageName kServerNames[] = {
    {1000, "CltInfoResult"},           {1021, "CltAskLoginRep"},         {1022, "CltOtherProductUpdate"},
    {1023, "CltGetRoleRep"},           {1025, "CltCreateRoleRep"},       {1027, "CltRoleInfo"},
    {1029, "CltAttrUpdate"},           {1031, "CltUserSimpleRep"},       {1040, "CltPet"},
    {1041, "CltPetUpdate"},            {1042, "CltPetFuseRep"},          {1060, "CltChapterUpdate"},
    {1062, "CltBattleLoot"},           {1063, "CltMatchRole"},           {1064, "CltChallenge"},
    {1065, "CltPvpLogUpdate"},         {1066, "CltRobberyPet"},          {1067, "CltRobberyRep"},
    {1080, "CltGoodsUpdate"},          {1081, "CltEquipmentUpdate"},     {1083, "CltEquipmentSmeltingRep"},
    {1084, "CltSoulJadeSmeltingRep"},  {1101, "CltCombineRep"},          {1120, "CltProductUpdate"},
    {1130, "CltLotteryUpdate"},        {1132, "CltDrawPetRep"},          {1141, "CltFriendUpdate"},
    {1142, "CltUint32List"},           {1143, "CltUint32List"},          {1144, "CltUint32List"},
    {1160, "CltTaskUpdate"},           {1180, "CltRoleSkillUpdate"},     {1181, "CltRoleSkillData"},
    {1201, "CltTradeMarketUpdate"},    {1320, "CltConstellationUpdate"}, {1321, "CltStarChapterUpdate"},
    {1322, "CltStarChapterBonus"},     {1340, "CltTopUpdate"},
};

// Taking the table as a reference to an array lets N be deduced, so tables of different lengths
// share this code without a count being passed.
template <size_t N>
const char* find(const MessageName (&table)[N], int msg_cmd) {
    const MessageName* end = std::end(table);
    // Stops at the first row whose id is not below msg_cmd; a row out of order could hide an id
    // that is present.
    const MessageName* found = std::lower_bound(std::begin(table), end, msg_cmd,
                                                [](const MessageName& row, int id) { return row.msg_cmd < id; });
    // Both tests are needed, the end test first. Among the requests, 1021 stops at the row for
    // 1022 and gives null, while 1361 runs past the last row, 1360, to end, which must not be
    // read.
    return found != end && found->msg_cmd == msg_cmd ? found->name : nullptr;
}

}  // namespace

const char* FindRequestMessageName(int msg_cmd) {
    return find(kRequestNames, msg_cmd);
}

const char* FindServerMessageName(int msg_cmd) {
    return find(kServerNames, msg_cmd);
}
