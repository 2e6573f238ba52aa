#pragma once
// What the response dispatcher hands to the layers above it once a server
// message has parsed: the login facade, the player's state, the main-scene
// facade, the battle and friend facades and the screens' mask and toasts.
// One operation per action of the dispatch table, named after the operation
// it reaches. The game registers the implementation before the first frame;
// without one every call does nothing and answers false, 0 or nothing.
//
// The operations that feed the player's state answer whether a logged-in
// player took the message; without one the message is dropped and the
// dispatcher does nothing more with it. Everything runs on the main thread,
// inside the message manager's per-frame pump.
#include <cstdint>
#include <string>
#include <vector>

namespace eng {
class Array;
}
namespace cl {
class CltAttrUpdate;
class CltBattleLoot;
class CltChallenge;
class CltChapterUpdate;
class CltCombineRep;
class CltConstellationUpdate;
class CltEquipmentUpdate;
class CltFriendUpdate;
class CltGoodsUpdate;
class CltLotteryUpdate;
class CltMatchRole;
class CltOtherProductUpdate;
class CltPet;
class CltPetUpdate;
class CltProductUpdate;
class CltPvpLogUpdate;
class CltRobberyPet;
class CltRobberyRep;
class CltRoleInfo;
class CltRoleSkillData;
class CltRoleSkillUpdate;
class CltStarChapterBonus;
class CltStarChapterUpdate;
class CltTaskUpdate;
class CltTopUpdate;
class CltTradeMarketUpdate;
class CltUint32List;
class CltUserSimpleRep;
}  // namespace cl

class MessageListenerServices {
public:
    virtual ~MessageListenerServices() = default;

    // --- the screens
    virtual void ShowToast(const std::string& text) { (void)text; }
    virtual void RemoveMask() {}

    // --- the login facade
    virtual void loginResponse(int64_t cltId, int cltState, int svrTime, int ranKey, int version) {
        (void)cltId;
        (void)cltState;
        (void)svrTime;
        (void)ranKey;
        (void)version;
    }
    // The generic result of a login, whatever its code.
    virtual void loginResultResponse(int result) { (void)result; }
    // Takes the role ids, engine integer objects in the reply's order.
    virtual void acquireCharacterListResponse(eng::Array* roleIds) { (void)roleIds; }
    virtual void acquireCharacterListResultResponse(int result) { (void)result; }
    virtual void createCharacterResponse(int roleId) { (void)roleId; }
    virtual void createCharacterResultResponse(int result) { (void)result; }
    virtual void selectCharacterResponse(bool ok) { (void)ok; }
    virtual void registerResponse(bool ok, int result) {
        (void)ok;
        (void)result;
    }
    // Whether a quick start is in progress.
    virtual bool IsQuickStarting() { return false; }
    virtual void InitAccoutAndDoQuitStart() {}

    // --- the player's state (false: no logged-in player, the message is dropped)
    virtual bool ParseRoleInfo(const cl::CltRoleInfo& info) { return ignored(&info); }
    virtual bool ParseAttrUpdate(const cl::CltAttrUpdate& update) { return ignored(&update); }
    virtual bool ParseCltMysteriousProductUpdate(const cl::CltOtherProductUpdate& update) { return ignored(&update); }
    virtual bool ParseCltUserSimpleUpdate(const cl::CltUserSimpleRep& reply) { return ignored(&reply); }
    virtual bool ParsePetInfo(const cl::CltPet& pet) { return ignored(&pet); }
    virtual bool ParsePetUpdate(const cl::CltPetUpdate& update) { return ignored(&update); }
    virtual bool ShowNewPetXJ(int petId) { return ignored(&petId); }
    virtual bool ParseCltPvpLogUpdate(const cl::CltPvpLogUpdate& update) { return ignored(&update); }
    virtual bool ParseCltRobberyRep(const cl::CltRobberyRep& reply) { return ignored(&reply); }
    virtual bool ParseBagGoods(const cl::CltGoodsUpdate& update) { return ignored(&update); }
    virtual bool ParseBagEquipments(const cl::CltEquipmentUpdate& update) { return ignored(&update); }
    virtual bool ShowNewEquipXJ(int equipmentId) { return ignored(&equipmentId); }
    virtual bool ShowNewHunyuXJ(int goodsId) { return ignored(&goodsId); }
    virtual bool ParseFYSCombine(const cl::CltCombineRep& reply) { return ignored(&reply); }
    virtual bool ParseStoreHavedBuyCount(const cl::CltProductUpdate& update) { return ignored(&update); }
    virtual bool ParseCltLotteryUpdata(const cl::CltLotteryUpdate& update) { return ignored(&update); }
    virtual bool ParseCltUint32List(const cl::CltFriendUpdate& update) { return ignored(&update); }
    virtual bool OnParseCltTaskUpdate(const cl::CltTaskUpdate& update) { return ignored(&update); }
    virtual bool ParseCltRoleSkillUpdate(const cl::CltRoleSkillUpdate& update) { return ignored(&update); }
    virtual bool ParseRoleSkillData(const cl::CltRoleSkillData& data) { return ignored(&data); }
    virtual bool ParseCltTradeMarketUpdate(const cl::CltTradeMarketUpdate& update) { return ignored(&update); }
    virtual bool ParseCltStarrySkyUpdata(const cl::CltConstellationUpdate& update) { return ignored(&update); }
    virtual bool ParseCltSkyLvUpdata(const cl::CltStarChapterUpdate& update) { return ignored(&update); }
    virtual bool ParseTopList(const cl::CltTopUpdate& update) { return ignored(&update); }
    // The chapter records (no player needed).
    virtual void SetChapterData(const cl::CltChapterUpdate& update) { (void)update; }
    // The star-chapter bonus (no player needed).
    virtual void ParseStarryBonus(const cl::CltStarChapterBonus& bonus) { (void)bonus; }

    // --- the main-scene facade
    virtual void UpdateRoleInfo() {}
    virtual void CheckIsPlayerLevelUp(int level) { (void)level; }
    virtual void RefreshStock() {}
    virtual void OnResponceDrawPets(int count, const std::vector<int>& petIds) {
        (void)count;
        (void)petIds;
    }
    virtual void OnResponceBuysTili() {}
    virtual void OnResponceRecoverTili() {}
    virtual void OnResponceRecoverTiliRefused() {}
    virtual void OnResponcePvpUpdata() {}
    virtual void OnResponcePetBirth() {}
    virtual void OnResponcePetBirthRefused() {}
    virtual void OnResponcePetSkillUP() {}
    virtual void OnResponcePetXJ() {}
    virtual void OnResponcePetXJRefused() {}
    virtual void OnResponcePetLevelUp(int levelUpTip) { (void)levelUpTip; }
    virtual void OnResponcePetEquipment() {}
    virtual void OnResponcePetSkillGH() {}
    virtual void OnResponcePetSkillTQ() {}
    virtual void OnResponseQueSLXK() {}
    virtual void OnResponceSLXKQueRES() {}
    virtual void OnResponceSLXKQueRST() {}
    virtual void OnResponceSLXKQueCondRefresh() {}
    virtual void OnReinforceEquipmentUpdate() {}
    virtual void OnResponceEquipRL() {}
    virtual void OnResponceHunyuRL() {}
    virtual void OnResponceEmbeddedHunyu() {}
    virtual void OnResponceRemoveHunyu() {}
    virtual void OnResponceRemoveBagGoods() {}
    virtual void OnResponceGoCangkuUpdata() {}
    virtual void OnResponceSuipianHC() {}
    virtual void OnResponceMysteriousBuy() {}
    virtual void OnResponceMysteriousRefresh() {}
    virtual void OnResponceMysteriousAutoRefresh() {}
    virtual void OnResponseLottery(bool ok) { (void)ok; }
    virtual void OnResponceTaskRW() {}
    virtual void OnResponceRest() {}
    virtual void OnResponceJinGong() {}
    virtual void OnResponceXiulianJD() {}
    virtual void OnResponceXiulianXD() {}
    virtual void OnResponceKeyGift(int gift, bool ok) {
        (void)gift;
        (void)ok;
    }
    // A bought product: the open shop's goods page, then the open buy-quantity dialog.
    virtual void RefreshBoughtGoods() {}

    // --- the battle facade
    virtual void ParseBattleLoot(const cl::CltBattleLoot& loot) { (void)loot; }
    virtual void ResponseBattlePP(const cl::CltMatchRole& match) { (void)match; }
    virtual void ResponseBattlePK(const cl::CltChallenge& challenge) { (void)challenge; }
    virtual void ResponseCltRobberyPet(const cl::CltRobberyPet& robbery) { (void)robbery; }
    // Whether the generic answer to a battle request of kind `kind` (1, 4, 7
    // or 10) may start its battle: the client's own request of that kind
    // waits for it. Any answer ends the wait.
    virtual bool AcceptBattleAnswer(int kind, bool ok) {
        (void)kind;
        (void)ok;
        return false;
    }
    virtual void EnterBattle() {}
    virtual void BattleStarPVP() {}
    virtual void ResponsePvpUpdata() {}
    virtual void OpenBattleLC() {}
    virtual void OpenBattleStarrySky() {}
    // The stars of the last battle: 1 to 3 for a win, 0 or less for a loss.
    virtual int GetSLXKResult() { return 0; }
    virtual void ResponseFormation(bool ok, int petId) {
        (void)ok;
        (void)petId;
    }

    // --- the friend facade
    virtual void RefreFriendUI() {}
    virtual void OnResponseCltUint32ListForInvite(const cl::CltUint32List& list) { (void)list; }
    virtual void OnResponseCltUint32ListForSeek(const cl::CltUint32List& list) { (void)list; }
    virtual void OnResponseCltUint32ListForFind(const cl::CltUint32List& list) { (void)list; }

    // Not owned; null restores the do-nothing services.
    static void Register(MessageListenerServices* services);
    // The registered services, or the do-nothing ones; never null.
    static MessageListenerServices* Get();

private:
    static bool ignored(const void*) { return false; }
};
