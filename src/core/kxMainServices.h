#pragma once
// What the main-scene facade asks of the layers above it: the refreshes of
// the feature screens that show an answer, each done only for the screens
// that are open (a closed screen shows the new state when it is next opened).
// The facade names the refresh it wants; which screens that is, what each is
// asked to do and in which order is one table of the game, which registers it
// at static initialisation. Without one nothing is refreshed and every
// refresh answers false. Main thread.
#include <vector>

class kxMainServices {
public:
    // The refreshes, named after what the screens show.
    enum class Refresh {
        // Role and stamina.
        RoleInfo,          // money and level: home, shop, arena, fusion, player information, market
        HomeLevelUpGuide,  // the home screen's tutorial step of a level-up
        StaminaBought,     // home screen and zone map
        StaminaRecovered,  // the recovery time on the player information screen
        ArenaTimes,
        // Pets.
        PetSkillUp,
        PetFused,      // the fusion's result animation
        PetLevelUp,    // value: 1 shows the level-up tip
        PetEquipment,  // closes the equipment information, redraws the spirit hall
        PetSkillChanged,
        PetSkillExtracted,
        // Equipment, bag and furnace.
        EquipmentReinforced,
        FurnaceResult,  // after an equipment or a soul-jade smelting
        Inlay,          // the inlay grids and the equipment's soul jades
        BagItemUsed,
        Warehouse,
        Synthesis,
        // Shops and lottery.
        BoughtGoods,     // the shop's goods page, then the buy-quantity dialog
        MerchantBought,  // closes the purchase screen, redraws the merchant and the star exchange
        OtherShops,      // the merchant, the star exchange and the arena exchange
        LotteryResult,   // the shop's draw result and free times
        DrawnPets,       // value: the count; ids: the drawn pets
        // Tasks, activities, cultivation and the market.
        Tasks,
        Inn,
        Tribute,
        CultivationLevels,
        CultivationPoints,
        Stock,
        // Star sky.
        StarSky,
        StarSkyReset,
        StarChapterTerms,
        StarSkyDefeat,  // opens the draw and defeat result screen, filled with zeros
        // Gift code.
        KeyGiftRewards,  // value: the gift; closes the code input, opens the reward tip
    };
    static constexpr int kRefreshCount = static_cast<int>(Refresh::KeyGiftRewards) + 1;

    // What a refresh shows beyond the player's state.
    struct Arguments {
        int value = 0;
        const std::vector<int>* ids = nullptr;
    };

    virtual ~kxMainServices() = default;

    // Runs the refresh on those of its screens that are open (or opens the
    // one it opens); answers whether one of its screens was open or opened.
    virtual bool RefreshOpenScreens(Refresh, const Arguments&) { return false; }

    // Not owned; null restores the do-nothing services.
    static void Register(kxMainServices* services);
    // The registered services, or the do-nothing ones; never null.
    static kxMainServices* Get();
};
