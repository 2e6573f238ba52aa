#pragma once
// One cart of the grain-cart raid: tapping it selects it (the raid screen
// slides its reward panel out or in) and shows its attack button; a killed
// cart carries no map id and answers no tap.
#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class MenuItemImage;
class Sprite;
}  // namespace eng

class cvCheLineLayer : public kxCcbControl {
public:
    static cvCheLineLayer* create();
    ~cvCheLineLayer() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    void SetDataInfo(int mapId);
    void ShowIconKill(bool killed);
    void OnBtnChe(eng::Ref* sender);
    void OnBtnBattle(eng::Ref* sender);
    int getCurMapId() const { return mCurMapId; }
    void setCurMapId(int mapId) { mCurMapId = mapId; }
    bool IsSelected() const { return mSelected; }

    // A map id kept as a button's user data.
    static int MapIdOf(const eng::Node* node);

    eng::Sprite* mIconKill = nullptr;
    eng::Sprite* mSprLanjie = nullptr;
    eng::MenuItemImage* mBtnBattle = nullptr;
    eng::MenuItemImage* mBtnChe = nullptr;

protected:
    cvCheLineLayer() = default;
    template <class T>
    friend T* kxNewScreen();

    int mCurMapId = 0;
    bool mSelected = false;
};

class cvCheLineLayerLoader : public kxScreenLoader<cvCheLineLayer, cvCheLineLayerLoader> {};
