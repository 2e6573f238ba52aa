#pragma once
// The one road from a changed state to the open screens that show it: the
// player's state and the main-scene facade name the refresh they want; which
// screens that is, what each is asked to do and in which order is one table
// of the game (GameScreenRefresh), which registers it at static
// initialisation. A refresh is done only for the screens that are open (a
// closed screen shows the new state when it is next opened). Declared here,
// below the game core, so that the player's state can name refreshes too.
// Without an answer nothing is refreshed and every refresh answers false.
// Main thread.
#include <cstdint>
#include <vector>

class kxScreenRefreshPort {
public:
    // The refreshes, named after what the screens show.
    enum class Refresh {
        // --- named by the main-scene facade (kxMainSys)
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

        // --- named by the player's state
        SynthesisPair,      // value: the label, second: its value; one pair of a combine reply on the bag screen
        CardInfo,           // the card information screen, after a pet update
        BagScreens,         // the first-generation bag screen and the town's bag-full mark, after a bag update
        CompletedTasks,     // the home view's completed-task check, after a task changed
        TimedMarks,         // value: the server time; the home view's activity and free-draw marks and
                            // the arena's cooling time, once a second
        SpiritHallTip,      // value: 1 on, 0 off; the home view's spirit-hall red dot
        StoreTip,           // value: 1 on, 0 off; the home view's store-room red dot
        BagCategoryTips,    // value: bit n-1 on for goods category n (1 to 6); the bag screen's red dots
    };
    static constexpr int kRefreshCount = static_cast<int>(Refresh::BagCategoryTips) + 1;

    // What a refresh shows beyond the player's state.
    struct Arguments {
        int64_t value = 0;
        const std::vector<int>* ids = nullptr;
        int64_t second = 0;
    };

    virtual ~kxScreenRefreshPort() = default;

    // Runs the refresh on those of its screens that are open (or opens the
    // one it opens); answers whether one of its screens was open or opened.
    virtual bool RefreshOpenScreens(Refresh, const Arguments&) { return false; }

    // Not owned; null restores the do-nothing answer.
    static void Register(kxScreenRefreshPort* port);
    // The registered answer, or the do-nothing one; never null.
    static kxScreenRefreshPort* Get();
    // Get()->RefreshOpenScreens(refresh, arguments).
    static bool RefreshOpen(Refresh refresh, const Arguments& arguments);
    static bool RefreshOpen(Refresh refresh);
};
