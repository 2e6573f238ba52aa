#pragma once
// The task and activity screens against a logged-in player: a task table
// written for the test, the player's tasks by id and state, a manual clock in
// a fixed time zone (UTC+8) with the server offset, the sprite sheets and
// digits the rows draw with, the links to the neighbouring features recorded,
// the battle facade's zone battles seen, and the message manager connected to
// a loopback game server.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/table/CXmlReader.h"
#include "core/cvLoginSys.h"
#include "flow/GameWorld.h"
#include "protos/CltInstance.pb.h"
#include "engine/Clock.h"
#include "engine/MenuItem.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TableView.h"
#include "engine/testing/ImageFiles.h"
#include "engine/testing/ManualClock.h"
#include "engine/testing/SheetBuilder.h"
#include "engine/testing/TouchInjector.h"
#include "engine/testing/XmlText.h"
#include "protos/CltTask.pb.h"
#include "screens/ConnectedUiTest.h"
#include "screens/tasks/TaskTable.h"
#include "screens/tasks/kxTaskLinksPort.h"
#include "screens/tasks/kxTaskSys.h"
#include "state/entity/InstanceSeverData.h"
#include "state/entity/cvPet.h"
#include "state/entity/kxPlayer.h"
#include "state/entity/kxTask.h"
#include "state/mgr/kxActorMgr.h"
#include "ui/GuideManager.h"
#include "ui/UiText.h"
#include "ui/cvCcbMgr.h"
#include "ui/cvGuideProcessChecker.h"
#include "ui/kxLoadingControl.h"

namespace taskscreens {

// What the screens asked of the neighbouring features.
class RecordingLinks : public kxTaskLinksPort {
public:
    void OpenRaid(int mode) override { raids.push_back(mode); }
    void ShowTaskReward(kxTask* task) override { rewards.push_back(task->getTaskId()); }
    void CloseTaskReward() override { ++closes; }
    std::vector<int> raids;
    std::vector<int> rewards;
    int closes = 0;
};

// A request the peer received: its sub-command and task id.
struct TaskRequest {
    int subCmd = 0;
    int taskId = 0;
    bool operator==(const TaskRequest& other) const { return subCmd == other.subCmd && taskId == other.taskId; }
};
inline std::ostream& operator<<(std::ostream& out, const TaskRequest& r) {
    return out << "{sub_cmd " << r.subCmd << ", sys_id " << r.taskId << "}";
}

class TaskScreensTest : public ConnectedUiTest {
protected:
    void SetUp() override {
        ConnectedUiTest::SetUp();
        const char* tz = std::getenv("TZ");
        hadTz = tz != nullptr;
        if (tz) oldTz = tz;
        setenv("TZ", "XST-8", 1);  // UTC+8 without summer time
        tzset();
        clock = std::make_unique<eng::testing::ManualClock>();
        cvLoginSys::Xctiem = 0;
        kxTaskLinksPort::Register(&links);
        player = kxPlayer::Create();
        player->setLevel(30);
        kxActorMgr::GetInst()->AddPlayer(player);
        eng::testing::writePng(folders, "img/unpackimg/num/hit_frame_normal_num.png", 450, 65);
    }
    void TearDown() override {
        kxUIMgr::CloseAllUI();  // the screens leave the tutorial first
        GuideManager::DeleteInst();
        cvGuideProcessChecker::DeleteInst();
        kxTaskLinksPort::Register(nullptr);
        if (restoreWorld) {
            InstanceSeverData::DeleteInst();
            GameWorld::GetInst()->setEnterMapId(enterMapId);
            GameWorld::GetInst()->setBattleMode(battleMode);
        }
        ConnectedUiTest::TearDown();
        kxActorMgr::DeleteInst();
        cvLoginSys::Xctiem = 0;
        clock.reset();
        if (hadTz) {
            setenv("TZ", oldTz.c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

    // Writes the task table and reads it.
    void writeTasks(const std::vector<TaskRow>& rows) {
        folders.writeResource("data/xml/task.xml", TaskTableXml(rows));
        CXmlReader::GetInstance()->ReadTaskList();
    }
    // One record of the activity table.
    struct ActivityRow {
        int id;
        int start1;
        int valid1;
        int openLevel;
        std::string name;
    };
    // Writes the activity table and reads it.
    void writeActivities(const std::vector<ActivityRow>& rows) {
        std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<root>\n";
        for (const ActivityRow& r : rows) {
            xml += "  <activity><id>" + std::to_string(r.id) + "</id><start1>" + std::to_string(r.start1) +
                   "</start1><valid1>" + std::to_string(r.valid1) + "</valid1><start2>0</start2><valid2>0</valid2>" +
                   "<resource>" + std::to_string(r.id) + "</resource><open_level>" + std::to_string(r.openLevel) +
                   "</open_level><name>" + eng::testing::xmlEscape(r.name) + "</name><desc>Desc " +
                   std::to_string(r.id) + "</desc></activity>\n";
        }
        xml += "</root>\n";
        folders.writeResource("data/xml/activity.xml", xml);
        CXmlReader::GetInstance()->ReadActivity();
    }
    // A task of the player with its table record.
    kxTask* addTask(int id, int state) { return taskscreens::GiveTask(player, id, state); }
    // The zone of the battle the battle facade was asked for since the last
    // call, 0 for none. The zone has its chapter record, so the facade asks
    // the server; the loading mask it puts up for the answer is taken away.
    int battleAsked() {
        GameWorld* world = GameWorld::GetInst();
        const int zone = world->getEnterMapId();
        world->setEnterMapId(0);
        kxLoadingControl::RemoveMask();
        return zone;
    }
    // The chapter record of a zone, so that the battle facade may ask for its battle.
    void recordChapter(int zoneId) {
        cl::CltChapterUpdate update;
        update.add_data()->set_chapter_id(zoneId);
        InstanceSeverData::GetInst()->SetData(update);
        enterMapId = GameWorld::GetInst()->getEnterMapId();
        battleMode = GameWorld::GetInst()->getBattleMode();
        GameWorld::GetInst()->setEnterMapId(0);
        restoreWorld = true;
    }
    // A pet in the formation, so that battles can start.
    void putPetInFormation() {
        cvPet* pet = cvPet::Create();
        pet->setPetThisId(501);
        cvPet::cvPetProperty_s property;
        property.Set(PET_ATTR_PROPERTY_WZ, 1);
        pet->setPetProperty(property);
        player->AddPet(pet);
    }

    // The server's local time (in the test's zone) is that moment; the device
    // clock runs `serverAhead` seconds behind it.
    void setServerTime(int year, int month, int day, int hour, int minute, int second = 0, int serverAhead = 0) {
        cvLoginSys::Xctiem = serverAhead;
        clock->set(localSeconds(year, month, day, hour, minute, second) - serverAhead);
    }
    static long long localSeconds(int year, int month, int day, int hour, int minute, int second = 0) {
        return eng::testing::LocalSeconds(year, month, day, hour, minute, second);
    }

    // A sheet of 100 x 100 frames, loaded.
    void loadFrames(const std::string& plist, const std::vector<std::string>& names) {
        eng::testing::writePng(folders, plist.substr(0, plist.size() - 6) + ".png", 1024, 1024);
        eng::testing::SheetBuilder sheet;
        float x = 0;
        for (const std::string& name : names) {
            sheet.frame(name, eng::Rect(x, 0, 100, 100));
            x += 100;
        }
        folders.writeResource(plist, sheet.plist());
        eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(plist);
    }

    template <class T>
    T* open(const char* className) {
        const char* path = cvCcbMgr::mCcbMgr->GetPath(className);
        T* screen = dynamic_cast<T*>(kxUIMgr::CreateUI(path, kxUIMgr::LAYOUT_CENTER));
        EXPECT_NE(screen, nullptr) << className;
        return screen;
    }

    // The next task request the peer got.
    TaskRequest nextTaskRequest() {
        cl::CltTaskQue que;
        const std::string body = nextBody(1161);
        if (!que.ParseFromString(body)) return TaskRequest{-1, -1};
        return TaskRequest{static_cast<int>(que.sub_cmd()), static_cast<int>(que.sys_id())};
    }
    // Whether nothing was sent since the last frame read: a marker request
    // sent now is the next frame the peer gets.
    bool sentNothingMore() {
        kxTaskSys::OnRequestCltTaskQue(0, kMarkerTask, 0);
        return nextTaskRequest() == TaskRequest{1, kMarkerTask};
    }
    static constexpr int kMarkerTask = 999999;

    // Taps the middle of a node as a player would (touch priorities are
    // assigned in the frame before).
    static void tapOn(eng::Node* node) {
        frame();
        const eng::Size& size = node->getContentSize();
        eng::testing::tap(node->convertToWorldSpace(eng::Point(size.width / 2.0f, size.height / 2.0f)));
        frame();
    }

    // A row of type Row in cell i of a table (null when the cell is out of view).
    template <class Row>
    static Row* rowAt(eng::TableView* table, unsigned int i, int tag) {
        eng::TableViewCell* cell = table ? table->cellAtIndex(i) : nullptr;
        return cell ? dynamic_cast<Row*>(cell->getChildByTag(tag)) : nullptr;
    }

    RecordingLinks links;
    kxPlayer* player = nullptr;
    std::unique_ptr<eng::testing::ManualClock> clock;
    bool hadTz = false;
    // The game world's battle values before recordChapter, given back at the end.
    bool restoreWorld = false;
    int enterMapId = 0;
    int battleMode = 0;
    std::string oldTz;
};

}  // namespace taskscreens
