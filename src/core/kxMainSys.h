#pragma once
// The main-scene facade: one static request per kind of main-scene request,
// built with its MessageBuilder function and sent to the game server; one
// static response per answer, called by the response dispatcher (through
// MainSceneReplyPort), which updates what is left to update and names the
// refresh of the open screens that show it (kxScreenRefreshPort, carried out by
// the game's one table); and two screen slots. Nothing records a pending
// request: every answer is matched by its message id and sub_cmd alone. A
// request made while disconnected is dropped. All of it runs on the main thread.
#include <string>
#include <vector>

namespace ai {
class Monster;
}
namespace eng {
class Label;
class Node;
class Touch;
}  // namespace eng
namespace solvane {
class GetGuideListResponse;
}
class kxMonster;

class kxMainSys {
public:
    static constexpr const char* kHomeLayout = "data/ccb/jichuxitong/zhujiemian.ccbi";
    // The home screen's tutorial step of a level-up.
    static constexpr int kLevelUpGuideStep = 10101;

    kxMainSys() = default;
    virtual ~kxMainSys() = default;

    // --- screen slots. Each slot keeps its screen only while the screen is
    // on the UI layer: once it has been closed (by the slot or by anything
    // else) the slot is empty again.
    // The open sub-screen, or the screen of `path` opened centred in the window.
    static eng::Node* OpenSubLayer(const char* path);
    static void CloseSubLayer();
    static void ChangeSubLayer(const char* path);
    // Replaces the main screen by the screen of `path`.
    static eng::Node* ChangeMainLayer(const char* path);
    // Closes the sub-screen and the main screen; 1.
    static int Exit();
    // The screens in the slots, or null.
    static eng::Node* GetSubLayer();
    static eng::Node* GetMainLayer();
    // Opens the home screen (the main scene's enter step).
    static eng::Node* CreateUI();

    // --- operations that do nothing (nothing calls them)
    static int Enter() { return 1; }
    static void Update() {}
    static void UpdateBossMonsterPanel(kxMonster* sprite, ai::Monster* monster);
    static void ShowBossMonsterPanel(bool show);
    static void OnDispatchGetGuideListResponse(const solvane::GetGuideListResponse& reply);
    static eng::Label* GetDebugInfoLabel() { return nullptr; }
    static bool BattleGuideSkillBtnForTouch(eng::Touch* touch);
    static void OnRequestFYSCombine(int id);
    static void OnRequestSLXKQueRES(int a, int b);
    static void OnUpdateLotteryLocalTime() {}
    static void OnResponceReinforceEquipment(int a, int b);

    // --- requests. Arguments land in the fields given; the pet, repository,
    // attribute, task and star-sky requests carry sub_cmds 1 to 13 of their message.
    // Pets (CltPetQue, 1040).
    static void OnRequestPetBirth(int a, int b);           // pet_id a, append1 b
    static void OnRequestPetSkillUP(int a, int b, int c);  // pet_id b, append1 c; mask
    static void OnRequestPetXJ(int a, int b, int c, int d, int e);
    static void OnRequestPetLevelUp(int a, int b);
    static void OnRequestPetEquipment(int a, int b, int c);
    static void OnRequestPetSkillGH(int a, int b, int c);  // pet_id a, append1 c, append2 b
    static void OnRequestPetSkillTQ(int a, int b);
    // Repository (CltRepositoryQue, 1082).
    static void OnRequestReinforceEquipment(int a, int b);  // sub_cmd a, id b
    static void OnRequestEquipRL(int a, int b, int c, int d, int e);
    static void OnRequestHunyuRL(int a, int b, int c);
    static void OnRequestEmbeddedHunyu(int a, int b, int c);  // id a, append1 b, append2 c
    static void OnRequestRemoveHunyu(int a, int b, int c);
    // Role attributes (CltAttrModifyQue, 1032).
    static void OnRequestCltAttrModifyQue(int a);
    static void OnRequestBuysTili();
    static void OnRequestRecoverTili(int a);
    static void OnRequestPvpUpdata();
    // Tasks (CltTaskQue, 1161).
    static void OnRequestCltTaskQue(int a, int b);
    static void OnRequestRest(int a);
    static void OnRequestJinGong(int a);
    // Star sky (CltBattleQue, 1061).
    static void OnRequestQueSLXK();
    static void OnRequestSLXKQueFIGHT(int a);
    static void OnRequestSLXKQueRST(int a);
    static void OnRequestSLXKQueCondRefresh(int a, int b);
    // Shops, synthesis, lottery, cultivation, market and gift codes.
    static void OnRequestMysteriousBuy(int a, int b);
    static void OnRequestMysteriousRefresh(int a);
    static void OnRequestMysteriousAutoRefresh(int a);
    static void OnRequestSuipianHC(int a);
    // Whether the draw request was handed to the connection.
    static bool OnRequestLottery(int a);
    static void OnRequestCltXiulianJD(const std::vector<int>& ids, const std::vector<int>& levels);
    static void OnRequestCltXiulianXD();
    static void OnRequestCltTradeMarketQue(int a, int b, int c);
    static void OnRequestKeyGift(std::string code);  // mask

    // --- responses
    // Role and stamina.
    static void UpdateRoleInfo();
    // Before a level update is applied: a higher level than the player's
    // keeps the stamina before the level-up and runs the home screen's
    // tutorial step (or marks the level-up for it); the spirit-hall red dot
    // is checked in every case.
    static void CheckIsPlayerLevelUp(int level);
    static void OnResponceBuysTili();
    static void OnResponceRecoverTili();
    // A refused recovery: the timer asks again one interval after its request.
    static void OnResponceRecoverTiliRefused();
    static void OnResponcePvpUpdata();
    // Pets.
    // The first pet confirmed: the main scene.
    static void OnResponcePetBirth();
    static void OnResponcePetSkillUP();
    static void OnResponcePetXJ();
    // A refused fusion: the workshop's hold on the card detail's refresh ends.
    static void OnResponcePetXJRefused();
    static void OnResponcePetLevelUp(int a);
    static void OnResponcePetEquipment();
    static void OnResponcePetSkillGH();
    static void OnResponcePetSkillTQ();
    // Equipment, bag and furnace.
    static void OnReinforceEquipmentUpdate();
    static void OnResponceEquipRL();
    static void OnResponceHunyuRL();
    static void OnResponceEmbeddedHunyu();
    static void OnResponceRemoveHunyu();
    static void OnResponceRemoveBagGoods();
    static void OnResponceGoCangkuUpdata();
    static void OnResponceSuipianHC();
    // Shops and lottery.
    static void OnResponceMysteriousBuy();
    static void OnResponceMysteriousRefresh();
    static void OnResponceMysteriousAutoRefresh();
    static void OnResponseLottery(bool ok);
    static void OnResponceDrawPets(int count, std::vector<int> petIds);
    // Tasks, activities and cultivation.
    static void OnResponceTaskRW();
    static void OnResponceRest();
    static void OnResponceJinGong();
    static void OnResponceXiulianJD();
    static void OnResponceXiulianXD();
    static void RefreshStock();
    // Star sky.
    static void OnResponseQueSLXK();
    static void OnResponceSLXKQueRES();
    static void OnResponceSLXKQueRST();
    static void OnResponceSLXKQueCondRefresh();
    // Gift code.
    static void OnResponceKeyGift(int gift, bool ok);

private:
    // The screens in the slots, each holding a reference; read through
    // liveSlot, which empties a slot whose screen has been closed.
    static eng::Node* nodeMainUI;
    static eng::Node* nodeSubLayer;
    static eng::Node* liveSlot(eng::Node*& slot);
    static void closeSlot(eng::Node*& slot);
};
