/*
 * Checks that a table view lays out rows, asks its data source just for those in view, reuses
 * cells that scrolled away, and turns touches into cell events. A single object serves as data
 * source and delegate and records requests, cells made or reused, and events. A test sets up the
 * row count and sizes, creates the table or reloads it, then scrolls or touches it and compares
 * the record with row positions worked out by hand. Changing the fill order or direction reloads
 * the table, so the record has to be cleared before a step is measured by itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/Scene.h"
#include "engine/TableView.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TouchInjector.h"

namespace {

// Rows as a screen makes them: reuse a queued cell or make one; sizes per row.
class Rows : public eng::TableViewDataSource, public eng::TableViewDelegate {
public:
    eng::Size tableCellSizeForIndex(eng::TableView*, unsigned int idx) override {
        // Rows past the end of the list get 100 x 40, so an empty list means uniform rows.
        return idx < sizes.size() ? sizes[idx] : eng::Size(100, 40);
    }
    eng::TableViewCell* tableCellAtIndex(eng::TableView* table, unsigned int idx) override {
        // Noted before the early return below, so a request that gets no cell is recorded too.
        asked.push_back(idx);
        if (giveNothing) return nullptr;
        eng::TableViewCell* cell = table->dequeueCell();
        if (cell) {
            ++reused;
        } else {
            cell = eng::TableViewCell::create();
            ++made;
        }
        // Set on reused cells as well, because a queued cell still has the size of the row it
        // showed before.
        cell->setContentSize(tableCellSizeForIndex(table, idx));
        return cell;
    }
    unsigned int numberOfCellsInTableView(eng::TableView*) override { return count; }

    void tableCellTouched(eng::TableView*, eng::TableViewCell* cell) override { note("touched", cell); }
    void tableCellHighlight(eng::TableView*, eng::TableViewCell* cell) override { note("highlight", cell); }
    void tableCellUnhighlight(eng::TableView*, eng::TableViewCell* cell) override { note("unhighlight", cell); }
    void scrollViewDidScroll(eng::ScrollView*) override { ++scrolls; }
    void note(const char* what, eng::TableViewCell* cell) {
        // Takes the index at the time of the event, since the same cell may stand for another row
        // later.
        events.push_back(std::string(what) + " " + std::to_string(cell->getIdx()));
    }

    unsigned int count = 10;
    std::vector<eng::Size> sizes;
    bool giveNothing = false;
    std::vector<unsigned int> asked;
    int made = 0;
    int reused = 0;
    int scrolls = 0;
    std::vector<std::string> events;
};

class TableViewTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = eng::Scene::create();
        eng::Director::getInstance()->runWithScene(scene);
    }
    // A 100x100 table of ten 40-high rows at (0,0) in the scene.
    eng::TableView* table() {
        // The data source is handed over at creation, so a test that needs other counts, sizes or
        // missing cells sets them before calling this, or reloads afterwards.
        eng::TableView* t = eng::TableView::create(&rows, eng::Size(100, 100));
        t->setDelegate(&rows);
        scene->addChild(t);
        return t;
    }
    static std::vector<unsigned int> shown(const eng::TableView* t) {
        std::vector<unsigned int> out;
        // Keeps the order of the table's own list, so comparisons check that order as well as
        // which rows are in use.
        for (eng::Ref* r : *t->getCellsInUse()) out.push_back(static_cast<eng::TableViewCell*>(r)->getIdx());
        return out;
    }
    eng::Scene* scene = nullptr;
    Rows rows;
};

TEST_F(TableViewTest, AVerticalTableFillsBottomUpAndOpensOnItsTopEnd) {
    eng::TableView* t = table();
    EXPECT_EQ(t->getDirection(), eng::ScrollViewDirection::Vertical);
    EXPECT_EQ(t->getVerticalFillOrder(), eng::TableViewFillOrder::BottomUp);
    EXPECT_EQ(t->numberOfCells(), 10u);
    EXPECT_EQ(t->getContainer()->getContentSize(), eng::Size(100, 400));
    // The top end of a 400-high container in a 100-high view: 100 - 400 = -300.
    EXPECT_EQ(t->getContentOffset(), eng::Point(0, -300));
    // The view shows container heights 300 to 400: rows 7 (280-320), 8 and 9.
    EXPECT_EQ(shown(t), (std::vector<unsigned int>{7, 8, 9}));
    EXPECT_EQ(rows.made, 3);
    ASSERT_NE(t->cellAtIndex(9), nullptr);
    // Bottom-up, a row starts at its index times 40, so row 9 starts at 360.
    EXPECT_EQ(t->cellAtIndex(9)->getPosition(), eng::Point(0, 360));
    EXPECT_EQ(t->cellAtIndex(9)->getParent(), t->getContainer());
    EXPECT_EQ(t->cellAtIndex(0), nullptr);  // out of view
    EXPECT_EQ(t->indexFromOffset(eng::Point(50, 10)), 0);
    // Row 9 covers heights from 360 up to but not including 400, so 400 is already past the
    // content.
    EXPECT_EQ(t->indexFromOffset(eng::Point(50, 400)), -1);

    t->setVerticalFillOrder(eng::TableViewFillOrder::TopDown);  // reloads
    EXPECT_EQ(t->getContentOffset(), eng::Point(0, -300));
    EXPECT_EQ(shown(t), (std::vector<unsigned int>{0, 1, 2}));
    // Top-down, a uniform row starts at 400 - 40 x (index + 1): row 0 at 360 and row 9 at 0. The
    // point at height 10 therefore changes from row 0 to row 9.
    EXPECT_EQ(t->cellAtIndex(0)->getPosition(), eng::Point(0, 360));
    EXPECT_EQ(t->offsetFromIndex(9), eng::Point(0, 0));
    EXPECT_EQ(t->indexFromOffset(eng::Point(50, 10)), 9);
    EXPECT_EQ(rows.made, 3);  // the reload took the queued cells again
    EXPECT_EQ(rows.reused, 3);
}

TEST_F(TableViewTest, CellsThatLeaveTheViewAreQueuedAndReused) {
    eng::TableView* t = table();
    t->setVerticalFillOrder(eng::TableViewFillOrder::TopDown);
    // Forgets the requests of the opening and of the reload, so the next check sees just those
    // caused by the scroll.
    rows.asked.clear();
    t->setContentOffset(eng::Point(0, -150));  // container heights 150 to 250: rows 3 to 6 from the top
    EXPECT_EQ(shown(t), (std::vector<unsigned int>{3, 4, 5, 6}));
    EXPECT_EQ(rows.asked, (std::vector<unsigned int>{3, 4, 5, 6}));
    // None of rows 0 to 2 remains in view, so all three cells are queued before the new rows are
    // asked for. Four rows then need one cell more than the queue holds.
    EXPECT_EQ(rows.made, 4);  // three queued cells, one new
    EXPECT_EQ(t->reuseQueueSize(), 0u);
    t->setContentOffset(eng::Point(0, 0));  // the bottom end: rows 7 to 9
    EXPECT_EQ(shown(t), (std::vector<unsigned int>{7, 8, 9}));
    // Rows 3 to 6 leave and queue four cells, rows 7 to 9 take three, and one is left over.
    EXPECT_EQ(t->reuseQueueSize(), 1u);
    EXPECT_EQ(rows.made, 4);
    EXPECT_GT(rows.scrolls, 0);  // the delegate hears of the scrolls too

    rows.asked.clear();
    t->updateCellAtIndex(8);
    EXPECT_EQ(rows.asked, (std::vector<unsigned int>{8}));
    t->updateCellAtIndex(0);  // not in view: nothing is asked
    EXPECT_EQ(rows.asked, (std::vector<unsigned int>{8}));

    // A reload with fewer rows than the view holds: they hang from the top.
    rows.count = 2;
    t->reloadData();
    EXPECT_EQ(t->getContainer()->getContentSize(), eng::Size(100, 80));
    // The content is 80 high in a view of 100, so the offset is 100 - 80 = +20, leaving the gap at
    // the bottom.
    EXPECT_EQ(t->getContentOffset(), eng::Point(0, 20));
    EXPECT_EQ(shown(t), (std::vector<unsigned int>{0, 1}));
    EXPECT_EQ(t->cellAtIndex(0)->getPosition(), eng::Point(0, 40));
    // Four cells exist by now; two show the remaining rows and the other two wait in the queue.
    EXPECT_EQ(t->reuseQueueSize(), 2u);
}

TEST_F(TableViewTest, RowsOfDifferentSizesAndHorizontalTables) {
    rows.count = 4;
    rows.sizes = {eng::Size(30, 10), eng::Size(50, 20), eng::Size(70, 30), eng::Size(90, 40)};
    eng::TableView* t = table();
    // A vertical table adds up heights, 10 + 20 + 30 + 40 = 100, and takes its width from the
    // view, not from the rows.
    EXPECT_EQ(t->getContainer()->getContentSize(), eng::Size(100, 100));
    EXPECT_EQ(t->offsetFromIndex(2), eng::Point(0, 30));
    // Row 1 covers 10 up to 30. The boundary at 30 belongs to the row that starts there, row 2.
    EXPECT_EQ(t->indexFromOffset(eng::Point(0, 29.5f)), 1);
    EXPECT_EQ(t->indexFromOffset(eng::Point(0, 30)), 2);

    t->setDirection(eng::ScrollViewDirection::Horizontal);  // reloads
    // A horizontal table adds up widths instead, 30 + 50 + 70 + 90 = 240, and takes the view's
    // height.
    EXPECT_EQ(t->getContainer()->getContentSize(), eng::Size(240, 100));
    EXPECT_EQ(t->getContentOffset(), eng::Point(0, 0));  // the left end
    EXPECT_EQ(t->offsetFromIndex(3), eng::Point(150, 0));
    EXPECT_EQ(shown(t), (std::vector<unsigned int>{0, 1, 2}));  // 0-30, 30-80, 80-150 against 0-100
    // 100 - 240 = -140; the height fits exactly, so y has no range.
    EXPECT_EQ(t->minContainerOffset(), eng::Point(-140, 0));
}

TEST_F(TableViewTest, ATapOnACellReportsItAndADragOnlyHighlightsAndUnhighlights) {
    eng::TableView* t = table();
    t->setVerticalFillOrder(eng::TableViewFillOrder::TopDown);
    t->setPosition(200, 100);
    // The table now covers (200,100) to (300,200). Touch y 190 is 90 in the view, and with the
    // offset of -300 it is container height 390, inside row 0 (360 to 400).
    eng::testing::touchBegan(eng::Point(250, 190));  // row 0 (the top 40 points)
    EXPECT_EQ(t->getTouchedCell(), t->cellAtIndex(0));
    eng::testing::touchEnded(eng::Point(250, 190));
    // The highlight is taken back before the tap is reported, so a delegate sees the cell in its
    // normal state when it handles the tap.
    EXPECT_EQ(rows.events, (std::vector<std::string>{"highlight 0", "unhighlight 0", "touched 0"}));

    rows.events.clear();
    eng::testing::touchBegan(eng::Point(250, 130));  // row 1
    // A move of 5 points is enough to let go of the cell; lifting the finger on the same row then
    // reports no tap.
    eng::testing::touchMoved(eng::Point(250, 135));
    EXPECT_EQ(t->getTouchedCell(), nullptr);
    eng::testing::touchEnded(eng::Point(250, 135));
    EXPECT_EQ(rows.events, (std::vector<std::string>{"highlight 1", "unhighlight 1"}));

    // Below the last of two short rows: claimed by the view, no cell.
    rows.events.clear();
    rows.count = 2;
    t->reloadData();
    // This is 10 above the view's bottom edge, while the two rows start at 20, so the point lies
    // in the gap below them.
    eng::testing::tap(eng::Point(250, 110));
    EXPECT_TRUE(rows.events.empty());
    eng::testing::touchBegan(eng::Point(250, 190));
    // A cancelled touch takes the highlight back but reports no tap.
    eng::testing::touchCancelled();
    EXPECT_EQ(rows.events, (std::vector<std::string>{"highlight 0", "unhighlight 0"}));
}

TEST_F(TableViewTest, ADataSourceWithoutCellsOrWithNoneForAnIndex) {
    // A null data source is accepted and counts as having no rows.
    eng::TableView* empty = eng::TableView::create(nullptr, eng::Size(100, 100));
    EXPECT_EQ(empty->numberOfCells(), 0u);
    EXPECT_EQ(empty->dequeueCell(), nullptr);
    EXPECT_EQ(empty->indexFromOffset(eng::Point()), -1);

    rows.giveNothing = true;
    // The capture has to exist before the table is created, since the messages are logged while
    // its rows are loaded.
    eng::testing::LogCapture log;
    eng::TableView* t = table();
    EXPECT_TRUE(shown(t).empty());
    // One message for each of the three rows in view; rows out of view are not asked for and log
    // nothing.
    EXPECT_EQ(log.count("no cell for index"), 3u);
    eng::testing::tap(eng::Point(50, 50));
    EXPECT_TRUE(rows.events.empty());
}

}  // namespace
