#pragma once
// The home screen's fixture: the UI scene with the bundled tables a test may
// replace (a table written into the resource root before it is read wins), a
// logged-in player, recording answers to the home screen's links to the
// shop and the item information popup (put in over the real ones), the home
// screen opened as the main-scene stage opens it, taps as a player's finger
// gives them, and local times built from a calendar date in the process's
// time zone.
#include <gtest/gtest.h>

#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "base/table/CXmlReader.h"
#include "core/kxMainSys.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/ScopedPort.h"
#include "engine/testing/ManualClock.h"
#include "engine/testing/TouchInjector.h"
#include "screens/home/cvBaseMainViewLayer.h"
#include "screens/home/cvMainScrollLayer.h"
#include "screens/home/kxHomeLinksPort.h"
#include "screens/tasks/TaskTable.h"
#include "state/entity/kxPlayer.h"
#include "state/entity/kxTask.h"
#include "state/mgr/kxActorMgr.h"
#include "ui/GuideDispatcher.h"
#include "ui/GuideManager.h"
#include "ui/cvGuideProcessChecker.h"
#include "ui/kxItemInfoPort.h"
#include "ui/widget/WidgetFixture.h"

// What the home screen asked of the shop and the item information popup.
class RecordingHomeLinks : public kxHomeLinksPort, public kxItemInfoPort {
public:
    void ShowItemInfo(int goodsId) override { itemInfo.push_back(goodsId); }
    bool IsShopOpen() override { return shopOpen; }

    std::vector<int> itemInfo;
    bool shopOpen = false;
};

// Another screen's tutorial, registered under a class name: the steps it gets.
class RecordingTutorial : public eng::Node, public GuideDispatcher {
public:
    static RecordingTutorial* create() {
        auto* screen = new RecordingTutorial;
        screen->init();
        screen->autorelease();
        return screen;
    }
    void GuideLoop(int step) override { steps.push_back(step); }
    std::vector<int> steps;
};

class HomeTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        homeLinks = std::make_unique<eng::testing::ScopedPort<kxHomeLinksPort>>(&links);
        itemInfo = std::make_unique<eng::testing::ScopedPort<kxItemInfoPort>>(&links);
        player = kxPlayer::Create();
        kxActorMgr::GetInst()->AddPlayer(player);
        player->setNickname("Ann");
        player->setLevel(3);
    }
    void TearDown() override {
        if (checkLog) expectNoProblemsLogged(log);
        if (GuideManager::HasInst()) GuideManager::DeleteInst();
        cvGuideProcessChecker::DeleteInst();
        kxUIMgr::CloseAllUI();
        kxActorMgr::DeleteInst();
        itemInfo.reset();
        homeLinks.reset();
        WidgetTest::TearDown();
    }

    // Reads the tables the home screen uses (those written by the test first).
    static void readTables() {
        CXmlReader* tables = CXmlReader::GetInstance();
        tables->ReadLevel();
        tables->ReadTips();
        tables->ReadLottery();
        tables->ReadTaskList();
        tables->ReadActivity();
        tables->ReadKeyGift();
        tables->ReadGoods();
        tables->ReadEquipment();
        tables->ReadDialog();
        tables->ReadSound();
    }
    // Opens the home screen from its layout as the main-scene stage does.
    cvBaseMainViewLayer* openHome() {
        readTables();
        home = dynamic_cast<cvBaseMainViewLayer*>(kxMainSys::CreateUI());
        EXPECT_NE(home, nullptr);
        frame();  // the touch priorities of the new tree
        return home;
    }
    cvMainScrollLayer* town() const { return home ? home->GetTown() : nullptr; }

    // A task of the player in a state (its task-table record loaded when the table has one).
    kxTask* giveTask(int id, int state) { return taskscreens::GiveTask(player, id, state); }
    // Writes a table file into the resource root; `rows` are its records' XML.
    void writeTable(const std::string& file, const std::string& rows) {
        folders.writeResource("data/xml/" + file,
                              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<root>\n" + rows + "</root>\n");
    }

    // The centre of a node's content in world points.
    static eng::Point centreOf(const eng::Node* node) { return eng::testing::centreOf(node); }
    // A tap at a node's centre; a frame first and after, as a finger gives it.
    static void tap(const eng::Node* node) {
        ASSERT_NE(node, nullptr);
        frame();
        eng::testing::tap(centreOf(node));
        frame();
    }
    template <class T>
    static T* open() {
        return kxUIMgr::FindUI<T>();
    }
    // Seconds of a local time (the process's time zone).
    static long localTime(int year, int month, int day, int hour, int minute = 0) {
        return static_cast<long>(eng::testing::LocalSeconds(year, month, day, hour, minute));
    }
    static bool hasTip(const eng::Node* node) {
        return node && node->getChildByTag(cvBaseMainViewLayer::kTipTag) != nullptr;
    }

    RecordingHomeLinks links;
    std::unique_ptr<eng::testing::ScopedPort<kxHomeLinksPort>> homeLinks;
    std::unique_ptr<eng::testing::ScopedPort<kxItemInfoPort>> itemInfo;
    kxPlayer* player = nullptr;
    cvBaseMainViewLayer* home = nullptr;
    eng::testing::LogCapture log;
    // Whether the test must leave no error, assertion or layout warning in the log.
    bool checkLog = true;
};
