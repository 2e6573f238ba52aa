#pragma once
// One attribute-skill icon of the cultivation screen (the screen holds nine,
// the skill tip one more). A touch-down on its button raises the skill's
// pending level by one on the client - the tap rule: the player's level, the
// unlock tree between the nine skills, the maximum level and the price in
// cultivation points - and a hold of 0.7 s opens the skill tip. Nothing is
// sent: the screen's confirm button sends the raised levels.
//
// Skills are indexed 0 to 8 (skill type - 1): life, normal damage, normal
// resistance, skill damage, skill resistance, dodge, block, life steal, rage.
//
// A refused tap changes nothing it has not shown: every check (player level,
// open flags, prerequisite, maximum level) runs before the price is taken,
// and a tap whose price equals the points left is allowed.
#include "engine/Control.h"
#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class Label;
class Sprite;
}  // namespace eng
class kxPlayer;
class kxSkill;
class cvPersonXiulianLayer;

class cvXiulianItemLayer : public kxCcbControl {
public:
    static constexpr int kSkillCount = 9;
    static constexpr int kLifeIndex = 0;
    static constexpr int kRageIndex = 8;
    // The player level the tap rule needs above.
    static constexpr int kClosedPlayerLevel = 9;
    // Life opens normal damage and dodge from this pending level on.
    static constexpr int kLifeGateLevel = 3;
    static constexpr float kHoldTick = 0.1f;
    static constexpr double kHoldStep = 0.3;
    static constexpr float kHoldToTip = 2.0f;

    static constexpr const char* kNotOpenKey = "RET_ROLE_SKILL_ID_NOT_OPEN";
    static constexpr const char* kNotEnoughKey = "RET_ROLE_SKILL_LEVEL_UP_PRACTICE_PIONTS_NOT_ENOUGH";
    static constexpr const char* kExceedKey = "RET_ROLE_SKILL_LEVEL_UP_EXCEED_MAX_LEVEL";

    static cvXiulianItemLayer* create();
    ~cvXiulianItemLayer() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    // Binds the button's touch-down to OnBtnTouch.
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    // Stores the index in the button's user data, then SetIcon(index).
    void SetDataInfo(int index);
    // The icon and name pictures of the index and its snapshot level.
    void SetIcon(int index);
    // The level label.
    void ShowJDLv(int level);
    // Hides the name picture.
    void SetNameIsVisble();
    // Reads the confirmed levels again (every pending level goes back to its
    // confirmed one) and sets the screen's locks from the unlock tree.
    void ShowLv();
    // "0" on the level label, then ShowLv().
    void setSkillToZero();
    // The tap rule.
    void ShowErrorTip();
    // The button's touch-down: takes the index from the button, starts the
    // hold timer and runs the tap rule.
    void OnBtnTouch(eng::Ref* sender, unsigned int event);
    // The hold timer's 0.1 s tick.
    void OnScheduleTouchTime(float dt);

    // The icon's view of the skills: the level of each type (1 to 9) as it
    // last read it, 0 for a closed one.
    int GetSnapshot(int type) const { return type >= 1 && type <= kSkillCount ? mSnapshot[type] : 0; }
    int GetIndex() const { return mIndex; }
    float GetHoldTime() const { return mHoldTime; }
    // The sprite frames of an index's icon and name picture; null outside 0 to 8.
    static const char* IconFrame(int index);
    static const char* NameFrame(int index);

    eng::Label* mLabLv = nullptr;
    eng::Sprite* mShuxingIcon = nullptr;
    eng::Sprite* mShuxingIconName = nullptr;
    eng::ControlButton* mBtnTouch = nullptr;

protected:
    cvXiulianItemLayer() = default;
    template <class T>
    friend T* kxNewScreen();

    // The tap rule's steps after the checks of the player level.
    bool TapLifeOrRage(kxPlayer* player, cvPersonXiulianLayer* screen, int& points);
    bool TapTreeSkill(kxPlayer* player, cvPersonXiulianLayer* screen, int& points);
    // The step from the skill's pending level: refused (with its toast) at
    // the maximum level or for too few points; otherwise paid, and `level` is
    // the new pending level, which the caller sets after its own changes.
    bool TakeStep(kxPlayer* player, kxSkill* skill, int& points, int& level);
    // Takes the price of the step from the skill's pending level out of the
    // points (and the player's working counter); false, with the toast, when
    // the points are fewer than the price.
    bool PayStep(kxPlayer* player, kxSkill* skill, int& points);
    // Sets the open flag of the player's skill of that type, when there is one.
    static void SetOpen(kxPlayer* player, int type, bool open);
    static void ShowLock(cvPersonXiulianLayer* screen, int index, bool show);

    int mIndex = 0;
    float mHoldTime = 0.0f;
    int mSnapshot[kSkillCount + 1] = {};
};

class cvXiulianItemLayerLoader : public kxScreenLoader<cvXiulianItemLayer, cvXiulianItemLayerLoader> {};
