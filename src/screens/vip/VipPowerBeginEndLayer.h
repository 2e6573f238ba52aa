#pragma once
// The first and the last page of the VIP strip: the first shows level 0, the
// last its closing note.
#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

class VipLevelNumber;

class VipPowerBeginEndLayer : public kxCcbControl {
public:
    static VipPowerBeginEndLayer* create();
    ~VipPowerBeginEndLayer() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    // Level 0 shown.
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    // The first page: no closing note.
    void UseforBegin();
    // The last page: no level.
    void UseforEnd();

    eng::Node* EndTipStr = nullptr;
    VipLevelNumber* VipLevel0 = nullptr;

protected:
    VipPowerBeginEndLayer() = default;
};

class VipPowerEndLayerLoader : public kxScreenLoader<VipPowerBeginEndLayer, VipPowerEndLayerLoader> {};
