// The small helper: the entries of the FAQ table in id order (gaps lose
// nothing), the guide and FAQ pages by type, the cells drawn in code, a tapped
// entry's title and text with its highlight, and the way back to the panel.
#include <gtest/gtest.h>

#include "engine/Array.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "screens/activities/SmallHelperInfo.h"
#include "screens/activities/cvAssistantPanel.h"
#include "screens/activities/cvSmallHelperLayer.h"
#include "screens/activities/kxSmallHelperSys.h"
#include "screens/tasks/TaskScreensFixture.h"

namespace {

using namespace taskscreens;

// Fixture for the small helper. SetUp writes the FAQ table, reads it into the static entry list
// and opens the screen, so each test starts with the helper open. A test then picks a page with
// CreateHelpView, and the helpers below look into the cells by their tags.
class cvSmallHelperLayerTest : public TaskScreensTest {
protected:
    void SetUp() override {
        TaskScreensTest::SetUp();
        std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<root>\n";
        // Each pair is an id and a type: 1 and 4 belong to the guide page, 2 and 7 to the FAQ
        // page. Ids 3, 5 and 6 are absent, so a reader that stopped at the first gap would lose 4
        // and 7.
        for (const auto& e : std::vector<std::pair<int, int>>{{1, 0}, {2, 1}, {4, 0}, {7, 1}}) {
            const std::string id = std::to_string(e.first);
            xml += "<fqa><id>" + id + "</id><type>" + std::to_string(e.second) + "</type><button>Button " + id +
                   "</button><name>Name " + id + "</name><description>Text " + id + "</description></fqa>\n";
        }
        // The file must be complete before ReadSmallHelper, which fills the list from it.
        folders.writeResource("data/xml/fqa.xml", xml + "</root>\n");
        CXmlReader::GetInstance()->ReadSmallHelper();
        // The cells take both pictures by frame name, so the frames are loaded before the screen
        // opens.
        loadFrames("img/test/helper.plist", {cvSmallHelperLayer::kBackgroundFrame, cvSmallHelperLayer::kHighlightFrame});
        helper = open<cvSmallHelperLayer>("cvSmallHelperLayer");
        ASSERT_NE(helper, nullptr);
    }
    void TearDown() override {
        // The entry list is static and outlives the screen. It is released here so that the next
        // test does not start with these entries.
        eng::releaseAndClear(kxSmallHelperSys::mSmallHelperList);
        TaskScreensTest::TearDown();
    }
    eng::TableViewCell* cell(unsigned int i) const { return helper->GetTableView()->cellAtIndex(i); }
    // The button text is the first child of the background, not of the cell. A first child that is
    // no label gives an empty text, so the comparison fails instead of crashing.
    static std::string buttonOf(eng::TableViewCell* c) {
        eng::Node* background = c->getChildByTag(cvSmallHelperLayer::kBackgroundTag);
        auto* label = dynamic_cast<eng::Label*>(background->getChildren()->objectAtIndex(0));
        return label ? label->getString() : "";
    }
    // A cell has its highlight from the start and only shows or hides it, so the check is for
    // visibility and not for presence.
    static bool highlighted(eng::TableViewCell* c) {
        return c->getChildByTag(cvSmallHelperLayer::kHighlightTag)->isVisible();
    }
    cvSmallHelperLayer* helper = nullptr;
};

TEST_F(cvSmallHelperLayerTest, EveryEntryInIdOrderAndEachPageByType) {
    // The static list holds the entries of both types together; the split into pages comes later,
    // in CreateHelpView.
    std::vector<int> ids;
    for (eng::Ref* r : *kxSmallHelperSys::mSmallHelperList) ids.push_back(static_cast<SmallHelperInfo*>(r)->getSmallHelperId());
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 4, 7}));
    // No entry is chosen when the screen opens, so there is no title to show.
    EXPECT_FALSE(helper->mLabName->isVisible());

    helper->CreateHelpView(cvSmallHelperLayer::kGuidePage);
    ASSERT_EQ(helper->numberOfCellsInTableView(nullptr), 2u);
    // Index 0 is the lowest cell. The entries go in by rising id from the bottom, so on this page
    // 4 stands above 1.
    EXPECT_EQ(buttonOf(cell(1)), "Button 4");  // the last entry on top
    EXPECT_EQ(buttonOf(cell(0)), "Button 1");
    // The tab of the page shown is disabled and selected, so it cannot be tapped again; the other
    // tab stays free.
    EXPECT_FALSE(helper->mBtnZhiyin->isEnabled());
    EXPECT_TRUE(helper->mBtnZhiyin->isSelected());
    EXPECT_TRUE(helper->mBtnFAQ->isEnabled());
    EXPECT_TRUE(helper->mSprZhiyin->isVisible());
    EXPECT_FALSE(helper->mSprFAQ->isVisible());

    tapOn(helper->mBtnFAQ);
    ASSERT_EQ(helper->numberOfCellsInTableView(nullptr), 2u);
    EXPECT_EQ(buttonOf(cell(1)), "Button 7");
    EXPECT_EQ(buttonOf(cell(0)), "Button 2");
    EXPECT_TRUE(helper->mSprFAQ->isVisible());
    EXPECT_FALSE(helper->mBtnFAQ->isEnabled());

    // No entry has type 2. Such a page is empty, and the two entries of the page before must be
    // gone.
    helper->CreateHelpView(2);
    EXPECT_EQ(helper->numberOfCellsInTableView(nullptr), 0u);
}

TEST_F(cvSmallHelperLayerTest, CellsAreDrawnInCode) {
    helper->CreateHelpView(cvSmallHelperLayer::kGuidePage);
    eng::TableViewCell* c = cell(0);
    ASSERT_NE(c, nullptr);
    eng::Node* background = c->getChildByTag(cvSmallHelperLayer::kBackgroundTag);
    // The cell is laid out on a width of 260: the background sits at a third of it, about 86.7,
    // and the highlight at five sixths, about 216.7, both at height 34.
    EXPECT_EQ(background->getPosition(), eng::Point(260.0f / 3.0f, 34));
    eng::Node* highlight = c->getChildByTag(cvSmallHelperLayer::kHighlightTag);
    EXPECT_EQ(highlight->getPosition(), eng::Point(260.0f * 5.0f / 6.0f, 34));
    EXPECT_FLOAT_EQ(highlight->getScale(), 0.7f);
    EXPECT_FALSE(highlight->isVisible());
    auto* label = dynamic_cast<eng::Label*>(background->getChildren()->objectAtIndex(0));
    ASSERT_NE(label, nullptr);
    EXPECT_FLOAT_EQ(label->getFontSize(), 28.0f);
    EXPECT_EQ(label->getPosition(), eng::Point(50, 50));
    EXPECT_EQ(c->getTag(), 0);
}

TEST_F(cvSmallHelperLayerTest, ATappedEntryShowsItsTitleAndTextAndOnlyItsHighlight) {
    helper->CreateHelpView(cvSmallHelperLayer::kFaqPage);
    // On the FAQ page cell 1 is entry 7 and cell 0 is entry 2. The touch goes to the background
    // picture inside the cell.
    tapOn(cell(1)->getChildByTag(cvSmallHelperLayer::kBackgroundTag));
    EXPECT_TRUE(helper->mLabName->isVisible());
    EXPECT_EQ(helper->mLabName->getString(), "Name 7");
    EXPECT_EQ(helper->mLabContent->getString(), "Text 7");
    EXPECT_TRUE(highlighted(cell(1)));
    EXPECT_FALSE(highlighted(cell(0)));
    // A second choice has to clear the first highlight as well as set its own, so both cells are
    // checked.
    tapOn(cell(0)->getChildByTag(cvSmallHelperLayer::kBackgroundTag));
    EXPECT_EQ(helper->mLabName->getString(), "Name 2");
    EXPECT_FALSE(highlighted(cell(1)));
    EXPECT_TRUE(highlighted(cell(0)));
    // Entry 2 is still highlighted here. Drawing the same page again drops the choice instead of
    // carrying it over to the new cells.
    helper->CreateHelpView(cvSmallHelperLayer::kFaqPage);  // a page drawn again: no highlight
    EXPECT_FALSE(highlighted(cell(0)));
    EXPECT_FALSE(highlighted(cell(1)));
}

TEST_F(cvSmallHelperLayerTest, TheFirstTabGoesBackToTheAssistantPanel) {
    // The handler is called without a sender, so it must not rely on one.
    helper->OnBtnSmallHelp(nullptr);
    EXPECT_EQ(kxUIMgr::FindUI<cvSmallHelperLayer>(), nullptr);
    EXPECT_NE(kxUIMgr::FindUI<cvAssistantPanel>(), nullptr);
}

TEST_F(cvSmallHelperLayerTest, ATouchOnTheScreenItselfClosesIt) {
    frame();
    // A point near the lower edge, away from the entries, so that the touch reaches the screen
    // itself.
    eng::testing::tap(eng::Point(1250, 20));
    frame();
    EXPECT_EQ(kxUIMgr::FindUI<cvSmallHelperLayer>(), nullptr);
}

}  // namespace
