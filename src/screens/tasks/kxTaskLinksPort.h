#pragma once
// What the task and activity screens ask of the features their buttons lead
// to, which sit beside them: the grain-cart raid and the home screen's reward
// popup. The game registers the answers; without them nothing happens.
class kxTask;

class kxTaskLinksPort {
public:
    virtual ~kxTaskLinksPort() = default;
    // Opens the grain-cart raid and switches it to mode 1 (alone) or 2 (in a team).
    virtual void OpenRaid(int mode) = 0;
    // Opens the reward popup showing the task's reward.
    virtual void ShowTaskReward(kxTask* task) = 0;
    // Closes the reward popup when it is open.
    virtual void CloseTaskReward() = 0;

    // Not owned; null removes it.
    static void Register(kxTaskLinksPort* port);
    static kxTaskLinksPort* Get();

    // Through the registered answers, when there are any.
    static void Raid(int mode);
    static void Reward(kxTask* task);
    static void CloseReward();
};
