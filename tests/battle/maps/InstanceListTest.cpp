// The early chapter list that nothing opens: its six placeholder lines, four
// to a cell, and its buttons to the formation screen and the loading stage.
#include <gtest/gtest.h>

#include "battle/maps/MapsFixture.h"
#include "battle/maps/cvCardLayoutLayer.h"
#include "battle/maps/cvInstanceMainLayer.h"
#include "battle/maps/cvInstanceOneLineLayer.h"
#include "battle/maps/cvOneLineDataSource.h"
#include "core/entity/InstanceLineoObject.h"
#include "core/flow/GameStage.h"
#include "core/flow/GameWorld.h"
#include "engine/TableViewCell.h"

namespace {

// The screen's own layout file is not named anywhere: the test gives one.
constexpr const char* kLayout = "data/ccb/test/instances.ccbi";

// Opens the list screen from a layout written by the test. The width of 1100 given to
// mNodeToScrollview is part of the expected results, because the spacing of the lines is worked
// out from it.
class InstanceListTest : public MapsTest {
protected:
    // The resource has to be written before CreateUI asks for it. The result is null if the
    // layout's root does not become a cvInstanceMainLayer, so callers assert it first.
    cvInstanceMainLayer* open() {
        folders.writeResource(kLayout,
                              "<layout version=\"1\"><node class=\"cvInstanceMainLayer\">"
                              "<node class=\"Node\" member=\"mNodeToScrollview\" size=\"1100,400\"/>"
                              "</node></layout>");
        return dynamic_cast<cvInstanceMainLayer*>(kxUIMgr::CreateUI(kLayout, kxUIMgr::LAYOUT_CENTER));
    }
    // Finds a line by its place within the cell, counted from 0. It gives null where the cell has
    // no such line, which the test of the half-filled second cell uses.
    static cvInstanceOneLineLayer* line(eng::TableViewCell* cell, int k) {
        return dynamic_cast<cvInstanceOneLineLayer*>(cell->getChildByTag(cvOneLineDataSource::kFirstLineTag + k));
    }
};

// Six lines at four to a cell need two cells, the second holding places 0 and 1. The spacing drops
// its fraction (830 / 3 gives 276), so the first cell's lines stand at x 135, 411, 687 and 963.
TEST_F(InstanceListTest, SixPlaceholderLinesFourToACell) {
    cvInstanceMainLayer* screen = open();
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->GetTable(), nullptr);
    EXPECT_EQ(screen->GetDataSource()->getArrayList()->count(), 6u);
    EXPECT_EQ(screen->GetTable()->numberOfCells(), 2u);
    eng::TableViewCell* first = screen->GetTable()->cellAtIndex(0);
    ASSERT_NE(first, nullptr);
    for (int k = 0; k < 4; ++k) {
        cvInstanceOneLineLayer* l = line(first, k);
        ASSERT_NE(l, nullptr) << k;
        EXPECT_FLOAT_EQ(l->getPositionX(), 135.0f + k * 276.0f) << k;  // (1100 - 270) / 3 = 276
        EXPECT_FLOAT_EQ(l->getPositionY(), 85.0f);
        auto* record = dynamic_cast<InstanceLineoObject*>(l->getGameObject());
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->getServerId(), 0);
        EXPECT_EQ(record->getServerIp(), "ip");
    }
    eng::TableViewCell* second = screen->GetTable()->cellAtIndex(1);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(line(second, 1), nullptr);
    EXPECT_EQ(line(second, 2), nullptr) << "only the lines that exist";
}

// All three handlers are called on the same screen, so closing comes last: after it the manager no
// longer finds the screen and the pointer should not be used again.
TEST_F(InstanceListTest, TheButtonsOpenTheFormationAndTheLoadingStage) {
    cvInstanceMainLayer* screen = open();
    ASSERT_NE(screen, nullptr);
    screen->OnBtnLayout(nullptr);
    EXPECT_NE(kxUIMgr::FindUI<cvCardLayoutLayer>(), nullptr);
    screen->OnBtnBattle(nullptr);
    EXPECT_EQ(GameWorld::GetInst()->GetRequestedStage(), GAME_STAGE_LOADING);
    screen->OnBtnClose(nullptr);
    EXPECT_EQ(kxUIMgr::FindUI<cvInstanceMainLayer>(), nullptr);
}

}  // namespace
