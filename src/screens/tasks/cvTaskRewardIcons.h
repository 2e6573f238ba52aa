#pragma once
// The reward icons of the task rows and the tribute: which frame a reward
// shows, its quality ring, its count in digits and the fragment mark.
#include <string>

#include "screens/tasks/cvTaskTexts.h"
#include "ui/widget/cvItemQualityFrame.h"

namespace eng {
class LabelAtlas;
class Node;
class Sprite;
}  // namespace eng
struct GoodsTable_s;

class cvTaskRewardIcons {
public:
    static constexpr int kCurrency = 1;
    static constexpr int kPet = 2;
    static constexpr int kGoods = 3;
    static constexpr int kEquipment = 4;
    static constexpr int kFragmentGoodsType = 2;
    static constexpr int kQualityFrameTag = cvItemQualityFrame::kFrameTag;
    static constexpr const char* kCountDigits = "img/unpackimg/num/hit_frame_normal_num.png";
    static constexpr int kDigitWidth = 45;
    static constexpr int kDigitHeight = 65;
    static constexpr float kCountScale = 0.36f;
    static constexpr const char* kFragmentMark = "40192640.png";
    static constexpr float kFragmentMarkInset = 15.0f;

    // "40192602.png" for currency 2, "40191207.png" for 6 and 13, "40191209.png" otherwise.
    static const char* CurrencyFrame(int id);
    // The frame name of a reward's icon (empty when its record is missing)
    // and, through `quality`, its quality (0 for currencies and missing records).
    static std::string IconFrame(const cvTaskReward& reward, int* quality);
    // The goods record of a goods reward that is a fragment, or null.
    static const GoodsTable_s* Fragment(const cvTaskReward& reward);

    // A sprite of the frame; an empty sprite when the frame is not loaded
    // (the engine logs it), so the reward's count still shows.
    static eng::Sprite* CreateIcon(const std::string& frame);
    // The digits of a count: made with "0", scaled, anchored at its left
    // middle, then showing the text; null when the digit picture cannot be read.
    static eng::LabelAtlas* CreateCountLabel(const std::string& text);
    // Adds the item quality ring to the icon at its own scale (z 0, tag 888,
    // centred); answers it (null, adding nothing, outside 1..6 or when the
    // frame is not loaded).
    static eng::Sprite* SetBackBg(eng::Node* icon, int quality);
    // Adds the fragment mark near the icon's top right corner.
    static void AddFragmentMark(eng::Node* icon);
};
