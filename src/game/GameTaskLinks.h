#pragma once
// What the task and activity screens ask of the features beside them,
// answered here above both: the grain-cart raid and the home screen's reward
// popup. Registered by the root node.
#include "screens/tasks/kxTaskLinksPort.h"

class GameTaskLinks : public kxTaskLinksPort {
public:
    static GameTaskLinks* GetInst();

    // Opens the raid screen, which builds the player's raid caches, and
    // switches it to the mode.
    void OpenRaid(int mode) override;
    // Opens the reward popup with the task's reward (nothing without a task).
    void ShowTaskReward(kxTask* task) override;
    void CloseTaskReward() override;

private:
    GameTaskLinks() = default;
};
