#pragma once
// The fragment synthesis popup: one fragment stack of the bag, how many the
// player holds and how many its recipe needs, and the button that sends the
// synthesis request (the server decides; the client compares nothing). Any
// touch that reaches the popup closes it when it ends.
#include "ui/kxGuidedScreen.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class Label;
class MenuItemImage;
class Sprite;
}  // namespace eng
class cvGoodsItem;

class cvSuipianHeChengLayer : public kxGuidedScreen {
public:
    static constexpr const char* kClassName = "cvSuipianHeChengLayer";

    static cvSuipianHeChengLayer* create();
    ~cvSuipianHeChengLayer() override;
    bool init() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    // Places the popup and registers it with the tutorial.
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;
    void GuideLoop(int step) override;
    void onTouchEnded(eng::Touch* touch) override;

    // Name, icon and held count of the fragment; the needed count and the
    // recipe id from the recipe of the fragment's goods id, when it has one
    // with at least two material numbers.
    void ShowInfo(cvGoodsItem* item);
    // Sends the synthesis request of the recipe shown (0 without one).
    void OnBtnHecheng(eng::Ref* sender);
    int GetCombineId() const { return mCombineId; }

    eng::MenuItemImage* mBtnHecheng = nullptr;
    eng::Sprite* mSprIcon = nullptr;
    eng::Label* mLabItemName = nullptr;
    eng::Label* mLabHaveCount = nullptr;
    eng::Label* mLabNeedCount = nullptr;
    eng::Label* mLabNeedMoney = nullptr;

protected:
    cvSuipianHeChengLayer() : kxGuidedScreen(kClassName) {}
    template <class T>
    friend T* kxNewScreen();

    int mCombineId = 0;
};

class cvSuipianHeChengLayerLoader : public kxScreenLoader<cvSuipianHeChengLayer, cvSuipianHeChengLayerLoader> {};
