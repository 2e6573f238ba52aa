#pragma once
// What the battle engine asks of the game around it: the game flow's battle
// values and the shared anger gauge, the battle map and its head-up display,
// the actor sprites, each actor's client buffs, the flyers, the skill table,
// and the message box and log. The client registers one implementation;
// without one every call does nothing and answers empty values (no skill
// records, the gauge stays at 0).
//
// Threads: main thread only, like the engine.
#include <string>

#include "ai/SkillRecord.h"

namespace ai {

class Actor;
class BuffController;
class FlyerEffect;

class BattleHost {
public:
    virtual ~BattleHost() = default;

    // Not owned; null removes it.
    static void Register(BattleHost* host);
    // The registered host, or one that does nothing.
    static BattleHost* Get();

    // --- the game flow
    // Battle mode: 1 guide, 2 stage, 3 arena, 4 and 5 raid, 6 star sky.
    virtual int GetBattleMode() { return 0; }
    // The current round of a multi-round battle, from 0.
    virtual int GetBattleRound() { return 0; }
    virtual bool GetBattlePause() { return false; }
    // The width in pixels of the device's view.
    virtual int GetFrameWidth() { return 0; }
    // The anger gauge shared by every battle, 0 to 300.
    virtual int GetTotalAnger() { return 0; }
    virtual void SetTotalAnger([[maybe_unused]] int anger) {}

    // --- the battle map and its head-up display
    virtual void SetMapDark([[maybe_unused]] bool on) {}
    virtual void refreshBattleMain() {}
    // The preview of the ultimate about to start, of the pet with that
    // instance id; the map's ultimate animation runs until the preview ends.
    virtual void ShowBiShaPreAni([[maybe_unused]] int petThisId) {}
    virtual bool getIsDuringUltAni() { return false; }
    // Starts the ultimate of the pet with that instance id.
    virtual void UseBiShaJi([[maybe_unused]] int petThisId) {}
    virtual void UpdateBattleMainUltimateOrderLine([[maybe_unused]] int ms) {}
    virtual void ComboUpdate() {}
    virtual void SetUltimateSkillHitCount([[maybe_unused]] float damage, [[maybe_unused]] float bonus) {}
    // The guide battle's dialogue.
    virtual void ShowDialog([[maybe_unused]] int step) {}

    // --- actor sprites (found by uid and kind)
    virtual void PauseAllAnimations([[maybe_unused]] int uid, [[maybe_unused]] int kind) {}
    virtual void ResumeAllAnimations([[maybe_unused]] int uid, [[maybe_unused]] int kind) {}
    virtual void SetDark([[maybe_unused]] int uid, [[maybe_unused]] int kind) {}
    virtual void SetUnDark([[maybe_unused]] int uid, [[maybe_unused]] int kind) {}

    // --- client objects owned by the battle model
    // The buffs of a new actor, or null for none.
    virtual BuffController* CreateBuffController(Actor*) {
        return nullptr;
    }
    // A new flyer of that type (1 to 5), or null.
    virtual FlyerEffect* GetEffByType([[maybe_unused]] int type) {
        return nullptr;
    }

    // --- data and messages
    // The skill-table record of that id, or null; the host keeps it.
    virtual const SkillRecord* GetSkillMapTable([[maybe_unused]] int id) {
        return nullptr;
    }
    virtual void ShowMessageBox([[maybe_unused]] const std::string& text, [[maybe_unused]] const std::string& title) {}
    virtual void Log(const std::string&) {}
};

}  // namespace ai
