#pragma once
// One page of the VIP strip: the level it stands for and the privileges of
// that level, in a vertical scroll view over "mPowerDesc".
#include <string>

#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class Label;
class ScrollView;
}  // namespace eng
class VipLevelNumber;

class VipPowerLayer : public kxCcbControl {
public:
    static constexpr float kDescFontSize = 24.0f;

    static VipPowerLayer* create();
    ~VipPowerLayer() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    // The scroll view and its description label over "mPowerDesc".
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    void SetVipLevel(int level);
    // The description wraps at the width of "mPowerDesc"; the view shows its top.
    void SetLevelDesc(const std::string& text);

    eng::ScrollView* getDescView() const { return mDescView; }
    eng::Label* getDescLabel() const { return mDescLabel; }

    eng::Node* mPowerDesc = nullptr;
    VipLevelNumber* VipLevel = nullptr;

protected:
    VipPowerLayer() = default;

    eng::ScrollView* mDescView = nullptr;  // a child of mPowerDesc
    eng::Label* mDescLabel = nullptr;      // in the view's container
};

class VipPowerLayerLoader : public kxScreenLoader<VipPowerLayer, VipPowerLayerLoader> {};
