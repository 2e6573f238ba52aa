#pragma once
// What the main-scene facade asks of the layers above it: the refreshes of
// the feature screens that show a reply, each done only for the screens that
// are open (a closed screen shows the new state when it is next opened). One
// operation per reply, named after the facade's response it serves. The game
// registers the implementation before the first frame; without one every call
// does nothing and answers false.
#include <vector>

class kxMainServices {
public:
    virtual ~kxMainServices() = default;

    // Role and stamina.
    // The role's money and level on the home, shop, arena, fusion, player
    // information and market screens.
    virtual void UpdateRoleInfo() {}
    // The home screen's tutorial step 10101 after a level-up; false when the
    // home screen is not open.
    virtual bool RunHomeLevelUpGuide() { return false; }
    // A stamina purchase on the home screen and the zone map.
    virtual void OnResponceBuysTili() {}
    // The recovery time on the player information screen.
    virtual void OnResponceRecoverTili() {}
    // The arena's times.
    virtual void OnResponcePvpUpdata() {}

    // Pets.
    virtual void OnResponcePetSkillUP() {}
    virtual void OnResponcePetXJ() {}
    virtual void OnResponcePetLevelUp(int levelUpTip) { (void)levelUpTip; }
    virtual void OnResponcePetEquipment() {}
    virtual void OnResponcePetSkillGH() {}
    virtual void OnResponcePetSkillTQ() {}

    // Equipment, bag and furnace.
    virtual void OnReinforceEquipmentUpdate() {}
    // The furnace's result, after an equipment or a soul-jade smelting.
    virtual void ShowFurnaceResult() {}
    // The inlay grids and the equipment's soul jades, after an inlay or a removal.
    virtual void RefreshInlay() {}
    virtual void OnResponceRemoveBagGoods() {}
    virtual void OnResponceGoCangkuUpdata() {}
    virtual void OnResponceSuipianHC() {}

    // Shops and lottery.
    virtual void OnResponceMysteriousBuy() {}
    // The merchant, the star exchange and the arena exchange, after a refresh
    // or an automatic refresh.
    virtual void RefreshOtherShops() {}
    // The shop's draw result and free times, after a successful draw.
    virtual void ShowLotteryResult() {}
    virtual void OnResponceDrawPets(int count, const std::vector<int>& petIds) {
        (void)count;
        (void)petIds;
    }

    // Tasks, activities, cultivation and the market.
    virtual void OnResponceTaskRW() {}
    virtual void OnResponceRest() {}
    virtual void OnResponceJinGong() {}
    virtual void OnResponceXiulianJD() {}
    virtual void OnResponceXiulianXD() {}
    virtual void RefreshStock() {}

    // Star sky.
    virtual void OnResponseQueSLXK() {}
    virtual void OnResponceSLXKQueRST() {}
    virtual void OnResponceSLXKQueCondRefresh() {}
    // Opens the draw and defeat result screen and fills it with zeros.
    virtual void OnResponceSLXKQueRES() {}

    // Gift code: closes the code input screen (when open), opens the reward
    // tip screen and shows the gift's rewards on it.
    virtual void ShowKeyGiftRewards(int giftId) { (void)giftId; }

    // Not owned; null restores the do-nothing services.
    static void Register(kxMainServices* services);
    // The registered services, or the do-nothing ones; never null.
    static kxMainServices* Get();
};
