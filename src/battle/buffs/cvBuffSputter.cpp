/*
 * Passes damage on from the struck actor to the friends in its column, using the `value` the
 * caller supplies, and shows the number on each sprite it finds.
 */
#include "battle/buffs/cvBuffSputter.h"

#include "ai/Actor.h"
#include "ai/Buff_Param_Object.h"
#include "state/entity/kxActor.h"
#include "state/mgr/kxActorMgr.h"

cvBuffSputter* cvBuffSputter::create(cvBuffController* controller, int skillId) {
    return Make(new cvBuffSputter(controller), skillId);
}

namespace {
constexpr int kMonsterTroop = 6;
}

bool cvBuffSputter::init(int skillId) {
    if (!cvBuffObject::init(skillId)) return false;
    RunBuffAni();
    return true;
}

bool cvBuffSputter::Excute(Buff_Param_Object* param) {
    if (!param) return false;
    param->result = true;
    ai::Actor* actor = GetActor();
    if (!actor) return true;
    for (ai::Actor* friendly : actor->GetFriendColumnDamageTargets()) {
        // The struck actor is skipped, so this loop takes no health from it.
        if (!friendly || friendly == actor) continue;
        // A `value` of 30 changes health by -30, even when there is no sprite manager to show it.
        friendly->changed_residual_health(-param->value);
        if (!kxActorMgr::HasInst()) continue;
        if (kxActor* sprite = kxActorMgr::GetInst()->GetActorByID(friendly->GetUid(), kMonsterTroop)) {
            sprite->PlayFlowBloodAnimation(param->value, 0, FLOW_BLOOD_MAGENTA);
        }
    }
    return true;
}

void cvBuffSputter::UpdateBuff(float ms) { CountDown(ms); }

bool cvBuffSputter::UpdateBuffState() { return RoundStep(); }
