#pragma once
// The game around a test battle, as the engine asks it (`ai::BattleHost`):
// the game flow's values (battle mode, round, pause, frame width, the anger
// gauge), a skill table the test fills, the battle map and head-up display,
// the sprites' pausing, client buffs (`KitBuffController`) and flyers
// (`KitFlyer`). Every call to the map, the HUD and the sprites is recorded.
//
// With an engine and a presentation driver attached it also plays the HUD's
// part in ultimates as the battle screen will: the preview pauses the battle
// for `previewMs` (the map's ultimate animation runs meanwhile), and an
// ultimate's start makes its pet learn and cast its ultimate skill, paying
// 100 anger, or leave the list when the cast is refused.
//
// Registers itself as the host on construction and unregisters on destruction.
#include <map>
#include <string>
#include <vector>

#include "ai/BattleHost.h"

namespace ai {
class BattleEngine;
class Loader;
}  // namespace ai

namespace battlekit {

class PresentationDriver;

class TestHost : public ai::BattleHost {
public:
    TestHost();
    ~TestHost() override;

    // --- what the test sets
    int battleMode = 2;
    int battleRound = 0;
    bool paused = false;
    int frameWidth = 1280;
    int anger = 0;
    bool duringUltAni = false;
    int previewMs = 1200;
    bool makeBuffControllers = true;
    int flyerHitMs = 200;
    int flyerEndMs = 500;
    bool record = true;
    void AddSkill(const ai::SkillRecord& record);
    void Attach(ai::BattleEngine* engine, ai::Loader* loader, PresentationDriver* driver) {
        engine_ = engine;
        loader_ = loader;
        driver_ = driver;
    }

    // --- what the engine asked
    std::vector<std::string> calls;
    std::vector<std::string> messageBoxes;
    std::vector<std::string> logs;
    int CountCalls(const std::string& prefix) const;

    int GetBattleMode() override { return battleMode; }
    int GetBattleRound() override { return battleRound; }
    bool GetBattlePause() override { return paused; }
    int GetFrameWidth() override { return frameWidth; }
    int GetTotalAnger() override { return anger; }
    void SetTotalAnger(int value) override { anger = value; }

    void SetMapDark(bool on) override;
    void refreshBattleMain() override { Record("refreshBattleMain"); }
    void ShowBiShaPreAni(int petThisId) override;
    bool getIsDuringUltAni() override { return duringUltAni; }
    void UseBiShaJi(int petThisId) override;
    void UpdateBattleMainUltimateOrderLine(int) override {}
    void ComboUpdate() override { Record("ComboUpdate"); }
    void SetUltimateSkillHitCount(float damage, float bonus) override;
    void ShowDialog(int step) override { Record("ShowDialog " + std::to_string(step)); }

    void PauseAllAnimations(int uid, int kind) override;
    void ResumeAllAnimations(int uid, int kind) override;
    void SetDark(int uid, int kind) override { Record("SetDark " + std::to_string(uid) + " " + std::to_string(kind)); }
    void SetUnDark(int uid, int kind) override { Record("SetUnDark " + std::to_string(uid) + " " + std::to_string(kind)); }

    ai::BuffController* CreateBuffController(ai::Actor* actor) override;
    ai::FlyerEffect* GetEffByType(int type) override;
    const ai::SkillRecord* GetSkillMapTable(int id) override;
    void ShowMessageBox(const std::string& text, const std::string& title) override;
    void Log(const std::string& text) override { logs.push_back(text); }

private:
    void Record(const std::string& call) {
        if (record) calls.push_back(call);
    }

    std::map<int, ai::SkillRecord> skills_;
    bool dark_ = false;
    ai::BattleEngine* engine_ = nullptr;
    ai::Loader* loader_ = nullptr;
    PresentationDriver* driver_ = nullptr;
};

}  // namespace battlekit
