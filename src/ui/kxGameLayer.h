#pragma once
// The game layer, below the UI root layer: it carries the current tiled map
// (the battle view's kxGameMap, held here as its node) over three rows of
// background tiles, and records the last touch on it in the main scene and the
// main battle. It is not part of the UI tree: registered once at priority 1,
// not swallowing, it sees only the touches no screen swallowed.
#include "engine/Layer.h"

class kxGameLayer : public eng::Layer {
public:
    static kxGameLayer* GetInst();
    // Whether the layer exists (GetInst would make it).
    static bool HasInst();
    // Takes the layer down (tests and the end of the headless program).
    static void DestroyInstance();

    eng::Node* GetGameMap() const { return mGameMap; }
    // Replaces the map (null empties the layer) and builds its background tiles.
    void SetGameMap(eng::Node* map);
    // The last touch, relative to the layer; (-1, -1) when none this frame.
    void GetTouchPos(int& x, int& y) const;
    void CleanupTouchPos();
    // Six horizontal moves of 0.04 s: +a, -a, +a, -a, +a/2, -a/2 (truncated).
    void ShakeScreen(int amplitude);
    void AddGameMapBackImage();
    eng::Layer* getLayerBackGroud() const { return mLayerBackGroud; }
    void setLayerBackGroud(eng::Layer* layer);

    bool init() override;
    void registerWithTouchDispatcher() override;
    void draw() override {}
    bool onTouchBegan(eng::Touch* touch) override;
    void onTouchMoved(eng::Touch* touch) override;
    void onTouchEnded(eng::Touch* touch) override;

    static constexpr int kTouchPriority = 1;

protected:
    kxGameLayer() = default;
    ~kxGameLayer() override;

    eng::Node* mGameMap = nullptr;
    eng::Layer* mLayerBackGroud = nullptr;
    int mTouchX = -1;
    int mTouchY = -1;
};
