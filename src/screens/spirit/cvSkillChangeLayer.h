#pragma once
// The skill change screen of a pet.
#include "ui/kxPlaceholderScreen.h"

class cvSkillChangeLayer : public kxPlaceholderScreen {
public:
    static cvSkillChangeLayer* create();

protected:
    friend class kxPlaceholderScreen;
    cvSkillChangeLayer() : kxPlaceholderScreen("cvSkillChangeLayer") {}
};

class cvSkillChangeLayerLoader : public kxScreenLoader<cvSkillChangeLayer, cvSkillChangeLayerLoader> {};
