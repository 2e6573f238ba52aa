#pragma once
// One row of the ranking: name, portrait, fighting power, the rank's digits
// and its mark (tags 1001 to 1004 under the root: ranks 1, 2, 3 and above 3).
#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class Label;
class Sprite;
}  // namespace eng

class cvRankListLineLayer : public kxCcbControl {
public:
    static constexpr int kFirstMarkTag = 1001;
    static constexpr const char* kHeadSheet = "img/ui/xiaotouxiang40/zhujiemiantouixiang40.plist";
    static constexpr const char* kRankDigits = "img/unpackimg/num/rank_num.png";

    static cvRankListLineLayer* create();
    ~cvRankListLineLayer() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    void ShowPlayerInfo(int roleId);
    void SetZhanDouLiNum(int value);
    void SetRankNum(int rank);
    // Where the digit node of a rank of n digits sits: n * (3n - 29).
    static float DigitNodeX(int digits) { return static_cast<float>(digits * (3 * digits - 29)); }

    eng::Label* mLabelName = nullptr;
    eng::Sprite* mSprHeadIconBg = nullptr;
    eng::Node* mNodeZandouli = nullptr;
    eng::Node* mNodeRankNum = nullptr;

protected:
    cvRankListLineLayer() = default;
    template <class T>
    friend T* kxNewScreen();
};

class cvRankListLineLayerLoader : public kxScreenLoader<cvRankListLineLayer, cvRankListLineLayerLoader> {};
