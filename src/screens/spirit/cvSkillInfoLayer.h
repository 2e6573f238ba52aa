#pragma once
// The information popup of a pet skill: the current and the next level of
// the skill, with extraction (after a confirmation) and change. A touch end
// outside its buttons closes it; the extraction and change replies close it too.
#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class Label;
class MenuItemImage;
class Sprite;
}  // namespace eng

class cvSkillInfoLayer : public kxCcbControl {
public:
    static constexpr const char* kClassName = "cvSkillInfoLayer";
    static constexpr int kStars = 5;

    static cvSkillInfoLayer* create();
    ~cvSkillInfoLayer() override;
    bool init() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    // The skill icon sheet.
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;
    void onTouchEnded(eng::Touch* touch) override;

    // Fills the popup; a skill without a record leaves the texts as they were.
    void SetNowSkillInfo(int skillId, int petId, int index);
    // Asks for confirmation, then extracts the skill.
    void OnBtnSkillTQ(eng::Ref* sender);
    // Opens the skill change screen for the skill.
    void OnBtnSkillGH(eng::Ref* sender);
    // The confirmation's answer.
    void OnConfirmTQ(bool yes, eng::Ref* param);

    int GetSkillId() const { return mSkillId; }
    int GetPetId() const { return mPetId; }
    int GetSkillIndex() const { return mSkillIndex; }

    eng::Label* mLabSillName = nullptr;
    eng::Label* mLabLv = nullptr;
    eng::Label* mLabNowNeedLv = nullptr;
    eng::Label* mLabNowDec = nullptr;
    eng::Label* mLabNextNeedLv = nullptr;
    eng::Label* mLabNextDec = nullptr;
    eng::Label* mLabLvName = nullptr;
    eng::Sprite* mSprStar[kStars] = {};
    eng::MenuItemImage* mBtnSkillTQ = nullptr;
    eng::MenuItemImage* mBtnSkillGH = nullptr;

protected:
    cvSkillInfoLayer() = default;
    template <class T>
    friend T* kxNewScreen();

    int mSkillId = 0;
    int mPetId = 0;
    int mSkillIndex = 0;
};

class cvSkillInfoLayerLoader : public kxScreenLoader<cvSkillInfoLayer, cvSkillInfoLayerLoader> {};
