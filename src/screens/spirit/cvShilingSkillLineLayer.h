#pragma once
// One skill row of the spirit hall: the skill's icon, name, level, stars and
// upgrade price. Its two buttons are switched off; the hall hit-tests them
// and calls ShowGhInfo: 0 opens the skill information, 1 tries the upgrade.
#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class Label;
class MenuItemImage;
class Sprite;
}  // namespace eng

class cvShilingSkillLineLayer : public kxCcbControl {
public:
    static constexpr const char* kClassName = "cvShilingSkillLineLayer";
    static constexpr const char* kSkillSheet = "img/ui/version40/jinengtubiao40/jinengtubiao40.plist";
    static constexpr int kStars = 5;

    static cvShilingSkillLineLayer* create();
    ~cvShilingSkillLineLayer() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    // The skill icon sheet; both buttons switched off.
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    // Fills the row; a skill without a record leaves the texts as they were.
    void SetSkillInfo(int skillId, int petId, int index);
    // 0 opens the information popup, 1 tries the upgrade.
    void ShowGhInfo(int action);
    // Unbound, no effect.
    void OnBtnAdd(eng::Ref*) {}
    void OnBtnInfo(eng::Ref*) {}
    void BtnsDipather(eng::Ref*) {}

    int GetSkillId() const { return mSkillId; }
    int GetSkillIndex() const { return mSkillIndex; }

    eng::Label* mLabelName = nullptr;
    eng::Label* mLabelLevel = nullptr;
    eng::Label* mLevelMoney = nullptr;
    eng::Sprite* mSprIcon = nullptr;
    eng::Sprite* mSprStar[kStars] = {};
    eng::MenuItemImage* mBtnAdd = nullptr;
    eng::MenuItemImage* mBtnInfo = nullptr;

protected:
    cvShilingSkillLineLayer() = default;
    template <class T>
    friend T* kxNewScreen();

    // The upgrade's client checks, then the request.
    void TryUpgrade();

    int mSkillId = 0;
    int mPetId = 0;
    int mSkillIndex = 0;
};

class cvShilingSkillLineLayerLoader : public kxScreenLoader<cvShilingSkillLineLayer, cvShilingSkillLineLayerLoader> {};
