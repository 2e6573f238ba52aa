// The VIP pages: the strip's pages and offsets, the swipe and the arrows, the
// gift states from the player's gift bits, the payment bar and field, with
// the empty VIP tables of the system and with tables installed for the test.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/EditBox.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "engine/NineSliceSprite.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/testing/Keyboard.h"
#include "engine/testing/SheetBuilder.h"
#include "screens/SocialScreensFixture.h"
#include "screens/vip/VipLayer.h"
#include "screens/vip/VipLevelNumber.h"
#include "screens/vip/VipPowerBeginEndLayer.h"
#include "screens/vip/VipPowerLayer.h"
#include "screens/vip/VipSys.h"
#include "svcommon/protos/vip_operation.pb.h"
#include "ui/MessageBoxLayer.h"

namespace {

// Opens the VIP layout for a player whose level, payment and gift bits a test chooses, then reads
// the strip, bar and gift nodes back as plain numbers and strings. Tables go in before openVip, so
// that the screen builds its pages from them. In the gift bits, bit n belongs to level n: 0b0110
// means that the gifts of levels 1 and 2 are taken.
class VipTest : public SocialScreensTest {
protected:
    static constexpr const char* kVipLayout = "data/ccb/vipcz/vipcz.ccbi";

    void SetUp() override {
        SocialScreensTest::SetUp();
        // The last page is static and outlives the screen: a swipe in one test leaves, for
        // example, 1 there, and the next test's screen could start from it. -1 stands for no page
        // yet.
        VipLayer::sLastPage = -1;
    }
    void TearDown() override {
        // The tables belong to VipSys, not to the fixture, so empty ones are put back here;
        // otherwise a later test that counts on an empty system would see three levels.
        VipSys::SetTables(VipSys::Tables());
        SocialScreensTest::TearDown();
    }
    // Three levels needing 100, 300 and 600; level 1 described, level 2 with gift icons.
    static void installTables() {
        // Payments, descriptions and icons are keyed by level, and levels without an entry are
        // deliberate: they exercise the fallbacks. The bar in the description separates lines, and
        // gift_missing names a frame that no test adds to a sheet.
        VipSys::Tables tables;
        tables.maxLevel = 3;
        tables.needPay = {{1, 100}, {2, 300}, {3, 600}};
        tables.descriptions = {{1, "Free draws|Double gold"}};
        tables.giftIcons = {{2, {"gift_a", "gift_b", "gift_missing"}}};
        VipSys::SetTables(tables);
    }
    // The player's values are set first because the screen shows them as soon as it opens. A null
    // screen is reported with EXPECT_NE, since a fatal assertion cannot be used in a function that
    // returns a value. The frames stepped at the end let the strip come to rest before a test
    // reads its offset.
    VipLayer* openVip(int level, int paid, int giftBits) {
        player->setVipLevel(level);
        player->setPaid(paid);
        player->setVipGiftTakedInfo(giftBits);
        VipLayer* screen = openLayout<VipLayer>(kVipLayout);
        EXPECT_NE(screen, nullptr);
        settle();
        return screen;
    }
    // Lets the strip's 0.15 s movement finish.
    static void settle() { eng::testing::stepFrames(10); }
    // The container moves left as the pages advance, so offsets are zero or negative: with pages
    // 400 wide, page n rests at -400 x n.
    static float offset(VipLayer* screen) { return screen->getStrip()->getContentOffset().x; }
    // Reads the number from the label that is displayed; std::stoi throws on text without a
    // number, which fails the test.
    static int level(VipLevelNumber* number) { return std::stoi(number->LevelNumber->getString()); }
    // Which gift state shows: "take", "cannot" or "taken", with its level.
    static std::string giftState(VipLayer* s) {
        // The nodes are asked in a fixed order and the first visible one answers, so the string
        // names one state even if two nodes were showing.
        if (s->TakeNode->isVisible()) return "take " + std::to_string(level(s->TakeVipLevel));
        if (s->CanNotTakeNode->isVisible()) return "cannot " + std::to_string(level(s->CanNotTakeVipLevel));
        if (s->TakedNode->isVisible()) return "taken " + std::to_string(level(s->TakedVipLevel));
        return "none";
    }
    // A finger drag across the strip by dx, released where it stops.
    static void swipe(VipLayer* screen, float dx) {
        const eng::Size& view = screen->getStrip()->getViewSize();
        // The drag starts in the middle of the visible strip, converted to world space because
        // that is where the touches are given; dx is then added to x alone, so the drag is purely
        // horizontal.
        const eng::Point from = screen->getStrip()->convertToWorldSpace(eng::Point(view.width / 2.0f, 30.0f));
        eng::testing::touchBegan(from);
        eng::testing::touchMoved(eng::Point(from.x + dx, from.y));
        eng::testing::touchEnded(eng::Point(from.x + dx, from.y));
        settle();
    }
};

TEST_F(VipTest, WithTheSystemsEmptyTablesTheStripHasItsTwoEndPagesAndAFullBar) {
    VipLayer* screen = openVip(0, 0, 0);
    // Without tables the top level is 0, so no level pages stand between the two end pages.
    EXPECT_EQ(screen->getMaxLevel(), 0);
    eng::Node* container = screen->getStrip()->getContainer();
    ASSERT_EQ(container->getChildrenCount(), 2u);
    auto* first = dynamic_cast<VipPowerBeginEndLayer*>(container->getChildren()->objectAtIndex(0));
    auto* last = dynamic_cast<VipPowerBeginEndLayer*>(container->getChildren()->objectAtIndex(1));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(last, nullptr);
    EXPECT_FALSE(first->EndTipStr->isVisible());
    EXPECT_TRUE(first->VipLevel0->isVisible());
    EXPECT_EQ(level(first->VipLevel0), 0);
    EXPECT_FALSE(last->VipLevel0->isVisible());
    EXPECT_FLOAT_EQ(first->getPositionX(), 200.0f);  // a quarter of the 800-point strip
    EXPECT_FLOAT_EQ(last->getPositionX(), 600.0f);
    EXPECT_FLOAT_EQ(container->getContentSize().width, 800.0f);
    EXPECT_FLOAT_EQ(screen->getPageWidth(), 400.0f);

    // The player has paid 0, yet both halves read -1, the value the tables give for a level they
    // do not know. At the top level the bar is full and nothing about a next level is shown.
    EXPECT_EQ(screen->PaidNum->getString(), "-1 / -1");
    EXPECT_FLOAT_EQ(screen->ProgressBarFront->getScaleX(), 1.0f);
    EXPECT_FALSE(screen->NextVipLevel->isVisible());
    EXPECT_FALSE(screen->NeedPayStr->isVisible());
    EXPECT_FALSE(screen->LeftBtnMenu->isVisible());
    // The level shown cannot pass the top level, here 0, and the button stays disabled because
    // there is no gift to take.
    EXPECT_EQ(giftState(screen), "taken 0");
    EXPECT_FALSE(screen->TakeMenu->isEnabled());
    EXPECT_TRUE(screen->TakedTipOnMenu->isVisible());
    EXPECT_FALSE(screen->TakeTipOnMenu->isVisible());
}

TEST_F(VipTest, PagesStandForTheLevelsAndTheBarShowsThePaymentSoFar) {
    installTables();
    VipLayer* screen = openVip(1, 150, 0);
    eng::Node* container = screen->getStrip()->getContainer();
    // Three levels plus one end page on each side make five pages.
    ASSERT_EQ(container->getChildrenCount(), 5u);
    std::vector<float> xs;
    for (eng::Ref* page : *container->getChildren()) xs.push_back(static_cast<eng::Node*>(page)->getPositionX());
    // Pages are placed by their centres: page i stands at 400 x i + 200, which gives 200 for the
    // first and 1800 for the fifth, in a container 5 x 400 = 2000 wide.
    EXPECT_EQ(xs, (std::vector<float>{200, 600, 1000, 1400, 1800}));
    EXPECT_FLOAT_EQ(container->getContentSize().width, 2000.0f);
    auto* one = dynamic_cast<VipPowerLayer*>(container->getChildren()->objectAtIndex(1));
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(level(one->VipLevel), 1);
    EXPECT_EQ(one->getDescLabel()->getString(), "Free draws\nDouble gold");
    auto* two = dynamic_cast<VipPowerLayer*>(container->getChildren()->objectAtIndex(2));
    EXPECT_EQ(two->getDescLabel()->getString(), "");  // no description

    EXPECT_EQ(level(screen->CurVipLevel), 1);
    EXPECT_EQ(level(screen->NextVipLevel), 2);
    // Level 2 needs 300 and 150 is paid, so 150 remains.
    EXPECT_EQ(screen->NeedPay->getString(), "150");
    EXPECT_FALSE(screen->VipTopLevelStr->isVisible());
    EXPECT_EQ(screen->PaidNum->getString(), "150 / 300");
    EXPECT_FLOAT_EQ(screen->ProgressBarFront->getScaleX(), 0.5f);  // shrunk towards its left edge
    // The bar is 400 wide around x 500, so its left edge is at 300. At half scale it is 200 wide,
    // and the centre has to move by a quarter of 400, to 400, for that edge to stay at 300.
    EXPECT_FLOAT_EQ(screen->ProgressBarFront->getPositionX(), 500.0f - 400.0f * 0.25f);
    EXPECT_FLOAT_EQ(offset(screen), -400.0f);  // the player's level's page
    // Bit 1 is clear and the player has reached level 1, so that gift can be taken.
    EXPECT_EQ(giftState(screen), "take 1");
    EXPECT_TRUE(screen->TakeMenu->isEnabled());
}

TEST_F(VipTest, ALevelThatNeedsNoPaymentShowsAFullBar) {
    VipSys::Tables tables;
    tables.maxLevel = 2;
    tables.needPay = {{1, 0}};  // level 2's payment is unknown (-1)
    VipSys::SetTables(tables);
    VipLayer* screen = openVip(0, 40, 0);
    // Level 1 needs 0, so dividing the 40 paid by it would give no finite scale; the bar is
    // expected full instead.
    EXPECT_FLOAT_EQ(screen->ProgressBarFront->getScaleX(), 1.0f);
    EXPECT_EQ(screen->PaidNum->getString(), "40 / 0");
    // The first screen is closed so that the next one is built for level 1 and found alone.
    kxUIMgr::CloseAllUI();
    VipLayer* next = openVip(1, 40, 0);
    // The unknown payment of -1 would turn 40 into a scale of -40; a full bar is expected here
    // too.
    EXPECT_FLOAT_EQ(next->ProgressBarFront->getScaleX(), 1.0f);
}

TEST_F(VipTest, TheGiftShownFollowsTheGiftBits) {
    installTables();
    VipLayer* screen = openVip(3, 700, 0b0110);  // gifts 1 and 2 taken, 3 not
    EXPECT_EQ(screen->GetCanTakeMinLevel(), 3);
    // While some gift can be taken, the lowest such level is shown whatever the page, so pages 0
    // to 3 all answer with level 3.
    for (int page = 0; page <= 3; ++page) {
        screen->UpdateGiftInfo(page);
        EXPECT_EQ(giftState(screen), "take 3") << page;
    }
    player->setVipGiftTakedInfo(0b1110);
    // With bits 1 to 3 set no gift is left up to the player's level, and -1 says so. From here on
    // the page decides which gift is shown.
    EXPECT_EQ(screen->GetCanTakeMinLevel(), -1);
    // A page shows the gift of the level after it, so page 0 gives level 1; the result is kept
    // within 1 and the top level, which is why page -3 also gives level 1.
    screen->UpdateGiftInfo(0);
    EXPECT_EQ(giftState(screen), "taken 1");
    screen->UpdateGiftInfo(5);  // limited to the top level
    EXPECT_EQ(giftState(screen), "taken 3");
    screen->UpdateGiftInfo(-3);
    EXPECT_EQ(giftState(screen), "taken 1");
    // Level 40 lies beyond the bits of a 32-bit int, where a plain shift would be undefined; the
    // answer has to be "not taken".
    EXPECT_FALSE(screen->GiftHaveBeTaked(40));

    kxUIMgr::CloseAllUI();
    VipLayer* poor = openVip(0, 30, 0);
    EXPECT_EQ(giftState(poor), "cannot 1");
    // Level 1 needs 100 and 30 is paid, which leaves 70.
    EXPECT_EQ(poor->CanNotTakeNeedPay->getString(), "70");
    EXPECT_TRUE(poor->TakeTipOnMenu->isVisible());
    EXPECT_FALSE(poor->TakeMenu->isEnabled());
}

TEST_F(VipTest, GiftIconsShowTheFramesThatExist) {
    installTables();
    // The picture and its sheet have to be in the frame cache before the icons are set, because
    // icons are looked up by frame name: the table's gift_a becomes gift_a.png.
    eng::testing::writePng(folders, "img/ui/test/gifts.png", 64, 64);
    eng::testing::SheetBuilder sheet;
    sheet.frame("gift_a.png", eng::Rect(0, 0, 8, 8));
    sheet.frame("gift_b.png", eng::Rect(8, 0, 8, 8));
    folders.writeResource("img/ui/test/gifts.plist", sheet.plist());
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("img/ui/test/gifts.plist");
    VipLayer* screen = openVip(0, 0, 0);
    // Level 2 lists three names for the four icons: two have frames, the third has none and the
    // fourth icon has no name at all.
    screen->SetGiftIcons(2);
    EXPECT_TRUE(screen->GiftIcon[0]->isVisible());
    EXPECT_TRUE(screen->GiftIcon[0]->isFrameDisplayed(eng::SpriteFrameCache::getInstance()->spriteFrameByName("gift_a.png")));
    EXPECT_TRUE(screen->GiftIcon[1]->isVisible());
    EXPECT_FALSE(screen->GiftIcon[2]->isVisible());  // no such frame
    EXPECT_FALSE(screen->GiftIcon[3]->isVisible());
    // Level 1 has no icons in the tables, so the two left visible by level 2 must be hidden again.
    screen->SetGiftIcons(1);
    for (eng::Sprite* icon : screen->GiftIcon) EXPECT_FALSE(icon->isVisible());
}

TEST_F(VipTest, ArrowsMoveOnePageAndHideAtTheEnds) {
    installTables();
    VipLayer* screen = openVip(0, 0, 0);
    EXPECT_FLOAT_EQ(offset(screen), 0.0f);
    EXPECT_FALSE(screen->LeftBtnMenu->isVisible());
    EXPECT_TRUE(screen->RightBtnMenu->isVisible());
    // Each tap is followed by settle, because the offset is only at its final value once the
    // movement has ended.
    tapOn(screen->RightBtnMenu);
    settle();
    EXPECT_FLOAT_EQ(offset(screen), -400.0f);
    EXPECT_TRUE(screen->LeftBtnMenu->isVisible());
    // Page 1 is in front, so the gift of level 2 is shown; nothing is paid, so it cannot be taken.
    EXPECT_EQ(giftState(screen), "cannot 2");
    tapOn(screen->RightBtnMenu);
    settle();
    tapOn(screen->RightBtnMenu);  // page 3, the top level: the end of the strip
    settle();
    // Three steps of 400 reach -1200, which is also the furthest offset: 2000 of content less the
    // 800 in view.
    EXPECT_FLOAT_EQ(offset(screen), -1200.0f);
    EXPECT_FALSE(screen->RightBtnMenu->isVisible());
    tapOn(screen->LeftBtnMenu);
    settle();
    EXPECT_FLOAT_EQ(offset(screen), -800.0f);
    EXPECT_TRUE(screen->RightBtnMenu->isVisible());
}

TEST_F(VipTest, ASwipeSettlesOnTheNearerPage) {
    installTables();
    VipLayer* screen = openVip(0, 0, 0);
    // Half a page is 200, so a drag of 230 passes it and the strip goes on to page 1, which is
    // remembered as the last page.
    swipe(screen, -230.0f);  // past half a page: the next one
    EXPECT_FLOAT_EQ(offset(screen), -400.0f);
    EXPECT_EQ(VipLayer::sLastPage, 1);
    EXPECT_EQ(giftState(screen), "cannot 2");
    EXPECT_TRUE(screen->LeftBtnMenu->isVisible());
    // From -400 the strip is dragged to -550, or 1.375 pages, whose nearest page is still 1. The
    // drag of 150 the other way ends at -250, or 0.625 pages, and returns to page 1 as well.
    swipe(screen, -150.0f);  // less than half: back
    EXPECT_FLOAT_EQ(offset(screen), -400.0f);
    swipe(screen, 150.0f);
    EXPECT_FLOAT_EQ(offset(screen), -400.0f);
    // -400 + 250 is -150, or 0.375 pages, so page 0 is nearer.
    swipe(screen, 250.0f);
    EXPECT_FLOAT_EQ(offset(screen), 0.0f);
    EXPECT_FALSE(screen->LeftBtnMenu->isVisible());

    // A release where the touch began leaves the strip as it is.
    screen->getStrip()->setContentOffset(eng::Point(-130.0f, 0.0f));
    // The offset -130 lies between two pages on purpose: settling would move it to 0, so an
    // unchanged value shows that no movement was started.
    swipe(screen, 0.0f);
    EXPECT_FLOAT_EQ(offset(screen), -130.0f);
}

TEST_F(VipTest, ThePaymentFieldTakesPositiveAmountsOnly) {
    VipLayer* screen = openVip(0, 0, 0);
    eng::EditBox* box = screen->getPayBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getMaxLength(), 10);
    EXPECT_EQ(box->getFontColor(), eng::Color3B(255, 255, 0));
    EXPECT_EQ(box->getPlaceHolder(), "");
    // Zero, a negative amount, an accepted amount and one longer than the field's 10 characters
    // all have to leave the field empty after Return, ready for the next entry.
    for (const char* typed : {"0", "-5", "250", "12345678901234"}) {
        // The typed text is added to a failure message, since the four rounds share the same
        // lines.
        SCOPED_TRACE(typed);
        ASSERT_TRUE(eng::testing::typeText(box, typed));
        ASSERT_TRUE(eng::testing::pressReturn());
        EXPECT_EQ(box->getText(), "");
    }
}

TEST_F(VipTest, TheFacadeStoresWhatItsAnswersSayAndTheCloseButtonCloses) {
    installTables();
    // The answer carries the total paid first and the level second; both land on the player
    // without a screen being open.
    VipSys::OnVipPayResponse(300, 2);
    EXPECT_EQ(player->getPaid(), 300);
    EXPECT_EQ(player->getVipLevel(), 2);
    std::vector<std::string> icons;
    VipSys::GetGiftIconByVipLevel(2, icons);
    // The names come straight from the table, so the one without a frame is counted too.
    EXPECT_EQ(icons.size(), 3u);
    VipSys::SetTables(VipSys::Tables());
    // For a level outside the tables the lookups answer with null, -1 and level 0, and callers
    // have to expect these values.
    EXPECT_EQ(VipSys::GetDescString(1), nullptr);
    EXPECT_EQ(VipSys::GetNeedPayByVipLevel(1), -1);
    EXPECT_EQ(VipSys::GetVipLevelByPaid(1000), 0);

    installTables();
    VipLayer* screen = openVip(2, 300, 0b0010);
    EXPECT_EQ(giftState(screen), "take 2");
    solvane::VipTakeResponse taken;
    // The answer holds the whole set of bits, not just the new one, so gift 1 stays set in 0b0110
    // and gift 2 joins it.
    taken.set_vip_take(0b0110);
    VipSys::OnVipGiftTakeResponse(taken);
    EXPECT_EQ(player->getVipGiftTakedInfo(), 0b0110);
    MessageBoxLayer* box = kxUIMgr::FindUI<MessageBoxLayer>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->mLabelMsg->getString(), "OK!");
    // The open screen follows the answer without being reopened: gifts 1 and 2 are taken, and 300
    // paid does not reach level 3.
    EXPECT_EQ(giftState(screen), "cannot 3");  // the page after the shown one (level 2's)
    // The message box is removed first, so that the tap that follows is for the VIP screen alone.
    box->removeFromParent();

    tapOn(tagged(screen, 1));
    EXPECT_EQ(kxUIMgr::FindUI<VipLayer>(), nullptr);
}

}  // namespace
