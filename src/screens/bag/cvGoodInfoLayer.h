#pragma once
// The first-generation goods information popup: a goods item's name, held
// count and description. Any touch that reaches it closes it when it ends.
#include <string>

#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class Label;
class Sprite;
}  // namespace eng

class cvGoodInfoLayer : public kxCcbControl {
public:
    static constexpr const char* kClassName = "cvGoodInfoLayer";

    static cvGoodInfoLayer* create();
    ~cvGoodInfoLayer() override;
    bool init() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    // Lets long descriptions wrap; places the popup.
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;
    void onTouchEnded(eng::Touch* touch) override;

    // The icon is not shown.
    void ShoGoodswInfo(const std::string& icon, const std::string& name, int count, const std::string& description);

    eng::Sprite* mGoodsIcon = nullptr;
    eng::Label* mNameLabel = nullptr;
    eng::Label* mHaveCount = nullptr;
    eng::Label* mDescribeLabel = nullptr;

protected:
    cvGoodInfoLayer() = default;
    template <class T>
    friend T* kxNewScreen();
};

class cvGoodInfoLayerLoader : public kxScreenLoader<cvGoodInfoLayer, cvGoodInfoLayerLoader> {};
