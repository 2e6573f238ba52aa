/*
 * Runs one fighter of a battle: its state, skills, buffs, queued commands, health and mana, and
 * the formulas for damage, dodge and critical hits. Update drives a tick, handling commands first,
 * then the state, then skills, buffs and the attack timer, and last the pausing of the sprite.
 * State changes go through the state controller, which exists only after Initialize; until then
 * the state queries report no state. The actor owns its skills, its worn buffs and both
 * controllers, and deletes them.
 */
#include "ai/Actor.h"

#include <algorithm>
#include <climits>

#include "ai/AttackState.h"
#include "ai/BattleEngine.h"
#include "ai/BattleHost.h"
#include "ai/Buff.h"
#include "ai/BuffController.h"
#include "ai/BuffKind.h"
#include "ai/CmdWorker.h"
#include "ai/NoneState.h"
#include "ai/Skill.h"
#include "ai/StateController.h"

namespace ai {

// The host supplies the buff controller, so a BattleHost must be in place before an actor is
// constructed.
Actor::Actor(int uid, int kind) : Object(uid, kind) {
    buffController_ = BattleHost::Get()->CreateBuffController(this);
}

Actor::~Actor() {
    for (Skill* skill : skills_) delete skill;
    for (Buff* buff : buffs_) delete buff;
    delete stateController_;
    delete buffController_;
}

// May be called again: the old controller is deleted with its states and a fresh one starts.
int Actor::Initialize() {
    delete stateController_;
    stateController_ = new StateController(this);
    stateController_->Initialize();
    return 1;
}

// Returns the actor to its birth position and empties its lists, but keeps both controllers.
// Unlike CleanupBuffList, it sends the engine no disappear notice for the buffs.
int Actor::Cleanup() {
    set_moving_position(bornPoint_);
    if (stateController_) stateController_->Cleanup();
    CleanupSkillList();
    for (Buff* buff : buffs_) {
        buff->Cleanup();
        delete buff;
    }
    buffs_.clear();
    return 1;
}

int Actor::Update(int ms) {
    HandleMessage();
    UpdateState();
    // Commands and state changes are still handled for the dead, so a rise state can begin; the
    // rest of the tick is skipped until then. The test is on dead_ alone, so an actor in the die
    // state whose flag is not yet set still executes that state.
    if (dead_ && GetCurrentStateType() != kStateRise) return 1;
    ExecuteState(ms);
    RefreshState();
    UpdateBizarreBehavior(ms);
    UpdateSkillList(ms);
    UpdateBuffList(ms);
    UpdateIntervalTime(static_cast<float>(ms));
    UpdateAniState();
    CheckPassiveSkill();
    return 1;
}

// Returns 0 for null or for a uid already learnt, and the skill then stays the caller's. On 1 the
// actor owns it. Owner and engine are set before Initialize so that it can use them.
int Actor::LearningSkill(Skill* skill) {
    if (!skill || GetSkillById(skill->GetUid())) return 0;
    skill->SetOwner(this);
    skill->SetEngine(GetEngine());
    skill->Initialize();
    skills_.push_back(skill);
    return 1;
}

bool Actor::IsCanBeTakeTheOffensiveForTarget(const Actor* target) const {
    if (!target || target == this || target->IsAlreadyDead()) return false;
    // Camp 0 takes no side: such an actor can neither attack nor be attacked.
    return camp_ != 0 && target->camp_ != 0 && camp_ != target->camp_;
}

int Actor::AcceptedTheHurtFromTheEnemy(const Actor*, int damage) {
    // A negative damage would heal. Reaching zero health does not set dead_ here; TheDeathIsComing
    // does that.
    if (damage != 0) changed_residual_health(-damage);
    return 1;
}

int Actor::TheDeathIsComing() {
    dead_ = true;
    return 1;
}

int Actor::GoingToResurrection() {
    health_ = maxHealth_;
    mana_ = maxMana_;
    dead_ = false;
    return 1;
}

void Actor::CheckPassiveSkill() {
    passiveCheck1_ = false;
    passiveCheck2_ = false;
}

namespace {

// Adds in 64 bits so that extreme values cannot overflow, then limits the sum to 0..maximum: with
// a maximum of 100, 30 - 50 gives 0 and 90 + 20 gives 100. The callers pass a maximum of at least
// 0.
int ClampAdd(int value, int delta, int maximum) {
    long long sum = static_cast<long long>(value) + delta;
    if (sum < 0) sum = 0;
    if (sum > maximum) sum = maximum;
    return static_cast<int>(sum);
}

}  // namespace

void Actor::changed_residual_health(int delta) { health_ = ClampAdd(health_, delta, std::max(0, maxHealth_)); }

void Actor::changed_residual_mana(int delta) { mana_ = ClampAdd(mana_, delta, std::max(0, maxMana_)); }

bool Actor::IsAlreadyDead() const { return dead_ || GetCurrentStateType() == kStateDie; }

// Takes over a heap-allocated state. Without a controller it is deleted here; after PushState it
// is not touched again, even when the push is refused.
void Actor::ChangedState(State* state) {
    if (!state) return;
    if (!stateController_ || !stateController_->PushState(state)) {
        if (!stateController_) delete state;
    }
}

void Actor::UpdateState() {
    if (stateController_) stateController_->UpdateState();
}

int Actor::ExecuteState(int ms) { return stateController_ ? stateController_->Execute(ms) : 0; }

void Actor::RefreshState() {
    if (stateController_) stateController_->Refresh();
}

void Actor::ResetState() { ChangedState(new NoneState); }

State* Actor::GetCurrentState() const { return stateController_ ? stateController_->GetCurrentState() : nullptr; }

int Actor::GetCurrentStateType() const {
    State* state = GetCurrentState();
    // -1 stands for no state at all.
    return state ? state->GetType() : -1;
}

bool Actor::CheckCurrentState(int type) const { return GetCurrentStateType() == type; }

bool Actor::IsStateFinished() const {
    State* state = GetCurrentState();
    return state && state->IsFinished();
}

void Actor::SetIsStateFinish(bool finished) {
    if (State* state = GetCurrentState()) state->SetFinished(finished);
}

bool Actor::IsStateChanged() const { return stateController_ && stateController_->IsChanged(); }

bool Actor::IsDoingRisingAction() const { return CheckCurrentState(kStateRise) && !IsStateFinished(); }

bool Actor::IsSpasticityState() const {
    return (CheckCurrentState(kStateStrike) && !IsStateFinished()) || IsDoingRisingAction();
}

namespace {

const AttackState* CurrentAttack(const Actor* actor) {
    if (!actor->CheckCurrentState(kStateAttack)) return nullptr;
    return dynamic_cast<const AttackState*>(actor->GetCurrentState());
}

}  // namespace

bool Actor::IsEnduringState() const {
    // During an attack the skill's interruptible flag alone decides, and an attack without a skill
    // does not endure. The rising check applies only outside attacks.
    if (const AttackState* attack = CurrentAttack(this)) {
        return attack->GetSkill() && attack->GetSkill()->GetInterruptibleFlag() == 0;
    }
    return IsDoingRisingAction();
}

bool Actor::IsOngoingActiveSkillsAttack() const {
    const AttackState* attack = CurrentAttack(this);
    return attack && attack->GetSkill() && attack->GetSkill()->GetActiveFlag() == 1;
}

bool Actor::IsOngoingFreeMovableSkillsAttack() const {
    const AttackState* attack = CurrentAttack(this);
    return attack && attack->GetSkill() && attack->GetSkill()->IsFreelyMovable();
}

int Actor::ForgottenSkill(Skill* skill) {
    auto it = std::find(skills_.begin(), skills_.end(), skill);
    if (it == skills_.end()) return 0;
    // Taken off the list before Cleanup, so lookups made during it no longer find the skill. The
    // caller's pointer is dead after a return of 1.
    skills_.erase(it);
    skill->Cleanup();
    delete skill;
    return 1;
}

Skill* Actor::GetSkillById(int id) const {
    for (Skill* skill : skills_) {
        if (skill->GetUid() == id) return skill;
    }
    return nullptr;
}

void Actor::CleanupSkillList() {
    std::vector<Skill*> skills;
    // The list is emptied by the swap first, so code reached from Cleanup sees no half-deleted
    // skills and cannot disturb this loop.
    skills.swap(skills_);
    for (Skill* skill : skills) {
        skill->Cleanup();
        delete skill;
    }
}

void Actor::UpdateSkillList(int ms) {
    for (Skill* skill : skills_) skill->Update(ms);
}

void Actor::AcceptedTheBuffEnveloped(Buff* buff) {
    if (!buff) return;
    if (buff->IsImmediate()) {
        buff->ExecuteAffectAction();
    } else {
        ActingBuff(buff);
    }
}

void Actor::ActingBuff(Buff* buff) {
    if (!buff) return;
    // Buffs with the same uid do not stack: the worn one has its time refreshed and the new one is
    // not used.
    if (Buff* worn = GetBuffById(buff->GetUid())) {
        worn->RefreshLapseOfTime();
        return;
    }
    // The actor wears a clone, so the buff passed in is not kept. The clone has its carrier before
    // the engine hears of it, and joins the list only after that notice.
    Buff* copy = static_cast<Buff*>(buff->Clone());
    copy->Initialize();
    copy->SetCarrier(this);
    if (BattleEngine* engine = GetEngine()) engine->UpdateBattleObjectAppearNotify(copy);
    buffs_.push_back(copy);
}

int Actor::TakeoffBuff(Buff* buff) {
    auto it = std::find(buffs_.begin(), buffs_.end(), buff);
    if (it == buffs_.end()) return 0;
    // The engine is told while the buff is still alive and listed; afterwards the pointer is
    // invalid.
    if (BattleEngine* engine = GetEngine()) engine->UpdateBattleObjectDisappearNotify(buff);
    buffs_.erase(it);
    buff->Cleanup();
    delete buff;
    return 1;
}

Buff* Actor::GetBuffById(int id) const {
    for (Buff* buff : buffs_) {
        if (buff->GetUid() == id) return buff;
    }
    return nullptr;
}

bool Actor::IsObtainByDuranceBuff() const {
    for (const Buff* buff : buffs_) {
        if (buff->GetEffectType() == 3 || buff->GetEffectType() == 4) return true;
    }
    return false;
}

void Actor::CleanupBuffList() {
    std::vector<Buff*> buffs;
    buffs.swap(buffs_);
    for (Buff* buff : buffs) {
        if (BattleEngine* engine = GetEngine()) engine->UpdateBattleObjectDisappearNotify(buff);
        buff->Cleanup();
        delete buff;
    }
}

void Actor::UpdateBuffList(int ms) {
    if (buffController_) buffController_->update(ms);
}

bool Actor::HasBuffOfKind(int kind) const { return buffController_ && buffController_->ExcuteBuff(nullptr, kind); }

void Actor::PushMessage(const Command& command) { inbox_.push_back(command); }

void Actor::HandleMessage() {
    while (!inbox_.empty()) {
        // Copied and removed before it runs, because handling it may push further commands. Those
        // are run in this same loop.
        Command command = inbox_.front();
        inbox_.pop_front();
        CmdWorker::GetInstance()->ParseCommand(command, GetEngine(), this);
    }
}

void Actor::EnabledIntervalTimer() {
    intervalRunning_ = true;
    intervalElapsed_ = 0;
}

void Actor::UpdateIntervalTime(float ms) {
    if (!intervalRunning_) return;
    intervalElapsed_ = static_cast<int>(static_cast<float>(intervalElapsed_) + ms);
    // The timer stops only once the interval is exceeded: with an interval of 1000 and ticks of
    // 500 ms it still runs at 1000 and stops at 1500.
    if (attackInterval_ < intervalElapsed_) intervalRunning_ = false;
}

void Actor::PauseAllAnimations() {
    BattleHost* host = BattleHost::Get();
    host->PauseAllAnimations(GetUid(), kObjectMonster);
    host->SetDark(GetUid(), kObjectMonster);
}

void Actor::ResumeAllAnimations() {
    // A petrified actor stays paused and dark, whoever asks for the resume.
    if (HasBuffOfKind(kBuffPetrifaction)) return;
    BattleHost* host = BattleHost::Get();
    host->ResumeAllAnimations(GetUid(), kObjectMonster);
    host->SetUnDark(GetUid(), kObjectMonster);
}

bool Actor::IsUltimatePlaying() const {
    BattleEngine* engine = GetEngine();
    return engine && engine->IsUltimatePlaying();
}

bool Actor::IsOwnUltimateStarted() const {
    BattleEngine* engine = GetEngine();
    return engine && engine->IsUltimateSkillList(this) && engine->IsNextUltimateMonster(this);
}

void Actor::UpdateAniState() {
    bool pause;
    if (!IsUltimatePlaying()) {
        pause = HasBuffOfKind(kBuffPetrifaction);
    } else {
        // While an ultimate plays, everyone is held still except the actor whose own ultimate it
        // is. At other times only petrifaction pauses.
        pause = !IsOwnUltimateStarted();
    }
    // The host is called only when the wanted pause differs from the last one applied, not on
    // every tick.
    if (pause && !spritePaused_) {
        PauseAllAnimations();
        spritePaused_ = true;
    } else if (!pause && spritePaused_) {
        ResumeAllAnimations();
        spritePaused_ = false;
    }
}

bool Actor::IsAvailableSoldier() const {
    BattleEngine* engine = GetEngine();
    return engine && engine->IsAvailableSoldier(this);
}

int Actor::GetGenericAttribute(int index) const {
    // An index out of range reads as 0, and the setter ignores it.
    if (index < 0 || index >= kGenericAttributeCount) return 0;
    return genericAttributes_[index];
}

void Actor::SetGenericAttribute(int index, int value) {
    if (index >= 0 && index < kGenericAttributeCount) genericAttributes_[index] = value;
}

// The generic attributes in order: physical attack, skill attack, physical
// defence, skill defence, hit, dodge, critical, critical resistance, then
// further values.
int Actor::CalcAttackDamageOfTargetEnemy(const Actor* target, int type) const {
    if (!target) return 0;
    int attack = type == 2 ? GetGenericAttribute(1) : GetGenericAttribute(0);
    int defence = type == 2 ? target->GetGenericAttribute(3) : target->GetGenericAttribute(2);
    long long divisor = static_cast<long long>(defence) + 2000;
    if (divisor == 0) return 1;
    // Defence reduces damage by a growing divisor: attack 300 against defence 1000 gives 300 *
    // 2000 / 3000 = 200, and defence 2000 halves the attack.
    long long damage = static_cast<long long>(attack) * 2000 / divisor;
    // Limited before narrowing, since a defence near -2000 makes the quotient huge. A hit does at
    // least 1, also when the quotient is negative.
    return static_cast<int>(std::max(1LL, std::min(damage, static_cast<long long>(INT_MAX))));
}

int Actor::CalcTheOddsToDodgeAttackOfTheEnemy(const Actor* attacker) const {
    if (!attacker) return 0;
    long long d = std::max(0LL, static_cast<long long>(GetGenericAttribute(5)) - attacker->GetGenericAttribute(4));
    // With d as dodge above the attacker's hit, the odds climb ever more slowly and stay below
    // 400: d = 0 gives 0, 100 gives 100 and 300 gives 200.
    return static_cast<int>(d * 400 / (d + 300));
}

int Actor::CalcTheProbabilityToAttackCritOfTheEnemy(const Actor* target) const {
    if (!target) return 0;
    long long resistance = static_cast<long long>(target->GetGenericAttribute(7)) + 200;
    // Only a resistance of -200 makes this divisor zero; the base value of 50 is then returned, as
    // it is for the second divisor below.
    if (resistance == 0) return 50;
    long long c = static_cast<long long>(GetGenericAttribute(6)) * 200 / resistance;
    if (c + 800 == 0) return 50;
    // Critical 200 against resistance 0 gives c = 200 and 200 * 650 / 1000 + 50 = 180; resistance
    // 200 halves c to 100 and gives 122. For c of 0 or more the result runs from 50 to below 700.
    return static_cast<int>(c * 650 / (c + 800) + 50);
}

}  // namespace ai
