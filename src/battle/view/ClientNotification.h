#pragma once
// Shows the battle engine's events with the battle's sprites: it enables and
// takes away the actor sprites as their models join and leave the battle,
// plays the movement of each actor's new state (stand, run, an attack, a
// death), shows damage numbers, misses and hit effects, keeps the effect
// manager's flyer and treasure holders, shows level-0 alerts as toasts and
// passes the battle's result to the battle facade. The singleton lives for
// the whole run.
#include "ai/Notification.h"

class ClientNotification : public ai::Notification {
public:
    static ClientNotification* Instance();

    // Does nothing.
    void UpdateActorDirectionNotify(int uid, int kind, const ai::Point& direction) override;
    void UpdateActorStateNotify(int uid, int kind, ai::State* state, bool transient) override;
    void AlertMessageNotify(int level, const char* text) override;
    void UpdateBattleObjectAppearNotify(ai::Object* object) override;
    void UpdateBattleObjectDisappearNotify(ai::Object* object) override;
    // The toast "UI_Instance_Finish" for 2 seconds.
    void TransferToNextTollGate() override;
    // Every report goes to the battle facade, which keeps the first.
    void UpdateBattleResultNotify(int result) override;

private:
    ClientNotification() = default;
};
