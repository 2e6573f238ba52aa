#include "ScreenTour.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <thread>
#include <typeinfo>

#include <cxxabi.h>

#include "engine/Array.h"
#include "engine/Control.h"
#include "engine/Director.h"
#include "engine/GuiPageView.h"
#include "engine/GuiScrollView.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/ScrollView.h"
#include "engine/TouchDispatcher.h"
#include "engine/UserDefault.h"
#include "engine/testing/EngineReset.h"
#include "engine/testing/TouchInjector.h"
#include "flow/GameStage.h"
#include "flow/GameWorld.h"
#include "network/kxMsgMgr.h"
#include "screens/home/cvBaseMainViewLayer.h"
#include "ui/kxCcbControl.h"
#include "ui/kxLoadingControl.h"
#include "ui/kxUIMgr.h"

namespace {

// Frames a request may keep the loading mask up (or the loading stage last)
// before the tour takes the mask off.
constexpr int kMaskFrames = 1000;
// Frames the game may take to reach the main scene after a launch.
constexpr int kLoginFrames = 3000;
// Rounds of closing: closing a screen may open another.
constexpr int kCloseRounds = 6;
// Passes over the buttons a screen shows, swipes of its scroll view, and taps on one screen.
constexpr int kPasses = 2;
constexpr int kSwipes = 4;
constexpr size_t kMaxTaps = 80;
// Frames a swipe's coasting may take to come to rest.
constexpr int kSwipeFrames = 45;

bool centreInWindow(const eng::Node* node) {
    const eng::Point centre = eng::testing::centreOf(node);
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    return centre.x >= 0 && centre.y >= 0 && centre.x < win.width && centre.y < win.height;
}

void collect(eng::Node* node, std::vector<eng::Node*>& out) {
    if (!node->isVisible()) return;
    bool button = false;
    if (auto* item = dynamic_cast<eng::MenuItem*>(node)) {
        auto* menu = dynamic_cast<eng::Menu*>(item->getParent());
        button = item->isEnabled() && menu && menu->isEnabled() && menu->isTouchEnabled();
    } else if (auto* control = dynamic_cast<eng::Control*>(node)) {
        button = control->isEnabled() && control->isTouchEnabled();
    } else if (auto* widget = dynamic_cast<eng::gui::Widget*>(node)) {
        // Containers take drags; the widgets in them are the buttons.
        button = widget->isTouchEnabled() && !dynamic_cast<eng::gui::ScrollView*>(widget) &&
                 !dynamic_cast<eng::gui::PageView*>(widget);
    }
    if (button && centreInWindow(node)) out.push_back(node);
    for (eng::Ref* child : *node->getChildren()) collect(static_cast<eng::Node*>(child), out);
}

// The first scroll view under `node` that shows inside the window, or null.
eng::Node* firstScrollView(eng::Node* node) {
    if (!node->isVisible()) return nullptr;
    if ((dynamic_cast<eng::gui::ScrollView*>(node) || dynamic_cast<eng::ScrollView*>(node)) && centreInWindow(node)) {
        return node;
    }
    for (eng::Ref* child : *node->getChildren()) {
        if (eng::Node* found = firstScrollView(static_cast<eng::Node*>(child))) return found;
    }
    return nullptr;
}

}  // namespace

std::vector<eng::Node*> TappableButtons(eng::Node* root) {
    std::vector<eng::Node*> out;
    if (root && root->isVisibleInTree()) collect(root, out);
    return out;
}

ButtonKey KeyOf(const eng::Node* button, const eng::Node* screen) {
    ButtonKey key;
    for (const eng::Node* n = button; n && n != screen; n = n->getParent()) {
        const eng::Node* parent = n->getParent();
        if (!parent) return ButtonKey();
        key.insert(key.begin(), parent->getChildren()->indexOfObject(const_cast<eng::Node*>(n)));
    }
    return key;
}

eng::Node* NodeAt(eng::Node* screen, const ButtonKey& key) {
    eng::Node* n = screen;
    for (unsigned int index : key) {
        if (!n || index >= n->getChildrenCount()) return nullptr;
        n = static_cast<eng::Node*>(n->getChildren()->objectAtIndex(index));
    }
    return n;
}

bool IsTappable(eng::Node* button, eng::Node* screen) {
    for (eng::Node* b : TappableButtons(screen)) {
        if (b == button) return true;
    }
    return false;
}

std::string ButtonName(const eng::Node* button, const ButtonKey& key) {
    std::string kind = "widget";
    if (dynamic_cast<const eng::MenuItem*>(button)) kind = "menu item";
    if (dynamic_cast<const eng::Control*>(button)) kind = "control button";
    std::string name = kind + " tag " + std::to_string(button->getTag()) + " at ";
    for (size_t i = 0; i < key.size(); ++i) name += (i ? "/" : "") + std::to_string(key[i]);
    return name;
}

std::string ScreenClass(const eng::Node* screen) {
    if (!screen) return "(none)";
    int status = 0;
    const char* mangled = typeid(*screen).name();
    char* plain = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && plain ? plain : mangled;
    std::free(plain);
    return name;
}

void ScreenTourTest::SetUp() {
    RoadTest::SetUp();
    ASSERT_TRUE(backToMainScene("the tour starts"));
}

void ScreenTourTest::TearDown() {
    std::printf("tour: %d taps, %d relaunches, %d loading masks taken off\n", taps, relaunches, masksTakenOff);
    std::fflush(stdout);
    player.reset();
    RoadTest::TearDown();
}

void ScreenTourTest::note(const std::string& line) {
    std::printf("tour: %s\n", line.c_str());
    std::fflush(stdout);
}

bool ScreenTourTest::settle(int frames) {
    for (int i = 0; i < frames; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        if (!frame()) return false;
    }
    // A request behind the loading mask, or the loading stage between two
    // stages, is waited for.
    auto waiting = [] {
        GameWorld* world = GameWorld::GetInst();
        return kxLoadingControl::_mStaticLdgCtl || world->GetCurrentStage() == GAME_STAGE_LOADING ||
               world->GetRequestedStage() != world->GetCurrentStage();
    };
    for (int i = 0; i < kMaskFrames && waiting(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        if (!frame()) return false;
    }
    if (kxLoadingControl::_mStaticLdgCtl) {
        ++masksTakenOff;
        note("the loading mask outstayed its frames; taken off");
        kxLoadingControl::RemoveMask();
    }
    return true;
}

std::set<const eng::Ref*> ScreenTourTest::openNow() {
    std::set<const eng::Ref*> open;
    for (eng::Ref* child : *kxUIMgr::GetUILayer()->getChildren()) open.insert(child);
    return open;
}

void ScreenTourTest::closeAllBut(const std::set<const eng::Ref*>& kept) {
    eng::Node* ui = kxUIMgr::GetUILayer();
    for (int round = 0; round < kCloseRounds; ++round) {
        eng::Array* children = eng::Array::createWithArray(ui->getChildren());
        bool closed = false;
        for (unsigned int i = children->count(); i-- > 0;) {
            auto* child = static_cast<eng::Node*>(children->objectAtIndex(i));
            if (kept.count(child) || child->getParent() != ui) continue;
            child->removeFromParent();
            closed = true;
        }
        if (!closed) return;
    }
}

bool ScreenTourTest::isOpen(const eng::Node* screen) {
    return screen && screen->getParent() == kxUIMgr::GetUILayer() && screen->isRunning();
}

bool ScreenTourTest::stageIsMainScene() {
    return !eng::Director::getInstance()->isEnded() && GameWorld::IsBeInStage(GAME_STAGE_MAIN_SCENE) &&
           GameWorld::GetInst()->GetRequestedStage() == GAME_STAGE_MAIN_SCENE && kxMsgMgr::IsServerConect();
}

bool ScreenTourTest::inMainScene() const {
    if (!loggedIn || !stageIsMainScene()) return false;
    const std::set<const eng::Ref*> open = openNow();
    for (const eng::Ref* screen : mainSceneScreens) {
        if (!open.count(screen)) return false;
    }
    return true;
}

bool ScreenTourTest::backToMainScene(const std::string& why) {
    if (!eng::Director::getInstance()->isEnded() && GameWorld::IsBeInStage(GAME_STAGE_MAIN_BATTLE)) {
        note(why + ": the battle is left for the main scene");
        GameWorld::ChangeToStage(GAME_STAGE_MAIN_SCENE);
        settle(3);
        if (stageIsMainScene()) return keepTheHomeScreen();
    }
    if (inMainScene()) return true;
    if (loggedIn) {
        ++relaunches;
        note(why + ": the game is launched again and logs in");
        player.reset();
        app.reset();
        GameTestTeardown();
        eng::testing::resetEngine();
        eng::UserDefault::destroyInstance();
        eng::FileUtils::getInstance()->setResourceRoot(GAME_ASSETS_DIR);
        start();
    }
    loggedIn = false;
    mainSceneScreens.clear();
    player = std::make_unique<HeadlessPlayer>(HeadlessPlayer::Road::QuickStart, "", "", [](const std::string&) {});
    const bool reached = runUntil([] { return stageIsMainScene(); }, kLoginFrames);
    player.reset();
    if (!reached) return false;
    loggedIn = true;
    return keepTheHomeScreen();
}

bool ScreenTourTest::keepTheHomeScreen() {
    if (!settle(5)) return false;
    // What the main scene opened over its home screen (the zone map a stage
    // battle returns to, say) is closed; the home screen and what is not a
    // screen (the UI layer's own parts) stay.
    std::set<const eng::Ref*> keep;
    for (eng::Ref* child : *kxUIMgr::GetUILayer()->getChildren()) {
        if (!dynamic_cast<kxCcbControl*>(child) || dynamic_cast<cvBaseMainViewLayer*>(child)) keep.insert(child);
    }
    closeAllBut(keep);
    if (!settle(1)) return false;
    mainSceneScreens = openNow();
    return kxUIMgr::FindUI<cvBaseMainViewLayer>() != nullptr;
}

bool ScreenTourTest::tapButton(eng::Node* button, const ButtonKey& key, const std::string& where) {
    ++taps;
    note(where + ": taps " + ButtonName(button, key));
    eng::testing::tapCentreOf(button);
    return settle(3);
}

bool ScreenTourTest::touchAfterClose() {
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    const std::set<const eng::Ref*> before = openNow();
    eng::testing::tap(eng::Point(win.width / 2, win.height / 2));
    if (!settle(1)) return false;
    eng::testing::touchBegan(eng::Point(win.width / 3, win.height / 3));
    eng::testing::touchMoved(eng::Point(win.width / 3 + 40, win.height / 3 + 20));
    eng::testing::touchEnded(eng::Point(win.width / 3 + 80, win.height / 3 + 40));
    if (!settle(1)) return false;
    closeAllBut(before);
    return settle(1);
}

void ScreenTourTest::expectNothingOutOfTheSceneHearsTouches(const std::string& where) {
    for (eng::TouchDelegate* delegate : eng::Director::getInstance()->getTouchDispatcher()->delegatesInOrder()) {
        if (auto* node = dynamic_cast<eng::Node*>(delegate)) {
            EXPECT_TRUE(node->isRunning()) << where << ": a " << ScreenClass(node)
                                           << " out of the scene is registered for touches";
        }
    }
}

bool ScreenTourTest::swipe(eng::Node* screen, int towards) {
    eng::Node* view = firstScrollView(screen);
    if (!view) return false;
    bool horizontal = true;
    if (auto* gui = dynamic_cast<eng::gui::ScrollView*>(view)) {
        horizontal = gui->getDirection() != eng::gui::SCROLLVIEW_DIR_VERTICAL;
    } else if (auto* table = dynamic_cast<eng::ScrollView*>(view)) {
        horizontal = table->getDirection() == eng::ScrollViewDirection::Horizontal;
    }
    const eng::Size& size = view->getContentSize();
    const eng::Point from = eng::testing::centreOf(view);
    // Towards the far end the content moves left (or up), towards the start right (or down).
    const float sign = towards == kTowardsTheEnd ? 1.0f : -1.0f;
    const eng::Point way = horizontal ? eng::Point(-sign * size.width / 2, 0) : eng::Point(0, sign * size.height / 2);
    constexpr int kSteps = 5;
    eng::testing::touchBegan(from);
    for (int i = 1; i <= kSteps; ++i) {
        eng::testing::touchMoved(eng::Point(from.x + way.x * i / kSteps, from.y + way.y * i / kSteps));
        if (!settle(1)) return false;
    }
    eng::testing::touchEnded(eng::Point(from.x + way.x, from.y + way.y));
    return settle(kSwipeFrames);
}

eng::Node* ScreenTourTest::bringIn(eng::Node* screen, const ButtonKey& key) {
    // Towards the start as far as a tour goes, then back past where it began to the far end.
    for (int swipes = 0;; ++swipes) {
        eng::Node* button = NodeAt(screen, key);
        if (button && IsTappable(button, screen)) return button;
        if (swipes == 4 * kSwipes) return nullptr;
        if (!swipe(screen, swipes < kSwipes ? kTowardsTheStart : kTowardsTheEnd)) return nullptr;
    }
}

eng::Node* ScreenTourTest::tapEveryButton(eng::Node* screen, const std::string& where, const Reopen& reopen,
                                          const AfterTap& afterTap) {
    std::set<ButtonKey> tapped;
    // The swipes made on the screen, in order (the same on a screen opened
    // again), and for each button how many of them bring it in.
    std::vector<int> plan;
    std::map<ButtonKey, size_t> swipesTo;
    size_t swiped = 0;  // of the plan, on the open screen
    bool scrolls = true;
    auto redo = [&](size_t count) {
        while (swiped < count && swipe(screen, plan[swiped])) ++swiped;
        return swiped == count;
    };
    auto again = [&]() {
        screen = reopen(screen);
        swiped = 0;
        return screen != nullptr;
    };
    // Taps the buttons not tapped yet, in passes (a tap may show others);
    // answers whether there were any.
    auto passes = [&]() {
        bool found = false;
        for (int pass = 0; pass < kPasses && screen && tapped.size() < kMaxTaps; ++pass) {
            if (!isOpen(screen) && !again()) break;
            if (!redo(plan.size())) break;
            std::vector<ButtonKey> keys;
            for (eng::Node* b : TappableButtons(screen)) {
                const ButtonKey key = KeyOf(b, screen);
                if (tapped.count(key)) continue;
                keys.push_back(key);
                if (!swipesTo.count(key)) swipesTo[key] = swiped;
            }
            found = found || !keys.empty();
            for (const ButtonKey& key : keys) {
                if (!isOpen(screen) && !again()) break;
                if (tapped.size() >= kMaxTaps) break;
                redo(swipesTo[key]);
                eng::Node* button = NodeAt(screen, key);
                if (!button || !IsTappable(button, screen)) continue;
                tapped.insert(key);
                const int stageBefore = GameWorld::GetInst()->GetCurrentStage();
                std::set<const eng::Ref*> before = openNow();
                before.insert(screen);
                if (!tapButton(button, key, where)) continue;  // the program ended: the next one opens it again
                afterTap(screen, key, stageBefore, before);
                if (GameWorld::GetInst()->GetCurrentStage() == stageBefore && isOpen(screen)) {
                    closeAllBut(before);
                    settle(1);
                }
            }
        }
        return found;
    };
    // A swipe more, and the buttons it brings in; false when the screen cannot be swiped.
    auto swipeAndTap = [&](int towards) {
        if (!screen || (!isOpen(screen) && !again()) || !redo(plan.size())) return false;
        if (!firstScrollView(screen)) {
            scrolls = false;
            return false;
        }
        plan.push_back(towards);
        return passes();
    };
    passes();
    // Towards the start until nothing new shows, then back towards the far
    // end, past where the screen began, until nothing new shows.
    int back = 0;
    while (scrolls && back < kSwipes && swipeAndTap(kTowardsTheStart)) ++back;
    for (int on = 0; scrolls && on < back + kSwipes; ++on) {
        if (!swipeAndTap(kTowardsTheEnd) && on > back) break;
    }
    return screen;
}
