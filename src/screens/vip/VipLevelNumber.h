#pragma once
// A VIP level number inside the VIP screen and its pages.
#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class Label;
}

class VipLevelNumber : public kxCcbControl {
public:
    static VipLevelNumber* create();
    ~VipLevelNumber() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    // "LevelNumber" shows the level ("%d").
    void SetLevel(int level);

    eng::Label* LevelNumber = nullptr;

protected:
    VipLevelNumber() = default;
};

class VipNumberLayerLoader : public kxScreenLoader<VipLevelNumber, VipNumberLayerLoader> {};
