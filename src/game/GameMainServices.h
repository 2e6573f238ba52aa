/*
 * Lets the main-scene code in core ask for screen updates through virtual calls, without naming a
 * screen class. Among the overrides, only the pet level-up, the drawn pets and the gift rewards
 * carry arguments, and only RunHomeLevelUpGuide reports back to its caller. The object holds no
 * fields of its own, so the requests share no state here and need no set order.
 */
#pragma once
// The screens the main-scene facade refreshes, each only when it is open:
// registered by the root node.
#include "core/kxMainServices.h"

class GameMainServices : public kxMainServices {
public:
    static GameMainServices* GetInst();

    void UpdateRoleInfo() override;
    bool RunHomeLevelUpGuide() override;
    void OnResponceBuysTili() override;
    void OnResponceRecoverTili() override;
    void OnResponcePvpUpdata() override;
    void OnResponcePetSkillUP() override;
    void OnResponcePetXJ() override;
    void OnResponcePetLevelUp(int levelUpTip) override;
    void OnResponcePetEquipment() override;
    void OnResponcePetSkillGH() override;
    void OnResponcePetSkillTQ() override;
    void OnReinforceEquipmentUpdate() override;
    void ShowFurnaceResult() override;
    void RefreshInlay() override;
    void OnResponceRemoveBagGoods() override;
    void OnResponceGoCangkuUpdata() override;
    void OnResponceSuipianHC() override;
    void OnResponceMysteriousBuy() override;
    void RefreshOtherShops() override;
    void ShowLotteryResult() override;
    // The count travels beside the ids, and nothing in the signature ties it to petIds.size().
    void OnResponceDrawPets(int count, const std::vector<int>& petIds) override;
    void OnResponceTaskRW() override;
    void OnResponceRest() override;
    void OnResponceJinGong() override;
    void OnResponceXiulianJD() override;
    void OnResponceXiulianXD() override;
    void RefreshStock() override;
    void OnResponseQueSLXK() override;
    void OnResponceSLXKQueRST() override;
    void OnResponceSLXKQueCondRefresh() override;
    void OnResponceSLXKQueRES() override;
    void ShowKeyGiftRewards(int giftId) override;

private:
    GameMainServices() = default;
};
