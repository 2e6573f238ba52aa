#pragma once
// A short-lived queue of battle orders: the orders of the transient states
// the battle shows (strikes, picks), rebuilt from the states, kept until 500
// ms of battle time have gathered and then dropped (nothing reads them yet).
#include <cstddef>
#include <vector>

#include "ai/Command.h"

namespace ai {
class State;
}

class ClientBattleMsg {
public:
    static ClientBattleMsg* Instance();

    // Appends a copy.
    void PushCommand(const ai::Command& command);
    // Appends the order that would recreate the state, when there is one.
    void PushCommandAccordingToTheState(const ai::State* state);
    // Gathers frame time; once more than 499 ms have gathered the counter
    // restarts and the waiting queue is emptied.
    void SynchronizeCommandWithTheWaittingQueue(float dt);
    void CleanupWaittingQueue();
    const std::vector<ai::Command>& GetWaittingQueue() const { return mWaiting; }
    std::size_t GetWaittingCount() const { return mWaiting.size(); }
    int GetElapsedMilliseconds() const { return mElapsedMs; }

private:
    ClientBattleMsg() = default;

    std::vector<ai::Command> mWaiting;
    int mElapsedMs = 0;
};
