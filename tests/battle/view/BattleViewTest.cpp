// The client adapters' counters and the battle map's round change and music.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "battle/ai/Command.h"
#include "battle/view/ClientBattleMsg.h"
#include "battle/view/ClientToucher.h"
#include "battle/view/kxGameMap.h"
#include "core/entity/kxMonster.h"
#include "core/flow/GameStage.h"
#include "core/flow/GameWorld.h"
#include "core/mgr/kxActorMgr.h"
#include "core/table/CXmlReader.h"
#include "engine/AudioEngine.h"
#include "engine/testing/TouchInjector.h"
#include "ui/UiFixture.h"

namespace {

// Feeds time in seconds to two shared client adapters and checks the whole milliseconds they
// gather, then checks which track the battle map's music hook starts. The message queue empties
// when its counter fills up, while the toucher's counter starts again when a touch arrives. Both
// adapters are singletons that keep their state between tests, so the set-up brings them back to
// zero first.
class BattleViewTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        ClientBattleMsg::Instance()->CleanupWaittingQueue();
        // Half a second reaches the 500 ms limit by itself, so the counter returns to 0 whatever
        // an earlier test left in it. The queue was emptied before, so nothing is sent.
        ClientBattleMsg::Instance()->SynchronizeCommandWithTheWaittingQueue(0.5f);
        ClientToucher::Instance()->Cleanup();
    }
};

TEST_F(BattleViewTest, TheWaitingCommandsLeaveOnce500MillisecondsHaveGathered) {
    ClientBattleMsg* messages = ClientBattleMsg::Instance();
    ASSERT_EQ(messages->GetElapsedMilliseconds(), 0);
    messages->PushCommand(ai::Command(1));
    messages->PushCommand(ai::Command(2));
    messages->SynchronizeCommandWithTheWaittingQueue(0.25f);
    // Each call drops its fraction of a millisecond: 249.9 becomes 249, and 250 + 249 stays one
    // short of the limit.
    messages->SynchronizeCommandWithTheWaittingQueue(0.2499f);  // 249 ms: 499 in all
    EXPECT_EQ(messages->GetElapsedMilliseconds(), 499);
    EXPECT_EQ(messages->GetWaittingCount(), 2u);
    // The one missing millisecond makes 500, which empties the queue and restarts the counter
    // together.
    messages->SynchronizeCommandWithTheWaittingQueue(0.001f);
    EXPECT_EQ(messages->GetElapsedMilliseconds(), 0);
    EXPECT_EQ(messages->GetWaittingCount(), 0u);

    messages->PushCommand(ai::Command(3));
    messages->CleanupWaittingQueue();
    EXPECT_EQ(messages->GetWaittingCount(), 0u);
}

TEST_F(BattleViewTest, TheToucherTakesTheGameLayersLastTouch) {
    ClientToucher* toucher = ClientToucher::Instance();
    enterStage(GAME_STAGE_MAIN_BATTLE);
    toucher->Update(0.02f);
    toucher->Update(0.02f);
    EXPECT_EQ(toucher->GetElapsedMilliseconds(), 40);
    // (-1, -1) stands for no touch. Until one comes, the two updates add up to 20 + 20 = 40 ms.
    EXPECT_EQ(toucher->GetTouch(), eng::Point(-1.0f, -1.0f));

    eng::testing::touchBegan(eng::Point(300.0f, 200.0f));
    toucher->Update(0.02f);
    EXPECT_EQ(toucher->GetTouch(), eng::Point(300.0f, 200.0f));
    // The update that takes a touch sets the counter to 0 and does not add its own 20 ms.
    EXPECT_EQ(toucher->GetElapsedMilliseconds(), 0);
    eng::testing::touchEnded(eng::Point(300.0f, 200.0f));

    toucher->Cleanup();
    EXPECT_EQ(toucher->GetTouch(), eng::Point(-1.0f, -1.0f));
    EXPECT_EQ(toucher->GetElapsedMilliseconds(), 0);
    EXPECT_EQ(toucher->UseSkill(2001), 0) << "no battle";
    toucher->OnEnterBattleNextRound();  // no battle: nothing
}

TEST_F(BattleViewTest, TheMusicHookStartsABattleTrackWhateverItsFlag) {
    const std::set<std::string> tracks = {"media/bg/battle_1.mp3", "media/bg/battle_2.mp3", "media/bg/battle_boss.mp3"};
    eng::AudioEngine* audio = eng::AudioEngine::getInstance();
    for (bool flag : {false, true}) {
        // Silence before each pass means that the music found playing was started by this call,
        // also when the flag is false.
        audio->stopBackgroundMusic(true);
        kxGameMap::EnableBackGroundMusic(flag);
        EXPECT_TRUE(audio->isBackgroundMusicPlaying());
        EXPECT_EQ(tracks.count(audio->getBackgroundMusic()), 1u) << audio->getBackgroundMusic();
    }
    EXPECT_TRUE(kxGameMap::OnEnterMapRequest(-1, 0));
}

}  // namespace
