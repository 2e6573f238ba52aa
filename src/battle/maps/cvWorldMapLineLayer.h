#pragma once
// One world's cell on the first-generation world map: its name, picture,
// and the dark mask and lock icon of a world not reached yet.
#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class Label;
class Sprite;
}  // namespace eng

class cvWorldMapLineLayer : public kxCcbControl {
public:
    static cvWorldMapLineLayer* create();
    ~cvWorldMapLineLayer() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    void onLayoutLoaded(eng::Node*, eng::NodeLoader*) override {}

    eng::Label* mInstanceName = nullptr;
    eng::Sprite* mDarkMask = nullptr;
    eng::Sprite* mBgIcon = nullptr;
    eng::Sprite* mLockIcon = nullptr;

protected:
    cvWorldMapLineLayer() = default;
};

class cvWorldMapLineLayerLoader : public kxScreenLoader<cvWorldMapLineLayer, cvWorldMapLineLayerLoader> {};
