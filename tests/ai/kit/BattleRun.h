#pragma once
// A whole test battle: the engine with the kit's loader, recording
// notification, host and presentation driver, stepped as the game's battle
// stage steps it (the sprites' animations first, then the engine, unless the
// battle is paused), moving on to the next wave as the battle screen does
// when a round is won (the actors' buffs cleared, 20 anger, the loader's next
// wave), until the last wave is won or a round is lost.
//
//   battlekit::BattleRun run(spec);
//   run.Start();
//   EXPECT_EQ(run.RunToResult(22, 60000), 1);
#include <map>
#include <memory>

#include "ai/kit/PresentationDriver.h"
#include "ai/kit/RecordingNotification.h"
#include "ai/kit/TestHost.h"
#include "ai/kit/TestLoader.h"

namespace ai {
class BattleEngine;
}

namespace battlekit {

struct RunOptions {
    int hitMs = 300;               // attack animation: hit frame
    int endMs = 700;               // attack animation: end
    int nextRoundDelayMs = 1000;   // from a won round to the next wave
    bool autoUltimates = false;    // queue an own pet's ultimate whenever a full bar of anger allows
    bool record = true;            // write the notification lines and host calls
};

class BattleRun {
public:
    explicit BattleRun(BattleSpec spec, RunOptions options = RunOptions());
    ~BattleRun();
    BattleRun(const BattleRun&) = delete;
    BattleRun& operator=(const BattleRun&) = delete;

    // The engine's Initialize.
    int Start();
    void Step(int ms);
    // Steps of `stepMs` until the battle's end or `maxMs` of battle time;
    // the final result (1 won, 0 lost) or -1.
    int RunToResult(int stepMs, int maxMs);
    // The battle screen's queueing of a pet's ultimate (refused while one
    // plays, with 3 queued or the pet queued already), started at once when
    // the anger allows as many as are queued.
    bool QueueUltimate(int uid);

    int GetFinalResult() const { return finalResult_; }
    int GetElapsedMs() const { return elapsedMs_; }
    int GetRound() const { return host_.battleRound; }
    int GetUltimatesStarted() const { return ultimatesStarted_; }
    ai::BattleEngine* Engine() const { return engine_.get(); }
    TestHost& Host() { return host_; }
    TestLoader& Loader() { return loader_; }
    RecordingNotification& Notification() { return notification_; }
    PresentationDriver& Driver() { return driver_; }

private:
    void OnResult(int result);
    void NextRound();
    void AutoUltimate();

    RunOptions options_;
    TestHost host_;
    TestLoader loader_;
    RecordingNotification notification_;
    PresentationDriver driver_;
    std::unique_ptr<ai::BattleEngine> engine_;
    int finalResult_ = -1;
    int elapsedMs_ = 0;
    int nextRoundAt_ = -1;
    int roundWon_ = -1;
    int ultimatesStarted_ = 0;
    std::map<int, int> queued_;
};

}  // namespace battlekit
