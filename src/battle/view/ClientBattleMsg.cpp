/*
 * Collects command copies in one shared queue and empties the whole queue on a timer fed by frame
 * time, whatever the age of each command.
 */
#include "battle/view/ClientBattleMsg.h"

#include "ai/CmdWorker.h"

ClientBattleMsg* ClientBattleMsg::Instance() {
    static ClientBattleMsg* instance = new ClientBattleMsg;
    return instance;
}

void ClientBattleMsg::PushCommand(const ai::Command& command) { mWaiting.push_back(command); }

void ClientBattleMsg::PushCommandAccordingToTheState(const ai::State* state) {
    if (!state) return;
    ai::Command command(0);
    if (ai::CmdWorker::GetInstance()->RecoverCommand(state, &command)) mWaiting.push_back(command);
}

void ClientBattleMsg::SynchronizeCommandWithTheWaittingQueue(float dt) {
    // The fraction of a millisecond is dropped on each call: 0.0167 s adds 16.
    mElapsedMs += static_cast<int>(dt * 1000.0f);
    if (mElapsedMs > 499) {
        mElapsedMs = 0;
        mWaiting.clear();
    }
}

void ClientBattleMsg::CleanupWaittingQueue() { mWaiting.clear(); }
