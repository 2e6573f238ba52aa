#pragma once
// The UI root layer: the parent of every open screen, toast, mask and guide
// overlay, above the game layer. It owns the game's touch-priority scheme:
// after any change of the UI tree (`ReSortModalLayer`) the next frame walks the
// tree once with the priority visitor, so the newest screen and the innermost
// controls are served first. It also receives the back key (the exit
// question) and the menu key (the process ends).
#include "engine/Layer.h"
#include "ui/kxVisitorPriority.h"

class kxUILayer : public eng::Layer, public virtual kxTreeVisitor {
public:
    // The layer, created on first use and kept for the process.
    static kxUILayer* GetInst();
    // Takes the layer down (tests and the end of the headless program).
    static void DestroyInstance();
    // The next free touch priority: masks and overlays register there.
    static int GetMinPriority();
    // Asks for a new priority pass on the next frame.
    static void ReSortModalLayer();

    bool init() override;
    void update(float dt) override;
    void keyBackClicked() override;
    void keyMenuClicked() override;
    void onConfirmExit(bool yes, eng::Ref* param);
    // The node is visible and the touch, in the node's space, lies in (0, 0, width, height).
    bool IsTouchInside(eng::Node* node, eng::Touch* touch);
    void VisitNode(eng::Node*) override {}

    bool IsSortDirty() const { return mSortDirty; }

protected:
    kxUILayer();
    ~kxUILayer() override;

    kxVisitorPriority mPriorityVisitor;
    bool mSortDirty = false;
};
