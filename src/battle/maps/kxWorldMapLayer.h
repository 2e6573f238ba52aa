#pragma once
// The world map: eight fixed region buttons on one picture, each shown when
// its world is reachable (in the world table, the player's level reaches its
// `level_req`, and some chapter of it has progress). Worlds 1000 to 4000 open
// their zone map; 5000 to 8000 are still to come.
#include "ui/GuideDispatcher.h"
#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class Array;
class MenuItem;
}  // namespace eng

class kxWorldMapLayer : public kxCcbControl, public GuideDispatcher {
public:
    static constexpr int kButtons = 8;
    static constexpr const char* kSheet = "img/ui/zhandou/shiditu2.plist";

    static kxWorldMapLayer* create();
    ~kxWorldMapLayer() override;
    bool init() override;
    void removeFromParent() override;
    void registerWithTouchDispatcher() override;
    void onTouchMoved(eng::Touch* touch) override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;
    void GuideLoop(int step) override;

    // The region buttons of the reachable worlds, every world of the table.
    void RefreshUI();
    // Opens the zone map of the remembered world.
    void SendCmd();
    // The button of a world (1000 .. 8000), or null.
    eng::MenuItem* ButtonOfWorld(int worldId) const;
    // Not called: on yes, the map enters the remembered world; the screen goes.
    void SetOkCallback(bool yes, eng::Ref* object);
    // Not called: keeps the array and refreshes.
    void UpdateMapList(eng::Array* maps);
    virtual eng::Array* getArrayMapInfo() const { return mArrayMapInfo; }
    virtual void setArrayMapInfo(eng::Array* maps);
    int GetChosenWorld() const { return mWorldId; }

    void OnBtnClose(eng::Ref* sender);
    void OnBtn1(eng::Ref* sender);
    void OnBtn2(eng::Ref* sender);
    void OnBtn3(eng::Ref* sender);
    void OnBtn4(eng::Ref* sender);
    void OnBtn5(eng::Ref* sender);
    void OnBtn6(eng::Ref* sender);
    void OnBtn7(eng::Ref* sender);
    void OnBtn8(eng::Ref* sender);

    eng::MenuItem* mBtn[kButtons] = {};

protected:
    kxWorldMapLayer() = default;
    void tapWorld(int worldId);

    int mWorldId = 0;
    eng::Array* mArrayMapInfo = nullptr;
};

class kxWorldMapLayerLoader : public kxScreenLoader<kxWorldMapLayer, kxWorldMapLayerLoader> {};
