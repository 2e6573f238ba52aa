#pragma once
// What the response dispatcher hands to the player's state: each update
// message goes to the logged-in player, the chapter records and the
// star-chapter bonus to their own records. The player's state registers the
// answer at static initialisation; without one every call does nothing.
//
// The operations that feed the logged-in player answer whether there was one
// to take the message; without one the message is dropped and the dispatcher
// does nothing more with it. Main thread, inside the message manager's
// per-frame pump.
namespace cl {
class CltAttrUpdate;
class CltChapterUpdate;
class CltCombineRep;
class CltConstellationUpdate;
class CltEquipmentUpdate;
class CltFriendUpdate;
class CltGoodsUpdate;
class CltLotteryUpdate;
class CltOtherProductUpdate;
class CltPet;
class CltPetUpdate;
class CltProductUpdate;
class CltPvpLogUpdate;
class CltRobberyRep;
class CltRoleInfo;
class CltRoleSkillData;
class CltRoleSkillUpdate;
class CltStarChapterBonus;
class CltStarChapterUpdate;
class CltTaskUpdate;
class CltTopUpdate;
class CltTradeMarketUpdate;
class CltUserSimpleRep;
}  // namespace cl

class PlayerReplyPort {
public:
    virtual ~PlayerReplyPort() = default;

    // The logged-in player's messages (false: none is logged in, dropped).
    virtual bool ParseRoleInfo(const cl::CltRoleInfo&) { return false; }
    virtual bool ParseAttrUpdate(const cl::CltAttrUpdate&) { return false; }
    virtual bool ParseCltMysteriousProductUpdate(const cl::CltOtherProductUpdate&) { return false; }
    virtual bool ParseCltUserSimpleUpdate(const cl::CltUserSimpleRep&) { return false; }
    virtual bool ParsePetInfo(const cl::CltPet&) { return false; }
    virtual bool ParsePetUpdate(const cl::CltPetUpdate&) { return false; }
    virtual bool ShowNewPetXJ(int /*petId*/) { return false; }
    virtual bool ParseCltPvpLogUpdate(const cl::CltPvpLogUpdate&) { return false; }
    virtual bool ParseCltRobberyRep(const cl::CltRobberyRep&) { return false; }
    virtual bool ParseBagGoods(const cl::CltGoodsUpdate&) { return false; }
    virtual bool ParseBagEquipments(const cl::CltEquipmentUpdate&) { return false; }
    virtual bool ShowNewEquipXJ(int /*equipmentId*/) { return false; }
    virtual bool ShowNewHunyuXJ(int /*goodsId*/) { return false; }
    virtual bool ParseFYSCombine(const cl::CltCombineRep&) { return false; }
    virtual bool ParseStoreHavedBuyCount(const cl::CltProductUpdate&) { return false; }
    virtual bool ParseCltLotteryUpdata(const cl::CltLotteryUpdate&) { return false; }
    virtual bool ParseCltUint32List(const cl::CltFriendUpdate&) { return false; }
    virtual bool OnParseCltTaskUpdate(const cl::CltTaskUpdate&) { return false; }
    virtual bool ParseCltRoleSkillUpdate(const cl::CltRoleSkillUpdate&) { return false; }
    virtual bool ParseRoleSkillData(const cl::CltRoleSkillData&) { return false; }
    virtual bool ParseCltTradeMarketUpdate(const cl::CltTradeMarketUpdate&) { return false; }
    virtual bool ParseCltStarrySkyUpdata(const cl::CltConstellationUpdate&) { return false; }
    virtual bool ParseCltSkyLvUpdata(const cl::CltStarChapterUpdate&) { return false; }
    // The player's rank cache.
    virtual bool ParseTopList(const cl::CltTopUpdate&) { return false; }
    // The chapter records (no player needed).
    virtual void SetChapterData(const cl::CltChapterUpdate&) {}
    // The star-chapter bonus (no player needed).
    virtual void ParseStarryBonus(const cl::CltStarChapterBonus&) {}

    // Not owned; null restores the do-nothing answer.
    static void Register(PlayerReplyPort* port);
    // The registered answer, or the do-nothing one; never null.
    static PlayerReplyPort* Get();
};
