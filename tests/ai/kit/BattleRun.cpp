/*
 * Drives a whole battle without a screen. Each step advances the presentation driver, then the
 * engine, then the battle clock, and only after that starts a due wave or queues an ultimate. The
 * engine reports states, appearances and results through the notification's hooks, which pass them
 * to the driver or to the run itself. A won round only sets a time for the next wave, which a
 * later step acts on, and once a final result is set it does not change.
 */
#include "ai/kit/BattleRun.h"

#include "ai/BattleEngine.h"
#include "ai/BuffController.h"
#include "ai/BuffKind.h"
#include "ai/Monster.h"

namespace battlekit {

// The hooks capture this, so the object must stay where it is. They are in place before Start, so
// what Initialize reports reaches the driver too.
BattleRun::BattleRun(BattleSpec spec, RunOptions options)
    : options_(options), loader_(std::move(spec)), driver_(options.hitMs, options.endMs) {
    host_.record = options.record;
    notification_.record = options.record;
    engine_.reset(new ai::BattleEngine(0, 1, &loader_, &notification_));
    host_.Attach(engine_.get(), &loader_, &driver_);
    driver_.SetEngine(engine_.get());
    notification_.onState = [this](int uid, int kind, ai::State* state, bool transient) {
        driver_.OnState(uid, kind, state, transient);
    };
    notification_.onAppear = [this](ai::Object* object) { driver_.OnAppear(object); };
    notification_.onDisappear = [this](ai::Object* object) { driver_.OnDisappear(object); };
    notification_.onResult = [this](int result) { OnResult(result); };
}

// The hooks are cleared before the engine goes, so that nothing it reports while being destroyed
// reaches the driver or this object.
BattleRun::~BattleRun() {
    notification_.onState = nullptr;
    notification_.onAppear = nullptr;
    notification_.onDisappear = nullptr;
    notification_.onResult = nullptr;
    engine_.reset();
}

int BattleRun::Start() { return engine_->Initialize(); }

// Rounds count from 0: with three waves, a win in round 2 is final because 2 + 1 >= 3. A repeated
// report of the same win is ignored, otherwise it would push the next wave back.
void BattleRun::OnResult(int result) {
    if (finalResult_ >= 0) return;
    if (result == 0) {
        finalResult_ = 0;
        return;
    }
    if (result != 1) return;
    if (host_.battleRound + 1 >= loader_.GetWaveCount()) {
        finalResult_ = 1;
    } else if (roundWon_ != host_.battleRound) {
        roundWon_ = host_.battleRound;
        nextRoundAt_ = elapsedMs_ + options_.nextRoundDelayMs;
    }
}

void BattleRun::NextRound() {
    nextRoundAt_ = -1;
    for (const auto& entry : engine_->GetTroop(ai::kObjectMonster)) {
        if (ai::BuffController* buffs = entry.second->GetBuffController()) buffs->CleanBuff();
    }
    engine_->ChangedResidualAnger(20);
    ++host_.battleRound;
    notification_.lines.push_back("round " + std::to_string(host_.battleRound));
    engine_->TheManipulatorEnterNextRound();
}

// True means queued, not started. Two queued pets need an anger level of 2, and a single silenced,
// petrified or sleeping one holds back the whole list.
bool BattleRun::QueueUltimate(int uid) {
    ai::Monster* monster = dynamic_cast<ai::Monster*>(engine_->FindActorFromTroopByUid(uid, ai::kObjectMonster));
    if (!monster || engine_->IsUltimatePlaying() || engine_->GetUltimateList().size() >= 3 ||
        engine_->IsUltimateSkillList(monster)) {
        return false;
    }
    engine_->AddToUltimateList(monster);
    bool blocked = false;
    for (ai::Monster* queued : engine_->GetUltimateList()) {
        blocked = blocked || queued->HasBuffOfKind(ai::kBuffSilence) || queued->HasBuffOfKind(ai::kBuffPetrifaction) ||
                  queued->HasBuffOfKind(ai::kBuffSleeping);
    }
    if (engine_->GetAngerLevel() >= static_cast<int>(engine_->GetUltimateList().size()) && engine_->IsHaveEnemy() &&
        !blocked) {
        engine_->StartPlayUltimatedSkill();
        ++ultimatesStarted_;
    }
    return true;
}

void BattleRun::AutoUltimate() {
    if (engine_->IsUltimatePlaying() || !engine_->GetUltimateList().empty() || host_.paused) return;
    if (engine_->GetAngerLevel() < 1 || !engine_->IsHaveEnemy()) return;
    // The living own pet with ultimates that was queued the fewest times
    // (the first in the engine's order among equals).
    ai::Monster* chosen = nullptr;
    for (ai::Actor* actor : engine_->GetMonstersInBattle()) {
        ai::Monster* monster = dynamic_cast<ai::Monster*>(actor);
        if (!monster || monster->GetCamp() != 1 || monster->IsAlreadyDead() || monster->GetUltimateSkillId().empty()) continue;
        // A pet not counted yet enters the map with 0, and the strict comparison keeps the first
        // among equals.
        if (!chosen || queued_[monster->GetUid()] < queued_[chosen->GetUid()]) chosen = monster;
    }
    if (chosen && QueueUltimate(chosen->GetUid())) ++queued_[chosen->GetUid()];
}

// While the battle is paused the driver and the clock still advance, so a waiting wave can come
// due.
void BattleRun::Step(int ms) {
    driver_.Advance(ms);
    if (!host_.paused) engine_->Update(ms);
    elapsedMs_ += ms;
    if (nextRoundAt_ >= 0 && elapsedMs_ >= nextRoundAt_ && finalResult_ < 0) NextRound();
    if (options_.autoUltimates && finalResult_ < 0) AutoUltimate();
}

// The limit applies to the battle's total time, not to this call, and stepMs must be positive or
// the loop cannot reach it.
int BattleRun::RunToResult(int stepMs, int maxMs) {
    while (finalResult_ < 0 && elapsedMs_ < maxMs) Step(stepMs);
    return finalResult_;
}

}  // namespace battlekit
