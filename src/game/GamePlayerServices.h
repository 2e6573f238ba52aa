#pragma once
// What the player's state asks of the layers above the game core, answered by
// the current battle map and the open screens, which only the game sees:
// registered by the root node.
#include "state/entity/kxPlayerServices.h"

class GamePlayerServices : public kxPlayerServices {
public:
    static GamePlayerServices* GetInst();

    // The battle map has no path finder yet: never a path.
    bool FindPath(const eng::Point& from, const eng::Point& to, std::vector<eng::Point>& path) override;
    void ShowSynthesisResult(int label, int value) override;
    void RefreshCardInfo() override;
    void RefreshBagScreens() override;
    void CheckCompletedTasks() override;
    void RefreshTimedMarks(int64_t serverTime) override;
    void ShowSpiritHallTip(bool on) override;
    void ShowStoreTip(bool on) override;
    void ShowBagCategoryTips(const std::array<bool, 6>& on) override;

private:
    GamePlayerServices() = default;
};
