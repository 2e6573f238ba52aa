#pragma once
// The tiled map of the current battle or chapter, held by the game layer.
#include "engine/Node.h"

class kxGameMap : public eng::Node {
public:
    static kxGameMap* create(int mapId);

    // The map the game layer holds, or null.
    static kxGameMap* GetCurrGameMap();
    // Hands a map (or none) to the game layer.
    static void SetCurrGameMap(kxGameMap* map);
    // Replaces the current map by one for the game world's entered map id.
    static void OnEnterMapRespone();
    // Whether the current map is an instance map (its id not a multiple of 10).
    static bool IsFuben();
    static int GetNodeZOder(int y) { return 12800 - y; }

    // The id of the loaded map data, 0 when none is loaded.
    int GetMapId() const { return mMapId; }
    float getMapPicWidth() const { return mPicWidth; }
    float getMapPicHeight() const { return mPicHeight; }
    // The layer holding the actors.
    eng::Node* getLayerMiddle() const { return mLayerMiddle; }

protected:
    kxGameMap() = default;
    bool initWithMapId(int mapId);

    int mMapId = 0;
    float mPicWidth = 0.0f;
    float mPicHeight = 0.0f;
    eng::Node* mLayerMiddle = nullptr;
};
