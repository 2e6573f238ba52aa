/*
 * Declares the game's side of MessageListenerServices, through which the network layer reaches
 * login, player state, battle, friends and screens without including them. A parsed message enters
 * as an argument and is forwarded in the same call; the class has no fields in which to keep it.
 * The methods that need the logged-in player return bool, so that the dispatcher can see when an
 * update found no player. The declarations follow the order of the targets: toast and mask, login,
 * player state, main scene, battle, then friends.
 */
#pragma once
// What the response dispatcher hands on once a server message has parsed,
// answered by the login, main-scene, battle and friend facades, the
// logged-in player's state and the screens: registered by the root node.
#include "network/MessageListenerServices.h"

// With `override` on each virtual method, a change to a signature in the interface stops the build
// here instead of quietly leaving a method that is no longer called.
class GameMessageServices : public MessageListenerServices {
public:
    // The only way to get the object, since the constructor is private. The pointer stays valid
    // until the program exits and is not the caller's to delete.
    static GameMessageServices* GetInst();

    void ShowToast(const std::string& text) override;
    // Like ShowToast, works without a logged-in player.
    void RemoveMask() override;

    // Carries the details of an accepted login and has no success flag; a bare result code goes to
    // loginResultResponse.
    void loginResponse(int64_t cltId, int cltState, int svrTime, int ranKey, int version) override;
    void loginResultResponse(int result) override;
    // The array is only passed through, so its ownership does not change here.
    void acquireCharacterListResponse(eng::Array* roleIds) override;
    void acquireCharacterListResultResponse(int result) override;
    void createCharacterResponse(int roleId) override;
    void createCharacterResultResponse(int result) override;
    void selectCharacterResponse(bool ok) override;
    void registerResponse(bool ok, int result) override;
    bool IsQuickStarting() override;
    void InitAccoutAndDoQuitStart() override;
    // From here to ParseTopList, false means that no role was logged in and the message was
    // dropped; true means only that the player was given it.
    bool ParseRoleInfo(const cl::CltRoleInfo& info) override;
    bool ParseAttrUpdate(const cl::CltAttrUpdate& update) override;
    bool ParseCltMysteriousProductUpdate(const cl::CltOtherProductUpdate& update) override;
    bool ParseCltUserSimpleUpdate(const cl::CltUserSimpleRep& reply) override;
    bool ParsePetInfo(const cl::CltPet& pet) override;
    bool ParsePetUpdate(const cl::CltPetUpdate& update) override;
    bool ShowNewPetXJ(int petId) override;
    bool ParseCltPvpLogUpdate(const cl::CltPvpLogUpdate& update) override;
    bool ParseCltRobberyRep(const cl::CltRobberyRep& reply) override;
    bool ParseBagGoods(const cl::CltGoodsUpdate& update) override;
    bool ParseBagEquipments(const cl::CltEquipmentUpdate& update) override;
    bool ShowNewEquipXJ(int equipmentId) override;
    bool ShowNewHunyuXJ(int goodsId) override;
    bool ParseFYSCombine(const cl::CltCombineRep& reply) override;
    bool ParseStoreHavedBuyCount(const cl::CltProductUpdate& update) override;
    bool ParseCltLotteryUpdata(const cl::CltLotteryUpdate& update) override;
    bool ParseCltUint32List(const cl::CltFriendUpdate& update) override;
    bool OnParseCltTaskUpdate(const cl::CltTaskUpdate& update) override;
    bool ParseCltRoleSkillUpdate(const cl::CltRoleSkillUpdate& update) override;
    bool ParseRoleSkillData(const cl::CltRoleSkillData& data) override;
    bool ParseCltTradeMarketUpdate(const cl::CltTradeMarketUpdate& update) override;
    bool ParseCltStarrySkyUpdata(const cl::CltConstellationUpdate& update) override;
    bool ParseCltSkyLvUpdata(const cl::CltStarChapterUpdate& update) override;
    bool ParseTopList(const cl::CltTopUpdate& update) override;
    // Unlike the updates above, this and ParseStarryBonus return nothing, because they are stored
    // outside the player and have no missing-player case.
    void SetChapterData(const cl::CltChapterUpdate& update) override;
    void ParseStarryBonus(const cl::CltStarChapterBonus& bonus) override;

    void CheckIsPlayerLevelUp(int level) override;
    void OnResponceDrawPets(int count, const std::vector<int>& petIds) override;
    void OnResponcePetLevelUp(int levelUpTip) override;
    void OnResponseLottery(bool ok) override;
    // The gift comes with its outcome in one call, so no Refused counterpart is needed.
    void OnResponceKeyGift(int gift, bool ok) override;
    // Updates the store and the purchase dialog directly, each only if it is open; neither being
    // open is not an error.
    void RefreshBoughtGoods() override;
    void UpdateRoleInfo() override;
    void RefreshStock() override;
    void OnResponceBuysTili() override;
    void OnResponceRecoverTili() override;
    // Called in place of OnResponceRecoverTili, not after it, when the request was turned down.
    void OnResponceRecoverTiliRefused() override;
    void OnResponcePvpUpdata() override;
    void OnResponcePetBirth() override;
    void OnResponcePetBirthRefused() override;
    void OnResponcePetSkillUP() override;
    void OnResponcePetXJ() override;
    void OnResponcePetXJRefused() override;
    void OnResponcePetEquipment() override;
    void OnResponcePetSkillGH() override;
    void OnResponcePetSkillTQ() override;
    void OnResponseQueSLXK() override;
    void OnResponceSLXKQueRES() override;
    void OnResponceSLXKQueRST() override;
    void OnResponceSLXKQueCondRefresh() override;
    void OnReinforceEquipmentUpdate() override;
    void OnResponceEquipRL() override;
    void OnResponceHunyuRL() override;
    void OnResponceEmbeddedHunyu() override;
    void OnResponceRemoveHunyu() override;
    void OnResponceRemoveBagGoods() override;
    void OnResponceGoCangkuUpdata() override;
    void OnResponceSuipianHC() override;
    void OnResponceMysteriousBuy() override;
    void OnResponceMysteriousRefresh() override;
    void OnResponceMysteriousAutoRefresh() override;
    void OnResponceTaskRW() override;
    void OnResponceRest() override;
    void OnResponceJinGong() override;
    void OnResponceXiulianJD() override;
    void OnResponceXiulianXD() override;

    void ParseBattleLoot(const cl::CltBattleLoot& loot) override;
    void ResponseBattlePP(const cl::CltMatchRole& match) override;
    void ResponseBattlePK(const cl::CltChallenge& challenge) override;
    void ResponseCltRobberyPet(const cl::CltRobberyPet& robbery) override;
    // Returns the battle facade's own answer, so false here does not mean a missing player as it
    // does for the updates above.
    bool AcceptBattleAnswer(int kind, bool ok) override;
    void EnterBattle() override;
    void BattleStarPVP() override;
    void ResponsePvpUpdata() override;
    void OpenBattleLC() override;
    void OpenBattleStarrySky() override;
    // Returns a value read at the time of the call, so a later call may give another result.
    int GetSLXKResult() override;
    void ResponseFormation(bool ok, int petId) override;

    void RefreFriendUI() override;
    void OnResponseCltUint32ListForInvite(const cl::CltUint32List& list) override;
    void OnResponseCltUint32ListForSeek(const cl::CltUint32List& list) override;
    void OnResponseCltUint32ListForFind(const cl::CltUint32List& list) override;

private:
    GameMessageServices() = default;
};
