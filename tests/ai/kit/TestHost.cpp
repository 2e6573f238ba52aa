/*
 * Serves as the registered battle host from construction to destruction, answers the engine from
 * the test's settings and logs many of its calls as text. For an ultimate, ShowBiShaPreAni pauses
 * the battle until a driver timer resumes it, and UseBiShaJi teaches the skill and casts it.
 * Engine, driver and loader may be absent; calls are then still logged, but the steps that need
 * them are left out.
 */
#include "ai/kit/TestHost.h"

#include <algorithm>

#include "ai/Battle.h"
#include "ai/BattleEngine.h"
#include "ai/Loader.h"
#include "ai/Monster.h"
#include "ai/Skill.h"
#include "ai/kit/KitBuffController.h"
#include "ai/kit/KitFlyer.h"
#include "ai/kit/PresentationDriver.h"

namespace battlekit {

TestHost::TestHost() { ai::BattleHost::Register(this); }

TestHost::~TestHost() { ai::BattleHost::Register(nullptr); }

void TestHost::AddSkill(const ai::SkillRecord& record) { skills_[record.id] = record; }

int TestHost::CountCalls(const std::string& prefix) const {
    return static_cast<int>(std::count_if(calls.begin(), calls.end(),
                                          [&](const std::string& c) { return c.compare(0, prefix.size(), prefix) == 0; }));
}

void TestHost::SetMapDark(bool on) {
    // Only changes are logged, so a repeated call leaves no entry.
    if (on == dark_) return;
    dark_ = on;
    Record(on ? "SetMapDark 1" : "SetMapDark 0");
}

void TestHost::ShowBiShaPreAni(int petThisId) {
    Record("ShowBiShaPreAni " + std::to_string(petThisId));
    duringUltAni = true;
    // Without a driver no timer could resume the battle, so nothing is paused; duringUltAni stays
    // set in that case.
    if (!engine_ || !driver_) return;
    paused = true;
    engine_->PauseAllBattleAni();
    // The driver's timers run on while sprites are paused, so this pause cannot hold up its own
    // end. The callback keeps `this`, so the host must outlive the timer.
    driver_->After(previewMs, [this] {
        paused = false;
        engine_->ResumeAllBattleAni();
        duringUltAni = false;
        Record("StopBiShaPreAni");
    });
}

void TestHost::UseBiShaJi(int petThisId) {
    Record("UseBiShaJi " + std::to_string(petThisId));
    if (!engine_ || !loader_) return;
    ai::Monster* monster = engine_->FindActorFromPetThisId(petThisId);
    if (!monster) return;
    std::vector<int> ultimates = monster->GetUltimateSkillId();
    if (ultimates.empty()) {
        engine_->RemoveFromUltimateList(monster);
        return;
    }
    // The transform count is held to 0 to 2 and then to the last entry: count 2 with one ultimate
    // gives index 0.
    int k = std::min(std::max(monster->GetTransformCount(), 0), 2);
    k = std::min(k, static_cast<int>(ultimates.size()) - 1);
    int skillId = ultimates[static_cast<size_t>(k)];
    ai::Skill* skill = loader_->CreateSkill(engine_, skillId, nullptr);
    // A skill the monster does not take still belongs to this method and is deleted. The cast goes
    // by id and is tried either way.
    if (!monster->LearningSkill(skill)) delete skill;
    // Anger is spent only on an accepted cast. A refused one starts no attack that could take the
    // monster off the list later, so it is taken off here.
    if (engine_->GetBattle()->AskSoldierDoCastSpell(monster, skillId)) {
        engine_->ChangedResidualAnger(-100);
    } else {
        engine_->RemoveFromUltimateList(monster);
    }
}

void TestHost::SetUltimateSkillHitCount(float damage, float bonus) {
    Record("SetUltimateSkillHitCount " + std::to_string(static_cast<int>(damage)) + " " +
           std::to_string(static_cast<int>(bonus)));
}

void TestHost::PauseAllAnimations(int uid, int kind) {
    Record("PauseAllAnimations " + std::to_string(uid) + " " + std::to_string(kind));
    // The driver knows sprites by uid alone; the kind is just logged.
    if (driver_) driver_->Pause(uid);
}

void TestHost::ResumeAllAnimations(int uid, int kind) {
    Record("ResumeAllAnimations " + std::to_string(uid) + " " + std::to_string(kind));
    if (driver_) driver_->Resume(uid);
}

ai::BuffController* TestHost::CreateBuffController(ai::Actor*) {
    return makeBuffControllers ? new KitBuffController : nullptr;
}

ai::FlyerEffect* TestHost::GetEffByType(int type) {
    // Types 1 to 5 get the same flyer with the same times and differ only in the number it keeps.
    if (type < 1 || type > 5) return nullptr;
    return new KitFlyer(type, flyerHitMs, flyerEndMs);
}

const ai::SkillRecord* TestHost::GetSkillMapTable(int id) {
    auto it = skills_.find(id);
    return it == skills_.end() ? nullptr : &it->second;
}

void TestHost::ShowMessageBox(const std::string& text, const std::string& title) {
    messageBoxes.push_back(title + ": " + text);
}

}  // namespace battlekit
