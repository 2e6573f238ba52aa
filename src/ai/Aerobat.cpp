/*
 * Runs the flight of a released skill through a client flyer effect that this object owns. init
 * copies engine, position and direction from the owner before Initialize picks the effect, and
 * BeganFiring sets it going. Update then decides on each step whether the flight is frozen,
 * advances the effect and ends the flight once the animation is over. Ending sets a flag and does
 * not delete the object.
 */
#include "ai/Aerobat.h"

#include "ai/Actor.h"
#include "ai/BattleEngine.h"
#include "ai/BattleHost.h"
#include "ai/FlyState.h"
#include "ai/FlyerEffect.h"
#include "ai/Monster.h"

namespace ai {

Aerobat::Aerobat(int skillId) : Effect(skillId, kObjectAerobat), skillId_(skillId) {}

Aerobat::~Aerobat() { delete flyerEffect_; }

Aerobat* Aerobat::CreateAerobat(Actor* owner, int skillId) {
    Aerobat* flyer = new Aerobat(skillId);
    flyer->init(owner);
    return flyer;
}

void Aerobat::init(Actor* owner) {
    owner_ = owner;
    if (owner) {
        SetEngine(owner->GetEngine());
        set_moving_position(owner->get_moving_position());
        SetDirection(owner->GetDirection());
    }
    Initialize();
}

int Aerobat::Initialize() {
    BattleHost* host = BattleHost::Get();
    // The old effect goes first, so a repeated call leaks nothing. With neither a record nor a
    // Monster owner the effect stays null, and the first unfrozen Update ends the flight.
    delete flyerEffect_;
    flyerEffect_ = nullptr;
    if (const SkillRecord* record = host->GetSkillMapTable(skillId_)) {
        flyerEffect_ = host->GetEffByType(record->case_type);
    } else if (const Monster* monster = dynamic_cast<const Monster*>(owner_)) {
        flyerEffect_ = host->GetEffByType(monster->GetNormalCaseType());
    }
    if (flyerEffect_) flyerEffect_->SetAerobat(this);
    return 1;
}

Object* Aerobat::Clone() const {
    Aerobat* copy = new Aerobat(skillId_);
    CloneObject(copy);
    copy->owner_ = owner_;
    return copy;
}

bool Aerobat::IsUltimateSkill() const {
    const SkillRecord* record = BattleHost::Get()->GetSkillMapTable(skillId_);
    return record && record->type == kSkillUltimate;
}

int Aerobat::Update(int ms) {
    BattleEngine* engine = GetEngine();
    bool playing = engine && engine->IsUltimatePlaying();
    // Past this branch engine is non-null, because playing can be true only with one.
    if (!playing) {
        ResumeAerobat();
    } else if (engine->IsUltimateSkillList(owner_) && engine->IsNextUltimateMonster(owner_)) {
        ResumeAerobat();
    } else if (IsUltimateSkill()) {
        ResumeAerobat();
    } else {
        PauseAerobat();
    }
    if (waitingToDestroy_ || paused_) return 1;
    if (!flyerEffect_) {
        EndOfTheFlight();
        return 1;
    }
    flyerEffect_->Update(ms);
    if (flyerEffect_->IsAniFinish()) EndOfTheFlight();
    return 1;
}

// Only x counts: at x 100 with a range of 50, points from 50 to 150 match at any y.
bool Aerobat::IsEffectiveGoalsWithinTheDamageRange(const Point& p) const {
    float dx = get_moving_position_x() - p.x;
    if (dx < 0) dx = -dx;
    return dx <= static_cast<float>(GetDamageRange());
}

void Aerobat::BeganFiring() {
    if (flyerEffect_) flyerEffect_->Execute();
}

void Aerobat::EndOfTheFlight() {
    waitingToDestroy_ = true;
    if (owner_) owner_->SetUltimateUsed(true);
    if (flyerEffect_) flyerEffect_->StopAni();
}

void Aerobat::PauseAerobat() {
    // The early return forwards PauseAni once per freeze, although Update asks again on each step.
    if (paused_) return;
    paused_ = true;
    if (flyerEffect_) flyerEffect_->PauseAni();
}

void Aerobat::ResumeAerobat() {
    if (!paused_) return;
    paused_ = false;
    if (flyerEffect_) flyerEffect_->ResumeAni();
}

bool Aerobat::IsTheCoolingOfTheDamageTimeIntervalForTarget(const Actor* target) const {
    return flyState_ && flyState_->IsTheCoolingOfTheDamageTimeIntervalForTarget(target);
}

void Aerobat::HarmToTarget(const Actor* target) {
    if (flyState_) flyState_->HarmToTarget(target);
}

void Aerobat::BeganToDetonate() {
    if (flyState_) flyState_->BeganToDetonate();
}

}  // namespace ai
