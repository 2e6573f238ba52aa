// The server's pet replies reach the open spirit hall and its popups: the
// loopback server sends the generic results, the client dispatches them
// through the main-scene facade, and each screen redraws from the player's
// state or closes.
#include <gtest/gtest.h>

#include <string>

#include "engine/LabelAtlas.h"
#include "screens/ServerReplies.h"
#include "screens/cards/cvCardScreens.h"
#include "screens/equipment/cvEquipmentInfoLayer.h"
#include "screens/spirit/SpiritScreensFixture.h"
#include "screens/spirit/cvShilingLevelUpLayer.h"
#include "screens/spirit/cvShilingge40layer.h"
#include "screens/spirit/cvSkillChangeLayer.h"
#include "screens/spirit/cvSkillInfoLayer.h"
#include "screens/spirit/cvSpiritScreens.h"

namespace {

using serverreplies::PumpUntil;

// The tests share one pattern: change the player's state directly, send a reply with result(),
// then let PumpUntil run the client until the screen shows the change. The hall opens on pet 1 at
// level 4, with pet 2 at level 6 behind it, and the shown level is the main sign of a redraw.
// State must be changed before the reply goes out, because the redraw reads whatever the player
// holds by then.
class SpiritRepliesTest : public SpiritScreensTest {
protected:
    void SetUp() override {
        SpiritScreensTest::SetUp();
        givePets({{1, 1001, 4}, {2, 1003, 6}});
        hall = open<cvShilingge40layer>("cvShilingge40layer");
        ASSERT_NE(hall, nullptr);
    }
    void TearDown() override {
        SpiritScreensTest::TearDown();
    }
    void result(uint32_t msgCmd, uint32_t subCmd, uint32_t code = 0, uint32_t append1 = 0) {
        serverreplies::SendResult(peer, msgCmd, subCmd, code, append1);
    }
    // Works on a copy of the properties and writes it back, so the pet's other attributes survive.
    // The pet is used unchecked, so the id must be one that SetUp gave.
    void setLevel(int petId, int level) {
        cvPet* pet = cvCardScreens::PlayerPet(petId);
        cvPet::cvPetProperty_s property = pet->getPetProperty();
        property.Set(PET_ATTR_PROPERTY_LV, level);
        pet->setPetProperty(property);
    }
    std::string shownLevel() const { return hall->GetLevelLabel()->getString(); }
    // The change popup is reached through the info popup's own button handler, so both are open
    // together when this returns without a failure.
    void openSkillPopups() {
        cvSkillInfoLayer* info = cvSpiritScreens::Open<cvSkillInfoLayer>("cvSkillInfoLayer");
        ASSERT_NE(info, nullptr);
        info->SetNowSkillInfo(2001, 1, 0);
        info->OnBtnSkillGH(nullptr);
        ASSERT_NE(kxUIMgr::FindUI<cvSkillChangeLayer>(), nullptr);
    }
    // True only when both popups are gone; being static and without arguments, it can be handed to
    // PumpUntil as it stands.
    static bool skillPopupsClosed() {
        return kxUIMgr::FindUI<cvSkillInfoLayer>() == nullptr && kxUIMgr::FindUI<cvSkillChangeLayer>() == nullptr;
    }

    cvShilingge40layer* hall = nullptr;
};

struct RedrawCase {
    uint32_t msgCmd;
    uint32_t subCmd;
    uint32_t code;
};

TEST_F(SpiritRepliesTest, SkillUpgradeAndStrengtheningRepliesRedrawTheShownPet) {
    int level = 4;
    for (const RedrawCase& c : {RedrawCase{1040, 2, 0}, RedrawCase{1082, 2, 1404}}) {
        SCOPED_TRACE(c.msgCmd);
        // Each pass uses a new level, 5 and then 6, so the text left from the pass before cannot
        // satisfy the wait. The second reply carries a nonzero code and still has to redraw.
        setLevel(1, ++level);
        result(c.msgCmd, c.subCmd, c.code);
        EXPECT_TRUE(PumpUntil([&] { return shownLevel() == std::to_string(level); }));
    }
}

TEST_F(SpiritRepliesTest, ALevelUpReplyRefreshesThePopupAndTheHallAndPlaysTheAnimationOnlyWhenAsked) {
    player->setAnima(500);
    cvShilingLevelUpLayer* popup = cvShilingLevelUpLayer::CreateWithEid(1);
    ASSERT_NE(popup, nullptr);
    // The popup opened with 500, so 380 can only appear on its label through a refresh.
    player->setAnima(380);
    setLevel(1, 5);
    // A refusal (result 7) still refreshes, without the animation.
    result(1040, 4, 7, 0);
    ASSERT_TRUE(PumpUntil([&] { return text(popup->mLableLingQi) == "380"; }));
    EXPECT_EQ(shownLevel(), "5");
    EXPECT_EQ(popup->mNodeAni->getChildByTag(cvShilingLevelUpLayer::kAnimationTag), nullptr);
    player->setAnima(200);
    result(1040, 4, 0, 1);
    ASSERT_TRUE(PumpUntil([&] { return text(popup->mLableLingQi) == "200"; }));
    EXPECT_NE(popup->mNodeAni->getChildByTag(cvShilingLevelUpLayer::kAnimationTag), nullptr);
}

TEST_F(SpiritRepliesTest, AnEquipReplyClosesThePopupRedrawsTheGridsAndFloatsTheChange) {
    giveEquipment({{90, 4001, 1, 1, 0, {{1, 30}}}});
    cvEquipmentInfoLayer::CreateWithEid(90, 1);
    ASSERT_NE(kxUIMgr::FindUI<cvEquipmentInfoLayer>(), nullptr);
    // Prepared while the helmet is still off the pet; the reply then floats the change, seen below
    // as the single child of the pet's image.
    hall->SetAttrsChangeList(90, true);
    // The server puts the helmet on the shown pet, then confirms.
    giveEquipment({{90, 4001, 1, 1, 1, {{1, 30}}}});
    result(1040, 5);
    ASSERT_TRUE(PumpUntil([] { return kxUIMgr::FindUI<cvEquipmentInfoLayer>() == nullptr; }));
    // The grid's user data holds the equipment id itself, cast to a pointer, not the address of an
    // object.
    EXPECT_EQ(reinterpret_cast<intptr_t>(hall->mSprGrid[0]->getUserData()), 90);
    EXPECT_EQ(hall->mSprMainPetImg->getChildrenCount(), 1u);
}

TEST_F(SpiritRepliesTest, AnExtractionReplyShowsTheFirstPetAndClosesTheSkillPopups) {
    // Moves the hall off the first pet, so that the return to pet 1 and level 4 is visible.
    hall->SetCurPetId(2);
    hall->ShowMainPet();
    ASSERT_EQ(shownLevel(), "6");
    openSkillPopups();
    result(1040, 7);
    ASSERT_TRUE(PumpUntil(skillPopupsClosed));
    EXPECT_EQ(hall->GetCurPetId(), 1);
    EXPECT_EQ(shownLevel(), "4");
}

TEST_F(SpiritRepliesTest, AChangeReplyRedrawsThePetAndClosesTheSkillPopupsAndARefusalLeavesThemOpen) {
    openSkillPopups();
    result(1040, 6, 1301);
    setLevel(1, 9);
    // This reply marks the end of the wait: replies arrive in order, so once level 9 shows, the
    // refusal sent before it has been handled, and the popups can be checked as still open.
    result(1040, 2);
    ASSERT_TRUE(PumpUntil([&] { return shownLevel() == "9"; }));
    EXPECT_FALSE(skillPopupsClosed());
    setLevel(1, 10);
    result(1040, 6);
    ASSERT_TRUE(PumpUntil(skillPopupsClosed));
    EXPECT_EQ(shownLevel(), "10");
}

}  // namespace
