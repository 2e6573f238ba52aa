#pragma once
// The information screen of a pet skill.
#include "ui/kxPlaceholderScreen.h"

class cvSkillInfoLayer : public kxPlaceholderScreen {
public:
    static cvSkillInfoLayer* create();

protected:
    friend class kxPlaceholderScreen;
    cvSkillInfoLayer() : kxPlaceholderScreen("cvSkillInfoLayer") {}
};

class cvSkillInfoLayerLoader : public kxScreenLoader<cvSkillInfoLayer, cvSkillInfoLayerLoader> {};
