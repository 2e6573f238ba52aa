#pragma once
// An empty screen shell of the card family: it binds its root node, claims
// touches at priority 0 and moves into the visible area once loaded. No
// screen opens it.
#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

class cvRaceLayer : public kxCcbControl {
public:
    static cvRaceLayer* create();
    bool init() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;

protected:
    cvRaceLayer() = default;
};

class cvRaceLayerLoader : public kxScreenLoader<cvRaceLayer, cvRaceLayerLoader> {};
