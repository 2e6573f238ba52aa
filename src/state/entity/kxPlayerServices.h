#pragma once
// What the player's state asks of the layers above the game core: the
// current map's path finder and the screens that show the state (what it asks
// of the game core itself is kxPlayerSessionPort). The game registers the
// implementation before the first frame; without one every call does nothing
// and answers false or nothing.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/Point.h"

class kxPlayerServices {
public:
    virtual ~kxPlayerServices() = default;

    // A path on the current map from `from` to `to` (its points after the
    // start); false when there is no path or no map.
    virtual bool FindPath(const eng::Point&, const eng::Point&, std::vector<eng::Point>& path) {
        path.clear();
        return false;
    }

    // The open screens, each skipped when it is not open:
    // the bag screen's synthesis result (one pair of a combine reply);
    virtual void ShowSynthesisResult(int /*label*/, int /*value*/) {}
    // the card information screen, after a pet update;
    virtual void RefreshCardInfo() {}
    // the bag screen and the town's bag-full mark, after a bag update;
    virtual void RefreshBagScreens() {}
    // the home view's completed-task check, after a task changed;
    virtual void CheckCompletedTasks() {}
    // the home view's activity and free-draw marks and the arena's cooling
    // time, once a second with the server time;
    virtual void RefreshTimedMarks(int64_t /*serverTime*/) {}
    // the home view's spirit-hall and store-room red dots;
    virtual void ShowSpiritHallTip(bool /*on*/) {}
    virtual void ShowStoreTip(bool /*on*/) {}
    // the bag screen's red dots of goods categories 1 to 6 (index 0 to 5).
    virtual void ShowBagCategoryTips(const std::array<bool, 6>& /*on*/) {}

    // Not owned; null restores the do-nothing services.
    static void Register(kxPlayerServices* services);
    // The registered services, or the do-nothing ones; never null.
    static kxPlayerServices* Get();
};
