#pragma once
// The logged-in player: the actor that stands for it in the actor manager
// and the client's copy of its server-side state (attributes, collections,
// bag, store, rankings, timer and red-dot checks), filled by the server's
// messages.
#include <list>
#include <map>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/Array.h"
#include "engine/Point.h"
#include "state/entity/CheData_s.h"
#include "state/entity/kxActor.h"

namespace cl {
class CltAttrUpdate;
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
class CltStarChapterUpdate;
class CltTradeMarketUpdate;
class CltUserSimpleRep;
}  // namespace cl
namespace eng {
class String;
}
class cvBag;
class cvCommonTipsCtrller;
class cvPet;
class cvRankCacheMgr;
class cvRoleCache;
class cvStore;
class cvTimerController;
class kxLottery;
class kxSkill;
class kxSkyLv;
class kxStarrySky;
class MysteriousManInfo;
class PvpleLog;
class StockInfo;

// The currency kinds of GetMoneyText.
enum __MoneyText { MONEY_TEXT_GOLD = 1, MONEY_TEXT_YB = 2 };

class kxPlayer : public kxActor {
public:
    static constexpr actorType_t kPlayerKind = 4;

    // A new autoreleased player of that actor kind, its role and actor id the
    // role selected at login; null when init fails.
    static kxPlayer* Create(actorType_t kind = kPlayerKind);
    ~kxPlayer() override;

    // The actor's init, then the bag and the store.
    bool init() override;
    // 0 for every id but 21, the fighting capacity computed from the others.
    int GetProperty(ENTITY_PROPERTY property) override;
    bool Stand() override;
    // Does nothing.
    void Update(float dt) override;
    // The handle node, sprite and name label on `layer`; null when the actor
    // has a handle node already.
    eng::Node* EnableActor(eng::Node* layer) override;

    // The pet chosen for the grain-cart raid.
    virtual int getCurPetId() const { return m_curPetId; }
    virtual void setCurPetId(int value) { m_curPetId = value; }
    // CharType to TeamId: kept for the screens, not set by the game core.
    virtual int getCharType() const { return m_charType; }
    virtual void setCharType(int value) { m_charType = value; }
    virtual const std::string& getPersonalRemark() const { return m_personalRemark; }
    virtual void setPersonalRemark(const std::string& value) { m_personalRemark = value; }
    virtual int getToken() const { return m_token; }
    virtual void setToken(int value) { m_token = value; }
    virtual int getFeats() const { return m_feats; }
    virtual void setFeats(int value) { m_feats = value; }
    virtual int getAccuFeats() const { return m_accuFeats; }
    virtual void setAccuFeats(int value) { m_accuFeats = value; }
    virtual int getSoul() const { return m_soul; }
    virtual void setSoul(int value) { m_soul = value; }
    virtual int getSoulPoint() const { return m_soulPoint; }
    virtual void setSoulPoint(int value) { m_soulPoint = value; }
    virtual int getSkillPoint() const { return m_skillPoint; }
    virtual void setSkillPoint(int value) { m_skillPoint = value; }
    virtual int getTeamId() const { return m_teamId; }
    virtual void setTeamId(int value) { m_teamId = value; }
    // Amount paid, VIP level and the bit set of VIP gifts taken: set by the VIP facade.
    virtual int getPaid() const { return m_paid; }
    virtual void setPaid(int value) { m_paid = value; }
    virtual int getVipLevel() const { return m_vipLevel; }
    virtual void setVipLevel(int value) { m_vipLevel = value; }
    virtual int getVipGiftTakedInfo() const { return m_vipGiftTakedInfo; }
    virtual void setVipGiftTakedInfo(int value) { m_vipGiftTakedInfo = value; }
    // Role skills (kxSkill), card-draw records (kxLottery), constellations
    // (kxStarrySky) and star chapters (kxSkyLv): null until the first is added.
    virtual eng::Array* getSkillArray() const { return m_skillArray; }
    virtual void setSkillArray(eng::Array* array) { eng::assignRetained(m_skillArray, array); }
    virtual eng::Array* getChoukaArray() const { return m_choukaArray; }
    virtual void setChoukaArray(eng::Array* array) { eng::assignRetained(m_choukaArray, array); }
    virtual eng::Array* getStarrySkyArray() const { return m_starrySkyArray; }
    virtual void setStarrySkyArray(eng::Array* array) { eng::assignRetained(m_starrySkyArray, array); }
    virtual eng::Array* getSkyLvArray() const { return m_skyLvArray; }
    virtual void setSkyLvArray(eng::Array* array) { eng::assignRetained(m_skyLvArray, array); }
    virtual const std::string& getNickname() const { return m_nickname; }
    virtual void setNickname(const std::string& value) { m_nickname = value; }
    // The role selected at login until the role info arrives.
    virtual int getRoleId() const { return m_roleId; }
    virtual void setRoleId(int value) { m_roleId = value; }
    virtual int getLevel() const { return m_level; }
    virtual void setLevel(int value) { m_level = value; }
    virtual int getExperience() const { return m_experience; }
    virtual void setExperience(int value) { m_experience = value; }
    // Experience needed for the next level.
    virtual int getMaxExp() const { return m_maxExp; }
    virtual void setMaxExp(int value) { m_maxExp = value; }
    // Stamina and its maximum.
    virtual int getStamina() const { return m_stamina; }
    virtual void setStamina(int value) { m_stamina = value; }
    virtual int getMaxStamina() const { return m_maxStamina; }
    virtual void setMaxStamina(int value) { m_maxStamina = value; }
    // Gold; money is the premium currency.
    virtual int getGold() const { return m_gold; }
    virtual void setGold(int value) { m_gold = value; }
    // 0 while the role has not been set up.
    virtual int getFirstEnter() const { return m_firstEnter; }
    virtual void setFirstEnter(int value) { m_firstEnter = value; }
    // The role's portrait image, 0 to 2 until the role info arrives; sex 0 or 1.
    virtual int getJob() const { return m_job; }
    virtual void setJob(int value) { m_job = value; }
    virtual int getSex() const { return m_sex; }
    virtual void setSex(int value) { m_sex = value; }
    virtual int getMoney() const { return m_money; }
    virtual void setMoney(int value) { m_money = value; }
    virtual int getAnima() const { return m_anima; }
    virtual void setAnima(int value) { m_anima = value; }
    // Points; honor is medals.
    virtual int getIntegral() const { return m_integral; }
    virtual void setIntegral(int value) { m_integral = value; }
    virtual int getHonor() const { return m_honor; }
    virtual void setHonor(int value) { m_honor = value; }
    virtual int getPower() const { return m_power; }
    virtual void setPower(int value) { m_power = value; }
    virtual int getChallenge() const { return m_challenge; }
    virtual void setChallenge(int value) { m_challenge = value; }
    // Goods, equipment and pet capacities.
    virtual int getGoodsMax() const { return m_goodsMax; }
    virtual void setGoodsMax(int value) { m_goodsMax = value; }
    virtual int getEquipmentMax() const { return m_equipmentMax; }
    virtual void setEquipmentMax(int value) { m_equipmentMax = value; }
    virtual int getPetMax() const { return m_petMax; }
    virtual void setPetMax(int value) { m_petMax = value; }
    // The pet, equipment and soul jade whose new-star effect is to be shown.
    virtual int getNewPetId() const { return m_newPetId; }
    virtual void setNewPetId(int value) { m_newPetId = value; }
    virtual int getNewEquipId() const { return m_newEquipId; }
    virtual void setNewEquipId(int value) { m_newEquipId = value; }
    virtual int getNewHunyuId() const { return m_newHunyuId; }
    virtual void setNewHunyuId(int value) { m_newHunyuId = value; }
    virtual int getChengjiuPoint() const { return m_chengjiuPoint; }
    virtual void setChengjiuPoint(int value) { m_chengjiuPoint = value; }
    // Cultivation points; XlPoint is the working copy the cultivation screens lower.
    virtual int getXiulianPoint() const { return m_xiulianPoint; }
    virtual void setXiulianPoint(int value) { m_xiulianPoint = value; }
    virtual int getXlPoint() const { return m_xlPoint; }
    virtual void setXlPoint(int value) { m_xlPoint = value; }
    // The travelling merchant's refresh count; stamina purchases made.
    virtual int getShuaXinNum() const { return m_shuaXinNum; }
    virtual void setShuaXinNum(int value) { m_shuaXinNum = value; }
    virtual int getTiliBuysNum() const { return m_tiliBuysNum; }
    virtual void setTiliBuysNum(int value) { m_tiliBuysNum = value; }
    // Server time of the last stamina recovery.
    virtual int getTiliUpdataTime() const { return m_tiliUpdataTime; }
    virtual void setTiliUpdataTime(int value) { m_tiliUpdataTime = value; }
    virtual int getActivePoint() const { return m_activePoint; }
    virtual void setActivePoint(int value) { m_activePoint = value; }
    virtual int getContinuousTributeDays() const { return m_continuousTributeDays; }
    virtual void setContinuousTributeDays(int value) { m_continuousTributeDays = value; }
    virtual int getLastTributeTime() const { return m_lastTributeTime; }
    virtual void setLastTributeTime(int value) { m_lastTributeTime = value; }
    virtual int getArenaRewardId() const { return m_arenaRewardId; }
    virtual void setArenaRewardId(int value) { m_arenaRewardId = value; }
    virtual int getRefreshTime() const { return m_refreshTime; }
    virtual void setRefreshTime(int value) { m_refreshTime = value; }
    // Star coins; OpenStarTime is when the star-sky data was last requested.
    virtual int getStarMoney() const { return m_starMoney; }
    virtual void setStarMoney(int value) { m_starMoney = value; }
    virtual int getOpenStarTime() const { return m_openStarTime; }
    virtual void setOpenStarTime(int value) { m_openStarTime = value; }
    // Arena refresh time.
    virtual int getPvpRefreshTime() const { return m_pvpRefreshTime; }
    virtual void setPvpRefreshTime(int value) { m_pvpRefreshTime = value; }
    // Own pets and opponent pets (cvPet), other players (cvRoleCache), the
    // arena log (PvpleLog), stocks (StockInfo) and merchant goods (MysteriousManInfo).
    virtual eng::Array* getPetsArray() const { return m_petsArray; }
    virtual void setPetsArray(eng::Array* array) { eng::assignRetained(m_petsArray, array); }
    virtual eng::Array* getPetsEnemyArray() const { return m_petsEnemyArray; }
    virtual void setPetsEnemyArray(eng::Array* array) { eng::assignRetained(m_petsEnemyArray, array); }
    virtual eng::Array* getRoleCacheArray() const { return m_roleCacheArray; }
    virtual void setRoleCacheArray(eng::Array* array) { eng::assignRetained(m_roleCacheArray, array); }
    virtual eng::Array* getRolePvpLogArray() const { return m_rolePvpLogArray; }
    virtual void setRolePvpLogArray(eng::Array* array) { eng::assignRetained(m_rolePvpLogArray, array); }
    virtual eng::Array* getStockArray() const { return m_stockArray; }
    virtual void setStockArray(eng::Array* array) { eng::assignRetained(m_stockArray, array); }
    virtual eng::Array* getMysteryGoodsArray() const { return m_mysteryGoodsArray; }
    virtual void setMysteryGoodsArray(eng::Array* array) { eng::assignRetained(m_mysteryGoodsArray, array); }

    // Friend role ids, in arrival order.
    virtual const std::vector<int>& getVecFriendList() const { return m_friends; }
    // Friend role ids reported offline.
    virtual const std::vector<int>& getOffLineFriends() const { return m_offlineFriends; }
    virtual void setOffLineFriends(const std::vector<int>& ids);
    // While non-zero, pet updates do not refresh the card information screen.
    virtual int getCurrentPetUpdateSate() const { return m_currentPetUpdateSate; }
    virtual void setCurrentPetUpdateSate(int state) { m_currentPetUpdateSate = state; }
    // A level-up happened while the home view was closed.
    virtual bool getIsLevelUp() const { return m_isLevelUp; }
    virtual void setIsLevelUp(bool levelUp) { m_isLevelUp = levelUp; }
    // Stamina just before the last level-up.
    virtual int getPreStamina() const { return m_preStamina; }
    virtual void setPreStamina(int stamina) { m_preStamina = stamina; }

    // The owned records.
    cvBag* GetBag() const { return m_bag; }
    cvStore* GetStore() const { return m_store; }
    cvRankCacheMgr* GetRankCacheMgr() const { return m_rankCache; }
    cvTimerController* GetTimerController() const { return m_timer; }
    cvCommonTipsCtrller* GetCommonTipsCtrller() const { return m_tips; }
    // The single role-skill record of message 1181; null until one arrives.
    kxSkill* GetRoleSkill() const { return m_roleSkill; }

    // Attributes (message 1027 and 1029).
    // The name, the role id and the listed attributes. Always true.
    bool ParseRoleInfo(const cl::CltRoleInfo& info);
    // Each (label, value) pair sets its attribute, in order. Always true.
    bool ParseAttrUpdate(const cl::CltAttrUpdate& update);
    // The name of a currency: kind 1 gold, 2 the premium currency, "" otherwise.
    static std::string GetMoneyText(int kind);
    // Starts the player's one-second timer.
    void StartTimer();
    void ShowNewPetXJ(int id) { setNewPetId(id); }
    void ShowNewEquipXJ(int id) { setNewEquipId(id); }
    void ShowNewHunyuXJ(int id) { setNewHunyuId(id); }
    // The item or pet id a picking screen has chosen.
    void SetCurrentSelecteId(int id) { m_currentSelection = id; }
    int GetCurrentSelectedID() const { return m_currentSelection; }
    bool LoadPlayerLocalData() { return true; }
    // A debug text. Autoreleased.
    eng::String* ToString();

    // Walking on a map with a path finder.
    void Run();
    void ChangeDirectionToPos(const eng::Point& point);
    // Asks the current map for a path to `end` and sets the walk up along it.
    void SetEndPos(const eng::Point& end);
    // SetEndPos, then runs when the walk takes time.
    void RunToEndPosition(const eng::Point& end);
    // Moves along the walk by dt seconds.
    void UpdatePosition(float dt);
    eng::Point CalMoveVelocity(float dt) const;
    bool IsTeammate(const kxPlayer* other) const;
    // 0 standing, 3 running.
    int GetActionState() const { return m_actionState; }
    float GetTotalPathTime() const { return m_totalPathTime; }

    // Messages into the collections; each answers true.
    bool ParsePetInfo(const cl::CltPet& pet);
    bool ParsePetUpdate(const cl::CltPetUpdate& update);
    bool ParsePetEnemyInfo(const cl::CltPet& pet);
    bool ParseBagGoods(const cl::CltGoodsUpdate& update);
    bool ParseBagEquipments(const cl::CltEquipmentUpdate& update);
    bool ParseStoreHavedBuyCount(const cl::CltProductUpdate& update);
    bool ParseFYSCombine(const cl::CltCombineRep& reply);
    bool ParseCltRoleSkillUpdate(const cl::CltRoleSkillUpdate& update);
    bool ParseRoleSkillData(const cl::CltRoleSkillData& data);
    bool ParseCltUserSimpleUpdate(const cl::CltUserSimpleRep& reply);
    bool ParseCltPvpLogUpdate(const cl::CltPvpLogUpdate& update);
    bool ParseCltTradeMarketUpdate(const cl::CltTradeMarketUpdate& update);
    bool ParseCltMysteriousProductUpdate(const cl::CltOtherProductUpdate& update);
    bool ParseCltLotteryUpdata(const cl::CltLotteryUpdate& update);
    bool ParseCltStarrySkyUpdata(const cl::CltConstellationUpdate& update);
    bool ParseCltSkyLvUpdata(const cl::CltStarChapterUpdate& update);
    // The friend update: each added id not yet listed is appended, then the
    // first entry of each deleted id goes.
    bool ParseCltUint32List(const cl::CltFriendUpdate& update);
    bool ParseCltRobberyRep(const cl::CltRobberyRep& reply);

    // Add-or-replace: pets and role caches are replaced by the new object,
    // which moves to the end; the other records are refreshed in place.
    bool UpdatePet(cvPet* pet);
    bool UpdateRoleCache(cvRoleCache* cache);
    bool UpdateStock(StockInfo* stock);
    bool UpdateMysteriousGoods(MysteriousManInfo* goods);
    bool UpdataLottery(kxLottery* lottery);
    bool UpdataStarrySky(kxStarrySky* sky);
    bool UpdataSkyLv(kxSkyLv* level);

    // Own pets, keyed by instance id: a lookup answers the first pet of the
    // array with that id. The lookups by the key of a collection (pets by
    // instance id, role skills by system id, other players by role id,
    // stocks by trade id, merchant goods by goods id, draws by kind,
    // constellations and chapters by id) go through the array's own index
    // and cost the same however many records it holds.
    bool AddPet(cvPet* pet);
    void CleanupPetList();
    cvPet* GetPetById(int petId) const;
    bool RemovePetById(int petId);
    int GetPetCount() const;
    void ClearAllSelectedPet();
    // Own pets placed in the formation (attribute 19 above 0).
    int GetFormationPetsCount() const;
    // The open card information screen's refresh.
    void UpdatePetMainwin();
    // Opponent pets.
    bool AddPetEnemy(cvPet* pet);
    void ClearupPetEnemy();
    cvPet* GetPetEnemyById(int petId) const;
    // The pet chosen for the raid, else the first own pet; null without pets.
    cvPet* GetCurSelectPetForLC() const;

    // Role skills: replaced in place by system id, else appended.
    bool AddSkill(kxSkill* skill);
    void CleanupSkillList();
    kxSkill* GetSkillById(int skillId) const;
    bool RemoveSkillById(int skillId);
    kxSkill* GetSkillBySlot(int treeSlot) const;
    kxSkill* GetUsingSkillBySlot(int panelSlot) const;
    kxSkill* GetSkillByType(int type) const;
    // A new autoreleased array of the active skills.
    eng::Array* GetActiveSkills() const;
    int GetSkillCount() const;

    // Other players, keyed by role id.
    bool AddRoleCache(cvRoleCache* cache);
    void CleanupRoleCacheList();
    cvRoleCache* GetRoleCacheById(int roleId) const;
    bool RemoveRoleCacheById(int roleId);
    int GetRoleCacheCount() const;
    cvRoleCache* GetRoleCacheByIndex(int index) const;

    // The arena log.
    bool AddPvpLog(PvpleLog* log);
    void ClearUpLog();

    // Trade-market stocks, keyed by trade id.
    bool AddStock(StockInfo* stock);
    void ClearupStock();
    StockInfo* GetStockById(int tradeId) const;
    bool RemoveStockById(int tradeId);
    // New autoreleased array of the stocks of that market tab.
    eng::Array* GetEquipListByType(int tag) const;
    // Buy price, sell price and trade id of the first stock of an item table id; 0 when none.
    int GetItemPriceByItemId(int itemId) const;
    int GetGoodsPriceByItemId(int itemId) const;
    int GetTradeIdById(int itemId) const;
    // New autoreleased array of the bag items the market takes: kind 0
    // equipment, kind 1 goods.
    eng::Array* GetEquipArrayToSell(int kind) const;

    // Merchant goods, keyed by goods id.
    bool addMysteryGoods(MysteriousManInfo* goods);
    MysteriousManInfo* GetMysteriousGoodsById(int goodsId) const;
    // New autoreleased array of the goods whose product record has that type.
    eng::Array* GetMysteriousGoodsByType(int type) const;
    // A shop of that product type has been asked for its goods (on entering
    // it or refreshing it): the next goods update that names goods of that
    // type lists all of them, and the goods of that type it does not name are
    // dropped. Other updates only add and refresh goods.
    void ExpectMysteriousListing(int type) { m_expectedMysteryListings.insert(type); }
    bool IsMysteriousListingExpected(int type) const { return m_expectedMysteryListings.count(type) != 0; }

    // Card draws, constellations and star chapters.
    bool addChouKaArray(kxLottery* lottery);
    kxLottery* GetLotteryById(int sysId) const;
    bool addStarrySkyArray(kxStarrySky* sky);
    kxStarrySky* GetStarrySkyById(int skyId) const;
    bool addSkyLvArray(kxSkyLv* level);
    kxSkyLv* GetSkyLvById(int skyLvId) const;
    // The boss pet of a star chapter by instance id; null when absent.
    cvPet* GetSSPetByLvAndId(int skyLvId, int petId) const;

    // Friends.
    void RemoveFriendsList(int roleId);
    void AddOffline(int roleId);
    // Whether the offline list holds that id; in constant time.
    bool HasOffline(int roleId) const { return m_offlineIds.count(roleId) != 0; }
    void ClearOfflineList();

    // Id sets for the battle map's preloading.
    void GetPetBaseIdToSet(std::set<int>& ids) const;
    void GetPetEnemyBaseIdToSet(std::set<int>& ids) const;
    void GetPetBaseIdForLC(std::set<int>& ids) const;
    void GetPetSkillIdToSet(std::set<int>& ids) const;

    // The grain-cart raid: two rows (modes 1 and 2) of ten carts.
    void AddKillList(int cartId);
    const std::vector<int>& GetKillList() const { return m_killList; }
    // Slot 0 to 9 of a cart id in its row; 10 for an id of neither.
    static int GetPosById(int cartId);
    // 1 or 2, the row of a cart id; 0 for neither.
    static int GetModeById(int cartId);
    // Rebuilds the cache from the kill list: the beaten carts only.
    void PushDataToCheCache();
    std::vector<int> GetKillPosByMode(int mode);
    // The cache of the raid screen: per row the beaten carts, then free
    // carts chosen at random, six in all while at most six are beaten.
    void IniLiangChe();
    // Marks each cached cart killed exactly when the kill list names it,
    // keeping every entry where it stands; builds the cache when it was never
    // built.
    void UpdateLiangCheKills();
    // The cart id of entry n of a row; 0 when n is not an entry.
    int GetCheMapId(int mode, int n);
    bool GetIsKillById(int mode, int cartId);
    int GetKillCount(int mode);
    const std::vector<CheData_s>& GetCheData(int mode) { return m_cheCache[mode]; }

protected:
    explicit kxPlayer(actorType_t kind);

private:
    // Starts the walk's next leg toward `to` from the segment end.
    void StartLeg(const eng::Point& from, const eng::Point& to);
    static float LegTime(const eng::Point& leg);
    eng::Array* CreatedArray(eng::Array*& slot, unsigned int capacity);

    int m_curPetId = 0;
    std::map<int, std::vector<CheData_s>> m_cheCache;
    std::vector<int> m_killList;
    int m_charType = 0;
    std::string m_personalRemark;
    int m_token = 0;
    int m_feats = 0;
    int m_accuFeats = 0;
    int m_soul = 0;
    int m_soulPoint = 0;
    int m_skillPoint = 0;
    int m_teamId = 0;
    int m_paid = 0;
    int m_vipLevel = 0;
    int m_vipGiftTakedInfo = 0;
    eng::Array* m_skillArray = nullptr;
    eng::Array* m_choukaArray = nullptr;
    eng::Array* m_starrySkyArray = nullptr;
    eng::Array* m_skyLvArray = nullptr;
    std::string m_nickname;
    int m_roleId = 0;
    int m_level = 0;
    int m_experience = 0;
    int m_maxExp = 0;
    int m_stamina = 0;
    int m_maxStamina = 0;
    int m_gold = 0;
    int m_firstEnter = 0;
    int m_job = 0;
    int m_sex = 0;
    int m_money = 0;
    int m_anima = 0;
    int m_integral = 0;
    int m_honor = 0;
    int m_power = 0;
    int m_challenge = 0;
    int m_goodsMax = 0;
    int m_equipmentMax = 0;
    int m_petMax = 0;
    int m_newPetId = 0;
    int m_newEquipId = 0;
    int m_newHunyuId = 0;
    int m_chengjiuPoint = 0;
    int m_xiulianPoint = 0;
    int m_xlPoint = 0;
    int m_shuaXinNum = 0;
    int m_tiliBuysNum = 0;
    int m_tiliUpdataTime = 0;
    int m_activePoint = 0;
    int m_continuousTributeDays = 0;
    int m_lastTributeTime = 0;
    int m_arenaRewardId = 0;
    int m_refreshTime = 0;
    int m_starMoney = 0;
    int m_openStarTime = 0;
    int m_pvpRefreshTime = 0;
    eng::Array* m_petsArray = nullptr;
    eng::Array* m_petsEnemyArray = nullptr;
    eng::Array* m_roleCacheArray = nullptr;
    eng::Array* m_rolePvpLogArray = nullptr;
    eng::Array* m_stockArray = nullptr;
    eng::Array* m_mysteryGoodsArray = nullptr;
    std::set<int> m_expectedMysteryListings;
    // Each list with the set of the ids it holds (a friend is listed once).
    std::vector<int> m_friends;
    std::unordered_set<int> m_friendIds;
    std::vector<int> m_offlineFriends;
    std::unordered_set<int> m_offlineIds;
    int m_currentPetUpdateSate = 0;
    bool m_isLevelUp = false;
    int m_preStamina = 0;
    cvBag* m_bag = nullptr;
    cvStore* m_store = nullptr;
    cvRankCacheMgr* m_rankCache = nullptr;
    kxSkill* m_roleSkill = nullptr;
    cvTimerController* m_timer = nullptr;
    cvCommonTipsCtrller* m_tips = nullptr;
    std::list<eng::Point> m_path;
    float m_totalPathTime = 0.0f;
    float m_elapsedPathTime = 0.0f;
    float m_segmentTime = 0.0f;
    float m_elapsedSegmentTime = 0.0f;
    eng::Point m_destination;
    eng::Point m_segmentStart;
    eng::Point m_segmentEnd;
    eng::Point m_segmentVector;
    int m_actionState = 0;
    int m_currentSelection = 0;
};
