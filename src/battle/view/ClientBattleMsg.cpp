#include "battle/view/ClientBattleMsg.h"

ClientBattleMsg* ClientBattleMsg::Instance() {
    static ClientBattleMsg* instance = new ClientBattleMsg;
    return instance;
}

void ClientBattleMsg::SynchronizeCommandWithTheWaittingQueue(float dt) {
    mElapsedMs += static_cast<int>(dt * 1000.0f);
    if (mElapsedMs >= 500) {
        mElapsedMs = 0;
        mWaiting.clear();
    }
}

void ClientBattleMsg::CleanupWaittingQueue() { mWaiting.clear(); }
