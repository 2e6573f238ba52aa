/*
 * Returns a strike to its attacker: Excute takes the parameter's amount from the attacker's health
 * and shows the number on the attacker's sprite. The duration is fixed and runs through the base
 * count-down.
 */
#include "battle/buffs/cvBuffCounterAttack.h"

#include "ai/Actor.h"
#include "ai/Buff_Param_Object.h"
#include "state/entity/kxActor.h"
#include "state/mgr/kxActorMgr.h"

cvBuffCounterAttack* cvBuffCounterAttack::create(cvBuffController* controller, int skillId) {
    return Make(new cvBuffCounterAttack(controller), skillId);
}

namespace {
constexpr int kMonsterTroop = 6;
}

bool cvBuffCounterAttack::init(int skillId) {
    if (!cvBuffObject::init(skillId)) return false;
    // Overrides the round and armature name that the base init took from the record, so it must
    // come after that call and before RunBuffAni, which reads the name.
    m_counter = 10000;
    m_armatureName = "buff0010";
    RunBuffAni();
    return true;
}

bool cvBuffCounterAttack::Excute(Buff_Param_Object* param) {
    if (!param) return false;
    param->result = true;
    ai::Actor* attacker = param->actor;
    // Without an attacker the counter still reports itself through `result`, but nobody loses
    // health.
    if (!attacker) return true;
    attacker->changed_residual_health(-param->amount);
    if (kxActorMgr::HasInst()) {
        if (kxActor* sprite = kxActorMgr::GetInst()->GetActorByID(attacker->GetUid(), kMonsterTroop)) {
            sprite->PlayFlowBloodAnimation(-param->amount, 0, FLOW_BLOOD_YELLOW);
        }
    }
    return true;
}

void cvBuffCounterAttack::UpdateBuff(float ms) { CountDown(ms); }

bool cvBuffCounterAttack::UpdateBuffState() { return RoundStep(); }
