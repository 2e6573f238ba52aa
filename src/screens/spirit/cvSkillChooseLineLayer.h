#pragma once
// One row of the skill-book chooser: the book's icon, name, level and stars;
// its button hands the book to the open skill change screen and closes the
// open chooser.
#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class Label;
class MenuItemImage;
class Sprite;
}  // namespace eng

class cvSkillChooseLineLayer : public kxCcbControl {
public:
    static constexpr const char* kClassName = "cvSkillChooseLineLayer";
    static constexpr int kStars = 5;

    static cvSkillChooseLineLayer* create();
    ~cvSkillChooseLineLayer() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    // The goods icon sheets.
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    // The bag's material of that unique id (when there is one); the button keeps the id.
    void SetDataInfo(int uniqueId);
    void OnBtnZhiRu(eng::Ref* sender);
    // The book the button holds.
    int GetBookId() const;
    int GetChosenId() const { return mChosenId; }

    eng::MenuItemImage* mBtnZhiRu = nullptr;
    eng::Label* mLabelName = nullptr;
    eng::Label* mLabelLevel = nullptr;
    eng::Sprite* mSprIcon = nullptr;
    eng::Sprite* mSprStar[kStars] = {};

protected:
    cvSkillChooseLineLayer() = default;
    template <class T>
    friend T* kxNewScreen();

    int mChosenId = 0;
};

class cvSkillChooseLineLayerLoader : public kxScreenLoader<cvSkillChooseLineLayer, cvSkillChooseLineLayerLoader> {};
