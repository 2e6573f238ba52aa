/*
 * Creates, stores and steps an actor's buffs in a dictionary keyed by kind. InsertBuff starts a
 * new buff, asks whether a held one blocks it, replaces the old buff of its kind, and lets the new
 * one enter once it is stored. Buffs call back into RemoveBuff from their own steps, so the walks
 * go over retained snapshots and the single calls hold an extra reference.
 */
#include "battle/buffs/cvBuffController.h"

#include <vector>

#include "ai/Buff_Param_Object.h"
#include "base/table/CXmlReader.h"
#include "base/table/SkillTable_s.h"
#include "battle/buffs/cvBuffAntictrl.h"
#include "battle/buffs/cvBuffArmour.h"
#include "battle/buffs/cvBuffAttribute.h"
#include "battle/buffs/cvBuffBleed.h"
#include "battle/buffs/cvBuffCounterAttack.h"
#include "battle/buffs/cvBuffFear.h"
#include "battle/buffs/cvBuffHeal.h"
#include "battle/buffs/cvBuffLingguang.h"
#include "battle/buffs/cvBuffPetrifation.h"
#include "battle/buffs/cvBuffPierce.h"
#include "battle/buffs/cvBuffPoison.h"
#include "battle/buffs/cvBuffShield.h"
#include "battle/buffs/cvBuffSilence.h"
#include "battle/buffs/cvBuffSleeping.h"
#include "battle/buffs/cvBuffSputter.h"
#include "battle/buffs/cvBuffTransForm.h"
#include "battle/buffs/cvBuffWeaken.h"
#include "engine/Array.h"
#include "engine/Dictionary.h"

namespace {

// The held buffs, each retained, so that a buff may remove itself (or
// others) during the walk.
std::vector<cvBuffObject*> retainedBuffs(const eng::Dictionary* buffs) {
    std::vector<cvBuffObject*> held;
    for (const eng::Dictionary::Element& element : *buffs) {
        cvBuffObject* buff = static_cast<cvBuffObject*>(element.object);
        buff->retain();
        held.push_back(buff);
    }
    return held;
}

// Must follow every retainedBuffs call. For a buff removed during the walk this may be the last
// reference, so the pointers are dropped too.
void releaseAll(std::vector<cvBuffObject*>& buffs) {
    for (cvBuffObject* buff : buffs) buff->release();
    buffs.clear();
}

}  // namespace

cvBuffController::cvBuffController(ai::Actor* actor)
    : m_buffs(eng::Dictionary::create()), m_actor(actor), m_unused(eng::Array::create()) {
    // Both containers are held for the controller's whole life; the destructor gives these
    // references back.
    m_buffs->retain();
    m_unused->retain();
}

cvBuffController::~cvBuffController() {
    // The actor is being destroyed: the buffs only take their armatures away.
    m_actor = nullptr;
    // With the actor null, GetActor returns null to the buffs and they skip giving attributes
    // back. This has to run before m_buffs is released, since it walks that dictionary.
    CleanBuff();
    eng::releaseAndClear(m_buffs);
    eng::releaseAndClear(m_unused);
}

// Starting a buff already has effects: its armature may show and its attribute bonuses apply
// before anything is stored here. A caller that does not keep the result must dismiss it. The
// caster matters to the heal alone.
cvBuffObject* cvBuffController::CreateBuffState(int skillId, ai::Actor* caster) {
    const SkillTable_s* record = CXmlReader::GetInstance()->GetSkillMapTable(skillId);
    if (!record) return nullptr;
    switch (record->state) {
        case BUFF_SILENCE:
            return cvBuffSilence::create(this, skillId);
        case BUFF_PETRIFATION:
            return cvBuffPetrifation::create(this, skillId);
        case BUFF_SLEEPING:
            return cvBuffSleeping::create(this, skillId);
        case BUFF_FEAR:
            return cvBuffFear::create(this, skillId);
        case BUFF_BLEED:
            return cvBuffBleed::create(this, skillId);
        case BUFF_WEAKEN:
            return cvBuffWeaken::create(this, skillId);
        case BUFF_SPUTTER:
            return cvBuffSputter::create(this, skillId);
        case BUFF_POISON:
            return cvBuffPoison::create(this, skillId);
        case BUFF_PIERCE:
            return cvBuffPierce::create(this, skillId);
        case BUFF_HEAL:
            return cvBuffHeal::create(this, skillId, caster);
        case BUFF_ATTRIBUTE:
            return cvBuffAttribute::create(this, skillId);
        case BUFF_SHIELD:
            return cvBuffShield::create(this, skillId);
        case BUFF_ANTICTRL:
            return cvBuffAntictrl::create(this, skillId);
        case BUFF_ARMOUR:
            return cvBuffArmour::create(this, skillId);
        case BUFF_LINGGUANG:
            return cvBuffLingguang::create(this, skillId);
        case BUFF_COUNTER_ATTACK:
            return cvBuffCounterAttack::create(this, skillId);
        case BUFF_TRANSFORM:
            return cvBuffTransForm::create(this, skillId);
        default:
            return nullptr;
    }
}

// Picks the one kind that can block the new buff; kinds without a blocker pass at once.
bool cvBuffController::CheckIfBuffCanBeInserted(cvBuffObject* buff) {
    if (!buff) return false;
    int blocking = 0;
    switch (buff->GetKind()) {
        case BUFF_SILENCE:
        case BUFF_PETRIFATION:
        case BUFF_SLEEPING:
            blocking = BUFF_ANTICTRL;
            break;
        case BUFF_FEAR:
        case BUFF_BLEED:
        case BUFF_POISON:
            blocking = BUFF_ARMOUR;
            break;
        case BUFF_HEAL:
            blocking = BUFF_POISON;
            break;
        case BUFF_ATTRIBUTE:
            blocking = BUFF_FEAR;
            break;
        default:
            return true;
    }
    // ExcuteBuff answers whether the blocking kind is held, not what that buff returned. A heal,
    // for example, asks for poison and is refused if poison is there. The null parameter keeps the
    // question free of side effects on a parameter, so a blocking buff's Excute must accept null.
    return !ExcuteBuff(nullptr, blocking);
}

bool cvBuffController::InsertBuff(int skillId, ai::Actor* caster) {
    cvBuffObject* buff = CreateBuffState(skillId, caster);
    if (!buff) return false;
    if (!CheckIfBuffCanBeInserted(buff)) {
        buff->Dismiss();  // what its start changed goes back at once
        return false;
    }
    // The new buff has already started, so both are briefly in force: an attribute buff of 50
    // replaced by one of 80 goes through 130 before settling at 80.
    RemoveBuff(buff->GetKind());
    m_buffs->setObject(buff, static_cast<long long>(buff->GetKind()));
    // Entering comes after storing because a heal of count 0 removes itself here; RemoveBuff must
    // be able to find it under its kind.
    buff->EnterBuff();
    return true;
}

bool cvBuffController::ExcuteBuff(Buff_Param_Object* param, int kind) {
    cvBuffObject* buff = GetBuff(kind);
    if (!buff) return false;
    // Excute may remove the buff from the dictionary, and without this reference it could be
    // destroyed while still running.
    buff->retain();
    buff->Excute(param);
    buff->release();
    return true;
}

cvBuffObject* cvBuffController::GetBuff(int kind) const {
    return static_cast<cvBuffObject*>(m_buffs->objectForKey(static_cast<long long>(kind)));
}

void cvBuffController::RemoveBuff(int kind) {
    cvBuffObject* buff = GetBuff(kind);
    if (!buff) return;
    // Dismissed while the dictionary still holds it, since dropping that reference may destroy the
    // buff. The later Dismiss from the destructor then finds the work done.
    buff->Dismiss();
    m_buffs->removeObjectForKey(static_cast<long long>(kind));
}

void cvBuffController::CleanBuff() {
    // The snapshot keeps the buffs alive until the dictionary is empty and the walk is over.
    std::vector<cvBuffObject*> held = retainedBuffs(m_buffs);
    for (cvBuffObject* buff : held) buff->Dismiss();
    m_buffs->removeAllObjects();
    releaseAll(held);
}

int cvBuffController::GetBuffCount() const { return static_cast<int>(m_buffs->count()); }

// Buffs are keyed by kind, so a skill has to be searched for. A skill whose buff was replaced by
// another of the same kind is no longer found.
bool cvBuffController::IsBuffExitForSkillid(int skillId) const {
    for (const eng::Dictionary::Element& element : *m_buffs) {
        if (static_cast<cvBuffObject*>(element.object)->GetSkillId() == skillId) return true;
    }
    return false;
}

// A buff inserted during the walk is not in the snapshot and takes its first step in the next
// update.
void cvBuffController::update(int ms) {
    std::vector<cvBuffObject*> held = retainedBuffs(m_buffs);
    for (cvBuffObject* buff : held) {
        // A buff removed by an earlier one's step takes no step of its own.
        if (GetBuff(buff->GetKind()) == buff) buff->UpdateBuff(static_cast<float>(ms));
    }
    releaseAll(held);
}

void cvBuffController::UpdateBuffsState() {
    std::vector<cvBuffObject*> held = retainedBuffs(m_buffs);
    for (cvBuffObject* buff : held) {
        // Comparing pointers, not just kinds, also skips a buff that was replaced by a new one of
        // its kind.
        if (GetBuff(buff->GetKind()) == buff) buff->UpdateBuffState();
    }
    releaseAll(held);
}

void cvBuffController::UpdateSingleBuffsState(int kind) {
    cvBuffObject* buff = GetBuff(kind);
    if (!buff) return;
    // RoundStep can remove the buff, so it is held until the call returns.
    buff->retain();
    buff->UpdateBuffState();
    buff->release();
}
