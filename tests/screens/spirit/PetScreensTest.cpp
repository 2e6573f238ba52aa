// The spirit hall's pet popups opened from their layouts: the status rows and
// the star-stage preview, the skill row's upgrade checks, the skill
// information and its extraction, the skill change with the book chooser, and
// the fusion comparison.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/GuiScrollView.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "engine/TableView.h"
#include "engine/TableViewCell.h"
#include "engine/testing/LogCapture.h"
#include "screens/cards/cvCardScreens.h"
#include "screens/spirit/SpiritScreensFixture.h"
#include "screens/spirit/cvFusionRecordPort.h"
#include "screens/spirit/cvRoleInfoMainLayer.h"
#include "screens/spirit/cvShilingDetilInfoLayer.h"
#include "screens/spirit/cvShilingSkillLineLayer.h"
#include "screens/spirit/cvShilingYulanLayer.h"
#include "screens/spirit/cvSkillChangeLayer.h"
#include "screens/spirit/cvSkillChooseLayer.h"
#include "screens/spirit/cvSkillChooseLineLayer.h"
#include "screens/spirit/cvSkillInfoLayer.h"
#include "screens/spirit/cvSpiritScreens.h"
#include "state/entity/cvGoodsItem.h"
#include "ui/ConfirmBox.h"
#include "ui/UiText.h"
#include "ui/kxCcbControl.h"

namespace {

// The fusion comparison reads its kept record through this port, and a test sets what it answers
// by filling the public fields. The test registers a raw pointer to a local object, so the
// registration must be cleared after the test body ends.
class KeptGrowth : public cvFusionRecordPort {
public:
    // Copies the whole record into the caller's object and returns true whatever the fields hold,
    // so a default-constructed record is also reported as success.
    bool GetKept(Kept& out) override {
        out = kept;
        return true;
    }
    // operator[] inserts a 0 for an id that was not set, so an unset id reads as no change. The
    // fusion test leaves this map empty, so the -0.2 and 0.5 it expects have to come from the
    // growth values themselves.
    int CompareCZValue(int id) override { return change[id]; }
    Kept kept;
    std::map<int, int> change;
};

class PetScreensTest : public SpiritScreensTest {
protected:
    // The base setup runs first, then the book rows join the goods table, and the table is read
    // last. Rows added after the read would not be known to the screens.
    void SetUp() override {
        SpiritScreensTest::SetUp();
        // Skill books (goods type 4) for jobs and stars.
        auto book = [](int id, const char* name, int job, int star) {
            return "  <goods><id>" + std::to_string(id) + "</id><name>" + name +
                   "</name><type>4</type><sub_type>1</sub_type><star>" + std::to_string(star) +
                   "</star><max_level>3</max_level><max_repeat_num>99</max_repeat_num><require_role_level>1"
                   "</require_role_level><require_pet_race>0</require_pet_race><require_pet_job>" +
                   std::to_string(job) +
                   "</require_pet_job><require_pet_star>0</require_pet_star><host_type>0</host_type><useable>0"
                   "</useable><effect></effect><resource>goods_letter</resource><description>A book.</description>"
                   "</goods>\n";
        };
        // Three books for job 2 with stars 1 to 3, and one for job 1, give the chooser a row to
        // refuse on each of its two conditions. ExtraGoods() is put in front so that the fixture's
        // own rows stay in the table.
        extendTable("goods", ExtraGoods() + book(3801, "Tide Book I", 2, 1) + book(3802, "Tide Book II", 2, 2) +
                                 book(3803, "Tide Book III", 2, 3) + book(3804, "Fox Book", 1, 1));
        CXmlReader::GetInstance()->ReadGoods();
        cvLoadCardResource::LoadGoodsItemResource();
    }
    // A registered KeptGrowth lives on the test body's stack and is already gone here. Clearing
    // the port keeps the next test from reaching a destroyed object. Tests that registered nothing
    // pass through the same call.
    void TearDown() override {
        cvFusionRecordPort::Register(nullptr);
        SpiritScreensTest::TearDown();
    }
    // The texts of the value labels a status row holds.
    static std::vector<std::string> values(cvShilingDetilInfoLayer* status, const char* row) {
        std::vector<std::string> out;
        eng::Label* label = status->GetRowLabel(row);
        // A missing row gives a marker text instead of an empty list, so a wrong row name fails
        // with a readable difference and cannot pass for a row without values.
        if (!label) return {"(no row)"};
        for (eng::Ref* r : *label->getChildren()) {
            // Children that are not labels are skipped, and the texts keep the order of the
            // children. The expected lists therefore depend on the bonus label being added before
            // the value label.
            if (auto* value = dynamic_cast<eng::Label*>(r)) out.push_back(value->getString());
        }
        return out;
    }
    // A missing row and a hidden one both give false, so an EXPECT_FALSE on this does not prove
    // that the row exists.
    static bool rowShown(cvShilingDetilInfoLayer* status, const char* row) {
        eng::Label* label = status->GetRowLabel(row);
        return label && label->isVisible();
    }
    // Returns a value, so a fatal ASSERT cannot be used here. The failure is recorded with EXPECT
    // and null is handed back, which is why callers check the result before using it.
    cvShilingSkillLineLayer* skillRow(int skillId, int petId, int index) {
        cvShilingSkillLineLayer* row = cvSpiritScreens::Read<cvShilingSkillLineLayer>("cvShilingSkillLineLayer");
        EXPECT_NE(row, nullptr);
        if (row) row->SetSkillInfo(skillId, petId, index);
        return row;
    }
};

TEST_F(PetScreensTest, TheStatusSplitsEachAttributeIntoOwnValueAndEquipmentBonus) {
    // Attribute 9 is the total including equipment: 150 less the pieces' 20 + 30 leaves the own
    // value 100. Attribute 1 is 100 and the bonus is also 100, so nothing of its own remains and
    // the row hides. Growth 2345 is 2.345, printed as 2.3.
    givePets({{11, 1001, 5, {{1, 100}, {2, 2345}, {9, 150}, {16, 8}}}});
    // The fifth number is the id of the pet wearing the piece. Both carry 11, so both count
    // towards the bonus.
    giveEquipment({{90, 4001, 1, 1, 11, {{9, 20}, {1, 100}}}, {91, 4002, 1, 1, 11, {{9, 30}}}});
    cvShilingDetilInfoLayer* status = cvShilingDetilInfoLayer::CreateWithEid(11, true);
    frame();
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(text(status->GetDescLabel()), "A quick fox whose tail never stops burning.");
    // Two pieces add 20 and 30 physical damage: one bonus label with the sum.
    EXPECT_EQ(values(status, "mLabelWGCZ_label"), (std::vector<std::string>{"+50", "100"}));
    // Growth is stored times 1000 and shown with one decimal.
    EXPECT_EQ(values(status, "mLabelBLCZ_label"), std::vector<std::string>{"2.3"});
    // Attribute 16 is printed as stored, without the scaling used for growth, and no piece adds to
    // it, so the row holds a single label.
    EXPECT_EQ(values(status, "mLabelGD_label"), std::vector<std::string>{"8"});
    // Health equal to its bonus, and attributes of 0, hide their rows.
    EXPECT_FALSE(rowShown(status, "mLabelZSMZ_label"));
    EXPECT_FALSE(rowShown(status, "mLabelLQCZ_label"));
    EXPECT_FALSE(rowShown(status, "mLabelPF_label"));
    EXPECT_TRUE(rowShown(status, "mLabelWGCZ_label"));
    // Refreshed for a pet without equipment, only that pet's values show.
    givePets({{12, 1002, 5, {{9, 70}}}});
    status->RefreshUI(12);
    // The same screen is reused, so the refresh has to drop the labels of pet 11 first. If they
    // stayed, this row would also hold "+50" and "100".
    EXPECT_EQ(values(status, "mLabelWGCZ_label"), std::vector<std::string>{"70"});
}

// A layout that nests the attribute list inside the attribute block it moves
// into the list's scroll view: the engine refuses the move, and the tree
// stays a tree (no cycle, so nothing is kept alive by itself).
TEST_F(PetScreensTest, ALayoutNestingTheAttributeListInsideItsBlockLeavesATree) {
    // Capturing starts before the layout is read, because the refused move is logged while the
    // screen is being built.
    eng::testing::LogCapture log;
    folders.writeResource("data/ccb/test/nested-attributes.ccbi",
                          "<layout><node class=\"cvShilingDetilInfoLayer\"><node class=\"Node\" member=\"mNodeInnerAttr\">"
                          "<node class=\"Label\" member=\"mNodeAttrList\"/></node></node></layout>");
    auto* status = dynamic_cast<cvShilingDetilInfoLayer*>(kxCcbControl::ReadCcbNode("data/ccb/test/nested-attributes.ccbi"));
    ASSERT_NE(status, nullptr);
    ASSERT_NE(status->mNodeInnerAttr, nullptr);
    ASSERT_NE(status->mNodeAttrList, nullptr);
    // Exactly one refusal is expected: none would mean the move went through, more would mean it
    // was tried again.
    EXPECT_EQ(log.count("a node cannot be a child of its own descendant"), 1u);
    // Walking up from any node ends at a root within a few steps.
    for (eng::Node* node : {status->mNodeInnerAttr, status->mNodeAttrList, static_cast<eng::Node*>(status->GetAttrScroll())}) {
        // The limit of 100 ends the walk if the parents form a cycle. The count then stands at 100
        // and the check fails, where an unbounded loop would hang the test run.
        int steps = 0;
        for (eng::Node* above = node; above && steps < 100; above = above->getParent()) ++steps;
        EXPECT_LT(steps, 100);
    }
    // The list keeps its place inside the block, so the refusal left the inner link as the layout
    // made it.
    EXPECT_EQ(status->mNodeAttrList->getParent(), status->mNodeInnerAttr);
    EXPECT_EQ(status->mNodeInnerAttr->getParent(), nullptr) << "taken out of the screen and not put back";
}

// The shown table id moves with the star, counted from the pet's own table. Pet 21 starts at star
// 3 with 1001, so star 4 is 1002 and star 5 is 1003. The third press of next finds star 5 already
// reached and changes nothing.
TEST_F(PetScreensTest, ThePreviewStepsThroughTheStarStagesWithinOneToFive) {
    givePets({{21, 1001}, {22, 1003}});
    cvShilingYulanLayer* preview = cvShilingYulanLayer::CreateWithEid(21);
    frame();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->GetShowStar(), 3);
    EXPECT_EQ(preview->GetShownTableId(), 1001);
    preview->OnBtnNextPet(nullptr);
    EXPECT_EQ(preview->GetShowStar(), 4);
    EXPECT_EQ(preview->GetShownTableId(), 1002);
    preview->OnBtnNextPet(nullptr);
    preview->OnBtnNextPet(nullptr);
    EXPECT_EQ(preview->GetShowStar(), 5);
    EXPECT_EQ(preview->GetShownTableId(), 1003);
    // Table 1003 has four stars: its stars row shows four.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(preview->mSprStar[i]->isVisible(), i < 4) << i;
    // The first preview is removed before the next one is created, so the checks that follow
    // concern a screen started from pet 22.
    preview->removeFromParent();
    preview = cvShilingYulanLayer::CreateWithEid(22);
    frame();
    ASSERT_NE(preview, nullptr);
    preview->OnBtnPrePet(nullptr);
    // Table 1003 starts at star 4, so one step back gives star 3 and table 1002, and another gives
    // star 2 and table 1001.
    EXPECT_EQ(preview->GetShowStar(), 3);
    EXPECT_EQ(preview->GetShownTableId(), 1002);
    preview->OnBtnPrePet(nullptr);
    EXPECT_EQ(preview->GetShownTableId(), 1001);
    // Star 1 would be table 1000, which does not exist: the picture stays.
    preview->OnBtnPrePet(nullptr);
    preview->OnBtnPrePet(nullptr);
    // The third step back reaches star 1 and the fourth is stopped there. The star number and the
    // shown table part here: the star went down to 1 while the table stayed at the one of star 2.
    EXPECT_EQ(preview->GetShowStar(), 1);
    EXPECT_EQ(preview->GetShownTableId(), 1001);
}

// One attempt to upgrade a skill. The level and gold are written to the shared pet and player
// before the row is built, and the toast field selects which of three outcomes is checked.
struct UpgradeCase {
    int skill;
    int petLevel;
    int gold;
    const char* toast;  // null: the request is sent; "" nothing at all
};

TEST_F(PetScreensTest, TheSkillUpgradeChecksTheNextLevelsNeedAndThePriceWithGoldEqualEnough) {
    // 2001 costs 100 and leads to 2002, which needs level 10; 2002 is the top.
    givePets({{31, 1001, 1, {}, {2003, 2001}}});
    cvPet* pet = cvCardScreens::PlayerPet(31);
    // Each refused case fails on one condition alone. Level 9 comes with ample gold, 99 gold comes
    // with the needed level, and the top skill has enough of both. The last case meets both limits
    // exactly, so a comparison that refused equality would show up there.
    for (const UpgradeCase& c : {UpgradeCase{2001, 9, 1000, "RET_PET_SKILL_LEVEL"},
                                 UpgradeCase{2001, 10, 99, "RET_TRADE_MARKET_GOLD"}, UpgradeCase{2002, 10, 1000, ""},
                                 UpgradeCase{2001, 10, 100, nullptr}}) {
        // Level and gold are folded into one number to name the failing case: level 9 with 1000
        // gold gives 91000, and level 10 with 99 gold gives 100099. The four cases give four
        // different numbers.
        SCOPED_TRACE(c.petLevel * 10000 + c.gold);
        // The cases share one UI. The last one expects no toast after earlier ones raised two, so
        // what they left open is closed first.
        kxUIMgr::CloseAllUI();
        // This is a copy of the pet's properties, so the new level reaches the pet through
        // setPetProperty and not through the change to the local object.
        cvPet::cvPetProperty_s property = pet->getPetProperty();
        property.Set(PET_ATTR_PROPERTY_LV, c.petLevel);
        pet->setPetProperty(property);
        player->setGold(c.gold);
        cvShilingSkillLineLayer* row = skillRow(c.skill, 31, 1);
        ASSERT_NE(row, nullptr);
        // Argument 1 asks for the upgrade. The skill information test passes 0 to the same method
        // to open the popup.
        row->ShowGhInfo(1);
        frame();
        if (c.toast == nullptr) {
            EXPECT_TRUE(toasts().empty());
            const cl::CltPetQue request = nextPetRequest();
            EXPECT_EQ(request.sub_cmd(), 2);
            EXPECT_EQ(request.pet_id(), 31u);
            // The request names the skill by its place in the pet's list and not by its id: in
            // {2003, 2001}, skill 2001 is at index 1.
            EXPECT_EQ(request.append1(), 1u);
        } else {
            // An empty text has '\0' as its first character, so it selects the empty list: neither
            // a toast nor a request may appear for the top skill.
            EXPECT_EQ(toasts(), *c.toast ? std::vector<std::string>{UiText(c.toast)} : std::vector<std::string>{});
            EXPECT_TRUE(noMoreRequests());
        }
    }
}

TEST_F(PetScreensTest, TheSkillInformationShowsBothLevelsAndExtractsOnlyWhenConfirmed) {
    givePets({{41, 1001, 12, {}, {2003, 2001}}});
    cvShilingSkillLineLayer* row = skillRow(2001, 41, 1);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(text(row->mLabelName), "Fire Bite");
    EXPECT_EQ(text(row->mLevelMoney), "100");
    row->ShowGhInfo(0);
    frame();
    cvSkillInfoLayer* info = kxUIMgr::FindUI<cvSkillInfoLayer>();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(text(info->mLabSillName), "Fire Bite");
    EXPECT_EQ(text(info->mLabNextNeedLv), "Needs level 10");
    EXPECT_TRUE(info->mLabNextDec->isVisible());
    // A top skill hides the next level's lines.
    info->SetNowSkillInfo(2002, 41, 1);
    EXPECT_FALSE(info->mLabNextNeedLv->isVisible());
    EXPECT_FALSE(info->mLabNextDec->isVisible());
    EXPECT_FALSE(info->mLabLvName->isVisible());
    // Returns to the skill the pet really has at index 1 before the extraction is tried, since
    // 2002 was set just to hide the lines.
    info->SetNowSkillInfo(2001, 41, 1);
    // No sends nothing; yes extracts the skill at its index.
    info->OnBtnSkillTQ(nullptr);
    frame();
    ConfirmBox* box = kxUIMgr::FindUI<ConfirmBox>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->mLabelMsg->getString(), UiText("SKILL_TIQU_ERROR"));
    box->onNoClick(nullptr);
    frame();
    EXPECT_TRUE(noMoreRequests());
    info->OnBtnSkillTQ(nullptr);
    frame();
    // The box is looked up again because the first was answered with No. The old pointer must not
    // be used for the second question.
    box = kxUIMgr::FindUI<ConfirmBox>();
    ASSERT_NE(box, nullptr);
    box->onYesClick(nullptr);
    const cl::CltPetQue request = nextPetRequest();
    EXPECT_EQ(request.sub_cmd(), 7);
    EXPECT_EQ(request.pet_id(), 41u);
    // The extraction too sends the skill's index and not its id, with sub command 7 where the
    // upgrade uses 2.
    EXPECT_EQ(request.append1(), 1u);
}

TEST_F(PetScreensTest, TheChangeWaitsForABookListsBooksForTheJobUpToTheStarAndSendsTheChosenOne) {
    // Table 1002: job 2, star 2.
    givePets({{51, 1002, 5, {}, {2003, 2004}}});
    // The pet has job 2 and star 2, so 3803 is refused for its star 3 and 3804 for its job 1. That
    // leaves pieces 71 and 73, listed in bag order.
    giveGoods({{71, 3801, 1}, {72, 3803, 1}, {73, 3802, 2}, {74, 3804, 1}});
    cvSkillInfoLayer* info = cvSpiritScreens::Open<cvSkillInfoLayer>("cvSkillInfoLayer");
    ASSERT_NE(info, nullptr);
    info->SetNowSkillInfo(2004, 51, 1);
    info->OnBtnSkillGH(nullptr);
    frame();
    cvSkillChangeLayer* change = kxUIMgr::FindUI<cvSkillChangeLayer>();
    ASSERT_NE(change, nullptr);
    // This id changes its meaning: it starts as the id of the skill to be replaced and becomes the
    // unique id of the chosen book, 73, once a line has been picked.
    EXPECT_EQ(change->GetChangeItemId(), 2004);
    // Before a book is chosen the change is disabled and sends nothing.
    EXPECT_FALSE(change->mBtnChange->isEnabled());
    // Calling the handler directly passes by the disabled button, so this checks the handler's own
    // guard as well.
    change->OnBtnChange(nullptr);
    EXPECT_TRUE(noMoreRequests());
    change->OnBtnSelect(nullptr);
    frame();
    cvSkillChooseLayer* chooser = kxUIMgr::FindUI<cvSkillChooseLayer>();
    ASSERT_NE(chooser, nullptr);
    std::vector<int> listed;
    for (eng::Ref* r : *chooser->GetBookArray()) listed.push_back(static_cast<cvGoodsItem*>(r)->GetUniqueId());
    EXPECT_EQ(listed, (std::vector<int>{71, 73}));
    ASSERT_EQ(chooser->GetTableView()->numberOfCells(), 2u);
    // A table of its own: cell 0 is the lowest row and cell i shows book i.
    eng::TableViewCell* cell = chooser->GetTableView()->cellAtIndex(1);
    ASSERT_NE(cell, nullptr);
    ASSERT_NE(chooser->GetTableView()->cellAtIndex(0), nullptr);
    // A smaller y is lower on the screen, so book 0 is at the bottom. The spirit hall's pet list
    // runs the other way, with cell 0 at the top.
    EXPECT_LT(chooser->GetTableView()->cellAtIndex(0)->getPositionY(), cell->getPositionY());
    // The cell is a plain container, and the line layer with the book's texts and button is its
    // child with tag 10.
    auto* line = dynamic_cast<cvSkillChooseLineLayer*>(cell->getChildByTag(10));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(text(line->mLabelName), "Tide Book II");
    EXPECT_EQ(text(line->mLabelLevel), "3");
    // Picking a line closes the chooser and passes the book to the change popup, which has stayed
    // open underneath, so the pointer taken earlier is still used below.
    line->OnBtnZhiRu(line->mBtnZhiRu);
    frame();
    EXPECT_EQ(kxUIMgr::FindUI<cvSkillChooseLayer>(), nullptr);
    EXPECT_EQ(change->GetChangeItemId(), 73);
    EXPECT_TRUE(change->mBtnChange->isEnabled());
    EXPECT_FLOAT_EQ(change->mSprIcon->getScale(), 1.085f);
    change->OnBtnChange(nullptr);
    const cl::CltPetQue request = nextPetRequest();
    EXPECT_EQ(request.sub_cmd(), 6);
    EXPECT_EQ(request.pet_id(), 51u);
    // The facade puts its third number (the skill's index) in append1 and the
    // book in append2.
    EXPECT_EQ(request.append1(), 1u);
    EXPECT_EQ(request.append2(), 73u);
}

TEST_F(PetScreensTest, ABagWithoutMaterialsOpensAnEmptyBookChooser) {
    givePets({{52, 1002}});
    cvSkillChooseLayer* chooser = cvSpiritScreens::Open<cvSkillChooseLayer>("cvSkillChooseLayer");
    ASSERT_NE(chooser, nullptr);
    // The pet id is set before the list is built, because the list is filtered by that pet's job
    // and star. This test opens the chooser by itself, so no other popup has set the id.
    chooser->SetPetId(52);
    chooser->ShowListByType();
    frame();
    EXPECT_EQ(chooser->GetTableView()->numberOfCells(), 0u);
}

TEST_F(PetScreensTest, TheFusionComparisonShowsTheChangeOfEachGrowthValue) {
    KeptGrowth fusion;
    // Stored values are thousandths. Growth 2 goes from 2500 to 2300, a change of -0.2; growth 4
    // goes from 3000 to 3500, a change of 0.5; growth 3 stays at 1000. Together they cover a loss,
    // a gain and no change.
    fusion.kept.growth = {{2, 2500}, {3, 1000}, {4, 3000}};
    fusion.kept.petTableId = 1001;
    fusion.kept.level = 3;
    cvFusionRecordPort::Register(&fusion);
    givePets({{61, 1001, 3, {{2, 2300}, {3, 1000}, {4, 3500}}}});
    // The comparison finds the pet for the current column through this id, while the previous
    // column comes from the registered record.
    player->setNewPetId(61);
    cvRoleInfoMainLayer* comparison = cvSpiritScreens::Open<cvRoleInfoMainLayer>("cvRoleInfoMainLayer");
    ASSERT_NE(comparison, nullptr);
    comparison->UpdateUI();
    // Rows: strength (growth 2), toughness (4), spirit (3).
    EXPECT_EQ(text(comparison->mPreValue[0]), "2.5");
    EXPECT_EQ(text(comparison->mCurValue[0]), "2.3");
    EXPECT_EQ(text(comparison->mChangeLabel[0]), "(    -0.2)");
    EXPECT_EQ(comparison->mChangeLabel[0]->getColor().r, 255);
    EXPECT_EQ(comparison->mChangeLabel[0]->getColor().g, 0);
    EXPECT_TRUE(comparison->mChangeSprite[0]->isVisible());
    // A gain is printed without a plus sign, so the green colour is what marks it. A loss carries
    // its own minus sign and is red.
    EXPECT_EQ(text(comparison->mChangeLabel[1]), "(    0.5)");
    EXPECT_EQ(comparison->mChangeLabel[1]->getColor().g, 255);
    EXPECT_EQ(text(comparison->mChangeLabel[2]), "(--0)");
    EXPECT_EQ(comparison->mChangeLabel[2]->getColor().r, 0);
    EXPECT_EQ(comparison->mChangeLabel[2]->getColor().g, 0);
    // With no change there is no direction to show, so the sprite is hidden and the text is
    // neither red nor green.
    EXPECT_FALSE(comparison->mChangeSprite[2]->isVisible());
}

}  // namespace
