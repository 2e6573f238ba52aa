#pragma once
// What the player's state asks of the layers above the game core: the
// current map's path finder (what it asks of the game core itself is
// kxPlayerSessionPort; the open screens that show its state it refreshes
// through kxScreenRefreshPort). The game registers the implementation before
// the first frame; without one there is never a path.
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

    // Not owned; null restores the do-nothing services.
    static void Register(kxPlayerServices* services);
    // The registered services, or the do-nothing ones; never null.
    static kxPlayerServices* Get();
};
