#include "battle/view/ClientNotification.h"

ClientNotification* ClientNotification::Instance() {
    static ClientNotification* instance = new ClientNotification;
    return instance;
}

// The battle's sprites, effects and result screens are not there yet: the
// events are shown nowhere.
void ClientNotification::UpdateActorDirectionNotify(int uid, int kind, const ai::Point& direction) {
    (void)uid;
    (void)kind;
    (void)direction;
}

void ClientNotification::UpdateActorStateNotify(int uid, int kind, ai::State* state, bool transient) {
    (void)uid;
    (void)kind;
    (void)state;
    (void)transient;
}

void ClientNotification::AlertMessageNotify(int level, const char* text) {
    (void)level;
    (void)text;
}

void ClientNotification::UpdateBattleObjectAppearNotify(ai::Object* object) { (void)object; }

void ClientNotification::UpdateBattleObjectDisappearNotify(ai::Object* object) { (void)object; }

void ClientNotification::TransferToNextTollGate() {}

void ClientNotification::UpdateBattleResultNotify(int result) { (void)result; }
