/*
 * Clears three control kinds from the actor on entry, then stays until its counter runs out.
 * Keeping new ones out is the controller's part, which checks whether this buff is held.
 */
#include "battle/buffs/cvBuffAntictrl.h"

#include "ai/Buff_Param_Object.h"
#include "battle/buffs/cvBuffController.h"

cvBuffAntictrl* cvBuffAntictrl::create(cvBuffController* controller, int skillId) {
    return Make(new cvBuffAntictrl(controller), skillId);
}

bool cvBuffAntictrl::init(int skillId) {
    if (!cvBuffObject::init(skillId)) return false;
    RunBuffAni();
    return true;
}

void cvBuffAntictrl::EnterBuff() {
    if (!m_controller) return;
    m_controller->RemoveBuff(BUFF_PETRIFATION);
    m_controller->RemoveBuff(BUFF_SLEEPING);
    m_controller->RemoveBuff(BUFF_SILENCE);
}

// The controller's blocking check passes null and ignores this answer.
bool cvBuffAntictrl::Excute(Buff_Param_Object* param) {
    if (param) param->amount = 0;
    return param != nullptr;
}

void cvBuffAntictrl::UpdateBuff(float ms) { CountDown(ms); }

bool cvBuffAntictrl::UpdateBuffState() { return RoundStep(); }
