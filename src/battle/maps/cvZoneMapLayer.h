#pragma once
// The zone map of a world.
#include "ui/kxPlaceholderScreen.h"

class cvZoneMapLayer : public kxPlaceholderScreen {
public:
    static constexpr const char* kLayoutFile = "data/ccb/chongwu/zhandou/quyuditu.ccbi";

    static cvZoneMapLayer* create();
    // Opens the zone map of a world and scrolls to the current chapter.
    static cvZoneMapLayer* CreateWithWID(int worldId);
    int GetWorldId() const { return mWorldId; }
    // Redraws the stamina bar.
    void ChangeTiLi();

protected:
    friend class kxPlaceholderScreen;
    cvZoneMapLayer() : kxPlaceholderScreen("cvZoneMapLayer") {}

    int mWorldId = 0;
};

class cvZoneMapLayerLoader : public kxScreenLoader<cvZoneMapLayer, cvZoneMapLayerLoader> {};
