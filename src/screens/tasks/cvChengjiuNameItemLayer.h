#pragma once
// One row of the achievement categories: the category's name, drawn over the
// normal or the highlighted background.
#include <string>

#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class Label;
class Sprite;
}  // namespace eng
class kxTask;

class cvChengjiuNameItemLayer : public kxCcbControl {
public:
    static cvChengjiuNameItemLayer* create();
    ~cvChengjiuNameItemLayer() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    // Not selected.
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    // The highlighted background when selected, the normal one otherwise.
    void UpdataSelectIcon(bool selected);
    // The name of the task's category (its task-table sub-type).
    void ShowName(kxTask* task);

    // The UI text of "CHENGJIU_NAME_1" .. "CHENGJIU_NAME_7" for categories 1
    // to 7; "error " for any other number.
    static std::string GetChengjiuNameLabelByTag(int category);

    eng::Label* mLabName = nullptr;
    eng::Sprite* mSprNormal = nullptr;
    eng::Sprite* mSprHigh = nullptr;

protected:
    friend class cvTaskScreens;
    cvChengjiuNameItemLayer() = default;
};

class cvChengjiuNameItemLayerLoader : public kxScreenLoader<cvChengjiuNameItemLayer, cvChengjiuNameItemLayerLoader> {};
