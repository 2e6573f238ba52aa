#pragma once
// The client's answers to the battle engine (`ai::BattleHost`), registered
// when the library loads: the game flow's battle values and the anger gauge
// come from `GameWorld`; the map's and head-up display's calls go to the
// current battle map (nothing without one); the sprites' pausing and
// darkening to the actor manager's sprite of the uid and kind; every actor
// gets client buffs (`cvBuffController`) and every flyer its client flyer
// (`EffMgr`); skill records come from the skill table, message boxes and log
// lines go to the engine's. It also answers the sprites' port
// (`kxBattleSpritePort`): sound effects and the full-screen ground effect.
#include <map>
#include <utility>

#include "ai/BattleHost.h"

struct SkillTable_s;

class ClientBattleHost : public ai::BattleHost {
public:
    static ClientBattleHost* Instance();

    int GetBattleMode() override;
    int GetBattleRound() override;
    bool GetBattlePause() override;
    int GetFrameWidth() override;
    int GetTotalAnger() override;
    void SetTotalAnger(int anger) override;

    void SetMapDark(bool on) override;
    void refreshBattleMain() override;
    void ShowBiShaPreAni(int petThisId) override;
    bool getIsDuringUltAni() override;
    void UseBiShaJi(int petThisId) override;
    void UpdateBattleMainUltimateOrderLine(int ms) override;
    void ComboUpdate() override;
    void SetUltimateSkillHitCount(float damage, float bonus) override;
    void ShowDialog(int step) override;

    void PauseAllAnimations(int uid, int kind) override;
    void ResumeAllAnimations(int uid, int kind) override;
    void SetDark(int uid, int kind) override;
    void SetUnDark(int uid, int kind) override;

    ai::BuffController* CreateBuffController(ai::Actor* actor) override;
    ai::FlyerEffect* GetEffByType(int type) override;

    // The skill-table record as the battle reads it, kept until the table's
    // record of that id changes.
    const ai::SkillRecord* GetSkillMapTable(int id) override;
    void ShowMessageBox(const std::string& text, const std::string& title) override;
    void Log(const std::string& text) override;

private:
    ClientBattleHost() = default;

    std::map<int, std::pair<const SkillTable_s*, ai::SkillRecord>> mSkills;
};
