#pragma once
// Shows the battle engine's events on the battle screen.
#include "battle/ai/Notification.h"

class ClientNotification : public ai::Notification {
public:
    static ClientNotification* Instance();

    void UpdateActorDirectionNotify(int uid, int kind, const ai::Point& direction) override;
    void UpdateActorStateNotify(int uid, int kind, ai::State* state, bool transient) override;
    void AlertMessageNotify(int level, const char* text) override;
    void UpdateBattleObjectAppearNotify(ai::Object* object) override;
    void UpdateBattleObjectDisappearNotify(ai::Object* object) override;
    void TransferToNextTollGate() override;
    void UpdateBattleResultNotify(int result) override;

private:
    ClientNotification() = default;
};
