#pragma once
// The first-generation summon panel: four summon buttons (general and
// advanced, one card or ten) with their costs and card pictures, and a
// currency bar. The summon buttons only write their name to the log; the back
// button closes the panel. No screen opens it: a layout may hold it as a node
// of its class.
#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class Label;
class Sprite;
}
class cvMoneyLine2Layer;

class cvExtractCardLayer : public kxCcbControl {
public:
    static cvExtractCardLayer* create();
    ~cvExtractCardLayer() override;
    // The base initialisation; the panel claims touches at priority 0.
    bool init() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    // The panel moves into the visible area.
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    void OnBack(eng::Ref* sender);
    void OnGeneralSummonOne(eng::Ref* sender);
    void OnGeneralSummonTen(eng::Ref* sender);
    void OnAdvancedSummon(eng::Ref* sender);
    void OnAdvancedSummonTen(eng::Ref* sender);

    cvMoneyLine2Layer* mWallet = nullptr;
    eng::Label* mGeneralSummonCost = nullptr;
    eng::Label* mGeneralSummonTenCost = nullptr;
    eng::Label* mAdvancedSummonCost = nullptr;
    eng::Label* mAdvancedSummonTenCost = nullptr;
    eng::Sprite* mGeneralCar1 = nullptr;
    eng::Sprite* mGeneralCar10 = nullptr;
    eng::Sprite* mAdvancedSummonCar1 = nullptr;
    eng::Sprite* mAdvancedSummonCar10 = nullptr;

protected:
    cvExtractCardLayer() = default;
};

class cvExtractCardLayerLoader : public kxScreenLoader<cvExtractCardLayer, cvExtractCardLayerLoader> {};
