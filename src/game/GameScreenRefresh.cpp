// The one table of the open screens' refreshes: for each refresh the
// main-scene facade or the player's state names (kxScreenRefreshPort), the
// screens that show it, what each is asked to do and in which order. A screen
// that is not open is skipped. It sits in the game because it alone sees
// every feature's screens; it registers itself at static initialisation.
// Main thread.
#include <cstddef>
#include <vector>

#include "battle/maps/cvStarChestsLayer.h"
#include "battle/maps/cvStarConvertLayer.h"
#include "battle/maps/cvStarFubenLayer.h"
#include "battle/maps/cvStarrySkyLayer.h"
#include "battle/maps/cvZoneMapLayer.h"
#include "battle/view/cvPlanishLayer.h"
#include "core/kxMainSys.h"
#include "screens/activities/cvAssistantPanel.h"
#include "screens/activities/cvHostelLayer.h"
#include "screens/activities/cvLevelRewardLayer.h"
#include "screens/activities/cvLevelRewardLineLayer.h"
#include "screens/activities/cvTributeLayer.h"
#include "screens/arena/cvPvpDuihuanLayer.h"
#include "screens/arena/cvPvpLayer.h"
#include "screens/bag/cvBag40Layer.h"
#include "screens/bag/cvBagLayer.h"
#include "screens/cards/cvCardInfoMainLayer.h"
#include "screens/cultivation/cvPersonInfoLayer.h"
#include "screens/cultivation/cvPersonXiulianLayer.h"
#include "screens/equipment/cvEquipmentInfoLayer.h"
#include "screens/equipment/cvEquipmentInlayLayer.h"
#include "screens/equipment/cvEquipmentLevelUpLayer.h"
#include "screens/home/cvBaseMainViewLayer.h"
#include "screens/home/cvInputRewardLayer.h"
#include "screens/home/cvMainScrollLayer.h"
#include "screens/home/cvRewardTipLayer.h"
#include "screens/market/cvStockLayer.h"
#include "screens/merchant/cvMysteriousBusinessmanLayer.h"
#include "screens/merchant/cvMysteriousBuyLayer.h"
#include "screens/pets/cvRongLingLayer.h"
#include "screens/pets/cvRongluLayer.h"
#include "screens/shop/cvDaojuBuyTipLayer.h"
#include "screens/shop/cvStore40Layer.h"
#include "screens/shop/cvStoreLayer.h"
#include "screens/spirit/cvShilingLevelUpLayer.h"
#include "screens/spirit/cvShilingge40layer.h"
#include "screens/spirit/cvSkillChangeLayer.h"
#include "screens/spirit/cvSkillInfoLayer.h"
#include "screens/tasks/cvChengjiu40Layer.h"
#include "screens/tasks/cvTask40Layer.h"
#include "state/entity/kxScreenRefreshPort.h"
#include "ui/kxUIMgr.h"

namespace {

using Refresh = kxScreenRefreshPort::Refresh;
using Arguments = kxScreenRefreshPort::Arguments;

// The screens of one refresh, found among the UI layer's children;
// `any` tells whether one of them was open or opened.
class Screens {
public:
    // Runs `step` on the open screen of type T; nothing when it is not open.
    template <class T, class Step>
    void ifOpen(Step step) {
        // The lookup is made at the time of the step, so a screen that an earlier step of the same
        // row closed or opened is judged by its present state.
        if (T* screen = kxUIMgr::FindUI<T>()) {
            // Set before the step runs, so the screen counts as found even if the step closes it
            // or finds nothing to change.
            any = true;
            step(screen);
        }
    }

    // Built on ifOpen, so a screen that gets closed also sets `any`. A row must not keep a pointer
    // to the screen past this call, since removal from the parent may free it.
    template <class T>
    void closeIfOpen() {
        ifOpen<T>([](T* screen) { screen->removeFromParent(); });
    }

    // Opens a screen of type T by its class name; null when it could not be opened.
    template <class T>
    T* open(const char* className) {
        // The cast gives null both when nothing was opened and when the class name yields an
        // object of another type. The string and T are given separately, so they must name the
        // same class.
        T* screen = dynamic_cast<T*>(kxUIMgr::OpenByClassName(className));
        if (screen) any = true;
        return screen;
    }

    // The open screen of type T, else one opened: a second answer shows
    // itself on the screen the first opened instead of stacking another.
    template <class T>
    T* openOrFind(const char* className) {
        // A screen found here is returned as it stands, with whatever it showed before; the row
        // then has to bring its contents up to date.
        if (T* screen = kxUIMgr::FindUI<T>()) {
            any = true;
            return screen;
        }
        return open<T>(className);
    }

    // Starts false for each refresh and is only ever set to true, so it ends as an "or" over the
    // steps. RefreshOpenScreens returns it.
    bool any = false;
};

// One table entry: the refresh it serves and the steps to run for it. The lambdas in the table
// capture nothing, which is what lets them convert to a plain function pointer; a row that needs
// data must take it from Arguments.
struct Row {
    Refresh refresh;
    void (*steps)(Screens& s, const Arguments& a);
};

// Being constexpr, the table is ready before any dynamic initialisation runs, including that of
// the object registered at the end of the file. The position of a row matters, because
// RefreshOpenScreens uses the refresh's value as the index.
constexpr Row kRows[] = {
    // --- role and stamina
    {Refresh::RoleInfo,
     [](Screens& s, const Arguments&) {
         // The six screens are independent of one another: each is looked up on its own, and a
         // closed one does not stop those after it.
         s.ifOpen<cvBaseMainViewLayer>([](cvBaseMainViewLayer* x) { x->RefreshUI(); });
         s.ifOpen<cvStoreLayer>([](cvStoreLayer* x) { x->RefreshUI(); });
         s.ifOpen<cvPvpLayer>([](cvPvpLayer* x) { x->UpdatePvpUI(); });
         s.ifOpen<cvRongLingLayer>([](cvRongLingLayer* x) { x->UpdateMyMoney(); });
         s.ifOpen<cvPersonInfoLayer>([](cvPersonInfoLayer* x) { x->UpdateUI(); });
         s.ifOpen<cvStockLayer>([](cvStockLayer* x) { x->UpdatePlayerMoney(); });
     }},
    {Refresh::HomeLevelUpGuide,
     [](Screens& s, const Arguments&) {
         // The guide step is the constant from kxMainSys, so the number is kept in one place. With
         // the home screen closed nothing runs and the refresh returns false, which tells the
         // caller that the guide did not start.
         s.ifOpen<cvBaseMainViewLayer>([](cvBaseMainViewLayer* x) { x->GuideLoop(kxMainSys::kLevelUpGuideStep); });
     }},
    {Refresh::StaminaBought,
     [](Screens& s, const Arguments&) {
         s.ifOpen<cvBaseMainViewLayer>([](cvBaseMainViewLayer* x) { x->OnResponceToBuyStanima(); });
         s.ifOpen<cvZoneMapLayer>([](cvZoneMapLayer* x) { x->ChangeTiLi(); });
     }},
    {Refresh::StaminaRecovered,
     [](Screens& s, const Arguments&) {
         s.ifOpen<cvPersonInfoLayer>([](cvPersonInfoLayer* x) { x->ShowTimeResult(); });
     }},
    {Refresh::ArenaTimes,
     [](Screens& s, const Arguments&) { s.ifOpen<cvPvpLayer>([](cvPvpLayer* x) { x->GetTime(); }); }},

    // --- pets
    {Refresh::PetSkillUp,
     [](Screens& s, const Arguments&) {
         s.ifOpen<cvShilingge40layer>([](cvShilingge40layer* x) { x->ShowMainPet(); });
     }},
    {Refresh::PetFused,
     [](Screens& s, const Arguments&) { s.ifOpen<cvRongLingLayer>([](cvRongLingLayer* x) { x->ShowAni(); }); }},
    {Refresh::PetLevelUp,
     [](Screens& s, const Arguments& a) {
         // Capturing by reference is sound because ifOpen runs the step at once, while the
         // arguments are still alive.
         s.ifOpen<cvShilingLevelUpLayer>([&a](cvShilingLevelUpLayer* x) {
             // Only the value 1 sets the tip; any other value, such as 0 or 2, skips it, but
             // SetLingQiZhi still runs.
             if (a.value == 1) x->SetTips(1);
             x->SetLingQiZhi();
         });
         s.ifOpen<cvShilingge40layer>([](cvShilingge40layer* x) { x->LevelUpRefleshPetPanel(); });
     }},
    {Refresh::PetEquipment,
     [](Screens& s, const Arguments&) {
         // The equipment details are closed before the pet panel is redrawn. The two steps are
         // independent, so the panel is refreshed even if no details were open.
         s.closeIfOpen<cvEquipmentInfoLayer>();
         s.ifOpen<cvShilingge40layer>([](cvShilingge40layer* x) {
             x->RefleshPanel();
             x->ShowAttrsChangeList();
             x->GuideLoop(0);
             x->ShowMainPet();
         });
     }},
    {Refresh::PetSkillChanged,
     [](Screens& s, const Arguments&) {
         // The pet panel is brought up to date first, then the two skill dialogs are closed.
         // PetSkillExtracted ends the same way but also rebuilds the panel before showing the pet.
         s.ifOpen<cvShilingge40layer>([](cvShilingge40layer* x) { x->ShowMainPet(); });
         s.closeIfOpen<cvSkillInfoLayer>();
         s.closeIfOpen<cvSkillChangeLayer>();
     }},
    {Refresh::PetSkillExtracted,
     [](Screens& s, const Arguments&) {
         s.ifOpen<cvShilingge40layer>([](cvShilingge40layer* x) {
             // The order goes from the whole to the part: the panel is initialised, then
             // refreshed, and the main pet is shown last.
             x->InitPanel();
             x->RefleshPanel();
             x->ShowMainPet();
         });
         s.closeIfOpen<cvSkillInfoLayer>();
         s.closeIfOpen<cvSkillChangeLayer>();
     }},

    // --- equipment, bag and furnace
    {Refresh::EquipmentReinforced,
     [](Screens& s, const Arguments&) {
         s.ifOpen<cvEquipmentLevelUpLayer>([](cvEquipmentLevelUpLayer* x) { x->RefleshPanelInfo(); });
         s.ifOpen<cvEquipmentInfoLayer>([](cvEquipmentInfoLayer* x) { x->RefreshPanel(); });
         // The pet screen is included here as well, so a reinforcement is followed by a redraw of
         // the main pet and not only of the equipment screens.
         s.ifOpen<cvShilingge40layer>([](cvShilingge40layer* x) { x->ShowMainPet(); });
     }},
    {Refresh::FurnaceResult,
     [](Screens& s, const Arguments&) { s.ifOpen<cvRongluLayer>([](cvRongluLayer* x) { x->ShowResult(); }); }},
    {Refresh::Inlay,
     [](Screens& s, const Arguments&) {
         // The inlay screen and the details screen can be open at the same time, so both are
         // asked; each has its own method for the same change.
         s.ifOpen<cvEquipmentInlayLayer>([](cvEquipmentInlayLayer* x) { x->UpdateInlayGrids(); });
         s.ifOpen<cvEquipmentInfoLayer>([](cvEquipmentInfoLayer* x) { x->SetHunYuInfo(); });
     }},
    {Refresh::BagItemUsed,
     [](Screens& s, const Arguments&) { s.ifOpen<cvBag40Layer>([](cvBag40Layer* x) { x->UpdataItemAfterUse(); }); }},
    {Refresh::Warehouse,
     [](Screens& s, const Arguments&) { s.ifOpen<cvBag40Layer>([](cvBag40Layer* x) { x->UpdataCangku(); }); }},
    {Refresh::Synthesis,
     [](Screens& s, const Arguments&) { s.ifOpen<cvBag40Layer>([](cvBag40Layer* x) { x->ShowHechengResult(); }); }},

    // --- shops and lottery
    {Refresh::BoughtGoods,
     [](Screens& s, const Arguments&) {
         s.ifOpen<cvStore40Layer>([](cvStore40Layer* x) { x->showGoods(); });
         s.ifOpen<cvDaojuBuyTipLayer>([](cvDaojuBuyTipLayer* x) { x->ShowCanBuyNum(); });
     }},
    {Refresh::MerchantBought,
     [](Screens& s, const Arguments&) {
         // The purchase dialog goes first, then the lists that may lie beneath it are reloaded.
         s.closeIfOpen<cvMysteriousBuyLayer>();
         s.ifOpen<cvMysteriousBusinessmanLayer>([](cvMysteriousBusinessmanLayer* x) { x->GetUpdataArrat(); });
         s.ifOpen<cvStarConvertLayer>([](cvStarConvertLayer* x) { x->UpdataConvertArrat(); });
     }},
    {Refresh::OtherShops,
     [](Screens& s, const Arguments&) {
         // Repeats the two list updates of MerchantBought without closing the dialog, and adds the
         // arena's exchange screen.
         s.ifOpen<cvMysteriousBusinessmanLayer>([](cvMysteriousBusinessmanLayer* x) { x->GetUpdataArrat(); });
         s.ifOpen<cvStarConvertLayer>([](cvStarConvertLayer* x) { x->UpdataConvertArrat(); });
         s.ifOpen<cvPvpDuihuanLayer>([](cvPvpDuihuanLayer* x) { x->showGoods(); });
     }},
    {Refresh::LotteryResult,
     [](Screens& s, const Arguments&) {
         // Both calls run on the screen found by one lookup, with the draw result ahead of the
         // free-draw time.
         s.ifOpen<cvStore40Layer>([](cvStore40Layer* x) {
             x->ShowChouKaResult();
             x->ShowFreeTime();
         });
     }},
    {Refresh::DrawnPets,
     [](Screens& s, const Arguments& a) {
         const std::vector<int> none;
         // A null id list is replaced by an empty one, so the screen always gets a valid
         // reference. `none` is declared outside the step and outlives it, which keeps that
         // reference good for the whole call.
         const std::vector<int>& ids = a.ids ? *a.ids : none;
         // The value is narrowed to the int the screen takes. It is not checked against the number
         // of ids, so a count of 10 with no ids would be passed on just so.
         s.ifOpen<cvStore40Layer>([&](cvStore40Layer* x) { x->OnChoukaSeverCallfun(static_cast<int>(a.value), ids); });
     }},

    // --- tasks, activities, cultivation and the market
    {Refresh::Tasks,
     [](Screens& s, const Arguments&) {
         // One task change can affect several features, so each of these screens is asked in turn.
         // Put a new screen that shows task progress in this row, or it will keep its old contents
         // while open.
         s.ifOpen<cvTask40Layer>([](cvTask40Layer* x) { x->UpdataUI(); });
         s.ifOpen<cvChengjiu40Layer>([](cvChengjiu40Layer* x) { x->UpdataUi(); });
         s.ifOpen<cvAssistantPanel>([](cvAssistantPanel* x) {
             x->ShowBtnState();
             x->ShowRewardTip();
         });
         s.ifOpen<cvLevelRewardLayer>([](cvLevelRewardLayer* x) {
             x->UpdataUI();
             // A static call with no screen object of its own, so it is tied to the reward screen:
             // it runs only while that screen is open, and after its own update.
             cvLevelRewardLineLayer::ShowLvReward();
         });
         s.ifOpen<cvStarChestsLayer>([](cvStarChestsLayer* x) { x->showGoods(); });
     }},
    {Refresh::Inn,
     [](Screens& s, const Arguments&) { s.ifOpen<cvHostelLayer>([](cvHostelLayer* x) { x->UpdataUI(); }); }},
    {Refresh::Tribute,
     [](Screens& s, const Arguments&) {
         // All three calls belong to the one open screen and run in this order: its contents, then
         // the reward, then the tip.
         s.ifOpen<cvTributeLayer>([](cvTributeLayer* x) {
             x->UpdataUI();
             x->ShowReward();
             x->ShowTip();
         });
     }},
    {Refresh::CultivationLevels,
     [](Screens& s, const Arguments&) {
         // Levels and points are two refreshes on the same screen, each with its own update
         // method, so one does not redraw the other's part.
         s.ifOpen<cvPersonXiulianLayer>([](cvPersonXiulianLayer* x) { x->JdUpdate(); });
     }},
    {Refresh::CultivationPoints,
     [](Screens& s, const Arguments&) {
         s.ifOpen<cvPersonXiulianLayer>([](cvPersonXiulianLayer* x) { x->XiDianUpdate(); });
     }},
    {Refresh::Stock,
     [](Screens& s, const Arguments&) { s.ifOpen<cvStockLayer>([](cvStockLayer* x) { x->Refresh(); }); }},

    // --- star sky
    {Refresh::StarSky,
     [](Screens& s, const Arguments&) {
         s.ifOpen<cvStarrySkyLayer>([](cvStarrySkyLayer* x) { x->UpdataStarryDate(); });
     }},
    {Refresh::StarSkyReset,
     [](Screens& s, const Arguments&) {
         // A reset updates more than the StarSky row does: the same UpdataStarryDate call sits
         // between the reset count and the RY state.
         s.ifOpen<cvStarrySkyLayer>([](cvStarrySkyLayer* x) {
             x->UpdataResNum();
             x->UpdataStarryDate();
             x->UpdataRYState();
         });
     }},
    {Refresh::StarChapterTerms,
     [](Screens& s, const Arguments&) { s.ifOpen<cvStarFubenLayer>([](cvStarFubenLayer* x) { x->UpdataTerm(); }); }},
    {Refresh::StarSkyDefeat,
     [](Screens& s, const Arguments&) {
         // This row can bring up a screen that was not open before. If it cannot be opened, the
         // pointer is null, the update is skipped and the refresh returns false.
         if (cvPlanishLayer* result = s.openOrFind<cvPlanishLayer>("cvPlanishLayer")) result->UpdateUI(0, 0, 0);
     }},

    // --- gift code
    {Refresh::KeyGiftRewards,
     [](Screens& s, const Arguments& a) {
         // The code entry is closed before the rewards are shown, and stays closed even if the
         // reward screen then fails to open. In that case the refresh still returns true if the
         // entry had been open, so true does not prove that the rewards are visible.
         s.closeIfOpen<cvInputRewardLayer>();
         if (cvRewardTipLayer* rewards = s.openOrFind<cvRewardTipLayer>("cvRewardTipLayer")) {
             // With a second gift code the screen may already be showing the first one's rewards;
             // it is reused and given the new id.
             rewards->ShowRewardByKeyGiftId(static_cast<int>(a.value));
         }
     }},

    // --- the player's state
    {Refresh::SynthesisPair,
     [](Screens& s, const Arguments& a) {
         // The only row that reads `second`: the pair arrives as value and second and is passed on
         // in that order.
         s.ifOpen<cvBag40Layer>([&a](cvBag40Layer* x) {
             x->GetHechengRS(static_cast<int>(a.value), static_cast<int>(a.second));
         });
     }},
    {Refresh::CardInfo,
     [](Screens& s, const Arguments&) {
         s.ifOpen<cvCardInfoMainLayer>([](cvCardInfoMainLayer* x) { x->UpdateData(); });
     }},
    {Refresh::BagScreens,
     [](Screens& s, const Arguments&) {
         s.ifOpen<cvBagLayer>([](cvBagLayer* x) { x->UpdateData(); });
         // The town sits in the open home screen's scroll view.
         s.ifOpen<cvBaseMainViewLayer>([](cvBaseMainViewLayer* x) {
             // The town can be null even with the home screen open, hence the check. The refresh
             // still returns true then, because the home screen itself was found.
             if (cvMainScrollLayer* town = x->GetTown()) town->IsBagFull();
         });
     }},
    {Refresh::CompletedTasks,
     [](Screens& s, const Arguments&) {
         s.ifOpen<cvBaseMainViewLayer>([](cvBaseMainViewLayer* x) { x->CheckTaksIsComplete(); });
     }},
    {Refresh::TimedMarks,
     [](Screens& s, const Arguments& a) {
         // Converted once, so that the home and arena screens work with the same moment.
         const long now = static_cast<long>(a.value);
         s.ifOpen<cvBaseMainViewLayer>([now](cvBaseMainViewLayer* x) {
             x->CheckActivityTip(now);
             x->IsStoreChouKaFree(now);
         });
         s.ifOpen<cvPvpLayer>([now](cvPvpLayer* x) { x->UpdataCoolingTime(now); });
     }},
    {Refresh::SpiritHallTip,
     [](Screens& s, const Arguments& a) {
         // The value serves as a flag: 0 clears the mark and any other number sets it. StoreTip
         // below reads it in the same way.
         s.ifOpen<cvBaseMainViewLayer>([&a](cvBaseMainViewLayer* x) { x->SetShlinggeTipsTag(a.value != 0); });
     }},
    {Refresh::StoreTip,
     [](Screens& s, const Arguments& a) {
         s.ifOpen<cvBaseMainViewLayer>([&a](cvBaseMainViewLayer* x) { x->SetStoreTipsTag(a.value != 0); });
     }},
    {Refresh::BagCategoryTips,
     [](Screens& s, const Arguments& a) {
         s.ifOpen<cvBag40Layer>([&a](cvBag40Layer* x) {
             // The value is a bit mask with category 1 in the lowest bit. For example, 5 is binary
             // 000101, so categories 1 and 3 are set and 2, 4, 5 and 6 are cleared. All six are
             // written each time, so 0 clears them all, and bits above the sixth are ignored.
             for (int category = 1; category <= 6; ++category) {
                 x->SetCommontips(category, ((a.value >> (category - 1)) & 1) != 0);
             }
         });
     }},
};

// Every refresh has its row, at its own place.
constexpr bool rowsInOrder() {
    // The length is compared first, since the loop below counts to kRefreshCount: with too few
    // rows it would read past the table, and extra rows at the end would go unseen.
    if (sizeof(kRows) / sizeof(kRows[0]) != static_cast<size_t>(kxScreenRefreshPort::kRefreshCount)) return false;
    for (int i = 0; i < kxScreenRefreshPort::kRefreshCount; ++i) {
        // Catches rows that are swapped, repeated or out of place. If the first two rows changed
        // places, i = 0 would meet HomeLevelUpGuide, whose value is 1, and the check would fail.
        if (static_cast<int>(kRows[i].refresh) != i) return false;
    }
    return true;
}
// Checked while compiling, so a refresh added to the enum without a row at the same position stops
// the build and never shows the wrong screen's steps at run time.
static_assert(rowsInOrder(), "kRows holds one row per refresh, in the order of kxScreenRefreshPort::Refresh");

// Ties the table to the port through which the layers below ask for a refresh. It has no fields,
// so registering and looking up rows are its whole job.
class GameScreenRefresh : public kxScreenRefreshPort {
public:
    GameScreenRefresh() { kxScreenRefreshPort::Register(this); }
    ~GameScreenRefresh() override {
        // Withdraws only its own registration. If another port has been registered since, that one
        // is left in place.
        if (kxScreenRefreshPort::Get() == this) kxScreenRefreshPort::Register(nullptr);
    }

    bool RefreshOpenScreens(Refresh refresh, const Arguments& arguments) override {
        // The enum value is the row number, which is valid because rowsInOrder has proved that
        // kRows[i] serves refresh i.
        const int row = static_cast<int>(refresh);
        // An enum variable can hold a number outside its named values, for example after a cast,
        // so the range is checked before indexing. False then looks the same as "no screen was
        // open".
        if (row < 0 || row >= kRefreshCount) return false;
        // A fresh object for each call, so a refresh started from within a screen's step keeps its
        // own `any` and does not disturb the outer one.
        Screens screens;
        kRows[row].steps(screens, arguments);
        // True means that a screen was found open, opened or closed by the row; it says nothing
        // about what the screen did with the call.
        return screens.any;
    }
};

// Its constructor performs the registration, and no other code refers to it by name. When building
// into a static library, keep in mind that a linker may leave out an object file nobody refers to,
// and the port would then not be registered.
GameScreenRefresh g_screenRefresh;

}  // namespace
