#include "battle/view/cvBattleMainLayer.h"

#include "core/utils/PlaceholderCalls.h"

KX_REGISTER_LOADER("cvBattleMainLayer", cvBattleMainLayerLoader)

cvBattleMainLayer* cvBattleMainLayer::create() { return createScreen<cvBattleMainLayer>(); }

void cvBattleMainLayer::GuideLoop(int step) {
    (void)step;
    RecordPlaceholderCall("cvBattleMainLayer::GuideLoop");
}

void cvBattleMainLayer::SetUltimateSkillHitCount(float damage, float bonus) {
    (void)damage;
    (void)bonus;
    RecordPlaceholderCall("cvBattleMainLayer::SetUltimateSkillHitCount");
}

void cvBattleMainLayer::ShowBaoJiDieAni() { RecordPlaceholderCall("cvBattleMainLayer::ShowBaoJiDieAni"); }

void cvBattleMainLayer::UpdateOrderLineProcess() {}

void cvBattleMainLayer::playUltimateSkill(int petThisId) {
    (void)petThisId;
    RecordPlaceholderCall("cvBattleMainLayer::playUltimateSkill");
}

void cvBattleMainLayer::EndUltimateSkillCallFunc() { RecordPlaceholderCall("cvBattleMainLayer::EndUltimateSkillCallFunc"); }

void cvBattleMainLayer::ShowUltimateSkillPreAni(int petThisId) {
    (void)petThisId;
    RecordPlaceholderCall("cvBattleMainLayer::ShowUltimateSkillPreAni");
}

void cvBattleMainLayer::StopUltimateSkillPreAni() { RecordPlaceholderCall("cvBattleMainLayer::StopUltimateSkillPreAni"); }

void cvBattleMainLayer::ShowCombo() { RecordPlaceholderCall("cvBattleMainLayer::ShowCombo"); }

void cvBattleMainLayer::ChangeCamera() { RecordPlaceholderCall("cvBattleMainLayer::ChangeCamera"); }
