// The actor base: directions, rows, the task list and its update rule; the
// monster's nodes, health bar and table records.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <initializer_list>

#include "core/entity/kxHealthBar.h"
#include "core/entity/kxMonster.h"
#include "core/entity/kxNpc.h"
#include "core/entity/kxTask.h"
#include "core/table/CXmlReader.h"
#include "engine/Array.h"
#include "engine/FileUtils.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "engine/testing/EngineReset.h"
#include "protos/CltTask.pb.h"

namespace {

// Sample tasks: 10000 is a main task (category 1), 10004 an assistant task (category 3).
constexpr int kMainTask = 10000;
constexpr int kAssistantTask = 10004;

// A kxMonster carries the tests of the actor base as well as its own, with tables read from the
// game's assets.
class ActorTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::testing::resetEngine();
        // The Read calls below find their files through this root, so it is set first.
        eng::FileUtils::getInstance()->setResourceRoot(GAME_ASSETS_DIR);
        CXmlReader* tables = CXmlReader::GetInstance();
        tables->ReadTaskList();
        tables->ReadMonster();
        tables->ReadPet();
        monster = kxMonster::Create();
        // Takes a reference that TearDown gives back, so the monster lasts for the whole test.
        monster->retain();
    }
    void TearDown() override {
        // The monster goes first, while the tables and the engine it used are still there.
        monster->release();
        CXmlReader::DeleteInstance();
        eng::testing::resetEngine();
    }
    // Each entry is {task id, count, state flag}. Entries keep their order and may repeat an id,
    // which the replace rule is tested with.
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

    kxMonster* monster = nullptr;
};

// `count` is the number of directions the circle is split into, and `direction` the expected
// index.
struct DirectionCase {
    float x, y;
    int count;
    int direction;
};

TEST_F(ActorTest, AnimationDirectionFollowsTheSectorOfTheMotion) {
    // The index lies on a circle of 16 steps whatever the count, counter-clockwise from the
    // positive x axis: up is 90 degrees, so 16 x 90 / 360 = 4. With 8 directions the indexes are
    // two apart, so (1, 1) gives 2. With 4 they are shifted by two, so up gives 6 and left 10. A
    // motion just below the x axis wraps to the first direction, not the last. A count of 0 gives
    // 4.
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
    // The move direction fits 32 sectors counted from 1: up is a quarter turn, 8 sectors on, so 9.
    // A motion just below the axis stays in the last sector, 32, where the animation direction
    // wraps round.
    EXPECT_EQ(kxActor::CalMoveDirection(eng::Point(0.0f, 1.0f)), 9);
    EXPECT_EQ(kxActor::CalMoveDirection(eng::Point(1.0f, -0.0001f)), 32);
}

TEST_F(ActorTest, DirectionsFiveToElevenMirrorTheSprite) {
    // A null parent is accepted: the actor still has the sprite whose scale is read below.
    monster->EnableActor(nullptr);
    ASSERT_NE(monster->getSpr(), nullptr);
    for (int direction = 0; direction < 16; ++direction) {
        monster->SetDirection(direction);
        EXPECT_EQ(monster->getAnimDirection(), direction);
        // Direction 4 is up and 12 is down, so 5 to 11 are those that point left. They use the
        // same drawing with a negative x scale; 4 and 12 themselves are not mirrored.
        EXPECT_EQ(monster->getSpr()->getScaleX(), direction >= 5 && direction <= 11 ? -1.0f : 1.0f) << direction;
    }
}

TEST_F(ActorTest, RowsOfBothSides) {
    // Ids 1 to 9 and 21 to 29 form two grids of nine, and the row repeats every three ids within a
    // grid. For the second grid the 20 has to come off first: 21 divides by 3 like 3 does, yet it
    // stands in the above row like 1.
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
    // 31 is in neither grid, so no row claims it and it is not an own pet, while 9 is the last id
    // of the own grid.
    monster->setActorId(31);
    EXPECT_FALSE(monster->IsAboveRow() || monster->IsMiddleRow() || monster->IsBelowRow());
    EXPECT_FALSE(monster->IsMyPet());
    monster->setActorId(9);
    EXPECT_TRUE(monster->IsMyPet());
}

TEST_F(ActorTest, ActionTidOnlyForTheCurrentState) {
    monster->setState(3);
    monster->setActionTid("run");
    // The name belongs to the state it was set in; asking for another state gives an empty text,
    // not the stored name.
    EXPECT_EQ(monster->CalActionTid(3), "run");
    EXPECT_EQ(monster->CalActionTid(0), "");
}

TEST_F(ActorTest, TaskUpdateReplacesJoinsAndDropsFinishedMainTasks) {
    ASSERT_NE(monster->getTaskList(), nullptr);
    EXPECT_EQ(monster->getTaskList()->count(), 0u);
    EXPECT_EQ(monster->GetTaskById(kMainTask), nullptr);

    // The second entry for the main task replaces the first instead of joining the list, so three
    // entries leave two tasks and the main one ends with count 3 and state 3.
    monster->OnParseCltTaskUpdate(updateOf({{kMainTask, 1, 2}, {kAssistantTask, 0, 2}, {kMainTask, 3, 3}}));
    ASSERT_EQ(monster->getTaskList()->count(), 2u);
    kxTask* main = monster->GetTaskById(kMainTask);
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->getTaskDoTimes(), 3);
    EXPECT_EQ(main->getTaskState(), 3);
    EXPECT_EQ(main->getTaskIsFinish(), 1);
    // The update carries no table data; this record is found by the task id in the list read by
    // SetUp.
    ASSERT_NE(main->GetTaskLocalData(), nullptr);

    // A taken reward removes the main task; the assistant task stays.
    monster->OnParseCltTaskUpdate(updateOf({{kMainTask, 3, 4}, {kAssistantTask, 5, 4}}));
    EXPECT_EQ(monster->GetTaskById(kMainTask), nullptr);
    ASSERT_NE(monster->GetTaskById(kAssistantTask), nullptr);
    // Both tasks were sent with state 4, so the category decides which one goes. The one that
    // stays still takes the new count and state.
    EXPECT_EQ(monster->GetTaskById(kAssistantTask)->getTaskState(), 4);
    EXPECT_EQ(monster->GetTaskById(kAssistantTask)->getTaskDoTimes(), 5);

    EXPECT_TRUE(monster->RemoveTaskById(kAssistantTask));
    // The task is gone after the first call, and removing it again reports false without failing.
    EXPECT_FALSE(monster->RemoveTaskById(kAssistantTask));
}

TEST_F(ActorTest, MonsterNodesAndHealthBar) {
    eng::Node* layer = eng::Node::create();
    monster->setBornPosition(eng::Point(100.0f, 50.0f));
    // The returned handle is the node that places the actor: it hangs under the layer and starts
    // at the born position.
    eng::Node* handle = monster->EnableActor(layer);
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(handle->getParent(), layer);
    EXPECT_EQ(handle->getPosition(), eng::Point(100.0f, 50.0f));
    // A second call while the actor is enabled returns null, so callers must keep the first handle
    // or ask the actor for it.
    EXPECT_EQ(monster->EnableActor(layer), nullptr);
    ASSERT_NE(monster->getHealthBar(), nullptr);
    // The bar's own position leaves out the born position of (100, 50).
    EXPECT_EQ(monster->getHealthBar()->GetHandleNode()->getPosition(), eng::Point(0.0f, 170.0f));

    // The argument is a fraction of the full length, not a number of health points.
    monster->SetHealthBar(0.25f);
    EXPECT_FLOAT_EQ(monster->getHealthBar()->GetBarLength(), 0.25f);
    EXPECT_TRUE(monster->getHealthBar()->GetHandleNode()->isVisible());
    // The dying state is set before the bar is emptied; after both steps the bar has length 0 and
    // is hidden.
    monster->setState(kxActor::kStateDying);
    monster->SetHealthBar(0.0f);
    EXPECT_FLOAT_EQ(monster->getHealthBar()->GetBarLength(), 0.0f);
    EXPECT_FALSE(monster->getHealthBar()->GetHandleNode()->isVisible());

    monster->SetHandleNodePosition(eng::Point(7.0f, 8.0f));
    EXPECT_EQ(monster->GetHandleNodePosition(), eng::Point(7.0f, 8.0f));
    // Disabling takes the handle off the layer, but the node can still be asked for its parent.
    monster->DisableActor();
    EXPECT_EQ(handle->getParent(), nullptr);
}

TEST_F(ActorTest, NpcHasNoHealthBar) {
    kxNpc* npc = kxNpc::Create();
    ASSERT_NE(npc->EnableActor(nullptr), nullptr);
    EXPECT_NE(npc->getSpr(), nullptr);
    // Code that handles actors in general has to allow for a null bar, as an npc has none even
    // once enabled.
    EXPECT_EQ(npc->getHealthBar(), nullptr);
    EXPECT_EQ(npc->GetHeadPosition(), eng::Point());
}

TEST_F(ActorTest, ResourceNameFromTheMonsterElseThePetRecord) {
    monster->setMonsterSysId(1011103);
    monster->setPetSysId(1001);
    // Both ids have a record here, and the monster's name wins.
    EXPECT_TRUE(monster->LoadMonsterLocalData());
    EXPECT_EQ(monster->GetResourcesName(), "mon_wolf");

    monster->setMonsterSysId(0);
    // Id 0 has no record, so the load returns false and the name falls back to the pet 1001. The
    // load is repeated after each change of id, because the name depends on the record it fetched.
    EXPECT_FALSE(monster->LoadMonsterLocalData());
    EXPECT_EQ(monster->GetResourcesName(), "pet_ember_fox");

    monster->setPetSysId(0);
    monster->LoadMonsterLocalData();
    // With neither record the name is empty, which callers have to expect.
    EXPECT_EQ(monster->GetResourcesName(), "");
}

}  // namespace
