#pragma once
// The reusable pet row: small head, name, level, five star marks, race and
// job icons, a race-coloured frame and background, and three marks (chosen
// elsewhere, in the line-up, in the line-up with a blinking caption). The pet
// chooser shows two a cell; the workshop and the formation screen use it too.
#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class Label;
class Sprite;
}  // namespace eng
class cvPet;

class cvShiLingListLineLayer : public kxCcbControl {
public:
    static constexpr const char* kClassName = "cvShiLingListLineLayer";
    static constexpr int kStarTag = 1101;     // + 0 .. 4, stars 1 to 5 under the root
    static constexpr int kRaceTag = 12001;    // + race - 1
    static constexpr int kJobTag = 13001;     // + job - 1
    static constexpr int kCaptionTag = 11011; // the blinking caption
    static constexpr int kKinds = 4;
    static constexpr int kStars = 5;
    static constexpr uint8_t kOnFireOpacity = 120;

    static cvShiLingListLineLayer* create();
    ~cvShiLingListLineLayer() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    // The three marks hidden; the home head sheet loaded.
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    // The head shows the frame (a frame not in the cache leaves it).
    void ShowHeadIcon(const std::string& frameName);
    void ShowHeadIcon([[maybe_unused]] int flag) {}
    void ShowStar(int n);
    // Race index r = race - 1: only tag kRaceTag + r shown.
    void ShowRace(int r);
    // Job index j = job - 1: only tag kJobTag + j shown.
    void ShowJob(int j);
    // Keeps the pet id; name and "%d" of the level (the job is not read).
    void ShowPet(int petId, const std::string& name, int level, int job);
    // The whole row from a pet and its table record (nothing without a record).
    void ShowPet(cvPet* pet);
    // Only the frame and background of that race shown.
    void SetBoxColor(int race);
    void SetHadSelected(bool flag);
    void SetOnFireList(bool flag);
    // The blinking in-line-up caption, at most one.
    void SetOnFireListWithLabel(bool flag);
    bool IsOnFireList() const { return mOnFireWithLabel; }
    void SelectedItem([[maybe_unused]] bool flag) {}
    void OnCanNotSelected(eng::Ref*) {}
    int GetPetId() const { return mPetId; }

    eng::Node* mLayerIconArea = nullptr;
    eng::Label* mNameLabel = nullptr;
    eng::Label* mLvLabel = nullptr;
    eng::Label* mJobLabel = nullptr;
    eng::Sprite* mHeadIcon = nullptr;
    eng::Node* mCanNotSelectd = nullptr;
    eng::Node* mHadSelectedLabel = nullptr;
    eng::Node* mDisableItem = nullptr;
    eng::Node* mSelectedIcon = nullptr;
    eng::Sprite* mSprJobBox[kKinds] = {};
    eng::Sprite* mSprJobBg[kKinds] = {};

protected:
    cvShiLingListLineLayer() = default;
    template <class T>
    friend T* kxNewScreen();

    // Only child `first + index` of the root among first .. first + kKinds - 1 shown.
    void ShowOneOf(int first, int index);

    int mPetId = 0;
    bool mOnFireWithLabel = false;
};

class cvShiLingListLineLayerLoader : public kxScreenLoader<cvShiLingListLineLayer, cvShiLingListLineLayerLoader> {};
