// The player's attributes: creation, the role info and attribute updates,
// the currency names, the properties, the debug text and the walk.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "EntityFixture.h"
#include "engine/Label.h"
#include "engine/Node.h"
#include "engine/String.h"
#include "engine/testing/ScopedPort.h"
#include "protos/CltRoleAttr.pb.h"
#include "state/entity/kxActionAnimationPort.h"
#include "state/entity/kxOwnerPlayerPort.h"
#include "state/entity/kxPlayer.h"
#include "state/entity/kxSkill.h"

namespace {

// The inherited EntityTest supplies the `services` double that these tests steer and read back. On
// top of it, each test gets one player for the selected role 4242. Tests that need an unmodified
// or second player call kxPlayer::Create() themselves.
class PlayerTest : public EntityTest {
protected:
    void SetUp() override {
        EntityTest::SetUp();
        // The base fixture has to be set up first, and the selected role has to be in place before
        // Create(), because a new player takes both its role id and its actor id from it. Set
        // later, the 4242 checks would fail.
        services.selectedRoleId = 4242;
        player = kxPlayer::Create();
        // The fixture holds its own reference for the whole test. TearDown gives it back before
        // the base fixture is torn down, so every retain here needs that one release.
        player->retain();
    }
    void TearDown() override {
        player->release();
        EntityTest::TearDown();
    }
    // Builds an update message from (label, value) pairs. Entries are appended in the given order
    // and repeated labels are kept, which the gold test relies on. Both numbers are unsigned
    // 32-bit, so values above the int range can be sent too.
    static cl::CltAttrUpdate attrs(std::vector<std::pair<uint32_t, uint32_t>> pairs) {
        cl::CltAttrUpdate update;
        for (const auto& p : pairs) {
            cl::CltItem* item = update.add_attr_list();
            item->set_label(p.first);
            item->set_value(p.second);
        }
        return update;
    }

    kxPlayer* player = nullptr;
};

TEST_F(PlayerTest, ANewPlayerIsTheSelectedRoleWithARandomLook) {
    EXPECT_EQ(player->getRoleId(), 4242);
    EXPECT_EQ(player->getActorId(), 4242);
    EXPECT_EQ(player->getActorType(), 4);
    // Sex and job are drawn at random on creation, so only their ranges can be checked: 0 to 1 and
    // 0 to 2.
    EXPECT_GE(player->getSex(), 0);
    EXPECT_LE(player->getSex(), 1);
    EXPECT_GE(player->getJob(), 0);
    EXPECT_LE(player->getJob(), 2);
    EXPECT_EQ(player->getLevel(), 0);
    EXPECT_EQ(player->getNickname(), "");
    EXPECT_NE(player->GetBag(), nullptr);
    EXPECT_NE(player->GetStore(), nullptr);
    EXPECT_NE(player->GetRankCacheMgr(), nullptr);
    EXPECT_NE(player->GetTimerController(), nullptr);
    EXPECT_NE(player->GetCommonTipsCtrller(), nullptr);
    EXPECT_EQ(player->GetRoleSkill(), nullptr);
    EXPECT_EQ(player->GetPetCount(), 0);
    // The pets array exists from the start and is merely empty, while the role skill and the skill
    // and chouka arrays start as null. Code reading those must check for null first.
    EXPECT_EQ(player->getPetsArray()->count(), 0u);
    EXPECT_EQ(player->getSkillArray(), nullptr);
    EXPECT_EQ(player->getChoukaArray(), nullptr);
    EXPECT_TRUE(player->LoadPlayerLocalData());
    player->SetCurrentSelecteId(17);
    EXPECT_EQ(player->GetCurrentSelectedID(), 17);
    player->ShowNewPetXJ(5);
    player->ShowNewEquipXJ(6);
    player->ShowNewHunyuXJ(7);
    // One sum covers the three ids just shown: 5 + 6 + 7 = 18.
    EXPECT_EQ(player->getNewPetId() + player->getNewEquipId() + player->getNewHunyuId(), 18);
}

// One attribute label and the getter it sets.
struct LabelCase {
    uint32_t label;
    // Holds a pointer to a const getter; calling it with a player invokes that getter on the
    // player.
    std::function<int(const kxPlayer*)> field;
};

TEST_F(PlayerTest, EveryAttributeLabelSetsItsField) {
    // Label 20 is listed twice because one entry fills two fields, getXiulianPoint and getXlPoint.
    // Labels 22, 31 and 32 are absent here, as they set no field. A new label with a field needs a
    // row in this table.
    const LabelCase cases[] = {
        {1, &kxPlayer::getLevel},
        {2, &kxPlayer::getExperience},
        {3, &kxPlayer::getMaxExp},
        {4, &kxPlayer::getStamina},
        {5, &kxPlayer::getMaxStamina},
        {6, &kxPlayer::getGold},
        {7, &kxPlayer::getFirstEnter},
        {8, &kxPlayer::getGoodsMax},
        {9, &kxPlayer::getEquipmentMax},
        {10, &kxPlayer::getPetMax},
        {11, &kxPlayer::getSex},
        {12, &kxPlayer::getJob},
        {13, &kxPlayer::getMoney},
        {14, &kxPlayer::getAnima},
        {15, &kxPlayer::getIntegral},
        {16, &kxPlayer::getHonor},
        {17, &kxPlayer::getPower},
        {18, &kxPlayer::getChallenge},
        {19, &kxPlayer::getChengjiuPoint},
        {20, &kxPlayer::getXiulianPoint},
        {20, &kxPlayer::getXlPoint},
        {21, &kxPlayer::getShuaXinNum},
        {23, &kxPlayer::getTiliBuysNum},
        {24, &kxPlayer::getRefreshTime},
        {25, &kxPlayer::getTiliUpdataTime},
        {26, &kxPlayer::getActivePoint},
        {27, &kxPlayer::getContinuousTributeDays},
        {28, &kxPlayer::getLastTributeTime},
        {29, &kxPlayer::getStarMoney},
        {30, &kxPlayer::getArenaRewardId},
        {33, &kxPlayer::getPvpRefreshTime},
    };
    // A fresh player per row keeps an earlier label from leaving a value that would satisfy a
    // later check. The value 1000 + label is distinct for each label and never the default 0:
    // label 11 must give 1011. That also shows that sex is stored as sent, not limited to 0 or 1.
    for (const LabelCase& c : cases) {
        kxPlayer* fresh = kxPlayer::Create();
        EXPECT_TRUE(fresh->ParseAttrUpdate(attrs({{c.label, 1000 + c.label}})));
        EXPECT_EQ(c.field(fresh), static_cast<int>(1000 + c.label)) << "label " << c.label;
    }
    // A value above the int range is kept as the same 32 bits.
    player->ParseAttrUpdate(attrs({{6, 4294967295u}}));
    // 4294967295 has all 32 bits set, which a signed int reads as -1.
    EXPECT_EQ(player->getGold(), -1);
}

TEST_F(PlayerTest, LabelsWithoutAFieldChangeNothing) {
    kxPlayer* reference = kxPlayer::Create();
    player->setSex(reference->getSex());
    player->setJob(reference->getJob());
    // The labels cover the gaps: 0 below the known range, 22, 31 and 32 inside it, 34 just above
    // it, and 4000000000, which does not fit a signed int.
    player->ParseAttrUpdate(attrs({{0, 5}, {22, 5}, {31, 5}, {32, 5}, {34, 5}, {4000000000u, 5}}));
    EXPECT_STREQ(player->ToString()->getCString(), reference->ToString()->getCString());
    // These three fields do not appear in the debug text, so the comparison above cannot notice a
    // change in them.
    EXPECT_EQ(player->getRefreshTime() + player->getPvpRefreshTime() + player->getShuaXinNum(), 0);
    // An update without entries still counts as parsed.
    EXPECT_TRUE(player->ParseAttrUpdate(cl::CltAttrUpdate()));
}

TEST_F(PlayerTest, GoldAndMoneyAreReportedEachTimeTheyAreSet) {
    // Entries are applied in order, so the second gold entry wins and 250 remains. Each entry
    // still sends its own report, giving three reports from one update, with the diamonds between
    // the two gold ones.
    player->ParseAttrUpdate(attrs({{6, 100}, {13, 7}, {6, 250}}));
    EXPECT_EQ(player->getGold(), 250);
    EXPECT_EQ(services.coinReports, (std::vector<std::string>{"gold=100", "diamonds=7", "gold=250"}));
    EXPECT_EQ(kxPlayer::GetMoneyText(1), "gold");
    EXPECT_EQ(kxPlayer::GetMoneyText(2), "diamonds");
    // A currency number with no name gives an empty text.
    EXPECT_EQ(kxPlayer::GetMoneyText(3), "");
}

TEST_F(PlayerTest, TheRoleInfoGivesNameRoleAndAttributes) {
    cl::CltRoleInfo info;
    info.set_name("Mira");
    info.set_role_id(88);
    *info.mutable_role_attr() = attrs({{1, 12}, {8, 120}, {9, 60}, {20, 14}});
    EXPECT_TRUE(player->ParseRoleInfo(info));
    EXPECT_EQ(player->getNickname(), "Mira");
    EXPECT_EQ(player->getRoleId(), 88);
    EXPECT_EQ(player->getActorId(), 4242) << "the actor id stays the selected role";
    EXPECT_EQ(player->getLevel(), 12);
    EXPECT_EQ(player->getGoodsMax(), 120);
    EXPECT_EQ(player->getEquipmentMax(), 60);
    EXPECT_EQ(player->getXiulianPoint(), 14);
    EXPECT_EQ(player->getXlPoint(), 14);

    cl::CltRoleInfo withoutAttributes;
    withoutAttributes.set_name("Mira");
    withoutAttributes.set_role_id(88);
    // A role info without the attribute message is still accepted and leaves the attributes as
    // they were: the level stays 12 instead of falling back to 0.
    EXPECT_TRUE(player->ParseRoleInfo(withoutAttributes));
    EXPECT_EQ(player->getLevel(), 12);
}

TEST_F(PlayerTest, ThePlayersPropertiesAreAllZero) {
    for (int id = 0; id <= 30; ++id) {
        EXPECT_EQ(player->GetProperty(static_cast<ENTITY_PROPERTY>(id)), 0) << id;
    }
}

TEST_F(PlayerTest, TheDebugTextListsTheNumbersAndTheSkills) {
    player->setNickname("Mira");
    player->setGold(30);
    kxSkill* skill = kxSkill::Create();
    skill->setSkillId(5);
    skill->setSkillSysId(1);
    player->AddSkill(skill);
    kxSkill* second = kxSkill::Create();
    // Only the sys id is set, and the text does not print it, so this skill appears with ID 0. The
    // unset name prints as (null), and tree and panel as -1.
    second->setSkillSysId(2);
    player->AddSkill(second);
    // The comparison is exact, so any change to the field order, spacing or line breaks in
    // ToString() must be repeated here. Skills are prefixed with their index in the order they
    // were added.
    EXPECT_STREQ(player->ToString()->getCString(),
                 ("Player:[ID:[4242], Type:[0], Nickname:[Mira], Remark:[], Gold:[30], Token:[0], Level:[0], "
                  "Experience:[0], Feat:[0], Soul:[0], SoulPoint:[0], SkillPoint:[0], TeamId:[0], Stamina:[0]\n"
                  "Property:[Health:[0], PhysicalDamage:[0], ManaDamage:[0], Armor:[0], ManaResistence:[0], "
                  "Hit:[0], Dodge:[0], Critical:[0], AntiCritical:[0], FightingCapacity:[0]]\n"
                  "SkillArray:[0:[Skill:[ID:[5], Name:[(null)], Tree:[-1], Panel:[-1], Opened:[false], "
                  "Using:[false]]], 1:[Skill:[ID:[0], Name:[(null)], Tree:[-1], Panel:[-1], Opened:[false], "
                  "Using:[false]]]]\n]"));
}

// The owner player for the name colour.
class OwnerIs : public kxOwnerPlayerPort {
public:
    kxPlayer* GetOwnerPlayer() override { return owner; }
    // Read at each call, so a test may set it after the port is registered.
    kxPlayer* owner = nullptr;
};

TEST_F(PlayerTest, TheNameLabelIsGreenForTheOwnerOnly) {
    OwnerIs port;
    // Declared after `port`, so the registration ends before the object it points to is destroyed.
    eng::testing::ScopedPort<kxOwnerPlayerPort> ownerPort(&port);
    eng::Node* layer = eng::Node::create();
    player->setNickname("Mira");
    // The born position must be set before EnableActor, which places the new node there.
    player->setBornPosition(eng::Point(40.0f, 50.0f));
    port.owner = player;
    eng::Node* node = player->EnableActor(layer);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->getPosition(), eng::Point(40.0f, 50.0f));
    EXPECT_EQ(node->getParent(), layer);
    ASSERT_NE(player->getPlayerName(), nullptr);
    EXPECT_EQ(player->getPlayerName()->getString(), "Mira");
    EXPECT_EQ(player->getPlayerName()->getColor(), eng::Color3B(0, 255, 0));
    EXPECT_EQ(player->EnableActor(layer), nullptr) << "it has a node already";

    kxPlayer* other = kxPlayer::Create();
    // Create() gave this player the selected role's id 4242 as well; 7 makes its actor id differ
    // from the owner's.
    other->setActorId(7);
    other->EnableActor(layer);
    EXPECT_EQ(other->getPlayerName()->getColor(), eng::Color3B(255, 255, 255));
    player->DisableActor();
    other->DisableActor();
}

// Records what the actors ask the animation manager to play.
struct RecordedAnimations : kxActionAnimationPort {
    bool RunActionAnimation(kxActor*, int actionState, const std::string&, const eng::Point& target) override {
        played.push_back({actionState, target});
        return true;
    }
    std::vector<std::pair<int, eng::Point>> played;  // action state, toward
    // Registers the recorder for as long as it lives. As the last member it is constructed after
    // `played` and destroyed before it, so the list exists whenever the port can be called.
    eng::testing::ScopedPort<kxActionAnimationPort> registered{this};
};

TEST_F(PlayerTest, AWalkFollowsThePathAt300PointsASecond) {
    RecordedAnimations animations;
    eng::Node* layer = eng::Node::create();
    player->EnableActor(layer);
    // The legs are measured from this point, so starting at the origin makes the first one exactly
    // 300 points long.
    player->SetHandleNodePosition(eng::Point(0.0f, 0.0f));
    services.hasPath = true;
    services.pathAnswer = {eng::Point(300.0f, 0.0f), eng::Point(300.0f, 150.0f)};
    player->RunToEndPosition(eng::Point(300.0f, 150.0f));
    // 300 points across take 1000 ms; 150 points up take 500 ms scaled by the
    // field's perspective, (int)(500 x sqrt(1.9994)) = 707 ms.
    EXPECT_FLOAT_EQ(player->GetTotalPathTime(), 1707.0f);
    // State 3 is running and 0 is standing.
    EXPECT_EQ(player->GetActionState(), 3);
    EXPECT_EQ(player->getNormalizeDirection(), eng::Point(1.0f, 0.0f));

    // UpdatePosition takes seconds, while the path time is in milliseconds: 0.5 s at 300 points a
    // second is 150 points.
    player->UpdatePosition(0.5f);
    EXPECT_EQ(player->getHandleNode()->getPosition(), eng::Point(150.0f, 0.0f));
    player->UpdatePosition(0.5f);  // the first leg ends; the second starts from its corner
    EXPECT_EQ(player->getHandleNode()->getPosition(), eng::Point(300.0f, 0.0f));
    player->UpdatePosition(0.354f);  // about half of the 707 ms leg
    EXPECT_FLOAT_EQ(player->getHandleNode()->getPosition().x, 300.0f);
    // 354 of 707 ms is a little over half, so y is about 75.1 of the 150 points, which the
    // tolerance allows.
    EXPECT_NEAR(player->getHandleNode()->getPosition().y, 75.0f, 0.2f);
    EXPECT_EQ(player->GetActionState(), 3);
    // The leg has now had 708 ms, 1 ms more than it needs. The walker stops exactly on the end
    // point instead of overshooting it, and goes back to standing.
    player->UpdatePosition(0.354f);
    EXPECT_EQ(player->getHandleNode()->getPosition(), eng::Point(300.0f, 150.0f));
    EXPECT_EQ(player->GetActionState(), 0);
    // Run along each leg, then stand, each toward the facing of the moment.
    ASSERT_EQ(animations.played.size(), 3u);
    EXPECT_EQ(animations.played[0], std::make_pair(3, eng::Point(1.0f, 0.0f)));
    EXPECT_EQ(animations.played[1].first, 3);
    EXPECT_EQ(animations.played[2], std::make_pair(0, player->getNormalizeDirection()));
    player->UpdatePosition(1.0f);  // standing: nothing moves
    EXPECT_EQ(player->getHandleNode()->getPosition(), eng::Point(300.0f, 150.0f));

    EXPECT_EQ(player->CalMoveVelocity(2.0f), player->getNormalizeDirection() * 2.0f);
    EXPECT_TRUE(player->IsTeammate(nullptr));
    player->DisableActor();
}

TEST_F(PlayerTest, NoPathOrAnEmptyOneStartsNoWalk) {
    eng::Node* layer = eng::Node::create();
    // The three cases are tried in turn, each removing one obstacle: first no node, then a node
    // but no path, then a path without points. In each the player stays in state 0.
    player->RunToEndPosition(eng::Point(10.0f, 0.0f));
    EXPECT_EQ(player->GetActionState(), 0) << "no node: nothing happens";
    player->EnableActor(layer);
    player->RunToEndPosition(eng::Point(10.0f, 0.0f));
    EXPECT_EQ(player->GetActionState(), 0) << "no path";
    services.hasPath = true;
    player->RunToEndPosition(eng::Point(10.0f, 0.0f));
    EXPECT_EQ(player->GetTotalPathTime(), 0.0f);
    EXPECT_EQ(player->GetActionState(), 0) << "an empty path";
    player->DisableActor();
}

}  // namespace
