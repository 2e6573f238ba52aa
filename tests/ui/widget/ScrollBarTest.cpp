/*
 * Checks that a scroll bar follows the scroll view it is attached to. Attaching makes the bar the
 * view's delegate and fits its back line to the view's height; from then on, setting the content
 * offset moves, squashes or hides the thumb. A table view is the exception, as its delegate is
 * left alone.
 */
#include <gtest/gtest.h>

#include "WidgetFixture.h"
#include "engine/NineSliceSprite.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "engine/TableView.h"
#include "ui/widget/ScrollBar.h"

namespace {

// The source a table view is created with; it reports no cells, so the null cell is never needed.
class Cells : public eng::TableViewDataSource {
public:
    eng::TableViewCell* tableCellAtIndex(eng::TableView*, unsigned int) override { return nullptr; }
    unsigned int numberOfCellsInTableView(eng::TableView*) override { return 0; }
};

class ScrollBarTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        using eng::testing::LayoutNode;
        writeLayout("data/ccb/dongtaio/scrollbar.ccbi",
                    LayoutNode("ScrollBar")
                        .add(LayoutNode("Node").member("mRootNode")
                                 .add(LayoutNode("NineSliceSprite").member("mSprBackLine").set("preferredSize", "10,100"))
                                 .add(LayoutNode("Sprite").member("mSprBar").set("size", "10,20"))));
        bar = dynamic_cast<ScrollBar*>(kxCcbControl::ReadCcbNode("data/ccb/dongtaio/scrollbar.ccbi"));
        ASSERT_NE(bar, nullptr);
        // Holds the bar for the whole test; TearDown gives up this reference before the base
        // teardown.
        bar->retain();
    }
    void TearDown() override {
        eng::releaseAndClear(bar);
        WidgetTest::TearDown();
    }
    ScrollBar* bar = nullptr;
};

TEST_F(ScrollBarTest, TheThumbFollowsTheOffsetAndSquashesPastTheEnds) {
    EXPECT_FALSE(bar->mSprBar->isVisible());  // hidden until something scrolls
    eng::ScrollView* view = eng::ScrollView::create(eng::Size(200, 300));
    // The lowest offset is 300 - 900 = -600, which shows the top of the content; 0 shows its
    // bottom.
    view->getContainer()->setContentSize(eng::Size(200, 900));  // offsets -600 to 0
    bar->AttachWithScrollView(view);
    EXPECT_EQ(view->getDelegate(), bar);
    // The layout gave the line a height of 100; attaching stretched it to the view's 300.
    EXPECT_EQ(bar->mSprBackLine->getPreferredSize(), eng::Size(10, 300));
    struct Case {
        float offset;
        float y;      // thumb centre: -o / 600 x (300 - 20) + shift + 10
        float scale;
    };
    // At -300 the thumb is at 300 / 600 x 280 + 10 = 150. Past an end it shrinks but keeps
    // touching that end: at scale 0.8 it is 16 high and centred at 300 - 8 = 292, at 0.9 it is 18
    // high and centred at 9.
    for (Case c : {Case{-600, 290, 1}, Case{-300, 150, 1}, Case{0, 10, 1}, Case{-660.5f, 292, 0.8f},
                   Case{30, 9, 0.9f}}) {
        view->setContentOffset(eng::Point(0, c.offset));
        EXPECT_TRUE(bar->mSprBar->isVisible()) << c.offset;
        EXPECT_NEAR(bar->mSprBar->getPositionY(), c.y, 1e-3) << c.offset;
        EXPECT_NEAR(bar->mSprBar->getScaleY(), c.scale, 1e-4) << c.offset;
    }
}

TEST_F(ScrollBarTest, NothingToScrollHidesTheThumbAndATableKeepsItsOwnDelegate) {
    eng::ScrollView* view = eng::ScrollView::create(eng::Size(200, 300));
    view->getContainer()->setContentSize(eng::Size(200, 300));
    bar->AttachWithScrollView(view);
    // Shown by hand first, so that finding it hidden proves the offset change did it. Content and
    // view are both 300 high, which leaves no range to scroll.
    bar->mSprBar->setVisible(true);
    view->setContentOffset(eng::Point(0, 0));
    EXPECT_FALSE(bar->mSprBar->isVisible());

    Cells cells;
    eng::TableView* table = eng::TableView::create(&cells, eng::Size(200, 300));
    bar->AttachWithScrollView(table);
    EXPECT_EQ(table->getDelegate(), nullptr);
    // Attaching null is allowed; getting past this call is the whole check.
    bar->AttachWithScrollView(nullptr);
}

}  // namespace
