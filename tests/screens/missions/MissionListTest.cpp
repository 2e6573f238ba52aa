// The mission list with its generated rows, its two tabs and the snap of its
// table's offset.
#include <gtest/gtest.h>

#include <string>

#include "engine/Array.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "engine/TableView.h"
#include "screens/SocialScreensFixture.h"
#include "screens/missions/cvMissionDataSource.h"
#include "screens/missions/cvMissionDataStr.h"
#include "screens/missions/cvMissionLineLayer.h"
#include "screens/missions/cvMissionListLayer.h"

namespace {

// Opens the list from its layout for each test and reaches its parts by row index or node tag, so
// the checks run on the live nodes that the player taps.
class MissionListTest : public SocialScreensTest {
protected:
    static constexpr const char* kListLayout = "data/ccb/chongwu/renwu/renwujiemian.ccbi";

    cvMissionListLayer* openList() {
        cvMissionListLayer* list = openLayout<cvMissionListLayer>(kListLayout);
        EXPECT_NE(list, nullptr);
        return list;
    }
    // Goes from the table's cell to the row layer it carries. The tests scroll a far row into view
    // before asking for it here.
    static cvMissionLineLayer* row(cvMissionListLayer* list, unsigned int idx) {
        return cvMissionDataSource::RowOf(list->getTable()->cellAtIndex(idx));
    }
    static bool marked(cvMissionListLayer* list, int tabTag) {
        return list->mControlNode->getChildByTag(tabTag)->getChildByTag(cvMissionListLayer::kTabMarkTag)->isVisible();
    }
    // The button is the first child of the tab's node, while the mark in the same node is found by
    // tag. Reordering the layout's children would break the taps but not the mark checks.
    static eng::Node* tabButton(cvMissionListLayer* list, int tabTag) {
        return static_cast<eng::Node*>(list->mControlNode->getChildByTag(tabTag)->getChildren()->objectAtIndex(0));
    }
    // The offset that puts row i at the top of the view.
    static float rowAtTop(cvMissionListLayer* list, int i) {
        // The minimum offset shows row 0 at the top, and each further row raises the offset by one
        // row height: row 12 lies 12 * 119 = 1428 above the minimum.
        return list->getTable()->minContainerOffset().y + static_cast<float>(i) * list->getRowSize().height;
    }
    static float offsetY(cvMissionListLayer* list) { return list->getTable()->getContentOffset().y; }
};

TEST_F(MissionListTest, OpensOnTheMainTabWithTwoHundredGeneratedRows) {
    cvMissionListLayer* list = openList();
    EXPECT_EQ(cvCcbMgr::mCcbMgr->GetPath("cvMissionListLayer"), nullptr);
    EXPECT_EQ(list->getTab(), cvMissionListLayer::TAB_MAIN);
    EXPECT_TRUE(marked(list, cvMissionListLayer::kMainTabTag));
    EXPECT_FALSE(marked(list, cvMissionListLayer::kDailyTabTag));
    EXPECT_EQ(list->getMainRows()->count(), 200u);
    // The daily rows already exist while the main tab is showing; the table counts only the
    // current tab's rows.
    EXPECT_EQ(list->getDailyRows()->count(), 300u);
    EXPECT_EQ(list->getRowSize(), eng::Size(869.0f, 119.0f));
    EXPECT_TRUE(list->mScrollViewNode->isVisible());
    EXPECT_FLOAT_EQ(list->mScrollViewNode->getContentSize().height, 476.0f);  // 500 cut to four whole rows
    ASSERT_EQ(list->getTable()->numberOfCells(), 200u);

    cvMissionLineLayer* first = row(list, 0);  // the top row
    ASSERT_NE(first, nullptr);
    // A row has two alternative nodes with their own labels: a finished mission fills the labels
    // ending in 2, an unfinished one the plain labels. Row 0 is finished, row 12 is not.
    EXPECT_TRUE(first->mMissionDoneNode->isVisible());
    EXPECT_FALSE(first->mMissionShowNode->isVisible());
    EXPECT_EQ(first->mMissionName2->getString(), "zhuxian 0");
    EXPECT_EQ(first->mMissionBonus2->getString(), "neirong100");
    EXPECT_FALSE(first->mBtnGetAttouch->isSelected());  // main missions are not submitted

    // Four rows fit in the view, so row 12 has to be scrolled in before its layer is read.
    list->getTable()->setContentOffset(eng::Point(0.0f, rowAtTop(list, 12)));
    cvMissionLineLayer* twelve = row(list, 12);
    ASSERT_NE(twelve, nullptr);
    EXPECT_TRUE(twelve->mMissionShowNode->isVisible());
    EXPECT_FALSE(twelve->mMissionDoneNode->isVisible());
    EXPECT_EQ(twelve->mMissionName->getString(), "zhuxian 12");
    // Both bonus texts fit "neirong1" followed by the row index twice: 0 gives "neirong100" and 12
    // gives "neirong11212".
    EXPECT_EQ(twelve->mMissionBonus->getString(), "neirong11212");
    EXPECT_EQ(twelve->getMissionId(), 12);
}

TEST_F(MissionListTest, TheDailyTabShowsItsFinishedRowsSubmitted) {
    cvMissionListLayer* list = openList();
    // Kept to show below that the same row object serves both tabs, so whatever one tab sets on it
    // must be reset when the other fills it.
    cvMissionLineLayer* top = row(list, 0);
    tapOn(tabButton(list, cvMissionListLayer::kDailyTabTag));
    EXPECT_EQ(list->getTab(), cvMissionListLayer::TAB_DAILY);
    EXPECT_TRUE(marked(list, cvMissionListLayer::kDailyTabTag));
    EXPECT_FALSE(marked(list, cvMissionListLayer::kMainTabTag));
    EXPECT_EQ(list->getTable()->numberOfCells(), 300u);
    EXPECT_EQ(row(list, 0)->mMissionName2->getString(), "zhixian 0");
    EXPECT_TRUE(row(list, 3)->mBtnGetAttouch->isSelected());

    // Back on the main tab the reused rows let their buttons go.
    tapOn(tabButton(list, cvMissionListLayer::kMainTabTag));
    EXPECT_EQ(row(list, 0), top);
    EXPECT_EQ(row(list, 0)->mMissionName2->getString(), "zhuxian 0");
    EXPECT_FALSE(row(list, 0)->mBtnGetAttouch->isSelected());
}

TEST_F(MissionListTest, ChoosingTheCurrentTabDoesNotReload) {
    cvMissionListLayer* list = openList();
    list->getTable()->setContentOffset(eng::Point(0.0f, rowAtTop(list, 20)));
    // Read back instead of reusing the requested value, because the table may adjust an offset it
    // is given.
    const float scrolled = offsetY(list);
    tapOn(tabButton(list, cvMissionListLayer::kMainTabTag));
    EXPECT_FLOAT_EQ(offsetY(list), scrolled);
    EXPECT_TRUE(marked(list, cvMissionListLayer::kMainTabTag));
}

TEST_F(MissionListTest, AnOffsetJustShortOfARowMovesOntoItAndStaysInside) {
    cvMissionListLayer* list = openList();
    eng::TableView* table = list->getTable();
    // Row 3 is 357 above the minimum. Asking for 347 is 10 short, within half a row (59.5), and
    // ends at 359, which is 2 past the row's edge.
    table->setContentOffset(eng::Point(0.0f, rowAtTop(list, 3) - 10.0f));
    EXPECT_FLOAT_EQ(offsetY(list), rowAtTop(list, 3) + 2.0f);
    table->setContentOffset(eng::Point(0.0f, rowAtTop(list, 3) - 80.0f));  // more than half a row short: kept
    EXPECT_FLOAT_EQ(offsetY(list), rowAtTop(list, 3) - 80.0f);
    // Offsets outside the range end exactly on the nearest limit, without the extra 2 of the row
    // snap.
    table->setContentOffset(eng::Point(0.0f, 50.0f));
    EXPECT_FLOAT_EQ(offsetY(list), table->maxContainerOffset().y);
    table->setContentOffset(eng::Point(0.0f, table->minContainerOffset().y - 300.0f));
    EXPECT_FLOAT_EQ(offsetY(list), table->minContainerOffset().y);
}

TEST_F(MissionListTest, TheRowsButtonCallsItsListenerAndTheListClosesByItsButton) {
    cvMissionListLayer* list = openList();
    tapOn(row(list, 1)->mBtnGetAttouch);  // the screen's listener does nothing
    tapOutside();
    EXPECT_EQ(kxUIMgr::FindUI<cvMissionListLayer>(), list);

    // Records the sender and the id. The id arrives by pointer and is copied during the call; -1
    // matches no row used here, so a call that never came would show.
    struct Listener : eng::Ref {
        void heard(eng::Ref* from, int* id) {
            row = from;
            missionId = *id;
        }
        eng::Ref* row = nullptr;
        int missionId = -1;
    } listener;
    cvMissionLineLayer* second = row(list, 1);
    second->RegistListener(&listener, cvMissionLineLayer::listener(&Listener::heard));
    tapOn(second->mBtnGetAttouch);
    EXPECT_EQ(listener.row, second);
    EXPECT_EQ(listener.missionId, 1);
    // Submitting both selects and disables the button, so a submitted mission cannot be tapped
    // again; clearing the flag enables it.
    second->SetIsSubmit(true);
    EXPECT_TRUE(second->mBtnGetAttouch->isSelected());
    EXPECT_FALSE(second->mBtnGetAttouch->isEnabled());
    second->SetIsSubmit(false);
    EXPECT_TRUE(second->mBtnGetAttouch->isEnabled());

    tapOn(tagged(list, 1));
    EXPECT_EQ(kxUIMgr::FindUI<cvMissionListLayer>(), nullptr);
}

}  // namespace
