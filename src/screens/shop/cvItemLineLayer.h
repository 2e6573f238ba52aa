#pragma once
// The item cell: the icon and name of a pet (kind 0, its small head) or a
// goods item (kind 1). Layouts may embed it by class name; nothing else uses it.
#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class Label;
class Sprite;
}  // namespace eng

class cvItemLineLayer : public kxCcbControl {
public:
    static constexpr const char* kClassName = "cvItemLineLayer";

    static cvItemLineLayer* create();
    ~cvItemLineLayer() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    // Places the cell and loads the head sheet.
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    // Kind 0 a pet-table id, kind 1 a goods-table id; other kinds and ids the
    // tables lack change nothing.
    void SetIcon(int kind, int id);

    eng::Sprite* mItemIcon = nullptr;
    eng::Label* mItemName = nullptr;

protected:
    cvItemLineLayer() = default;
    template <class T>
    friend T* kxNewScreen();
};

class cvItemLineLayerLoader : public kxScreenLoader<cvItemLineLayer, cvItemLineLayerLoader> {};
