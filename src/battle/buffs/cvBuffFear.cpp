/*
 * Marks the actor as afraid for a fixed time and drives out its attribute buff. While it is held,
 * the controller refuses a new one.
 */
#include "battle/buffs/cvBuffFear.h"

#include "ai/Buff_Param_Object.h"
#include "battle/buffs/cvBuffController.h"

cvBuffFear* cvBuffFear::create(cvBuffController* controller, int skillId) {
    return Make(new cvBuffFear(controller), skillId);
}

bool cvBuffFear::init(int skillId) {
    if (!cvBuffObject::init(skillId)) return false;
    // Set after the base init, which would otherwise overwrite it with the skill's round.
    m_counter = 10000;
    RunBuffAni();
    return true;
}

void cvBuffFear::EnterBuff() {
    if (m_controller) m_controller->RemoveBuff(BUFF_ATTRIBUTE);
}

bool cvBuffFear::Excute(Buff_Param_Object* param) {
    if (param) param->result = true;
    return param != nullptr;
}

void cvBuffFear::UpdateBuff(float ms) { CountDown(ms); }

bool cvBuffFear::UpdateBuffState() { return RoundStep(); }
