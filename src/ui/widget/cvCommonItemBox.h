#pragma once
// The item box: a goods or equipment icon scaled into the box, with the
// frame of its quality, a badge for fragments and a count in digits.
#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class Sprite;
}

class cvCommonItemBox : public kxCcbControl {
public:
    static constexpr int kItemKindEquipment = 2;
    static constexpr int kGoodsTypeFragment = 2;
    static constexpr int kCountTag = 101;
    static constexpr int kDecorationTag = 888;  // the quality frame and the badge on the icon
    static constexpr float kFrameScale = 1.3f;
    static constexpr const char* kFragmentBadgeFrame = "40192640.png";
    static constexpr const char* kCountDigits = "img/unpackimg/num/hit_frame_normal_num.png";

    static cvCommonItemBox* create();
    ~cvCommonItemBox() override;
    bool init() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    // Loads the goods icon sheets.
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    // Shows the goods item (any kind but 2) or equipment item (kind 2) of that
    // table id, and the count when above 0. An id without a record shows nothing new.
    void SetItemInfo(int id, int kind, int count);
    // The quality frame (1 to 6) on the icon, 1.3 times the icon's width, centred.
    void SetBackBg(eng::Sprite* icon, int quality);
    // The count in digits on the box (none for 0), replacing the previous one.
    void SetNum(int count);
    // The sprite frame of a quality, or null outside 1 to 6.
    static const char* QualityFrameName(int quality);

    int GetItemId() const { return mItemId; }
    int GetItemKind() const { return mItemKind; }

    eng::Sprite* mSprIcon = nullptr;

protected:
    cvCommonItemBox() = default;

    int mItemId = 0;
    int mItemKind = 0;
};

class cvCommonItemBoxLoader : public kxScreenLoader<cvCommonItemBox, cvCommonItemBoxLoader> {};
