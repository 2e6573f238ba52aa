#pragma once
// Battle commands waiting to be synchronised with the server.
#include <cstddef>
#include <vector>

#include "battle/ai/Command.h"

class ClientBattleMsg {
public:
    static ClientBattleMsg* Instance();

    // Gathers frame time; once 500 ms have gathered the counter restarts and
    // the waiting queue is emptied.
    void SynchronizeCommandWithTheWaittingQueue(float dt);
    void CleanupWaittingQueue();
    void AddWaittingCommand(const ai::Command& command) { mWaiting.push_back(command); }
    std::size_t GetWaittingCount() const { return mWaiting.size(); }
    int GetElapsedMilliseconds() const { return mElapsedMs; }

private:
    ClientBattleMsg() = default;

    std::vector<ai::Command> mWaiting;
    int mElapsedMs = 0;
};
