// The player's one-second timer with its stamina recovery, and the red dots.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "EntityFixture.h"
#include "engine/Director.h"
#include "engine/Scheduler.h"
#include "engine/testing/Frames.h"
#include "engine/testing/ManualClock.h"
#include "protos/CltPet.pb.h"
#include "protos/CltRepository.pb.h"
#include "state/entity/cvBag.h"
#include "state/entity/cvCommonTipsCtrller.h"
#include "state/entity/cvTimerController.h"
#include "state/entity/kxOwnerPlayerPort.h"
#include "state/entity/kxPlayer.h"

namespace {

// The manual clock starts here, and the expected request and mark times are written as offsets
// from it.
constexpr long long kNow = 1700000000;

// Lets a test choose who counts as the owning player. The owner may be null, and Register(nullptr)
// removes the whole port.
class OwnerIs : public kxOwnerPlayerPort {
public:
    kxPlayer* GetOwnerPlayer() override { return owner; }
    kxPlayer* owner = nullptr;
};

// Drives a real player by a manual clock and stepped frames. The results are read from the lists
// that the fixture's services record, such as recoverRequests, timedMarks and bagTips.
class TimerAndTipsTest : public EntityTest {
protected:
    void SetUp() override {
        EntityTest::SetUp();
        eng::Director::getInstance()->setAnimationInterval(1.0 / 45.0);
        player = kxPlayer::Create();
        // Takes a reference of the test's own, because the raw pointer is used across stepped
        // frames. TearDown gives it back.
        player->retain();
        owner.owner = player;
        kxOwnerPlayerPort::Register(&owner);
    }
    void TearDown() override {
        // The registered port is a member of this fixture, so it is taken out before the fixture
        // is destroyed and the pointer goes stale.
        kxOwnerPlayerPort::Register(nullptr);
        player->release();
        EntityTest::TearDown();
    }
    // Moves the clock and the frames on by whole seconds.
    void seconds(int n) {
        for (int i = 0; i < n; ++i) {
            // The clock moves before the frames, so a tick within that second already reads the
            // new time. After seconds(1) from the start, the mark is kNow + 1 plus the server
            // offset.
            clock.set(clock.now().seconds + 1);
            eng::testing::stepSeconds(1.0);
        }
    }
    void addPet(uint32_t id, uint32_t level) {
        cl::CltPetUpdate update;
        cl::CltPet* pet = update.add_clt_pet();
        pet->set_role_id(1);
        pet->set_pet_id(id);
        pet->set_sys_id(1001);
        cl::CltItem* lv = pet->add_attr_list();
        // Label 14 carries the pet's level, the value that the spirit hall check compares with the
        // player's.
        lv->set_label(14);
        lv->set_value(level);
        player->ParsePetUpdate(update);
    }
    void addGoods(uint32_t id, uint32_t goodsId) {
        cl::CltGoodsUpdate update;
        cl::GoodsData* data = update.add_goods_data();
        data->set_id(id);
        data->set_sys_id(goodsId);
        data->set_repeat_num(1);
        player->ParseBagGoods(update);
    }

    eng::testing::ManualClock clock{kNow};
    OwnerIs owner;
    kxPlayer* player = nullptr;
};

TEST_F(TimerAndTipsTest, StaminaRecoveryIsAskedSixtySecondsOnAndOnlyOnceUntilItsReply) {
    services.serverTimeOffset = 500;  // the server runs 500 s ahead
    player->setMaxStamina(10);
    player->setStamina(9);
    // Server time is kNow + 500 and the last recovery lies 58 s before it. The first tick
    // therefore sees 59 s and asks nothing, and the second sees 60 s and sends the request.
    player->setTiliUpdataTime(static_cast<int>(kNow + 500 - 58));
    player->StartTimer();
    player->StartTimer();  // replaces the first schedule
    seconds(1);            // 59 s after the last recovery
    EXPECT_TRUE(services.recoverRequests.empty());
    EXPECT_EQ(services.timedMarks, (std::vector<int64_t>{kNow + 501}));
    seconds(1);  // 60 s
    EXPECT_EQ(services.recoverRequests, (std::vector<int>{static_cast<int>(kNow + 502)}));
    // Sending clears the flag, and while it is down the later ticks ask nothing, even though the
    // 60 s stay exceeded.
    EXPECT_FALSE(player->GetTimerController()->GetRecoverFlag());
    seconds(3);
    EXPECT_EQ(services.recoverRequests.size(), 1u) << "one request outstanding at most";
    // Five seconds give five marks. Had the second StartTimer added a schedule instead of
    // replacing the first, there would be ten.
    EXPECT_EQ(services.timedMarks.size(), 5u) << "one tick a second";

    player->GetTimerController()->SetRecoverFlag(true);  // the recovery reply
    // The recovery time was never moved on, so this tick sees 64 s and asks again at once. The
    // flag alone had held the request back.
    seconds(1);
    EXPECT_EQ(services.recoverRequests.size(), 2u);
}

TEST_F(TimerAndTipsTest, FullStaminaOrNoOwnerAsksNothing) {
    player->setMaxStamina(10);
    player->setStamina(10);
    // A last recovery at 0 makes the wait long over, so full stamina is the one thing left that
    // can stop the request.
    player->setTiliUpdataTime(0);
    player->StartTimer();
    seconds(3);
    EXPECT_TRUE(services.recoverRequests.empty());
    EXPECT_EQ(services.timedMarks.size(), 3u);

    // Empty stamina would now call for a request, so the missing owner must be what stops it. The
    // marks stay at 3 although two more seconds pass.
    player->setStamina(0);
    kxOwnerPlayerPort::Register(nullptr);
    seconds(2);
    EXPECT_TRUE(services.recoverRequests.empty());
    EXPECT_EQ(services.timedMarks.size(), 3u) << "no owner: nothing else happens";
}

TEST_F(TimerAndTipsTest, TheTimerStopsWithItsPlayer) {
    // Uses a player of its own, because the fixture's player is held until TearDown.
    kxPlayer* gone = kxPlayer::Create();
    gone->retain();
    gone->StartTimer();
    eng::Scheduler* scheduler = eng::Director::getInstance()->getScheduler();
    size_t running = scheduler->timerCount();
    gone->release();
    eng::testing::stepFrames(1);
    // Comparing with the earlier count leaves other timers out of the result. The check comes one
    // frame after the release, so the timer need not be gone within the release itself.
    EXPECT_EQ(scheduler->timerCount(), running - 1);
}

TEST_F(TimerAndTipsTest, TheSpiritHallDotIsOnWhenAPetIsBelowThePlayersLevel) {
    cvCommonTipsCtrller* tips = player->GetCommonTipsCtrller();
    player->setLevel(12);
    EXPECT_FALSE(tips->CheckShilinggeTips()) << "no pets";
    addPet(1, 12);
    addPet(2, 12);
    // Pets at the player's own level 12 do not light the dot. The comparison is strict, and the
    // pet at 11 added next is enough.
    EXPECT_FALSE(tips->CheckShilinggeTips());
    addPet(3, 11);
    EXPECT_TRUE(tips->CheckShilinggeTips());
    // Each check reports its result to the services as well as returning it. Exactly three entries
    // show that adding a pet reports nothing by itself.
    EXPECT_EQ(services.spiritHallTips, (std::vector<bool>{false, false, true}));
}

TEST_F(TimerAndTipsTest, TheBagDotsFollowTheCategoriesOfTheNewItems) {
    cvCommonTipsCtrller* tips = player->GetCommonTipsCtrller();
    EXPECT_FALSE(tips->CheckStoreFull());
    addGoods(1, 3201);  // a soul jade
    addGoods(2, 3301);  // a material
    EXPECT_TRUE(tips->CheckStoreFull());
    // Category n sits at index n - 1: soul jades, category 3, light index 2, and materials,
    // category 4, light index 3.
    const std::array<bool, 6> jadeAndMaterial{false, false, true, true, false, false};
    EXPECT_EQ(services.bagTips.back(), jadeAndMaterial);

    tips->RemoveStoreNewaddList(3);
    const std::array<bool, 6> material{false, false, false, true, false, false};
    EXPECT_EQ(services.bagTips.back(), material);
    // The store's own dot stays on as long as one category still has a new item, here the
    // material.
    EXPECT_TRUE(services.storeTips.back());
    // -1 stands for every category, so this clears the material's dot and with it the store's.
    tips->RemoveStoreNewaddList(-1);
    EXPECT_EQ(services.bagTips.back(), (std::array<bool, 6>{}));
    EXPECT_FALSE(services.storeTips.back());
    // Two entries come from CheckStoreFull and two from RemoveStoreNewaddList. Adding goods
    // appends none, so the dots change just when one of those two methods runs.
    EXPECT_EQ(services.storeTips, (std::vector<bool>{false, true, true, false}));
}

}  // namespace
