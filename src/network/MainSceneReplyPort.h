#pragma once
// What the response dispatcher hands to the main-scene facade: the answers to
// its requests (routed from the generic result by request id and sub_cmd),
// the level-up check before an attribute update, and the refreshes after the
// role, market, draw and purchase replies. The game core registers the answer
// at static initialisation; without one every call does nothing. Main thread,
// inside the message manager's per-frame pump.
#include <vector>

class MainSceneReplyPort {
public:
    virtual ~MainSceneReplyPort() = default;

    // Role and stamina.
    virtual void UpdateRoleInfo() {}
    virtual void CheckIsPlayerLevelUp(int /*level*/) {}
    virtual void OnResponceBuysTili() {}
    virtual void OnResponceRecoverTili() {}
    virtual void OnResponceRecoverTiliRefused() {}
    virtual void OnResponcePvpUpdata() {}

    // Pets.
    virtual void OnResponcePetBirth() {}
    virtual void OnResponcePetSkillUP() {}
    virtual void OnResponcePetXJ() {}
    virtual void OnResponcePetXJRefused() {}
    virtual void OnResponcePetLevelUp(int /*levelUpTip*/) {}
    virtual void OnResponcePetEquipment() {}
    virtual void OnResponcePetSkillGH() {}
    virtual void OnResponcePetSkillTQ() {}

    // Star sky.
    virtual void OnResponseQueSLXK() {}
    virtual void OnResponceSLXKQueRES() {}
    virtual void OnResponceSLXKQueRST() {}
    virtual void OnResponceSLXKQueCondRefresh() {}

    // Equipment, bag and furnace.
    virtual void OnReinforceEquipmentUpdate() {}
    virtual void OnResponceEquipRL() {}
    virtual void OnResponceHunyuRL() {}
    virtual void OnResponceEmbeddedHunyu() {}
    virtual void OnResponceRemoveHunyu() {}
    virtual void OnResponceRemoveBagGoods() {}
    virtual void OnResponceGoCangkuUpdata() {}
    virtual void OnResponceSuipianHC() {}

    // Shops and lottery.
    // A bought product: the open shop's goods page, then the open buy-quantity dialog.
    virtual void RefreshBoughtGoods() {}
    virtual void OnResponceMysteriousBuy() {}
    virtual void OnResponceMysteriousRefresh() {}
    virtual void OnResponceMysteriousAutoRefresh() {}
    virtual void OnResponseLottery(bool /*ok*/) {}
    virtual void OnResponceDrawPets(int /*count*/, const std::vector<int>& /*petIds*/) {}

    // Tasks, activities, cultivation, the market and gift codes.
    virtual void OnResponceTaskRW() {}
    virtual void OnResponceRest() {}
    virtual void OnResponceJinGong() {}
    virtual void OnResponceXiulianJD() {}
    virtual void OnResponceXiulianXD() {}
    virtual void RefreshStock() {}
    virtual void OnResponceKeyGift(int /*gift*/, bool /*ok*/) {}

    // Not owned; null restores the do-nothing answer.
    static void Register(MainSceneReplyPort* port);
    // The registered answer, or the do-nothing one; never null.
    static MainSceneReplyPort* Get();
};
