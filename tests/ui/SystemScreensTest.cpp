// The settings screen and the GM console, opened from their bundled layouts
// and driven by taps and typed text; what they ask of the game above the UI
// is recorded.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "base/config/GameStore.h"
#include "engine/AudioEngine.h"
#include "engine/EditBox.h"
#include "engine/MenuItem.h"
#include "engine/UserDefault.h"
#include "engine/testing/Keyboard.h"
#include "engine/testing/NodeSearch.h"
#include "engine/testing/TouchInjector.h"
#include "ui/CheatCodeLayer.h"
#include "ui/ConfirmBox.h"
#include "ui/kxSystemLayer.h"
#include "ui/kxSystemMenuMapPort.h"
#include "ui/kxSystemMenuSettingsPort.h"

namespace {

// Records the calls of both parts of the menu's answers, in order, with the
// persisted music switch at the time of the music hook.
class RecordedMenu : public kxSystemMenuMapPort, public kxSystemMenuSettingsPort {
public:
    // The stored switch is read inside the hook, so each entry also shows the order of two
    // effects: "music off stored 0" means the switch was written before the call, while "music off
    // stored 1" would mean it was written after.
    void EnableBackGroundMusic(bool on) override {
        calls.push_back(std::string("music ") + (on ? "on" : "off") + " stored " +
                        std::to_string(GameStore::GetInst()->getIsOpenBackgroundMusic()));
    }
    void EnterMapRequest(int mapId, int arg) override {
        calls.push_back("enter map " + std::to_string(mapId) + " " + std::to_string(arg));
    }
    void ChangeRole() override { calls.push_back("change role"); }
    void ExecuteCmd(const std::string& command) override { calls.push_back("command " + command); }
    std::vector<std::string> calls;
};

// One recorder answers for both ports, so calls made through either land in a single list and
// their order across the ports can be compared.
class SystemScreensTest : public UiTest {
protected:
    // The ports are given the address of a member of this fixture, so both registrations have to
    // be taken back before the fixture goes.
    void SetUp() override {
        UiTest::SetUp();
        kxSystemMenuMapPort::Register(&menu);
        kxSystemMenuSettingsPort::Register(&menu);
    }
    // The ports are emptied first, so closing the remaining screens in the base tear-down cannot
    // reach the recorder. The game store is not among the things the base deletes, so the three
    // settings go back to 1, 1, 1 here; a later test relies on side 1 being the middle button.
    void TearDown() override {
        kxSystemMenuSettingsPort::Register(nullptr);
        kxSystemMenuMapPort::Register(nullptr);
        kxUIMgr::mpMutexLayer = nullptr;
        setStored(1, 1, 1);
        UiTest::TearDown();
    }
    static void setStored(int music, int effects, int side) {
        GameStore* store = GameStore::GetInst();
        store->setIsOpenBackgroundMusic(music);
        store->setIsOpenGameEffect(effects);
        store->setPosOfSkillSheet(side);
    }
    // The settings as the next run reads them from the settings file.
    static GameStore* restarted() {
        // Dropping the settings object forces the reload to start from what was saved; otherwise a
        // value still held in memory could hide a missing save.
        eng::UserDefault::destroyInstance();
        GameStore::GetInst()->LoadRMS();
        return GameStore::GetInst();
    }
    kxSystemLayer* openSettings() {
        auto* screen = dynamic_cast<kxSystemLayer*>(kxUIMgr::CreateUI(kxSystemLayer::kLayoutFile, kxUIMgr::LAYOUT_CENTER));
        frame();  // the priority pass numbers the screen and its buttons
        return screen;
    }
    CheatCodeLayer* openConsole() {
        auto* console = dynamic_cast<CheatCodeLayer*>(kxUIMgr::CreateUI(CheatCodeLayer::kLayoutFile, kxUIMgr::LAYOUT_CENTER));
        frame();
        return console;
    }
    // A fatal assertion leaves only this helper, not the test that called it, so the test's later
    // expectations still run after a tap that hit nothing.
    static void tap(eng::Node* node) { ASSERT_TRUE(eng::testing::tapCentreOf(node)); }
    // The item of the screen's layout that calls `selector`.
    template <class Screen>
    static eng::MenuItem* itemCalling(Screen* screen, const char* selector) {
        // The screen resolves the name with itself as target, and the layout is then searched for
        // the item carrying that selector. This reaches buttons that have no member of their own
        // in the screen.
        eng::MenuItem* item = eng::testing::findMenuItem(screen, screen->resolveMenuSelector(screen, selector));
        EXPECT_NE(item, nullptr) << selector;
        return item;
    }
    // The flags come in the order music on, music off, effects on, effects off, side left, middle,
    // right. Stored settings of 1, 1, 1 therefore read as true, false, true, false, false, true,
    // false.
    static std::vector<bool> shown(kxSystemLayer* s) {
        return {s->BtnMusicOpen->isSelected(),      s->BtnMusicClose->isSelected(),    s->BtnEffectOpen->isSelected(),
                s->BtnEffectClose->isSelected(),    s->MenuItemSkillLeft->isSelected(), s->MenuItemSkillMid->isSelected(),
                s->MenuItemSkillRight->isSelected()};
    }

    RecordedMenu menu;
};

TEST_F(SystemScreensTest, TheSettingsScreenFillsTheWindowCentresItsPanelAndShowsTheStoredSettings) {
    // Music and side differ from the 1, 1, 1 that each tear-down leaves behind, so a screen that
    // showed only the defaults would fail.
    setStored(0, 1, 0);
    kxSystemLayer* screen = openSettings();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getContentSize(), eng::Size(1280, 720));
    // The centre is half the design size in each direction: 1280 / 2 = 640 and 720 / 2 = 360.
    EXPECT_EQ(screen->mRootNode->getPosition(), eng::Point(640, 360));
    ASSERT_NE(screen->MenuItemExitGame, nullptr);
    // Music off, effects on, skill bar left; each written back at once.
    EXPECT_EQ(shown(screen), (std::vector<bool>{false, true, true, false, true, false, false}));
    GameStore* store = restarted();
    EXPECT_EQ(store->getIsOpenBackgroundMusic(), 0);
    EXPECT_EQ(store->getIsOpenGameEffect(), 1);
    EXPECT_EQ(store->getPosOfSkillSheet(), 0);
    EXPECT_TRUE(menu.calls.empty()) << "opening calls no music hook";
}

TEST_F(SystemScreensTest, AStoredSideOutsideZeroToTwoShowsNoSideAndKeepsIt) {
    // Side 7 matches none of the three buttons, so the last three flags are all false. The music
    // and effects pairs are still filled from 1 and 0, and the 7 is not pulled into the range.
    setStored(1, 0, 7);
    kxSystemLayer* screen = openSettings();
    EXPECT_EQ(shown(screen), (std::vector<bool>{true, false, false, true, false, false, false}));
    EXPECT_EQ(restarted()->getPosOfSkillSheet(), 7);
}

TEST_F(SystemScreensTest, TheRightSkillBarIsSavedAtOnceAndShownAfterARestart) {
    kxSystemLayer* screen = openSettings();
    EXPECT_TRUE(screen->MenuItemSkillMid->isSelected());  // the default side
    tap(screen->MenuItemSkillRight);
    // The side buttons exclude each other: selecting the right one clears the middle one, and the
    // two switch pairs stay as they were.
    EXPECT_EQ(shown(screen), (std::vector<bool>{true, false, true, false, false, false, true}));
    EXPECT_EQ(restarted()->getPosOfSkillSheet(), 2);
    // The first screen is taken away so that the next one is built anew and can only know the side
    // from the store.
    screen->removeFromParent();
    screen = openSettings();
    EXPECT_TRUE(screen->MenuItemSkillRight->isSelected());
    EXPECT_FALSE(screen->MenuItemSkillMid->isSelected());
    tap(screen->MenuItemSkillLeft);
    EXPECT_EQ(restarted()->getPosOfSkillSheet(), 0);
}

TEST_F(SystemScreensTest, TheSwitchesAreStoredBeforeTheMusicHookRuns) {
    kxSystemLayer* screen = openSettings();
    // Music has to be playing before it can be paused and seen to resume.
    eng::AudioEngine::getInstance()->playBackgroundMusic("media/bg/main_town.mp3", true);
    tap(screen->BtnMusicClose);
    EXPECT_EQ(restarted()->getIsOpenBackgroundMusic(), 0);
    // The test pauses the engine itself. The recorder's hook only adds a line to its list, so
    // music playing after the next tap was not resumed by the hook.
    eng::AudioEngine::getInstance()->pauseBackgroundMusic();
    tap(screen->BtnMusicOpen);
    EXPECT_TRUE(eng::AudioEngine::getInstance()->isBackgroundMusicPlaying()) << "resumed";
    EXPECT_EQ(menu.calls, (std::vector<std::string>{"music off stored 0", "music on stored 1"}));
    EXPECT_TRUE(screen->BtnMusicOpen->isSelected());
    EXPECT_FALSE(screen->BtnMusicClose->isSelected());

    tap(screen->BtnEffectClose);
    EXPECT_EQ(restarted()->getIsOpenGameEffect(), 0);
    EXPECT_TRUE(screen->BtnEffectClose->isSelected());
    tap(screen->BtnEffectOpen);
    EXPECT_EQ(restarted()->getIsOpenGameEffect(), 1);
    // The two entries are those of the music taps above; the two effects taps added none.
    EXPECT_EQ(menu.calls.size(), 2u) << "the effects switch calls no hook";
}

TEST_F(SystemScreensTest, ChangeRoleAsksForTheRoleListAndTheEmptyMapRequestThenCloses) {
    kxSystemLayer* screen = openSettings();
    tap(itemCalling(screen, "OnMenuItemChangeRole"));
    // The whole list is compared, so the order counts as well: the role change comes first, then
    // the map request with id -1 and argument 0.
    EXPECT_EQ(menu.calls, (std::vector<std::string>{"change role", "enter map -1 0"}));
    EXPECT_EQ(kxUIMgr::FindUI<kxSystemLayer>(), nullptr);
}

TEST_F(SystemScreensTest, TheCloseButtonClosesTheScreenAndClearsTheModalPointer) {
    kxSystemLayer* screen = openSettings();
    // A tap that closes the screen ends the use of this pointer, which is why the second half
    // opens a screen of its own.
    tap(itemCalling(screen, "OnBtnClose"));
    EXPECT_EQ(kxUIMgr::FindUI<kxSystemLayer>(), nullptr);

    screen = openSettings();
    // The modal pointer is set by hand to the open screen, so the null checked below shows that
    // closing cleared it.
    kxUIMgr::mpMutexLayer = screen;
    tap(itemCalling(screen, "OnBtnClose"));
    EXPECT_EQ(kxUIMgr::FindUI<kxSystemLayer>(), nullptr);
    EXPECT_EQ(kxUIMgr::mpMutexLayer, nullptr);
}

TEST_F(SystemScreensTest, ExitAsksTheExitQuestion) {
    kxSystemLayer* screen = openSettings();
    // The question is only opened and never answered, so no exit is carried out; the base
    // tear-down closes the box with the other screens.
    tap(screen->MenuItemExitGame);
    EXPECT_NE(kxUIMgr::FindUI<ConfirmBox>(), nullptr);
}

TEST_F(SystemScreensTest, TheConsoleTakesAtMost32CharactersAndHandsThemOn) {
    CheatCodeLayer* console = openConsole();
    ASSERT_NE(console, nullptr);
    ASSERT_NE(console->mEditCmd, nullptr);
    EXPECT_EQ(console->mEditCmd->getParent(), console->mEditCmdBg);
    EXPECT_EQ(console->mEditCmd->getPlaceHolder(), "Cheat Code");
    EXPECT_EQ(console->mEditCmd->getFontColor(), eng::Color3B(255, 255, 255));

    tap(console->mEditCmd);  // the keyboard opens on the box
    // The typed text has 39 characters. The first 30 end with the space after "some", so the limit
    // of 32 leaves "mo" of the next word.
    ASSERT_TRUE(eng::testing::typeText("additem 1001 99 and then some more text"));
    EXPECT_EQ(console->mEditCmd->getText(), "additem 1001 99 and then some mo");
    EXPECT_EQ(console->mEditCmd->getText().size(), 32u);
    eng::testing::pressReturn();
    tap(itemCalling(console, "onExecuteClick"));
    // The command arrives as the box holds it, cut to 32 characters and not split into words.
    EXPECT_EQ(menu.calls, (std::vector<std::string>{"command additem 1001 99 and then some mo"}));
    EXPECT_NE(kxUIMgr::FindUI<CheatCodeLayer>(), nullptr) << "executing leaves the console open";

    tap(itemCalling(console, "onBtnClose"));
    EXPECT_EQ(kxUIMgr::FindUI<CheatCodeLayer>(), nullptr);
}

}  // namespace
