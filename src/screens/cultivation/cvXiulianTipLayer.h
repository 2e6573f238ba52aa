#pragma once
// The cultivation skill tip: the name of one attribute skill, what it does
// per level, its level and the points its last step cost. A long press on a
// skill icon opens it; its close button closes it.
#include <string>

#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class Label;
}
class cvXiulianItemLayer;

// The UI text of a skill index's name and effect keys ("PLAYER_ATTR_LIFE" and
// "PLAYER_ATTR_LIFELV" for life ...); "error " for an index outside 0 to 8.
std::string GetPlayerAttrNameByTag(int index);
std::string GetPlayerAttrContentByTag(int index);

class cvXiulianTipLayer : public kxCcbControl {
public:
    static cvXiulianTipLayer* create();
    ~cvXiulianTipLayer() override;
    bool init() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    // Fills the tip: the skill's pictures, name, effect, level and points.
    void ShowInfo(int index, int level, int points);
    void OnBtnClose(eng::Ref* sender);

    cvXiulianItemLayer* ccbSkill = nullptr;
    eng::Label* mLabSkillName = nullptr;
    eng::Label* mLabEffectName = nullptr;
    eng::Label* mLabCurrentLv = nullptr;
    eng::Label* mLabCostPointNum = nullptr;

protected:
    cvXiulianTipLayer() = default;
    template <class T>
    friend T* kxNewScreen();
};

class cvXiulianTipLayerLoader : public kxScreenLoader<cvXiulianTipLayer, cvXiulianTipLayerLoader> {};
