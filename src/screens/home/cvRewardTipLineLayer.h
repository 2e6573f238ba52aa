#pragma once
// A row for a single reward: an icon with its quality frame and a count.
// Nothing in the game fills it (ShowTipReward has no caller); its button
// opens the item information popup for the item it shows.
#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class Sprite;
}

class cvRewardTipLineLayer : public kxCcbControl {
public:
    static constexpr int kKindCurrency = 1;
    static constexpr int kKindPet = 2;
    static constexpr int kKindGoods = 3;
    static constexpr int kKindEquipment = 4;
    static constexpr const char* kCountDigits = "img/unpackimg/num/hit_frame_normal_num.png";
    static constexpr const char* kFragmentMark = "40192640.png";

    static cvRewardTipLineLayer* create();
    ~cvRewardTipLineLayer() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    // Hides the background and the fragment mark.
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    // Shows a reward of a kind (1 currency, 2 pet, 3 goods, 4 equipment):
    // the count in digits beside the icon, the icon and its quality frame.
    void ShowTipReward(int kind, int id, int count);
    // The item information popup for the kept id.
    void OnBtnInfo(eng::Ref* sender);
    // The quality frame (1 to 6) centred on the sprite (tag 888); none for another quality.
    static void SetBackBg(eng::Sprite* sprite, int quality);

    int GetShownId() const { return mShownId; }

    eng::Sprite* mSprBg = nullptr;
    eng::Sprite* mSprIcon = nullptr;
    eng::Sprite* mSprSuiPian = nullptr;

protected:
    cvRewardTipLineLayer() = default;
    template <class T>
    friend T* kxNewScreen();
    // Shows a sprite frame on the icon when the frame is loaded.
    void ShowIcon(const std::string& frameName);

    int mShownId = 0;
};

class cvRewardTipLineLayerLoader : public kxScreenLoader<cvRewardTipLineLayer, cvRewardTipLineLayerLoader> {};
