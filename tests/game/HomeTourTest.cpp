// The home tour: logged in against the loopback test server, every button of
// the home screen tapped, and every button of every screen that opens from
// there, screen by screen (home, world map, zone map, formation, battle and
// what the battle ends with), the back key over each, each opened screen
// closed again. A screen is
// toured the first time it opens from a screen of a kind (a confirm box
// asked by the store and one asked by the battle answer different
// questions); when a tap closes the screen being toured (or leaves the main
// scene), the taps that led to it are made again from the home screen. A
// crash, a hang or a sanitizer report ends the test; a button that does
// nothing is fine.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>
#include <string>
#include <vector>

#include "ScreenTour.h"
#include "battle/view/cvBattleMainLayer.h"
#include "core/flow/GameStage.h"
#include "core/flow/GameWorld.h"
#include "engine/Array.h"
#include "engine/MenuItem.h"
#include "engine/testing/TouchInjector.h"
#include "screens/home/cvBaseMainViewLayer.h"
#include "ui/kxCcbControl.h"
#include "ui/kxUIMgr.h"

namespace {

// Home is depth 1.
constexpr int kMaxDepth = 8;
// Frames a battle may take to end once its HUD has been toured.
constexpr int kBattleFrames = 45 * 200;
// The step of a way back that is the battle played to its end, not a tap.
const ButtonKey kPlayTheBattle = {UINT_MAX};

using Path = std::vector<ButtonKey>;

class HomeTourTest : public ScreenTourTest {
protected:
    static int stage() { return GameWorld::GetInst()->GetCurrentStage(); }
    static bool inBattle() { return GameWorld::IsBeInStage(GAME_STAGE_MAIN_BATTLE); }

    // The screen a step opened: the HUD of a battle it began, else the newest
    // screen of the UI layer that was not open before.
    static eng::Node* openedSince(const std::set<const eng::Ref*>& before, int stageBefore) {
        if (stageBefore != GAME_STAGE_MAIN_BATTLE && inBattle()) return kxUIMgr::FindUI<cvBattleMainLayer>();
        eng::Array* children = kxUIMgr::GetUILayer()->getChildren();
        for (unsigned int i = children->count(); i-- > 0;) {
            auto* screen = dynamic_cast<kxCcbControl*>(children->objectAtIndex(i));
            if (screen && !before.count(screen)) return screen;
        }
        return nullptr;
    }

    // Frames of the battle, the next round's button tapped when it shows,
    // until a screen opens over the HUD or the battle is over.
    eng::Node* playTheBattle() {
        const std::set<const eng::Ref*> before = openNow();
        for (int i = 0; i < kBattleFrames && inBattle() && !GameWorld::GetInst()->getBattlePause(); ++i) {
            cvBattleMainLayer* hud = kxUIMgr::FindUI<cvBattleMainLayer>();
            if (hud && hud->mIconNext && hud->mIconNext->isVisibleInTree()) eng::testing::tapCentreOf(hud->mIconNext);
            if (!settle(1)) return nullptr;
            if (eng::Node* result = openedSince(before, GAME_STAGE_MAIN_BATTLE)) {
                note("the battle ends after " + std::to_string(i + 1) + " frames");
                return result;
            }
        }
        if (!inBattle()) {
            note("the battle ended without a screen");
        } else {
            note(GameWorld::GetInst()->getBattlePause() ? "the battle stays paused" : "the battle did not end in its frames");
        }
        return nullptr;
    }

    // The screen at the end of the path, reached again from the home screen.
    eng::Node* replay(const Path& path) {
        if (!backToMainScene("the way back")) return nullptr;
        closeAllBut(mainSceneScreens);
        if (!settle(1)) return nullptr;
        eng::Node* screen = kxUIMgr::FindUI<cvBaseMainViewLayer>();
        for (const ButtonKey& key : path) {
            if (!screen) return nullptr;
            if (key == kPlayTheBattle) {
                screen = inBattle() ? playTheBattle() : nullptr;
                continue;
            }
            eng::Node* button = bringIn(screen, key);
            if (!button) return nullptr;
            const int stageBefore = stage();
            const std::set<const eng::Ref*> before = openNow();
            if (!tapButton(button, key, "the way back")) return nullptr;
            screen = openedSince(before, stageBefore);
        }
        return screen;
    }

    // The screen opened again after a tap closed it; null when it cannot be.
    eng::Node* reopen(const Path& path, eng::Node* old) {
        old->release();
        eng::Node* screen = replay(path);
        if (screen) {
            screen->retain();
            note(ScreenClass(screen) + ": opened again for its other buttons");
        }
        return screen;
    }

    // Taps every button of the screen, tours what each opens, closes it again.
    void explore(eng::Node* screen, const Path& path, int depth, const std::string& opener) {
        const std::string cls = ScreenClass(screen);
        toured.push_back(cls);
        visits.insert(cls + " from " + opener);
        deepest = std::max(deepest, depth);
        note(std::string(static_cast<size_t>(depth) * 2, ' ') + cls + " at depth " + std::to_string(depth) + ", " +
             std::to_string(TappableButtons(screen).size()) + " buttons");
        screen->retain();
        screen = tapEveryButton(
            screen, cls, [&](eng::Node* old) { return reopen(path, old); },
            [&](eng::Node* at, const ButtonKey& key, int stageBefore, const std::set<const eng::Ref*>& before) {
                eng::Node* next = openedSince(before, stageBefore);
                if (next && next != at && depth < kMaxDepth && !visited(ScreenClass(next), cls)) {
                    Path deeper = path;
                    deeper.push_back(key);
                    explore(next, deeper, depth + 1, cls);
                }
            });
        // The back key over it, and what that opens (the exit question) closed.
        if (screen && isOpen(screen)) {
            const int stageBefore = stage();
            std::set<const eng::Ref*> before = openNow();
            note(cls + ": the back key");
            eng::testing::pressBackKey();
            if (settle(2) && stage() == stageBefore) closeAllBut(before);
        }
        if (screen) screen->release();
        // A battle's HUD toured (its taps may have left that battle paused or
        // over), the same battle is begun again and played to its end, and
        // what it ends with is toured.
        if (cls == "cvBattleMainLayer" && depth < kMaxDepth) {
            Path deeper = path;
            deeper.push_back(kPlayTheBattle);
            if (eng::Node* result = replay(deeper); result && !visited(ScreenClass(result), cls)) {
                explore(result, deeper, depth + 1, cls);
            }
        }
    }

    bool seen(const std::string& cls) const { return std::find(toured.begin(), toured.end(), cls) != toured.end(); }
    bool visited(const std::string& cls, const std::string& opener) const {
        return visits.count(cls + " from " + opener) > 0;
    }

    std::vector<std::string> toured;  // the screens toured, in order
    std::set<std::string> visits;     // "screen from opener"
    int deepest = 0;
};

TEST_F(HomeTourTest, EveryButtonOfTheHomeScreenAndOfWhatOpensFromItIsTappedAndEveryScreenClosesAgain) {
    eng::Node* home = kxUIMgr::FindUI<cvBaseMainViewLayer>();
    ASSERT_NE(home, nullptr);
    explore(home, Path(), 1, "the main scene");
    std::set<std::string> kinds(toured.begin(), toured.end());
    std::string all;
    for (const std::string& cls : kinds) all += " " + cls;
    note(std::to_string(toured.size()) + " screens toured, " + std::to_string(kinds.size()) + " kinds, " +
         std::to_string(deepest) + " deep:" + all);
    EXPECT_GE(deepest, 4);
    // The road to a battle is among them.
    for (const char* cls : {"kxWorldMapLayer", "cvZoneMapLayer", "cvCardLayoutLayer", "cvBattleMainLayer"}) {
        EXPECT_TRUE(seen(cls)) << cls;
    }
    EXPECT_TRUE(seen("cvSuccessLayer") || seen("cvPlanishLayer")) << "the battle's end is toured";
    if (backToMainScene("the tour ends")) touchAfterClose();
}

}  // namespace
