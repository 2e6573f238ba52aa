#pragma once
// The battle screen (head-up display). The battle map forwards the battle's
// ultimates, combos and the guide's dialogue to it; until the screen is built
// each of those calls records itself.
#include "ui/kxPlaceholderScreen.h"

class cvBattleMainLayer : public kxPlaceholderScreen {
public:
    static cvBattleMainLayer* create();

    void GuideLoop(int step);
    void SetUltimateSkillHitCount(float damage, float bonus);
    void ShowBaoJiDieAni();
    void UpdateOrderLineProcess();
    void playUltimateSkill(int petThisId);
    void EndUltimateSkillCallFunc();
    void ShowUltimateSkillPreAni(int petThisId);
    void StopUltimateSkillPreAni();
    void ShowCombo();
    void ChangeCamera();

protected:
    friend class kxPlaceholderScreen;
    cvBattleMainLayer() : kxPlaceholderScreen("cvBattleMainLayer") {}
};

class cvBattleMainLayerLoader : public kxScreenLoader<cvBattleMainLayer, cvBattleMainLayerLoader> {};
