/*
 * Clears three harmful kinds from the actor on entry and then counts down. While it is held, the
 * controller turns new buffs of those kinds away.
 */
#include "battle/buffs/cvBuffArmour.h"

#include "ai/Buff_Param_Object.h"
#include "battle/buffs/cvBuffController.h"

cvBuffArmour* cvBuffArmour::create(cvBuffController* controller, int skillId) {
    return Make(new cvBuffArmour(controller), skillId);
}

bool cvBuffArmour::init(int skillId) {
    if (!cvBuffObject::init(skillId)) return false;
    RunBuffAni();
    return true;
}

// RemoveBuff does nothing for a kind that is not held, so no checks are needed.
void cvBuffArmour::EnterBuff() {
    if (!m_controller) return;
    m_controller->RemoveBuff(BUFF_FEAR);
    m_controller->RemoveBuff(BUFF_BLEED);
    m_controller->RemoveBuff(BUFF_POISON);
}

bool cvBuffArmour::Excute(Buff_Param_Object* param) {
    if (param) param->amount = 0;
    return param != nullptr;
}

void cvBuffArmour::UpdateBuff(float ms) { CountDown(ms); }

bool cvBuffArmour::UpdateBuffState() { return RoundStep(); }
