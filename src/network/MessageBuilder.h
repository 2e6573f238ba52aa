#pragma once
// The client's whole request vocabulary: each request is one static function
// that fills one cl message from plain values and frames it into `packet`
// with its message id. Every builder answers false and builds nothing when the
// packet is null; otherwise it answers true once the frame is built. Arguments
// are placed in the fields the server expects, which for some builders is not
// the order they are passed in. All builders run on the main thread.
#include <cstdint>
#include <string>
#include <vector>

#include "network/Packet.h"

namespace google {
namespace protobuf {
class Message;
}
}  // namespace google

class MessageBuilder {
public:
    // Frames `message` with id `msg_cmd` into `packet`. Main thread.
    static bool SerializMsg(Packet* packet, const google::protobuf::Message* message, int msg_cmd);
    // Answers the counter and then adds 1 to it. Frames carry no sequence
    // number. Main thread.
    static uint64_t GenerateMessageSequenceId();
    // Builds nothing; answers whether the packet is given. Goods are used
    // through CreateReinforceEquipment with sub_cmd 7. Main thread.
    static bool CreateUseGoodsReques(Packet* packet, int goods);

    // Login and role (CltAskLogin), main thread. Null texts build nothing and
    // answer false.
    static bool CreateRegisterUserRequest(Packet* packet, const char* account, const char* password);
    static bool CreateUserLoginRequest(Packet* packet, const char* account, const char* password);
    // clt_id is the game world's login account id.
    static bool CreateAcquireCharacterRequest(Packet* packet);
    // img = a, sex = b.
    static bool CreateNewCharacterRequest(Packet* packet, int a, int b, const char* name);
    // user_id, role_id, rand_id, version in field order.
    static bool CreateSelCharacterRequest(Packet* packet, int a, int b, int c, int d);

    // Pets: CltPetQue, id 1040; pet_id = a throughout. Main thread.
    static bool CreatePetBirthRequest(Packet* packet, int a, int b);
    static bool CreatePetSkillUpRequest(Packet* packet, int a, int b, int c);  // append1 = c; b is not sent
    static bool CreatePetXJRequest(Packet* packet, int a, int b, int c, int d, int e);
    static bool CreatePetLevelUpRequest(Packet* packet, int a, int b);
    static bool CreatePetEquipment(Packet* packet, int a, int b, int c);
    static bool CreatePetSkillGHRequest(Packet* packet, int a, int b, int c);  // append1 = c, append2 = b
    static bool CreatePetSkillTQRequest(Packet* packet, int a, int b);

    // Battles: CltBattleQue, id 1061. Main thread.
    static bool OnRequestBattle(Packet* packet, int a);
    static bool OnRequestBattleEnd(Packet* packet, int a, int b);
    static bool OnRequestFormation(Packet* packet, int a, int b);  // (cell, pet): append1 = b, append2 = a
    static bool OnRequestCltBattleQuePK(Packet* packet, int a, int b);
    static bool OnRequestCltBattleQuePP(Packet* packet, int a, int b);  // sub_cmd alone
    static bool OnRequestBattleEndPVP(Packet* packet, int a, int b);
    static bool OnRequestCltBattleQueLC(Packet* packet, int a, int b);  // (cart, mode): append1 = b, append2 = a
    static bool OnRequestCltBattleQueSZ(Packet* packet, int a);
    static bool OnRequestCltQueSLXK(Packet* packet, int a, int b);  // sub_cmd alone
    static bool OnRequestCltSLXKQueFIGHT(Packet* packet, int a);
    static bool OnRequestCltSLXKQueRES(Packet* packet, int a, int b, int c);
    static bool OnRequestCltSLXKQueRST(Packet* packet, int a, int b);
    static bool OnRequestCltSLXKQueCondRefresh(Packet* packet, int a, int b);

    // Repository: CltRepositoryQue, id 1082. Main thread.
    // sub_cmd = a, id = b; with sub_cmd 7 (use goods) also append1 = 1. A
    // sub_cmd outside REPOSITORY_TYPE_QUE builds nothing and answers false.
    static bool CreateReinforceEquipment(Packet* packet, int a, int b);
    static bool CreateEquipRLRequest(Packet* packet, int a, int b, int c, int d, int e);
    static bool CreateHunyuRLRequest(Packet* packet, int a, int b, int c);
    // (soul jade, equipment, hole): id = b, append1 = a, append2 = c.
    static bool CreatEquipmentInlay(Packet* packet, int a, int b, int c);
    static bool CreatEquipmentRemove(Packet* packet, int a, int b, int c);

    // Shops: CltMallQue, id 1121. Main thread.
    static bool CreateBuyThing(Packet* packet, int a, int b);
    static bool CreateMysteriousBuyRequest(Packet* packet, int a, int b);
    static bool CreateMysteriousRefreshRequest(Packet* packet, int a);      // id 0, append1 = shop kind
    static bool CreateMysteriousAutoRefreshRequest(Packet* packet, int a);  // id 0, append1 = shop kind

    // Tasks: CltTaskQue, id 1161. Main thread.
    static bool RequestCltTaskQue(Packet* packet, int a, int b);  // b is not sent
    static bool ResquestCltToRestQue(Packet* packet, int a);
    static bool ResquestCltToJinGongQue(Packet* packet, int a);

    // Friends: CltFriendQue, id 1140, sub_cmd = a (a FRIEND_TYPE; any other
    // value builds nothing and answers false). Main thread.
    static bool RequestCltFriendQueById(Packet* packet, int a, int b);  // role_id only when b is not 0
    static bool RequestCltFriendQueByName(Packet* packet, int a, const char* name);  // null name: false
    static bool RequestCltFriendQueByRoleIdList(Packet* packet, int a, const std::vector<int>& list);

    // Role attributes: CltAttrModifyQue, id 1032, one ra_list pair each. Main thread.
    static bool RequestCltAttrModifyQue(Packet* packet, int a);  // (RA_IMG, a)
    static bool RequestCltToBuyTiliQue(Packet* packet);          // (0, 4)
    static bool RequestCltToRecoverTiliQue(Packet* packet, int a);  // (0, a)
    static bool CreatePvpUpdataRequest(Packet* packet);          // (0, 33)

    // Other requests. Main thread.
    static bool OnRequestCltUserSimpleQue(Packet* packet, int a);
    static bool CreateLotteryPetsRequest(Packet* packet, int a);
    static bool RequestCltToSuipianHCQue(Packet* packet, int a);
    // One (ids[i], levels[i]) pair per entry of ids; entries of ids without a
    // level are left out.
    static bool CreateXiulianJDRequest(Packet* packet, const std::vector<int>& ids, const std::vector<int>& levels);
    static bool CreateXiulianXiDianRequest(Packet* packet);
    // sub_cmd = a (a TRADE_QUE_TYPE; any other value builds nothing and
    // answers false); append1 = b and append2 = c only when not 0.
    static bool RequestCltTradeMarketQue(Packet* packet, int a, int b, int c);
    static bool CreateKeyGiftRequest(Packet* packet, std::string code);
};
