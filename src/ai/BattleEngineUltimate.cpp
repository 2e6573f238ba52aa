// The engine's queue of ultimate skills, the anger gauge and the combo count.
#include <algorithm>

#include "ai/Aerobat.h"
#include "ai/BattleEngine.h"
#include "ai/BattleHost.h"
#include "ai/Monster.h"

namespace ai {

namespace {

template <typename T>
bool Contains(const std::vector<Monster*>& list, const T* item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

// Takes out one entry at most, so a monster queued twice keeps its second entry; an absent monster
// changes nothing.
void EraseFirst(std::vector<Monster*>& list, const Monster* monster) {
    auto it = std::find(list.begin(), list.end(), monster);
    if (it != list.end()) list.erase(it);
}

}  // namespace

void BattleEngine::AddToUltimateList(Monster* monster) {
    if (!monster) return;
    // This list holds an ultimate until it is removed, the waiting list only until it starts;
    // duplicates are not filtered.
    ultimateList_.push_back(monster);
    ultimateWaiting_.push_back(monster);
    BattleHost::Get()->refreshBattleMain();
}

void BattleEngine::StartPlayUltimatedSkill() {
    ultimatePlaying_ = true;
    // Zero lets the first waiting ultimate start on the next update, once the host's animation is
    // over.
    ultimateTimer_ = 0;
    if (!ultimateList_.empty()) BattleHost::Get()->ShowBiShaPreAni(ultimateList_.front()->GetPetThisId());
}

void BattleEngine::RemoveFromUltimateList(Monster* monster) {
    if (ultimateList_.empty()) return;
    EraseFirst(ultimateList_, monster);
    // Losing the last entry ends the run: both other lists are dropped with it and the combo
    // restarts, while the total combo count stays.
    if (ultimateList_.empty()) {
        ultimatePlaying_ = false;
        ultimateWaiting_.clear();
        ultimateStarted_.clear();
        ResetComboCount();
    }
    BattleHost::Get()->refreshBattleMain();
}

bool BattleEngine::IsUltimateSkillList(const Actor* actor) const { return Contains(ultimateList_, actor); }

bool BattleEngine::IsUltimateSkillTimeWaiting(const Monster* monster) const { return Contains(ultimateWaiting_, monster); }

// True once the monster's ultimate has started; removing it from the queue does not change this
// while others are still queued.
bool BattleEngine::IsNextUltimateMonster(const Actor* actor) const { return Contains(ultimateStarted_, actor); }

// Counts from 1; 0 means not queued.
int BattleEngine::PosInUltimateSkillList(const Monster* monster) const {
    auto it = std::find(ultimateList_.begin(), ultimateList_.end(), monster);
    return it == ultimateList_.end() ? 0 : static_cast<int>(it - ultimateList_.begin()) + 1;
}

void BattleEngine::UpdateUltimateWaitingList(int ms) {
    BattleHost* host = BattleHost::Get();
    host->UpdateBattleMainUltimateOrderLine(ms);
    if (!ultimatePlaying_) return;
    ultimateTimer_ -= ms;
    // Dropping a dead front may empty the queue, which also clears the waiting list, so the next
    // test then returns.
    if (!ultimateList_.empty() && ultimateList_.front()->IsAlreadyDead()) RemoveFromUltimateList(ultimateList_.front());
    if (host->getIsDuringUltAni() || ultimateTimer_ > 0 || ultimateWaiting_.empty()) return;
    Monster* next = ultimateWaiting_.front();
    if (next->IsAlreadyDead()) {
        RemoveFromUltimateList(next);
        // The removal above leaves the waiting list alone while others are queued, so the dead
        // monster must be taken out here too.
        EraseFirst(ultimateWaiting_, next);
        if (ultimateWaiting_.empty()) return;
        next = ultimateWaiting_.front();
    }
    host->UseBiShaJi(next->GetPetThisId());
    ultimateStarted_.push_back(next);
    EraseFirst(ultimateWaiting_, next);
    RemoveMonsterAerobats(next);
    // With steps of 16 ms the next start is possible after 94 updates, as 94 * 16 = 1504.
    ultimateTimer_ = kUltimateSpacingMs;
}

int BattleEngine::ChangedResidualAnger(int delta) {
    BattleHost* host = BattleHost::Get();
    // Summed in 64 bits so that a large delta cannot overflow before the clamp. From 250, +80
    // gives 330, cut to 300 and level 3; from 120, -150 gives 0 and level 0.
    long long gauge = static_cast<long long>(host->GetTotalAnger()) + delta;
    gauge = std::min<long long>(std::max<long long>(gauge, 0), kMaxAnger);
    host->SetTotalAnger(static_cast<int>(gauge));
    angerLevel_ = static_cast<int>(gauge) / 100;
    return angerLevel_;
}

void BattleEngine::AddComboCount() {
    ++comboCount_;
    ++totalComboCount_;
    BattleHost::Get()->ComboUpdate();
}

void BattleEngine::ResetComboCount() {
    comboCount_ = 0;
    BattleHost::Get()->ComboUpdate();
}

// Stops the monsters in battle and the flyers; players and npcs are not touched.
void BattleEngine::PauseAllBattleAni() {
    BattleHost* host = BattleHost::Get();
    for (Actor* monster : monstersInBattle_) host->PauseAllAnimations(monster->GetUid(), kObjectMonster);
    for (Aerobat* flyer : aerobats_) flyer->PauseAerobat();
}

void BattleEngine::ResumeAllBattleAni() {
    BattleHost* host = BattleHost::Get();
    for (Actor* monster : monstersInBattle_) host->ResumeAllAnimations(monster->GetUid(), kObjectMonster);
    for (Aerobat* flyer : aerobats_) flyer->ResumeAerobat();
}

}  // namespace ai
