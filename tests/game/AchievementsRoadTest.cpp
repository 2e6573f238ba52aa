// The achievements end to end on the bundled data: the real client, logged
// in by quick start, against the real loopback test server, which hands a
// new role every task of the bundled task table. The home screen's
// achievement button opens the achievements screen; it lists one category
// row for each of the seven categories and the achievements of the first,
// each with its description and its progress; a tap on another category
// lists that category's achievements.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "RoadFixture.h"
#include "core/entity/kxPlayer.h"
#include "core/mgr/kxActorMgr.h"
#include "core/table/CXmlReader.h"
#include "engine/Label.h"
#include "engine/TableView.h"
#include "engine/testing/TouchInjector.h"
#include "screens/home/cvBaseMainViewLayer.h"
#include "screens/tasks/cvChengjiu40Layer.h"
#include "screens/tasks/cvChengjiuContentDataSource.h"
#include "screens/tasks/cvChengjiuContentItemLayer.h"
#include "screens/tasks/cvChengjiuContentTableView.h"
#include "screens/tasks/cvChengjiuNameDataSource.h"
#include "screens/tasks/cvChengjiuNameItemLayer.h"
#include "screens/tasks/cvChengjiuNameTableView.h"
#include "ui/UiText.h"
#include "ui/kxUIMgr.h"

namespace {

class AchievementsRoadTest : public RoadTest {
protected:
    // The description and progress of each achievement row in view, top to
    // bottom (the tables fill from the bottom: the top row has the last index).
    static std::vector<std::string> listed(cvChengjiu40Layer* screen) {
        std::vector<std::string> rows;
        eng::TableView* table = screen->getContentTable();
        for (unsigned int i = table->getDataSource()->numberOfCellsInTableView(table); i-- > 0;) {
            cvChengjiuContentItemLayer* row = cvChengjiuContentDataSource::FindGridFromCell1(table->cellAtIndex(i));
            if (!row) continue;
            rows.push_back(row->mLabContent->getString() + " " + row->mLabNowNum->getString() + "/" +
                           row->mLabMaxNum->getString());
        }
        return rows;
    }
    // The names of the category rows in view, top to bottom.
    static std::vector<std::string> categories(cvChengjiu40Layer* screen) {
        std::vector<std::string> names;
        eng::TableView* table = screen->getNameTable();
        for (unsigned int i = table->getDataSource()->numberOfCellsInTableView(table); i-- > 0;) {
            if (cvChengjiuNameItemLayer* row = cvChengjiuNameDataSource::FindGridFromCell(table->cellAtIndex(i))) {
                names.push_back(row->mLabName->getString());
            }
        }
        return names;
    }
};

TEST_F(AchievementsRoadTest, TheAchievementsScreenListsTheBundledAchievementsByCategory) {
    player = std::make_unique<HeadlessPlayer>(HeadlessPlayer::Road::QuickStart, "", "", [](const std::string&) {});
    ASSERT_TRUE(runUntil([] { return kxUIMgr::FindUI<cvBaseMainViewLayer>() != nullptr; }, 2000));
    player.reset();
    kxPlayer* role = kxActorMgr::GetInst()->getOwnerPlayer();
    ASSERT_NE(role, nullptr);
    ASSERT_NE(role->GetTaskById(10005), nullptr) << "the server's tasks of the new role";

    cvBaseMainViewLayer* home = kxUIMgr::FindUI<cvBaseMainViewLayer>();
    ASSERT_TRUE(frame());
    ASSERT_TRUE(eng::testing::tapCentreOf(home->mClickAchievement));
    cvChengjiu40Layer* screen = kxUIMgr::FindUI<cvChengjiu40Layer>();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(frame());
    // Seven category rows, the first six in view.
    eng::TableView* table = screen->getNameTable();
    EXPECT_EQ(table->getDataSource()->numberOfCellsInTableView(table), 7u);
    std::vector<std::string> names;
    for (const char* key :
         {"CHENGJIU_NAME_1", "CHENGJIU_NAME_2", "CHENGJIU_NAME_3", "CHENGJIU_NAME_4", "CHENGJIU_NAME_5", "CHENGJIU_NAME_6"}) {
        names.push_back(UiText(key));
    }
    EXPECT_EQ(categories(screen), names);
    // Category 1, open and not done: the times done of the target.
    EXPECT_EQ(listed(screen), (std::vector<std::string>{"Reach level 5. 0/5", "Reach level 20. 0/20"}));

    // The second category's row (a row's tag is its category).
    eng::TableViewCell* battle = nullptr;
    for (unsigned int i = 0; i < 7 && !battle; ++i) {
        eng::TableViewCell* cell = table->cellAtIndex(i);
        if (cell && cell->getTag() == 2) battle = cell;
    }
    ASSERT_NE(battle, nullptr);
    ASSERT_TRUE(eng::testing::tapCentreOf(battle));
    EXPECT_EQ(listed(screen), (std::vector<std::string>{"Win ten battles. 0/10"}));
}

}  // namespace
