// The actor base: directions, rows, presentation states, the task list and
// its update rule; the damage numbers, misses, hit effects, pausing and
// darkening on the sprite; the monster's nodes, health bar, properties and
// table records; the framework messages of monsters and npcs.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <initializer_list>

#include "base/table/CXmlReader.h"
#include "engine/Armature.h"
#include "engine/ArmatureAnimation.h"
#include "engine/ArmatureDataManager.h"
#include "engine/Array.h"
#include "engine/Bone.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Label.h"
#include "engine/LabelAtlas.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture2D.h"
#include "engine/testing/ArmatureBuilder.h"
#include "engine/testing/EngineReset.h"
#include "engine/testing/Frames.h"
#include "engine/testing/TempFolders.h"
#include "protos/CltTask.pb.h"
#include "state/entity/kxBattleSpritePort.h"
#include "state/entity/kxHealthBar.h"
#include "state/entity/kxMonster.h"
#include "state/entity/kxNpc.h"
#include "state/entity/kxTask.h"
#include "svcommon/protos/playing_in_world_info.pb.h"

namespace {

// Sample tasks: 10000 is a main task (category 1), 10004 an assistant task (category 3).
constexpr int kMainTask = 10000;
// The category decides what state flag 4 does in an update: with it the main task leaves the list,
// while this one stays and takes the new values. The task tests need one id of both kinds to tell
// these apart.
constexpr int kAssistantTask = 10004;

// Gives a test a fresh engine, the task, monster and pet tables, and one monster without nodes.
// Tests that look at the sprite, the health bar or the handle node must call EnableActor or
// placeOnScene first.
class ActorTest : public ::testing::Test {
protected:
    // The order matters: the engine is reset first, then the search paths are set, and then the
    // tables are read and the monster is made, so that both start from a fresh engine with the
    // paths in place.
    void SetUp() override {
        eng::testing::resetEngine();
        eng::FileUtils::getInstance()->setSearchPaths({folders.resourceRoot(), GAME_ASSETS_DIR});
        CXmlReader* tables = CXmlReader::GetInstance();
        tables->ReadTaskList();
        tables->ReadMonster();
        tables->ReadPet();
        monster = kxMonster::Create();
        // The fixture holds its own reference, so the monster outlives the director steps that
        // some tests run. TearDown gives it back.
        monster->retain();
    }
    // Undoes SetUp from the end: the monster goes before the tables its records were loaded from,
    // and the engine is reset last, when nothing of the test uses it any more.
    void TearDown() override {
        monster->release();
        CXmlReader::DeleteInstance();
        eng::FileUtils::getInstance()->setSearchPaths({});
        eng::testing::resetEngine();
    }
    // The monster's nodes on a layer of the running scene, facing `facingX`.
    void placeOnScene(float facingX = -1.0f) {
        // Movements and actions advance with the director, so tests that step time need the nodes
        // on a running scene and not on a loose layer.
        eng::Scene* scene = eng::Scene::create();
        eng::Director::getInstance()->runWithScene(scene);
        monster->EnableActor(scene);
        // The direction is set after EnableActor, when the sprite exists. The default of -1 faces
        // left, where the damage numbers keep a scale of 1; tests of the mirroring pass 1.
        monster->setNormalizeDirection(eng::Point(facingX, 0.0f));
    }
    // The damage-number armatures on the handle node, newest last.
    std::vector<eng::Armature*> numbers() const {
        std::vector<eng::Armature*> found;
        // Needs an enabled monster, since the handle node and its child array are used without a
        // null check.
        for (eng::Ref* r : *monster->getHandleNode()->getChildren()) {
            eng::Armature* a = dynamic_cast<eng::Armature*>(r);
            // Both type and tag are tested, because the handle node carries other children too,
            // such as the health bar and the "MISS!" label.
            if (a && a->getTag() == kxActor::kTagFlowBlood) found.push_back(a);
        }
        return found;
    }
    // Its resource root is the first search path, so a test can write an armature there and have
    // the game code load it by its usual path. GoogleTest makes a new fixture for each test, so no
    // test sees the files of another through this member.
    eng::testing::TempFolders folders;
    // Builds an update from triples of task id, times done and state flag. {10000, 3, 4} says that
    // task 10000 was done 3 times and is in state 4. The entries keep their order, which matters
    // where one id comes twice.
    static cl::CltTaskUpdate updateOf(std::initializer_list<std::array<uint32_t, 3>> entries) {
        cl::CltTaskUpdate update;
        for (const auto& e : entries) {
            cl::CltTaskData* data = update.add_data();
            data->set_task_id(e[0]);
            data->set_count(e[1]);
            data->set_state_flag(e[2]);
        }
        return update;
    }

    // Owned through the retain in SetUp; a test that makes further actors does not store them
    // here.
    kxMonster* monster = nullptr;
};

// One motion vector, the number of directions to choose from, and the direction expected for it.
struct DirectionCase {
    float x, y;
    int count;
    int direction;
};

TEST_F(ActorTest, AnimationDirectionFollowsTheSectorOfTheMotion) {
    // The answers stay on a circle of 16 steps of 22.5 degrees whatever the count is: (-1, 0) lies
    // at 180 degrees, 180 / 22.5 = 8, and (1, 1) in 8 directions gives 45 / 22.5 = 2. With 4
    // directions the answers lie on the diagonals, so straight up gives 6 instead of 4. The
    // vectors with y = -0.0001 lie just under the x axis, where the angle wraps round.
    const DirectionCase cases[] = {
        {0.0f, 1.0f, 16, 4},       {0.0f, 1.0f, 8, 4},        {0.0f, 1.0f, 4, 6},
        {-1.0f, 0.0f, 16, 8},      {-1.0f, 0.0f, 8, 8},       {-1.0f, 0.0f, 4, 10},
        {1.0f, -0.0001f, 16, 0},   {1.0f, -0.0001f, 8, 0},    {1.0f, -0.0001f, 4, 2},
        {1.0f, 0.0f, 16, 0},       {0.0f, -1.0f, 16, 12},     {1.0f, 1.0f, 8, 2},
        {1.0f, 1.0f, 0, 4},        {0.0f, 1.0f, 12, 4},
    };
    for (const DirectionCase& c : cases) {
        EXPECT_EQ(kxActor::CalAnimationDirection(eng::Point(c.x, c.y), c.count), c.direction)
            << "(" << c.x << ", " << c.y << ") in " << c.count << " directions";
    }
    // The two values fit 32 sectors of 11.25 degrees numbered from 1: 90 / 11.25 = 8 gives 9, and
    // an angle just under 360 degrees falls into the last one, 32.
    EXPECT_EQ(kxActor::CalMoveDirection(eng::Point(0.0f, 1.0f)), 9);
    EXPECT_EQ(kxActor::CalMoveDirection(eng::Point(1.0f, -0.0001f)), 32);
}

TEST_F(ActorTest, DirectionsFiveToElevenMirrorTheSprite) {
    // A null layer is enough here: the nodes are built without a parent, and the sprite can be
    // asked for its scale.
    monster->EnableActor(nullptr);
    ASSERT_NE(monster->getSpr(), nullptr);
    for (int direction = 0; direction < 16; ++direction) {
        monster->SetDirection(direction);
        EXPECT_EQ(monster->getAnimDirection(), direction);
        // On the circle of 16, 4 is up, 8 is left and 12 is down, so 5 to 11 are the directions
        // with a part to the left. Straight up and straight down stay unmirrored.
        EXPECT_EQ(monster->getSpr()->getScaleX(), direction >= 5 && direction <= 11 ? -1.0f : 1.0f) << direction;
    }
}

TEST_F(ActorTest, RowsOfBothSides) {
    // The ids of the two sides run from 1 to 9 and from 21 to 29, three to a column. With the 20
    // of the second side taken off, 1, 4 and 7 are above, 2, 5 and 8 in the middle, and 3, 6 and 9
    // below.
    for (int id : {1, 4, 7, 21, 24, 27}) {
        monster->setActorId(id);
        EXPECT_TRUE(monster->IsAboveRow() && !monster->IsMiddleRow() && !monster->IsBelowRow()) << id;
    }
    for (int id : {2, 5, 8, 22, 25, 28}) {
        monster->setActorId(id);
        EXPECT_TRUE(monster->IsMiddleRow() && !monster->IsAboveRow()) << id;
    }
    for (int id : {3, 6, 9, 23, 26, 29}) {
        monster->setActorId(id);
        EXPECT_TRUE(monster->IsBelowRow() && !monster->IsAboveRow()) << id;
    }
    // An id past both sides belongs to no row and is not a pet of the player, while 9, the last id
    // of the first side, is one.
    monster->setActorId(31);
    EXPECT_FALSE(monster->IsAboveRow() || monster->IsMiddleRow() || monster->IsBelowRow());
    EXPECT_FALSE(monster->IsMyPet());
    monster->setActorId(9);
    EXPECT_TRUE(monster->IsMyPet());
}

TEST_F(ActorTest, ActionTidOnlyForTheCurrentState) {
    // The action name is bound to state 3. Asked for another state, the actor answers an empty
    // string and does not hand out the name of an action that belongs elsewhere.
    monster->setState(3);
    monster->setActionTid("run");
    EXPECT_EQ(monster->CalActionTid(3), "run");
    EXPECT_EQ(monster->CalActionTid(0), "");
}

TEST_F(ActorTest, TaskUpdateReplacesJoinsAndDropsFinishedMainTasks) {
    // The list exists before the first update, so callers can count it without a null check; an
    // unknown task id answers null.
    ASSERT_NE(monster->getTaskList(), nullptr);
    EXPECT_EQ(monster->getTaskList()->count(), 0u);
    EXPECT_EQ(monster->GetTaskById(kMainTask), nullptr);

    // The main task comes twice in one message. The second entry replaces the first, so two tasks
    // remain from three entries, and the main one has count 3 and state 3, which counts as
    // finished.
    monster->OnParseCltTaskUpdate(updateOf({{kMainTask, 1, 2}, {kAssistantTask, 0, 2}, {kMainTask, 3, 3}}));
    ASSERT_EQ(monster->getTaskList()->count(), 2u);
    kxTask* main = monster->GetTaskById(kMainTask);
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->getTaskDoTimes(), 3);
    EXPECT_EQ(main->getTaskState(), 3);
    EXPECT_EQ(main->getTaskIsFinish(), 1);
    // The local data comes from the task table read in SetUp, not from the message, which carries
    // just id, count and flag.
    ASSERT_NE(main->GetTaskLocalData(), nullptr);

    // A taken reward removes the main task; the assistant task stays.
    monster->OnParseCltTaskUpdate(updateOf({{kMainTask, 3, 4}, {kAssistantTask, 5, 4}}));
    EXPECT_EQ(monster->GetTaskById(kMainTask), nullptr);
    ASSERT_NE(monster->GetTaskById(kAssistantTask), nullptr);
    EXPECT_EQ(monster->GetTaskById(kAssistantTask)->getTaskState(), 4);
    // The same flag 4 that removed the main task is stored on the assistant task, together with
    // its new count, so an update is applied to a task that stays.
    EXPECT_EQ(monster->GetTaskById(kAssistantTask)->getTaskDoTimes(), 5);

    // The result tells whether a task was taken out: the second call finds none and answers false.
    EXPECT_TRUE(monster->RemoveTaskById(kAssistantTask));
    EXPECT_FALSE(monster->RemoveTaskById(kAssistantTask));
}

TEST_F(ActorTest, MonsterNodesAndHealthBar) {
    eng::Node* layer = eng::Node::create();
    // The born position is set before EnableActor, which places the new handle node there.
    monster->setBornPosition(eng::Point(100.0f, 50.0f));
    eng::Node* handle = monster->EnableActor(layer);
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(handle->getParent(), layer);
    EXPECT_EQ(handle->getPosition(), eng::Point(100.0f, 50.0f));
    // The nodes are built once. A second call answers null and not the existing handle, so a
    // caller has to keep the first result or ask getHandleNode.
    EXPECT_EQ(monster->EnableActor(layer), nullptr);
    ASSERT_NE(monster->getHealthBar(), nullptr);
    // The position is relative to the handle node, so the bar moves with the monster.
    EXPECT_EQ(monster->getHealthBar()->GetHandleNode()->getPosition(), eng::Point(0.0f, 170.0f));

    monster->SetHealthBar(0.25f);
    EXPECT_FLOAT_EQ(monster->getHealthBar()->GetBarLength(), 0.25f);
    EXPECT_TRUE(monster->getHealthBar()->GetHandleNode()->isVisible());
    // The dying state is set before the bar is emptied. The length still follows to 0, but the
    // bar's node is hidden, while at 0.25 it was in sight.
    monster->setState(kxActor::kStateDying);
    monster->SetHealthBar(0.0f);
    EXPECT_FLOAT_EQ(monster->getHealthBar()->GetBarLength(), 0.0f);
    EXPECT_FALSE(monster->getHealthBar()->GetHandleNode()->isVisible());

    monster->SetHandleNodePosition(eng::Point(7.0f, 8.0f));
    EXPECT_EQ(monster->GetHandleNodePosition(), eng::Point(7.0f, 8.0f));
    monster->DisableActor();
    // The handle taken from EnableActor is read after DisableActor, so the node has to outlive its
    // removal from the layer.
    EXPECT_EQ(handle->getParent(), nullptr);
}

TEST_F(ActorTest, NpcHasNoHealthBar) {
    // Not retained, unlike the fixture's monster: no director step runs between its making and its
    // last use here.
    kxNpc* npc = kxNpc::Create();
    ASSERT_NE(npc->EnableActor(nullptr), nullptr);
    EXPECT_NE(npc->getSpr(), nullptr);
    EXPECT_EQ(npc->getHealthBar(), nullptr);
    // The head position is the origin for an npc, even with its nodes built.
    EXPECT_EQ(npc->GetHeadPosition(), eng::Point());
}

TEST_F(ActorTest, ResourceNameFromTheMonsterElseThePetRecord) {
    // Both ids are set, and the monster's record wins: the name is that of monster 1011103, not
    // that of pet 1001.
    monster->setMonsterSysId(1011103);
    monster->setPetSysId(1001);
    EXPECT_TRUE(monster->LoadMonsterLocalData());
    EXPECT_EQ(monster->GetResourcesName(), "mon_wolf");

    monster->setMonsterSysId(0);
    // False means that there is no monster record, not that there is no name: with id 0 the name
    // is taken from pet 1001.
    EXPECT_FALSE(monster->LoadMonsterLocalData());
    EXPECT_EQ(monster->GetResourcesName(), "pet_ember_fox");

    monster->setPetSysId(0);
    // The records are loaded again after an id has changed. With both ids at 0 there is no record
    // left to name a resource, and the answer is an empty string, not null.
    monster->LoadMonsterLocalData();
    EXPECT_EQ(monster->GetResourcesName(), "");
}

TEST_F(ActorTest, BattleStatesMapToPresentationStates) {
    const int stand = 0;
    struct Case {
        // The battle state and hit kind go in; the answers expected are that of the monster and
        // that of the npc. The two differ for state 7 alone, 20 against 16, and the hit kind
        // matters for state 9, where kind 2 gives 12 and kinds 0 and 4 give 5.
        int stateType, hitKind, creature, other;
    } cases[] = {{0, 0, stand, stand}, {2, 0, stand, stand}, {3, 0, 3, 3},   {4, 0, 3, 3},    {5, 0, 3, 3},
                 {6, 0, 3, 3},         {7, 0, 20, 16},      {8, 0, 8, 8},    {9, 0, 5, 5},    {9, 2, 12, 12},
                 {9, 4, 5, 5},         {10, 0, 10, 10},     {11, 0, 0, 0},   {13, 0, 0, 0}};
    kxNpc* npc = kxNpc::Create();
    for (const Case& c : cases) {
        EXPECT_EQ(monster->CalActorState(c.stateType, nullptr, c.hitKind), c.creature) << c.stateType;
        EXPECT_EQ(npc->CalActorState(c.stateType, nullptr, c.hitKind), c.other) << c.stateType;
    }
    // With the other arguments left out, state 9 answers as it does for hit kind 0.
    EXPECT_EQ(monster->CalActorState(9), 5);
}

TEST_F(ActorTest, MonsterPropertiesComeFromItsRecord) {
    monster->setMonsterSysId(1011103);
    ASSERT_TRUE(monster->LoadMonsterLocalData());
    // Taken after the load and read only before the id is set to 0 below, as the pointer belongs
    // to the record loaded now.
    const MonsterTable_s* r = monster->GetMonsterRecord();
    // The cast lets the test walk over property ids as plain numbers.
    auto property = [&](int id) { return monster->GetProperty(static_cast<ENTITY_PROPERTY>(id)); };
    EXPECT_EQ(property(6), 250);
    for (int id : {2, 4, 7, 12, 21}) EXPECT_EQ(property(id), 0) << id;
    EXPECT_EQ(property(5), 0) << "the actor's answer";
    // Property ids 22 to 29 follow this order, so entry id - 22 belongs to id: 22 is hp and 29 is
    // interval_time. Changing the order of the enum values would break the match.
    const int expected[] = {r->hp, r->wgqd, r->ngqd, r->wfhj, r->nfkx, r->wgbj, r->ngbj, r->interval_time};
    for (int id = 22; id <= 29; ++id) EXPECT_EQ(property(id), expected[id - 22]) << id;
    // Makes sure that the record has real numbers, as the comparisons above would also hold if
    // record and answer were both 0.
    EXPECT_GT(property(22), 0);
    monster->setMonsterSysId(0);
    monster->LoadMonsterLocalData();
    EXPECT_EQ(property(22), 0) << "no record, no numbers";
    // Property 6 does not come from the record: it is 250 with one and without.
    EXPECT_EQ(property(6), 250);
}

TEST_F(ActorTest, TheHealthBarIsTheSheetsTwoFramesAboveTheHead) {
    monster->EnableActor(nullptr);
    kxHealthBar* bar = monster->getHealthBar();
    ASSERT_NE(bar, nullptr);
    eng::Node* handle = bar->GetHandleNode();
    ASSERT_EQ(handle->getChildrenCount(), 2u);
    // Children of equal order are drawn in the order of the array, so the background has to come
    // first or it would cover the bar.
    EXPECT_EQ(handle->getChildren()->objectAtIndex(0), bar->GetBackground()) << "the background first";
    EXPECT_EQ(bar->GetBackground()->getContentSize(), eng::Size(104.0f, 14.0f));
    EXPECT_EQ(bar->GetBackground()->getAnchorPoint(), eng::Point(0.5f, 0.5f));
    EXPECT_EQ(bar->GetBackground()->getPosition(), eng::Point());
    EXPECT_EQ(bar->GetBar()->getContentSize(), eng::Size(100.0f, 10.0f));
    EXPECT_EQ(bar->GetBar()->getAnchorPoint(), eng::Point(0.0f, 0.0f));
    // The background is centred, so its lower left corner is at (-52, -7). The bar is anchored at
    // its own lower left corner, one unit further in on both axes, which keeps its left end fixed
    // when its width changes.
    EXPECT_EQ(bar->GetBar()->getPosition(), eng::Point(-51.0f, -6.0f));
}

TEST_F(ActorTest, DamageNumbersShowTheirKindAndColour) {
    placeOnScene(1.0f);  // facing right: the number is mirrored, its digits again
    // Damage 0 with hit kind 0 makes no armature at all. A dodge, hit kind 9, does make one for
    // the same damage.
    monster->PlayFlowBloodAnimation(0, 0, FLOW_BLOOD_NORMAL);
    EXPECT_TRUE(numbers().empty()) << "no number for 0";

    // The hit kind chooses the digit sheet and the marks, the colour argument chooses the tint of
    // the bone. The marks are listed in the order in which they hang on the label, and that order
    // is compared too.
    struct Case {
        int hitKind;
        __FlowBloodType colour;
        const char* sheet;
        std::vector<std::string> marks;
        eng::Color3B tint;
    } cases[] = {
        {0, FLOW_BLOOD_NORMAL, "hit_frame_normal_num.png", {}, eng::Color3B(255, 255, 255)},
        {4, FLOW_BLOOD_SKILL, "hit_frame_baoji_num.png", {"criticalYellow.png"}, eng::Color3B(255, 255, 255)},
        {5, FLOW_BLOOD_HEAL, "hit_frame_baoji_num.png", {"criticlaRed.png"}, eng::Color3B(0, 255, 0)},
        {6, FLOW_BLOOD_MAGENTA, "hit_frame_normal_num.png", {"gedang.png"}, eng::Color3B(255, 0, 255)},
        {7, FLOW_BLOOD_YELLOW, "hit_frame_baoji_num.png", {"criticalYellow.png", "gedang.png"},
         eng::Color3B(255, 255, 0)},
        {8, FLOW_BLOOD_NORMAL, "hit_frame_baoji_num.png", {"criticlaRed.png", "gedang.png"},
         eng::Color3B(255, 255, 255)},
    };
    for (const Case& c : cases) {
        monster->PlayFlowBloodAnimation(123, c.hitKind, c.colour);
        ASSERT_FALSE(numbers().empty()) << c.hitKind;
        // No time is stepped between the cases, so the numbers pile up on the handle node and the
        // one just made is the last.
        eng::Armature* number = numbers().back();
        EXPECT_EQ(number->getZOrder(), 10);
        EXPECT_EQ(number->getScaleX(), -1.0f);
        EXPECT_EQ(number->getAnimation()->getCurrentMovementID(), "hit");
        eng::Bone* bone = number->getBone("number");
        ASSERT_NE(bone, nullptr);
        eng::LabelAtlas* label = dynamic_cast<eng::LabelAtlas*>(bone->getDisplayRenderNode());
        ASSERT_NE(label, nullptr) << c.hitKind;
        EXPECT_EQ(label->getString(), "123");
        EXPECT_EQ(label->getItemWidth(), 45);
        EXPECT_EQ(label->getItemHeight(), 65);
        // The armature is scaled by -1 and the label by -1.5. The product is 1.5, so the digits
        // come out unmirrored and enlarged by half.
        EXPECT_FLOAT_EQ(label->getScaleX(), -1.5f) << "the digits read normally";
        EXPECT_EQ(label->getAnchorPoint(), eng::Point(0.55f, 0.5f));
        EXPECT_NE(label->getTexture()->getFilePath().find(c.sheet), std::string::npos) << c.hitKind;
        std::vector<std::string> marks;
        for (eng::Ref* r : *label->getChildren()) {
            eng::Sprite* mark = static_cast<eng::Sprite*>(r);
            std::string path = mark->getTexture()->getFilePath();
            // Keeps the file name after the last slash. For a path without one, rfind gives npos,
            // and npos + 1 wraps to 0, which keeps the whole path.
            marks.push_back(path.substr(path.rfind('/') + 1));
            bool blocked = marks.back() == "gedang.png";
            // The marks have separate places, so both can show at once for hit kinds 7 and 8:
            // "gedang.png" sits at the top left corner of the label, the others at the middle of
            // its lower edge.
            EXPECT_EQ(mark->getPosition(), blocked ? eng::Point(0.0f, label->getContentSize().height)
                                                   : eng::Point(label->getContentSize().width / 2.0f, 0.0f));
        }
        EXPECT_EQ(marks, c.marks) << c.hitKind;
        EXPECT_EQ(bone->getColor(), c.tint) << c.hitKind;
    }
    // One second is longer than the movement, so the numbers of all six cases have ended and
    // removed themselves.
    eng::testing::stepSeconds(1.0);
    EXPECT_TRUE(numbers().empty()) << "each number goes when its movement ends";
}

TEST_F(ActorTest, ADodgeShowsItsMissWhateverTheDamage) {
    placeOnScene();
    // Hit kind 9 is looked at before the damage: the 0 that otherwise suppresses the number still
    // gives an armature, with the movement "miss" and no digits.
    monster->PlayFlowBloodAnimation(0, 9, FLOW_BLOOD_NORMAL);
    ASSERT_EQ(numbers().size(), 1u);
    EXPECT_EQ(numbers()[0]->getAnimation()->getCurrentMovementID(), "miss");
    EXPECT_EQ(numbers()[0]->getScaleX(), 1.0f) << "facing left: not mirrored";
    EXPECT_EQ(numbers()[0]->getBone("number")->getDisplayRenderNode()->getChildrenCount(), 0u) << "no number";
}

TEST_F(ActorTest, AMissRisesGrowsFadesAndGoes) {
    placeOnScene();
    monster->PlayMissHitAnimation();
    eng::Label* miss = nullptr;
    for (eng::Ref* r : *monster->getHandleNode()->getChildren()) {
        // The label has no tag to search by here, so it is found by its type among the children of
        // the handle node.
        if (eng::Label* l = dynamic_cast<eng::Label*>(r)) miss = l;
    }
    ASSERT_NE(miss, nullptr);
    EXPECT_EQ(miss->getString(), "MISS!");
    EXPECT_EQ(miss->getColor(), eng::Color3B(255, 0, 0));
    EXPECT_FLOAT_EQ(miss->getFontSize(), 20.0f);
    EXPECT_EQ(miss->getZOrder(), 1);
    // The label leaves its parent when its actions end, and its final position, scale and opacity
    // are read after that. Without this reference the reads would touch a node that may be gone.
    miss->retain();
    // Small steps of 0.01 seconds stop close to the moment of 0.2 seconds, where the label has
    // moved 40 to the left and has about twice its size. It then shrinks to 1.6 while it rises to
    // 90 and fades out.
    eng::testing::stepSeconds(0.2, 0.01f);
    EXPECT_NEAR(miss->getPositionX(), -40.0f, 0.01f);
    EXPECT_NEAR(miss->getScaleX(), 2.0f, 0.1f);
    eng::testing::stepSeconds(2.0, 0.01f);
    EXPECT_EQ(miss->getParent(), nullptr);
    EXPECT_NEAR(miss->getPositionY(), 90.0f, 0.5f);
    EXPECT_NEAR(miss->getScaleX(), 1.6f, 0.01f);
    EXPECT_EQ(miss->getOpacity(), 0);
    miss->release();
}

TEST_F(ActorTest, HitEffectsWithoutAFlightShowTheGenericSpark) {
    // An armature with a "hit" movement of 0.2 seconds in which nothing travels. Its file exists
    // and loads, so the spark shown in its place is due to the missing flight and not to a missing
    // resource.
    eng::testing::ArmatureBuilder still;
    still.armature("still").bone("body").movement("hit", 0.2);
    folders.writeResource("img/monster/effect/still.ExportJson", still.json());
    placeOnScene(1.0f);
    // The effect asked for, then the armature and movement that are shown. Only "atk_wolf" plays
    // itself; the other two fall back to armature "100" with movement "0001".
    struct Case {
        const char* effect;
        const char* armature;
        const char* movement;
    } cases[] = {{"atk_wolf", "atk_wolf", "hit"}, {"still", "100", "0001"}, {"normal_attack", "100", "0001"}};
    for (const Case& c : cases) {
        monster->ShowHitAni("monster", c.effect);
        eng::Armature* hit = dynamic_cast<eng::Armature*>(monster->getSpr()->getChildByTag(kxActor::kTagHitEffect));
        ASSERT_NE(hit, nullptr) << c.effect;
        EXPECT_EQ(hit->getName(), c.armature);
        EXPECT_EQ(hit->getAnimation()->getCurrentMovementID(), c.movement);
        EXPECT_EQ(hit->getScaleX(), -1.0f);
        // Half a second outlasts the effects, which then remove themselves. The next case can thus
        // find its own effect under the same tag.
        eng::testing::stepSeconds(0.5);
        EXPECT_EQ(monster->getSpr()->getChildByTag(kxActor::kTagHitEffect), nullptr) << c.effect << " ended";
    }
}

TEST_F(ActorTest, PausingNestsAndDarkeningTintsTheTaggedArmatures) {
    placeOnScene();
    // The armature data must be loaded before an armature can be created by name from it.
    ASSERT_TRUE(eng::ArmatureDataManager::getInstance()->addArmatureFileInfo("img/monster/action/mon_wolf.ExportJson"));
    for (int tag : {kxActor::kTagBody, kxActor::kTagHitEffect, kxActor::kTagReady}) {
        eng::Armature* a = eng::Armature::create("mon_wolf");
        monster->getSpr()->addChild(a, 0, tag);
        a->getAnimation()->play("stand");
    }
    // A fourth armature with a tag of its own serves as the control: pausing and darkening must
    // leave it running and white.
    eng::Armature* other = eng::Armature::create("mon_wolf");
    monster->getSpr()->addChild(other, 0, 7);
    other->getAnimation()->play("stand");
    auto armature = [&](int tag) { return static_cast<eng::Armature*>(monster->getSpr()->getChildByTag(tag)); };

    // Pauses are counted: two pauses and one resume leave one pending, so the armatures stay
    // still, and the second resume sets them going. A caller must therefore match its pauses with
    // as many resumes.
    monster->PauseAllAnimations();
    monster->PauseAllAnimations();
    monster->ResumeAllAnimations();
    EXPECT_TRUE(armature(kxActor::kTagBody)->getAnimation()->isPaused());
    EXPECT_TRUE(armature(kxActor::kTagReady)->getAnimation()->isPaused());
    EXPECT_FALSE(other->getAnimation()->isPaused());
    monster->ResumeAllAnimations();
    EXPECT_FALSE(armature(kxActor::kTagBody)->getAnimation()->isPaused());
    EXPECT_FALSE(armature(kxActor::kTagHitEffect)->getAnimation()->isPaused());

    // Darkening sets the grey 125 on the armatures with the three known tags, not on the sprite,
    // which would also reach armatures such as the one with tag 7.
    monster->SetDark();
    EXPECT_EQ(armature(kxActor::kTagBody)->getColor(), eng::Color3B(125, 125, 125));
    EXPECT_EQ(armature(kxActor::kTagHitEffect)->getColor(), eng::Color3B(125, 125, 125));
    EXPECT_EQ(other->getColor(), eng::Color3B(255, 255, 255));
    monster->SetUnDark();
    EXPECT_EQ(armature(kxActor::kTagReady)->getColor(), eng::Color3B(255, 255, 255));
}

// Writes down what the sprites ask of the layers above.
struct SpritePortRecorder : kxBattleSpritePort {
    // Registers itself as the port for its own lifetime. The destructor leaves no port registered
    // and does not restore an earlier one, so two recorders must not overlap.
    SpritePortRecorder() { kxBattleSpritePort::Register(this); }
    ~SpritePortRecorder() override { kxBattleSpritePort::Register(nullptr); }
    void PlayEffect(int soundId) override { sounds.push_back(soundId); }
    // True is the answer a caller gets for an effect that was run; the actor is not recorded, just
    // the kind.
    bool RunFullScreenGroundGX(kxActor*, int kind) override {
        grounds.push_back(kind);
        return true;
    }
    std::vector<int> sounds;
    std::vector<int> grounds;
};

TEST_F(ActorTest, OnlyAFrameWithItsInfoRecordReachesTheGroundEffect) {
    // Made before the nodes, and DisableActor is called at the end, so the port is registered as
    // long as the sprite can report frames.
    SpritePortRecorder port;
    monster->EnableActor(nullptr);
    // The sprite reports its frames to the monster as its delegate. The test calls OnUpdateFrame
    // itself and so needs no running animation.
    EXPECT_EQ(monster->getSpr()->GetDelegate(), monster);
    eng::SpriteFrame* plain = eng::SpriteFrame::create("img/loading/loading.png", eng::Rect(0, 0, 4, 4));
    ASSERT_NE(plain, nullptr);
    monster->OnUpdateFrame(plain);
    monster->OnUpdateFrame(nullptr);
    EXPECT_TRUE(port.grounds.empty());
    // The second value, 2, is the kind that must arrive at the port.
    plain->SetAnimationFrameInfo(eng::AnimationFrameInfo::create(3, 2));
    // A dark colour is set first, so that the change back to white by the frame update can be
    // seen.
    monster->getSpr()->setColor(eng::Color3B(10, 10, 10));
    monster->OnUpdateFrame(plain);
    EXPECT_EQ(port.grounds, (std::vector<int>{2}));
    EXPECT_EQ(monster->getSpr()->getColor(), eng::Color3B(255, 255, 255)) << "standing: the sprite is white again";
    monster->DisableActor();
}

TEST_F(ActorTest, FrameworkMessagesFillMonstersAndNpcs) {
    solvane::Monster message;
    // The fields get values that differ from their neighbours, so that two swapped fields would
    // show in the checks below.
    message.set_id(25);
    message.set_monster_type_id(1011103);
    message.set_monster_level(7);
    message.set_monster_ai(3);
    message.set_force_dead(1);
    message.set_monster_wave(2);
    message.set_critical_damage(1.5f);
    message.set_anti_knockback(4);
    message.set_is_boss(true);
    // Direction 6 lies among the mirrored directions 5 to 11, so a scale of -1 proves that the
    // message has reached the sprite as well as the stored direction.
    message.set_direction(solvane::kDirection6);
    solvane::ExtraProperty* extra = message.mutable_extra_property();
    extra->set_health(1);
    extra->set_physical_damage(2);
    extra->set_anti_critical(9);
    message.mutable_start_location()->set_x(30.0f);
    message.mutable_start_location()->set_y(40.0f);
    message.add_skills(2001);
    message.add_skills(2008);
    // The nodes have to exist before the message comes, as its location and direction are read
    // back from the handle node and the sprite.
    monster->EnableActor(nullptr);
    monster->setMonsterSysId(1011103);
    monster->FromBasicMessage(message);
    EXPECT_EQ(monster->getActorId(), 25);
    EXPECT_EQ(monster->getActorTid(), 1011103);
    EXPECT_EQ(monster->getLevel(), 7);
    EXPECT_EQ(monster->getAiId(), 3);
    EXPECT_EQ(monster->getForceDead(), 1);
    EXPECT_EQ(monster->getWave(), 2);
    EXPECT_FLOAT_EQ(monster->getCriticalDamage(), 1.5f);
    EXPECT_EQ(monster->getAntiKnockback(), 4);
    EXPECT_TRUE(monster->getIsBoss());
    EXPECT_EQ(monster->getExtraProperty().health, 1);
    EXPECT_EQ(monster->getExtraProperty().physicalDamage, 2);
    EXPECT_EQ(monster->getExtraProperty().antiCritical, 9);
    EXPECT_EQ(monster->getSkills(), (std::vector<int>{2001, 2008}));
    EXPECT_EQ(monster->GetHandleNodePosition(), eng::Point(30.0f, 40.0f));
    EXPECT_EQ(monster->getAnimDirection(), 6);
    EXPECT_EQ(monster->getSpr()->getScaleX(), -1.0f);
    EXPECT_NE(monster->GetMonsterRecord(), nullptr);
    // A monster has no text of its own and answers null, so the result must be checked before it
    // is printed; the npc below does give a text.
    EXPECT_EQ(monster->ToString(), nullptr);

    solvane::Npc npcMessage;
    npcMessage.set_id(3);
    npcMessage.set_npc_id(77);
    npcMessage.set_npc_name("Guide");
    npcMessage.set_team_id(5);
    npcMessage.mutable_entry()->set_x(1.0f);
    npcMessage.mutable_entry()->set_y(2.0f);
    npcMessage.set_direction(solvane::kDirection2);
    kxNpc* npc = kxNpc::Create();
    npc->FromBasicMessage(npcMessage);
    EXPECT_EQ(npc->getNpcTableId(), 77);
    // The table id of the message, 77, fills both the npc's table id and the tid of the actor
    // base; the entry point likewise becomes both born and display position.
    EXPECT_EQ(npc->getActorTid(), 77);
    EXPECT_EQ(npc->getNpcTeamId(), 5);
    EXPECT_EQ(npc->getBornPosition(), eng::Point(1.0f, 2.0f));
    EXPECT_EQ(npc->getDisplayPosition(), eng::Point(1.0f, 2.0f));
    EXPECT_EQ(npc->ToString(), "NPC:[ID:[3], Name:[Guide]]");
    EXPECT_TRUE(npc->IsPortal());
    EXPECT_TRUE(npc->Stand());
}

TEST_F(ActorTest, TaskListsByCategory) {
    monster->OnParseCltTaskUpdate(updateOf({{kMainTask, 1, 2}, {kAssistantTask, 0, 2}}));
    EXPECT_EQ(monster->GetMTaskArray()->count(), 1u);
    // The list by category holds the same task object that the lookup answers, not a copy, so a
    // change through one is seen through the other.
    EXPECT_EQ(monster->GetMTaskArray()->objectAtIndex(0), monster->GetTaskById(kMainTask));
    EXPECT_EQ(monster->GetChengjiuArray()->count(), 0u);
    EXPECT_EQ(monster->GetTaskStateByID(kMainTask), 2);
    EXPECT_EQ(monster->GetTaskStateById(kMainTask), 0) << "the lower-case one always answers 0";
    EXPECT_EQ(monster->GetTaskDoTimesById(kMainTask), 1);
    // An unknown task answers 0, the same as a task in state 0, so this call cannot tell whether a
    // task is held.
    EXPECT_EQ(monster->GetTaskStateByID(1), 0);
    EXPECT_FALSE(monster->IsHaveTrace());
    // Nothing is traced after an update alone. The reset picks the main task from the two that are
    // held.
    monster->ResetTraceId();
    EXPECT_EQ(monster->getTraceTaskId(), kMainTask);
    EXPECT_TRUE(monster->IsHaveTrace());
}

}  // namespace
