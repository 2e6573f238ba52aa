#pragma once
// The small portrait cell: a pet's small head, 0 to 5 stars, the level in
// digits, one of four pet-type marks, an in-formation mark, a selection frame
// and a tip animation when the pet's level is below the player's.
#include <string>

#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class LabelAtlas;
class Sprite;
}
class cvPet;
struct PetTable_s;

class cvPortraitLineLayer : public kxCcbControl {
public:
    static constexpr int kStarCount = 5;
    static constexpr int kLevelLabelZ = 10;
    static constexpr float kLevelLabelGap = 15.0f;
    static constexpr const char* kLevelDigits = "img/unpackimg/num/pet_level_num.png";
    static constexpr const char* kTipArmatureFile = "img/s_ui/tip/tip.ExportJson";
    static constexpr const char* kTipArmature = "tip";
    static constexpr const char* kTipAnimation = "Animation1";
    static constexpr int kTipTag = 1;  // the tip in its holder

    static cvPortraitLineLayer* create();
    ~cvPortraitLineLayer() override;
    bool init() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    // Into the visible area; the type marks hidden, the head shown, the
    // home-screen head sheet loaded.
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    // The head shows the frame; a frame not in the cache leaves it unchanged.
    void ShowHeadIcon(const std::string& frameName);
    // The head is visible when the flag is not 0.
    void ShowHeadIcon(int flag);
    void isMVisible(int flag) { ShowHeadIcon(flag); }
    // Star k (1 to 5) is visible when n >= k.
    void showStar(int n);
    // The level in digits beside the level icon (one label, made on first use).
    void showLv(int level);
    // Exactly one mark: 1 "wuzhe", 2 "wu", 3 "xuan", any other "yi".
    void petTypeIsvisble(int type);
    void SetSelected(bool selected);
    void ShowIsShangZhen(bool shown);
    // Head, level, stars and type mark of a pet-table record; an id without a
    // record changes nothing.
    void ShowPetInfoBySysId(int petTableId, int level);
    // The same for the player's pet of that instance id, with the
    // in-formation mark; the pet is remembered for ShowCommonTips.
    void ShowPetInfo(int petId);
    // The tip animation when the remembered pet's level is below the player's.
    void ShowCommonTips();

    eng::LabelAtlas* GetLevelLabel() const { return mLevelLabel; }
    int GetPetId() const { return mPetId; }

    eng::Node* mNodeCommonTips = nullptr;
    eng::Sprite* mIconPortrait = nullptr;
    eng::Sprite* mPetType = nullptr;
    eng::Sprite* mStarIcon[kStarCount] = {};
    eng::Sprite* mLvIcon = nullptr;
    eng::Sprite* mPetType_wuzhe = nullptr;
    eng::Sprite* mPetType_yi = nullptr;
    eng::Sprite* mPetType_xuan = nullptr;
    eng::Sprite* mPetType_wu = nullptr;
    eng::Sprite* mSprSelLine = nullptr;
    eng::Sprite* mSpr_YiShangZhen = nullptr;

protected:
    cvPortraitLineLayer() = default;
    // Head, level, stars and type mark of a record (none: nothing).
    void ShowPetRecord(const PetTable_s* record, int level);
    // The player's pet of that instance id, or null.
    static cvPet* PlayerPet(int petId);

    eng::LabelAtlas* mLevelLabel = nullptr;  // a child, made on first use
    int mPetId = 0;
};

class cvPortraitLineLayerLoader : public kxScreenLoader<cvPortraitLineLayer, cvPortraitLineLayerLoader> {};
