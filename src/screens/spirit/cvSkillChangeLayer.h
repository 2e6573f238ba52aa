#pragma once
// The skill change screen: replaces a pet's skill by the skill of a skill
// book (a material of the bag) picked in the skill-book chooser. The change
// button stays off until a book is chosen. A touch end outside its buttons
// closes it; the change and extraction replies close it too.
#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class Label;
class MenuItemImage;
class Sprite;
}  // namespace eng

class cvSkillChangeLayer : public kxCcbControl {
public:
    static constexpr const char* kClassName = "cvSkillChangeLayer";
    static constexpr float kIconScale = 1.085f;

    static cvSkillChangeLayer* create();
    ~cvSkillChangeLayer() override;
    bool init() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    // The skill icon sheet; the change button off.
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;
    void onTouchEnded(eng::Touch* touch) override;

    void SetPetSkillInfo(int skillId, int petId, int index);
    // The chosen book's unique id; the change button on.
    void ShowSkill(int id);
    // The icon of the bag's material of that unique id, scaled kIconScale.
    void ShowIcon(int id);
    // Opens the skill-book chooser for the pet.
    void OnBtnSelect(eng::Ref* sender);
    // Sends the change with the chosen book; nothing before a book is chosen.
    void OnBtnChange(eng::Ref* sender);

    int GetChangeItemId() const { return mChangeItemId; }
    bool IsBookChosen() const { return mBookChosen; }

    eng::Label* mLabMoney = nullptr;
    eng::Sprite* mSprIcon = nullptr;
    eng::MenuItemImage* mBtnChange = nullptr;

protected:
    cvSkillChangeLayer() = default;
    template <class T>
    friend T* kxNewScreen();

    int mChangeItemId = 0;  // the skill id, then the chosen book's unique id
    int mPetId = 0;
    int mSkillIndex = 0;
    bool mBookChosen = false;
};

class cvSkillChangeLayerLoader : public kxScreenLoader<cvSkillChangeLayer, cvSkillChangeLayerLoader> {};
