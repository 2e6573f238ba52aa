// The equipment information popup, the level-up screen and the soul-jade
// inlay, opened from their layouts over a bag of equipment and jades; what
// they show, the requests they send and their tutorials.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/entity/cvGoodsItem.h"
#include "engine/Label.h"
#include "engine/LabelBMFont.h"
#include "engine/MenuItem.h"
#include "engine/NineSliceSprite.h"
#include "engine/Sprite.h"
#include "engine/TableViewCell.h"
#include "protos/CltPet.pb.h"
#include "screens/ItemScreensFixture.h"
#include "screens/equipment/cvEquipmentInfoLayer.h"
#include "screens/equipment/cvEquipmentInlayLayer.h"
#include "screens/equipment/cvEquipmentInlayLine.h"
#include "screens/equipment/cvEquipmentRules.h"
#include "screens/equipment/cvEquipmentLevelUpLayer.h"
#include "screens/equipment/cvInlayConfirmLayer.h"
#include "screens/equipment/kxSpiritHallPort.h"
#include "screens/spirit/cvShilingge40layer.h"
#include "ui/UiText.h"
#include "ui/widget/cvLoadCardResource.h"

namespace {

class RecordingHall : public kxSpiritHallPort {
public:
    void SetAttrsChangeList(int equipmentId, bool putOn) override { calls.emplace_back(equipmentId, putOn); }
    std::vector<std::pair<int, bool>> calls;
};

// Shared bag for the screens. Equipment 61 is unworn and has an empty socket between two jades, 62
// is worn by kPet, and 63 is unworn with one jade. Tests rely on these states to choose between
// putting on and taking off, and between filled, empty and closed sockets.
class EquipmentScreensTest : public ItemScreensTest {
protected:
    static constexpr int kPet = 900;

    void SetUp() override {
        ItemScreensTest::SetUp();
        // The port is given the address of a fixture member, so TearDown must clear it before the
        // fixture is destroyed.
        kxSpiritHallPort::Register(&hall);
        // The spirit hall, which opens these screens, has the icon sheets loaded.
        cvLoadCardResource::LoadGoodsItemResource();
        cvLoadCardResource::LoadEquipmentResource();
        // The hood (colour 7, jobs "3;1"): three attributes and jades in sockets 1 and 3.
        giveEquipment({{61, 4101, 2, 4, 0, {{9, 40}, {1, 500}, {11, 7}}, {3201, 0, 3203}},
                       {62, 4003, 1, 1, kPet, {{9, 45}, {1, 100}}},
                       {63, 4002, 1, 1, 0, {{7, 15}, {23, 3}}, {3201}}});
    }
    void TearDown() override {
        kxSpiritHallPort::Register(nullptr);
        ItemScreensTest::TearDown();
    }
    cvEquipmentInfoLayer* openInfo(int equipmentId) {
        cvEquipmentInfoLayer* popup = cvEquipmentInfoLayer::CreateWithEid(equipmentId, kPet);
        frame();
        return popup;
    }
    // The texts of the labels under a node, depth first.
    static std::vector<std::string> texts(const eng::Node* node) {
        std::vector<std::string> out;
        for (eng::Ref* r : *node->getChildren()) {
            auto* child = static_cast<eng::Node*>(r);
            if (auto* label = dynamic_cast<eng::Label*>(child)) out.push_back(label->getString());
            if (auto* font = dynamic_cast<eng::LabelBMFont*>(child)) out.push_back(font->getString());
            for (const std::string& t : texts(child)) out.push_back(t);
        }
        return out;
    }
    // A label missing from the layout gives "(none)", so the comparison fails with a readable
    // message instead of dereferencing null.
    static std::string text(const eng::Label* label) { return label ? label->getString() : "(none)"; }

    RecordingHall hall;
};

// Attributes are picked by lowest number, not by bag order. Equipment 61 lists 9, 1 and 11, so the
// rows show 1 (Health) and 9 (Physical damage), and 11 is left out.
TEST_F(EquipmentScreensTest, ThePopupShowsNameLevelTheTwoLowestAttributesAndTheFirstJob) {
    cvEquipmentInfoLayer* popup = openInfo(61);
    ASSERT_NE(popup, nullptr);
    auto* name = dynamic_cast<eng::LabelBMFont*>(popup->GetNameLabel());
    ASSERT_NE(name, nullptr);  // the layout's label is replaced by one in the name font
    EXPECT_EQ(name->getString(), "Rainbow Hood");
    EXPECT_FLOAT_EQ(name->getScale(), 0.4f);
    EXPECT_EQ(name->getAnchorPoint(), eng::Point(0, 0));
    EXPECT_EQ(name->getPosition(), eng::Point(140, 640));
    // The layout's label stays reachable through its member but is detached, so the two names are
    // not drawn over each other.
    EXPECT_EQ(popup->mLabelName->getParent(), nullptr);
    EXPECT_EQ(text(popup->mLabelLevel), "14");  // grade 2, class 4
    EXPECT_EQ(text(popup->mLableAttr_1), "Health");
    EXPECT_EQ(text(popup->mLabelValue_1), "500");
    EXPECT_EQ(text(popup->mLableAttr_2), "Physical damage");
    EXPECT_EQ(text(popup->mLabelValue_2), "40");
    EXPECT_TRUE(popup->mLableAttr_2->isVisible());
    // The job icons are indexed from zero: the first job, 3, lights icon 2.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(popup->mSprType[i]->isVisible(), i == 2) << i;  // "3;1"
    EXPECT_TRUE(popup->mSprTakeOn->isVisible());
    EXPECT_FALSE(popup->mSprTakeOff->isVisible());
    popup->removeFromParent();

    popup = openInfo(63);  // attributes 7 and 23
    EXPECT_EQ(text(popup->mLableAttr_1), "Agility");
    EXPECT_EQ(text(popup->mLableAttr_2), "智力加成");
    popup->removeFromParent();
    popup = openInfo(62);  // one worn piece of jobs "2,4"
    EXPECT_FALSE(popup->mSprTakeOn->isVisible());
    EXPECT_TRUE(popup->mSprTakeOff->isVisible());
    // A comma separates jobs as well as a semicolon does: "2,4" gives job 2 and icon 1.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(popup->mSprType[i]->isVisible(), i == 1) << i;
}

// Colour decides how many sockets are open, up to five: colour 7 opens five and colour 3 opens
// three.
TEST_F(EquipmentScreensTest, TheSocketsOpenByColourAndShowTheirJadesWithEveryBonus) {
    cvEquipmentInfoLayer* popup = openInfo(61);  // colour 7: all five, sized for five
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(popup->mS9Spr_grid[i]->isVisible()) << i;
    EXPECT_EQ(popup->mSpr9BgPanel->getPreferredSize(), eng::Size(408, 700));
    EXPECT_EQ(popup->mSprite9_grid_bg->getPreferredSize(), eng::Size(380, 400));
    EXPECT_EQ(popup->mNodePanelInfo->getPosition(), eng::Point(0, 0));
    EXPECT_EQ(popup->mNodeUnEquipBtns->getPosition(), eng::Point(-375.8f, 79.1f));
    EXPECT_EQ(popup->mNodeEquipBtns->getPosition(), eng::Point(230.7f, 474.5f));

    eng::Node* ruby = popup->mS9Spr_grid[0]->getChildByTag(cvEquipmentInfoLayer::kSocketContentTag);
    ASSERT_NE(ruby, nullptr);
    EXPECT_TRUE(shows(ruby, "goods_jade_ruby_1.png"));
    // The jade is scaled by 360 / 64 = 5.625, and its text lines are its children, so their
    // positions below are in its unscaled coordinates.
    EXPECT_FLOAT_EQ(ruby->getScale(), 360.0f / 64.0f);
    EXPECT_EQ(texts(ruby), (std::vector<std::string>{"Ruby Soul Jade", "Agility+15"}));
    auto* twin = popup->mS9Spr_grid[2]->getChildByTag(cvEquipmentInfoLayer::kSocketContentTag);
    EXPECT_EQ(texts(twin), (std::vector<std::string>{"Twin Jade", "Physical damage+12", "Armour+30"}));
    auto* lines = twin->getChildren();
    // Child 0 is the name and child 1 the first bonus, so child 2 is the second bonus. It is
    // placed from the icon's middle at (32, 32), which gives (87, -55).
    EXPECT_EQ(static_cast<eng::Node*>(lines->objectAtIndex(2))->getPosition(), eng::Point(32 + 55, 32 + 15 - 102));
    // These are array indexes, so the sockets are 2, 4 and 5. Socket 2 holds a 0 in the jade list
    // while 4 and 5 lie past its end; both forms count as empty.
    for (int empty : {1, 3, 4}) {
        auto* label =
            dynamic_cast<eng::Label*>(popup->mS9Spr_grid[empty]->getChildByTag(cvEquipmentInfoLayer::kSocketContentTag));
        ASSERT_NE(label, nullptr) << empty;
        EXPECT_EQ(label->getString(), UiText("UI_EQUIPMENT_INFO_UNINLAY"));
        EXPECT_FLOAT_EQ(label->getFontSize(), 60.0f);
        EXPECT_EQ(label->getPosition(), eng::Point(180, 36));
    }
    popup->SetHunYuInfo();  // a redraw replaces the contents
    // Without removing the old content first, the socket would hold two children after the redraw.
    EXPECT_EQ(popup->mS9Spr_grid[0]->getChildrenCount(), 1u);
    popup->removeFromParent();

    popup = openInfo(62);  // colour 3
    for (int i = 0; i < 5; ++i) EXPECT_EQ(popup->mS9Spr_grid[i]->isVisible(), i < 3) << i;
    EXPECT_EQ(popup->mSpr9BgPanel->getPreferredSize(), eng::Size(408, 540));
    EXPECT_EQ(popup->mSprite9_grid_bg->getPreferredSize(), eng::Size(380, 240));
    EXPECT_EQ(popup->mNodePanelInfo->getPosition(), eng::Point(0, -80));
    EXPECT_EQ(popup->mNodeUnEquipBtns->getPosition(), eng::Point(-375.8f, 159.1f));
    EXPECT_EQ(popup->mNodeEquipBtns->getPosition(), eng::Point(230.7f, 394.5f));
}

// Each open socket adds 80 to the panel's height, and the parts shift by half of that to stay
// aligned. For one socket the panel is 380 high, the information node sits at y -160, and the
// button groups at 239.1 and 314.5. With five sockets the shift is zero.
TEST_F(EquipmentScreensTest, ThePanelIsSizedForOneToFiveOpenSockets) {
    const int tables[] = {4001, 4002, 4003, 4004, 4005};  // colours 1 to 5
    for (int n = 1; n <= 5; ++n) {
        // Ids 71 to 75 keep clear of the fixture's equipment 61 to 63.
        giveEquipment({{70 + n, tables[n - 1]}});
        cvEquipmentInfoLayer* popup = openInfo(70 + n);
        const float f = static_cast<float>(n);
        EXPECT_EQ(popup->mSpr9BgPanel->getPreferredSize(), eng::Size(408, 80 * f + 300)) << n;
        EXPECT_EQ(popup->mSprite9_grid_bg->getPreferredSize(), eng::Size(380, 80 * f)) << n;
        EXPECT_EQ(popup->mNodePanelInfo->getPosition(), eng::Point(0, 40 * f - 200)) << n;
        EXPECT_EQ(popup->mNodeUnEquipBtns->getPosition(),
                  eng::Point(-375.8f, static_cast<float>((200.0 - 40.0 * n) + 79.1))) << n;
        EXPECT_EQ(popup->mNodeEquipBtns->getPosition(),
                  eng::Point(230.7f, static_cast<float>(474.5 - (200.0 - 40.0 * n)))) << n;
        for (int i = 0; i < 5; ++i) EXPECT_EQ(popup->mS9Spr_grid[i]->isVisible(), i < n) << n << "," << i;
        popup->removeFromParent();
    }
}

// One button and one request serve both directions, and whether the piece is worn decides between
// them. The second append is the slot: the type from the table puts on, and 0 takes off.
TEST_F(EquipmentScreensTest, PutOnSendsTheTableTypeAsSlotAndTakeOffSlotZero) {
    cvEquipmentInfoLayer* popup = openInfo(61);
    tapOn(popup->mBtnTakeOn);
    cl::CltPetQue on = nextRequest<cl::CltPetQue>(1040);
    EXPECT_EQ(on.sub_cmd(), cl::PET_TYPE_QUE_EQUIP);
    EXPECT_EQ(on.pet_id(), static_cast<uint32_t>(kPet));
    EXPECT_EQ(on.append1(), 61u);
    EXPECT_EQ(on.append2(), 1u);  // the hood's type
    EXPECT_EQ(kxUIMgr::FindUI<cvEquipmentInfoLayer>(), popup);  // the reply closes it
    popup->removeFromParent();

    popup = openInfo(62);  // worn
    tapOn(popup->mBtnTakeOn);
    cl::CltPetQue off = nextRequest<cl::CltPetQue>(1040);
    EXPECT_EQ(off.append1(), 62u);
    EXPECT_EQ(off.append2(), 0u);
    // The hall hears of each change when the request goes out, with true for putting on and false
    // for taking off.
    EXPECT_EQ(hall.calls, (std::vector<std::pair<int, bool>>{{61, true}, {62, false}}));
}

// Table id 9999 has no record, so there is no type to use as a slot. The popup must still open,
// and the hall must not be told of a change that was not requested.
TEST_F(EquipmentScreensTest, PuttingOnEquipmentWithoutATableRecordSendsNothing) {
    // Slot 0 would be the take-off form of the same request.
    giveEquipment({{64, 9999, 1, 1, 0, {{9, 5}}}});
    cvEquipmentInfoLayer* popup = openInfo(64);
    ASSERT_NE(popup, nullptr);
    tapOn(popup->mBtnTakeOn);
    EXPECT_TRUE(noMoreRequests());
    EXPECT_TRUE(hall.calls.empty());
}

TEST_F(EquipmentScreensTest, ThePopupOpensLevelUpAndInlayOverItselfAndClosesOnATouchOutsideItsButtons) {
    cvEquipmentInfoLayer* popup = openInfo(61);
    tapOn(popup->mBtnOnLevelUp);
    auto* levelUp = kxUIMgr::FindUI<cvEquipmentLevelUpLayer>();
    ASSERT_NE(levelUp, nullptr);
    EXPECT_EQ(levelUp->GetEquipmentId(), 61);
    // Called directly with a null sender, so the handler must not depend on its argument.
    levelUp->OnBtnClosed(nullptr);
    frame();
    tapOn(popup->mBtnOnXiangQian);
    auto* inlay = kxUIMgr::FindUI<cvEquipmentInlayLayer>();
    ASSERT_NE(inlay, nullptr);
    EXPECT_EQ(inlay->GetEquipmentId(), 61);
    EXPECT_EQ(inlay->GetPetId(), kPet);
    inlay->removeFromParent();
    // The popup stays open below both screens, and closing them returns to the same object.
    EXPECT_EQ(kxUIMgr::FindUI<cvEquipmentInfoLayer>(), popup);
    frame();
    eng::testing::tap(eng::Point(640, 700));  // on the popup, on no button
    EXPECT_EQ(kxUIMgr::FindUI<cvEquipmentInfoLayer>(), nullptr);
    // Closing must also drop the popup's guide registration, or the guide manager would keep an
    // entry for a screen that is gone.
    EXPECT_EQ(GuideManager::GetInst()->GetRegisteredGuide("cvEquipmentInfoLayer"), nullptr);
}

TEST_F(EquipmentScreensTest, ThePopupsTutorialChoosesItsBranchByTheCurrentTask) {
    struct Case {
        int task;
        // A pointer to member lets the table name a button before a popup exists; it is applied to
        // the popup each case opens.
        eng::MenuItemImage* cvEquipmentInfoLayer::*target;
    };
    const Case cases[] = {{108007, &cvEquipmentInfoLayer::mBtnTakeOn},
                          {108008, &cvEquipmentInfoLayer::mBtnOnLevelUp},
                          {108015, &cvEquipmentInfoLayer::mBtnOnXiangQian}};
    for (const Case& c : cases) {
        startTutorialTask(c.task);
        cvEquipmentInfoLayer* popup = openInfo(61);
        eng::testing::stepFrames(2);
        EXPECT_EQ(GuideManager::GetInst()->GetGuideTarget(), popup->*c.target) << c.task;
        popup->removeFromParent();
        frame();
        // Each task is removed before the next starts, so that only one of the three can choose
        // the branch.
        player->RemoveTaskById(c.task);
    }
    // Another tutorial task: the popup closes and hands the tutorial to the
    // spirit hall, whose step 0 then guides to its close button.
    auto* hallScreen = dynamic_cast<cvShilingge40layer*>(
        kxUIMgr::CreateUI(cvCcbMgr::mCcbMgr->GetPath("cvShilingge40layer"), kxUIMgr::LAYOUT_CENTER));
    ASSERT_NE(hallScreen, nullptr);
    // The hall is registered before the popup opens, because the popup hands the tutorial over to
    // a screen the guide manager must already know.
    GuideManager::GetInst()->AddRegisterGuide(hallScreen, "cvShilingge40layer", -1);
    startTutorialTask(108001);
    openInfo(61);
    eng::testing::stepFrames(2);
    EXPECT_EQ(kxUIMgr::FindUI<cvEquipmentInfoLayer>(), nullptr);
    EXPECT_EQ(GuideManager::GetInst()->GetGuideScreen(), hallScreen);
    EXPECT_EQ(GuideManager::GetInst()->GetGuideTarget(), hallScreen->mBtnClosed);
}

// One row of the level table. A cost of 0 means that the cost is not checked for that row; it is
// not an expected price.
struct LevelCase {
    int grade, klass, level, next, cost;
};

// Ten classes make a grade, so the index is (grade - 1) x 10 + class: grade 3, class 5 gives 25.
// The cost is int(39900 x ((level - 1) / 99)^2.5 + 100), which runs from 100 at level 1 to 40000
// at level 100. For level 25, (24 / 99)^2.5 is about 0.0289, which gives 1254.
TEST_F(EquipmentScreensTest, TheLevelIndexAndTheCostOfTheNextLevel) {
    const LevelCase cases[] = {{1, 1, 1, 2, 100}, {10, 10, 100, 101, 40000}, {3, 5, 25, 26, 1254}, {2, 4, 14, 15, 0}};
    for (const LevelCase& c : cases) {
        EXPECT_EQ(cvEquipmentRules::LevelIndex(c.grade, c.klass), c.level);
        if (c.cost) {
            EXPECT_EQ(cvEquipmentRules::LevelUpCost(c.level), c.cost) << c.level;
        }
    }
    giveEquipment({{64, 4001, 3, 5, 0, {{9, 20}}}});
    cvEquipmentLevelUpLayer* screen = cvEquipmentLevelUpLayer::CreateWithEid(64);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(text(screen->mLabelNeedMoney), "1254");
    std::vector<std::string> shown = texts(screen->mNodeAttrList);
    // Each row gives a name, the present value and the next one. The next value comes from the
    // table's entry and not from the present value, so 2 can stand after 20.
    EXPECT_EQ(shown, (std::vector<std::string>{"Physical damage", "20", "2", "Level", "25", "26"}));
    // A level index below 1 costs the first level's price instead of an undefined power.
    EXPECT_EQ(cvEquipmentRules::LevelUpCost(0), 100);
    EXPECT_EQ(cvEquipmentRules::LevelUpCost(-30), 100);
}

// A growth entry holds the attribute, the start value, the end value and an exponent. Step 0 gives
// the start and step 99 the end, so the first four checks pin both ends of the curve.
TEST_F(EquipmentScreensTest, AValueAfterTheLevelUpFollowsItsTableEntry) {
    const cvEquipmentRules::Growth growth{1, 10, 1000, 1000};
    EXPECT_EQ(cvEquipmentRules::ValueAt(growth, 99), 1000);
    EXPECT_EQ(cvEquipmentRules::ValueAt(growth, 0), 10);
    EXPECT_EQ(cvEquipmentRules::ValueAt({9, 5, 50, 2000}, 99), 50);
    EXPECT_EQ(cvEquipmentRules::ValueAt({9, 5, 50, 2000}, 0), 5);
    // A negative exponent at step 0 raises zero to a negative power, which is infinite. The result
    // must be clamped before it is turned into an int.
    EXPECT_EQ(cvEquipmentRules::ValueAt({9, 0, 2000000000, -1000}, 0), 2147483647);  // held at the int range
    // The middle entry has only two numbers and is skipped, and the trailing semicolon adds no
    // empty entry, which leaves two.
    EXPECT_EQ(cvEquipmentRules::Growths("9,45,3,0;1,100;1,100,10,0;").size(), 2u);
}

// The values after the level-up stand beside the row of their own attribute,
// whatever the order of the table's entries.
TEST_F(EquipmentScreensTest, TheLevelUpRowsPairEachAttributeWithItsOwnEntry) {
    cvEquipmentLevelUpLayer* screen = cvEquipmentLevelUpLayer::CreateWithEid(62);  // "9,45,3,0;1,100,10,0"
    ASSERT_NE(screen, nullptr);
    struct Shown {
        std::string text;
        eng::Point at;
    };
    // Texts are kept with their positions, because a plain list of texts would not prove that a
    // value stands in the row of its attribute.
    std::vector<Shown> rows;
    for (eng::Ref* r : *screen->mNodeAttrList->getChildren()) {
        auto* node = static_cast<eng::Node*>(r);
        if (auto* label = dynamic_cast<eng::Label*>(node)) rows.push_back({label->getString(), node->getPosition()});
        if (auto* font = dynamic_cast<eng::LabelBMFont*>(node)) rows.push_back({font->getString(), node->getPosition()});
    }
    // Compares exact positions and returns a marker text for an empty place, so a missing label
    // shows up in the failure message.
    auto at = [&rows](const eng::Point& p) {
        for (const Shown& s : rows) {
            if (s.at == p) return s.text;
        }
        return std::string("(nothing)");
    };
    // The table names attribute 9 first, while the rows are sorted by attribute number. Pairing by
    // index would put 3 beside Health and 10 beside Physical damage.
    EXPECT_EQ(at(eng::Point(-30, -45)), "Health");
    EXPECT_EQ(at(eng::Point(170, -45)), "100");
    EXPECT_EQ(at(eng::Point(270, -45)), "10");  // attribute 1's entry, 100 to 10 with exponent 0
    EXPECT_EQ(at(eng::Point(-30, -90)), "Physical damage");
    EXPECT_EQ(at(eng::Point(170, -90)), "45");
    EXPECT_EQ(at(eng::Point(270, -90)), "3");  // attribute 9's entry
    // The level has its own row at y -18, above the attribute rows, which start at -45 and go down
    // by 45.
    EXPECT_EQ(at(eng::Point(170, -18)), "1");
    EXPECT_EQ(at(eng::Point(270, -18)), "2");
    screen->removeFromParent();

    // An attribute without an entry shows no value after its arrow.
    screen = cvEquipmentLevelUpLayer::CreateWithEid(61);  // attributes 1, 9, 11; entries for 1 and 9
    int arrows = 0, afterArrow = 0;
    for (eng::Ref* r : *screen->mNodeAttrList->getChildren()) {
        auto* node = static_cast<eng::Node*>(r);
        if (node->getPositionX() == 260.0f) ++arrows;
        // Arrows stand at x 260 and next values at x 270. The limit on y leaves out the level's
        // next value at -18, so only attribute rows are counted.
        if (node->getPositionX() == 270.0f && node->getPositionY() < -20.0f) ++afterArrow;
        if (auto* label = dynamic_cast<eng::Label*>(node)) {
            EXPECT_EQ(label->getColor(), eng::Color3B(0, 0, 0));
        }
    }
    EXPECT_EQ(arrows, 4);  // three attributes and the level
    // Attributes 1 and 9 have entries; attribute 11 keeps its arrow but has no number after it.
    EXPECT_EQ(afterArrow, 2);
}

TEST_F(EquipmentScreensTest, TheLevelUpScreenWritesTheNameDownwardsAndSendsItsRequest) {
    cvEquipmentLevelUpLayer* screen = cvEquipmentLevelUpLayer::CreateWithEid(61);
    frame();
    auto* name = dynamic_cast<eng::LabelBMFont*>(screen->mNameNode->getChildByTag(cvEquipmentLevelUpLayer::kNameTag));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->getString(), "Rainbow Hood");
    EXPECT_FLOAT_EQ(name->getRotation(), 90.0f);
    // Without this check, a name with no letter nodes would pass the loop below unchecked.
    ASSERT_GT(name->getChildrenCount(), 0u);
    // The label is turned by 90 degrees and each letter back by 90, so the text runs downwards
    // while the letters stay upright.
    for (eng::Ref* r : *name->getChildren()) EXPECT_FLOAT_EQ(static_cast<eng::Node*>(r)->getRotation(), -90.0f);
    EXPECT_EQ(screen->mNameNode->getAnchorPoint(), eng::Point(0.5f, 0.5f));
    EXPECT_EQ(screen->mBtnLevelUp->getPosition(), eng::Point(270, 132));
    auto* icon = dynamic_cast<eng::Sprite*>(screen->mNodeEquipIcon->getChildren()->objectAtIndex(0));
    EXPECT_TRUE(shows(icon, "equip_hood_rainbow.png"));
    EXPECT_FLOAT_EQ(icon->getScale(), 1.6f);

    tapOn(screen->mBtnLevelUp);
    cl::CltRepositoryQue request = nextRequest<cl::CltRepositoryQue>(1082);
    EXPECT_EQ(request.sub_cmd(), cl::REPOSITORY_TYPE_QUE_EQUIPMENT_LEVEL_UP);
    EXPECT_EQ(request.id(), 61u);
    // The level-up needs only the equipment id. The jade requests use the same message and number
    // but add a jade and a socket.
    EXPECT_FALSE(request.has_append1());
    // The result's refresh shows the new level and keeps one name.
    giveEquipment({{61, 4101, 2, 5, 0, {{9, 42}, {1, 520}, {11, 7}}, {3201, 0, 3203}}});
    screen->RefleshPanelInfo();
    // The refresh must remove the old name before adding the new one, or two would lie on top of
    // each other.
    EXPECT_EQ(screen->mNameNode->getChildrenCount(), 1u);
    EXPECT_EQ(text(screen->mLabelNeedMoney), "400");  // level 15: int(39900 x (14 / 99)^2.5 + 100)
    tapOn(screen->mBtnClosed);
    EXPECT_EQ(kxUIMgr::FindUI<cvEquipmentLevelUpLayer>(), nullptr);
}

// Follows one pass of the tutorial: popup button, level-up button, close button, then the popup
// again. Frames are stepped after each screen change before the guide's target is read.
TEST_F(EquipmentScreensTest, TheLevelUpTutorialLevelsClosesAndReturnsToThePopup) {
    startTutorialTask(108008);
    cvEquipmentInfoLayer* popup = openInfo(61);
    eng::testing::stepFrames(3);
    ASSERT_EQ(GuideManager::GetInst()->GetGuideTarget(), popup->mBtnOnLevelUp);
    tapOn(popup->mBtnOnLevelUp);
    auto* screen = kxUIMgr::FindUI<cvEquipmentLevelUpLayer>();
    ASSERT_NE(screen, nullptr);
    eng::testing::stepFrames(3);
    ASSERT_EQ(GuideManager::GetInst()->GetGuideTarget(), screen->mBtnLevelUp);
    tapOn(screen->mBtnLevelUp);
    EXPECT_EQ(nextRequest<cl::CltRepositoryQue>(1082).id(), 61u);
    // The guide moves on to the close button although no reply to the request has been played.
    ASSERT_EQ(GuideManager::GetInst()->GetGuideTarget(), screen->mBtnClosed);
    eng::testing::stepFrames(2);
    tapOn(screen->mBtnClosed);
    EXPECT_EQ(kxUIMgr::FindUI<cvEquipmentLevelUpLayer>(), nullptr);
    eng::testing::stepFrames(3);
    // Task 108008 is still the current one, so the popup's first step picks the level-up button
    // again.
    EXPECT_EQ(GuideManager::GetInst()->GetGuideTarget(), popup->mBtnOnLevelUp);  // the popup's step 0 again
}

class InlayTest : public EquipmentScreensTest {
protected:
    cvEquipmentInlayLayer* openInlay(int equipmentId) {
        cvEquipmentInlayLayer* screen = cvEquipmentInlayLayer::CreateWithEid(equipmentId, kPet);
        frame();
        return screen;
    }
    // Looks the row up in the table each time. Tests fetch it again after a redraw, because the
    // cells may then show other jades.
    static cvEquipmentInlayLine* row(cvEquipmentInlayLayer* screen, unsigned int i) {
        return EquipmentInLayStoneDataSource::RowOf(screen->GetTableView()->cellAtIndex(i));
    }
};

// Sockets are numbered from 1 and the sprites from 0. SocketContent tells three states apart: a
// jade id, 0 for an open empty socket and -1 for a closed one.
TEST_F(InlayTest, ClosedSocketsShowTheClosedLookAndIgnoreTaps) {
    cvEquipmentInlayLayer* screen = openInlay(63);  // colour 2, a jade in socket 1
    for (int i = 0; i < 5; ++i) {
        const bool open = i < 2;
        EXPECT_EQ(screen->mSprGrid[i]->getChildByTag(cvEquipmentInlayLayer::kOpenLook)->isVisible(), open) << i;
        EXPECT_EQ(screen->mSprGrid[i]->getChildByTag(cvEquipmentInlayLayer::kClosedLook)->isVisible(), !open) << i;
    }
    EXPECT_EQ(screen->SocketContent(1), 3201);
    EXPECT_EQ(screen->SocketContent(2), 0);
    EXPECT_EQ(screen->SocketContent(3), -1);
    EXPECT_TRUE(shows(screen->mSprGrid[0]->getChildByTag(cvEquipmentInlayLayer::kJadeTag), "goods_jade_ruby_1.png"));
    tapOn(screen->mSprGrid[2]);
    // The tap on closed socket 3 leaves the selection on socket 1, which is selected when the
    // screen opens.
    EXPECT_EQ(screen->GetSelectedSocket(), 1);
    tapOn(screen->mSprGrid[1]);
    EXPECT_EQ(screen->GetSelectedSocket(), 2);
}

// With a filled socket selected, the list holds just that jade and its button takes it out. The
// row's mode decides between this and the inlay, and only the inlay asks for confirmation.
TEST_F(InlayTest, AFilledSocketListsItsJadeWhoseButtonRemovesItAtOnce) {
    cvEquipmentInlayLayer* screen = openInlay(63);
    ASSERT_EQ(screen->GetTableView()->numberOfCells(), 1u);
    cvEquipmentInlayLine* line = row(screen, 0);
    ASSERT_NE(line, nullptr);
    EXPECT_FALSE(line->IsInlayMode());
    EXPECT_TRUE(line->mSprZC->isVisible());
    EXPECT_FALSE(line->mSprXQ->isVisible());
    EXPECT_EQ(text(line->mLabelName), "Ruby Soul Jade");
    tapOn(line->mBtnXianQian);
    cl::CltRepositoryQue removal = nextRequest<cl::CltRepositoryQue>(1082);
    EXPECT_EQ(removal.sub_cmd(), cl::REPOSITORY_TYPE_QUE_REMOVE_SOUL_JADE);
    EXPECT_EQ(removal.id(), 63u);
    EXPECT_EQ(removal.append1(), 3201u);
    EXPECT_EQ(removal.append2(), 1u);
    EXPECT_EQ(kxUIMgr::FindUI<cvInlayConfirmLayer>(), nullptr);

    // The removal's result redraws: the socket is empty and lists the bag's jades.
    giveGoods({{31, 3201, 1}});
    giveEquipment({{63, 4002, 1, 1, 0, {{7, 15}}, {0}}});
    screen->UpdateInlayGrids();
    EXPECT_EQ(screen->SocketContent(1), 0);
    ASSERT_EQ(screen->GetTableView()->numberOfCells(), 1u);
    EXPECT_TRUE(row(screen, 0)->IsInlayMode());
}

// Stacks are listed one by one and not merged, so jade 3202 appears twice. Of the five stacks
// given, the one with count 0 is left out, which leaves four rows.
TEST_F(InlayTest, AnEmptySocketOffersTheJadesStillHeldFromTheTopEachWithEveryBonus) {
    giveGoods({{31, 3201, 2}, {32, 3202, 1}, {33, 3203, 4}, {34, 3202, 6}, {35, 3201, 3}});
    player->GetBag()->getGoodsItemById(3, 35)->SetCount(0);  // used up but still listed by the bag
    cvEquipmentInlayLayer* screen = openInlay(61);
    // Socket 2 of equipment 61 is its empty one; a filled socket would list its own jade instead.
    screen->OnGrid_2(nullptr);
    ASSERT_EQ(screen->GetTableView()->numberOfCells(), 4u);
    const int jades[] = {3201, 3202, 3203, 3202};
    for (unsigned int i = 0; i < 4; ++i) {
        cvEquipmentInlayLine* line = row(screen, i);
        ASSERT_NE(line, nullptr) << i;
        EXPECT_EQ(line->GetJadeId(), jades[i]);
        EXPECT_TRUE(line->IsInlayMode());
        EXPECT_TRUE(line->mSprXQ->isVisible());
        EXPECT_EQ(line->GetSocket(), 2);
        if (i > 0) {  // the list fills from the top
            EXPECT_GT(screen->GetTableView()->cellAtIndex(i - 1)->getPositionY(),
                      screen->GetTableView()->cellAtIndex(i)->getPositionY());
        }
    }
    // A jade with several bonuses puts them all in one label, one to a line.
    EXPECT_EQ(text(row(screen, 2)->mLabelAttr), "Physical damage+12\nArmour+30");
    EXPECT_EQ(text(row(screen, 0)->mLabelAttr), "Agility+15");
}

TEST_F(InlayTest, ConfirmingAnInlaySendsEquipmentJadeAndSocketAndClosesTheWindow) {
    giveGoods({{31, 3201, 2}});
    cvEquipmentInlayLayer* screen = openInlay(61);
    // Socket 4 lies past the three entries of the jade list but is open by colour, so it can be
    // filled.
    screen->OnGrid_4(nullptr);
    frame();
    tapOn(row(screen, 0)->mBtnXianQian);
    cvInlayConfirmLayer* confirm = kxUIMgr::FindUI<cvInlayConfirmLayer>();
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(text(confirm->mLabelYunShi), "Ruby Soul Jade");
    // The row's button only opens the confirm window; the request waits for its confirm button.
    EXPECT_TRUE(noMoreRequests());
    frame();
    tapOn(confirm->mBtnConfirm);
    cl::CltRepositoryQue inlay = nextRequest<cl::CltRepositoryQue>(1082);
    EXPECT_EQ(inlay.sub_cmd(), cl::REPOSITORY_TYPE_QUE_EMBEDDED_SOUL_JADE);
    EXPECT_EQ(inlay.id(), 61u);
    EXPECT_EQ(inlay.append1(), 3201u);
    EXPECT_EQ(inlay.append2(), 4u);
    EXPECT_EQ(kxUIMgr::FindUI<cvInlayConfirmLayer>(), nullptr);
    // Confirming closes the confirm window alone, and the same inlay screen remains below it.
    EXPECT_EQ(kxUIMgr::FindUI<cvEquipmentInlayLayer>(), screen);

    // A jade the bag no longer holds shows no name; cancelling sends nothing.
    confirm = cvInlayConfirmLayer::CreateWithSidAndEid(3202, 61, 2);
    EXPECT_EQ(text(confirm->mLabelYunShi), "");
    confirm->OnBtnCancel(nullptr);
    EXPECT_EQ(kxUIMgr::FindUI<cvInlayConfirmLayer>(), nullptr);
    EXPECT_TRUE(noMoreRequests());
    frame();
    eng::testing::tap(eng::Point(640, 650));  // on the inlay screen, away from its buttons and list
    EXPECT_EQ(kxUIMgr::FindUI<cvEquipmentInlayLayer>(), nullptr);
}

// The equipment has no jades and the bag holds one stack, so the first row is an inlay row for
// socket 1. That row must exist before the guide can point at its button.
TEST_F(InlayTest, TheInlayTutorialGuidesTheFirstRowAndTheConfirmButton) {
    giveGoods({{33, 3203, 1}});
    giveEquipment({{65, 4003}});
    startTutorialTask(108015);
    cvEquipmentInlayLayer* screen = openInlay(65);
    eng::testing::stepFrames(3);
    cvEquipmentInlayLine* line = row(screen, 0);
    ASSERT_NE(line, nullptr);
    ASSERT_EQ(GuideManager::GetInst()->GetGuideTarget(), line->mBtnXianQian);
    // The button carries its row as user data, which leads from a guided button back to the row it
    // belongs to.
    EXPECT_EQ(line->mBtnXianQian->getUserData(), line);
    tapOn(line->mBtnXianQian);
    cvInlayConfirmLayer* confirm = kxUIMgr::FindUI<cvInlayConfirmLayer>();
    ASSERT_NE(confirm, nullptr);
    eng::testing::stepFrames(3);
    ASSERT_EQ(GuideManager::GetInst()->GetGuideTarget(), confirm->mBtnConfirm);
    eng::testing::stepFrames(2);
    tapOn(confirm->mBtnConfirm);
    cl::CltRepositoryQue inlay = nextRequest<cl::CltRepositoryQue>(1082);
    EXPECT_EQ(inlay.append1(), 3203u);
    // No socket was tapped, so the request carries the one selected on opening, socket 1.
    EXPECT_EQ(inlay.append2(), 1u);
}

}  // namespace
