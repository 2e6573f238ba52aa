/*
 * Shows the player's values before and after a level-up and lets the tutorial go on once it is
 * closed. The layout reader binds the labels first; onLayoutLoaded then clears the level-up flag,
 * fills the labels and starts the animation. The old level is derived from the current one, so the
 * popup must be opened after the player's level has been raised.
 */
#include "screens/home/cvPlayerLevelUpTipsLayer.h"

#include <string>

#include "base/table/CXmlReader.h"
#include "engine/CompositeActions.h"
#include "engine/EaseActions.h"
#include "engine/IntervalActions.h"
#include "engine/Label.h"
#include "state/entity/kxPlayer.h"
#include "ui/GuideManager.h"
#include "ui/ScreenKit.h"

KX_REGISTER_LOADER("cvPlayerLevelUpTipsLayer", cvPlayerLevelUpTipsLayerLoader)

cvPlayerLevelUpTipsLayer* cvPlayerLevelUpTipsLayer::create() { return kxNewScreen<cvPlayerLevelUpTipsLayer>(); }

cvPlayerLevelUpTipsLayer::~cvPlayerLevelUpTipsLayer() {
    kxReleaseMembers(mlabel_level_pre, mlabel_level_cur, mlabel_stamina_pre, mlabel_stamina_cur,
                     mLabel_stamina_limit_pre, mLabel_stamina_limit_cur, mLabel_pet_limit_pre, mLabel_pet_limit_cur);
}

bool cvPlayerLevelUpTipsLayer::init() {
    if (!kxCcbControl::init()) return false;
    setTouchEnabled(true);
    return true;
}

bool cvPlayerLevelUpTipsLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    return BindRootNode(name, node) || KX_BIND(name, node, mlabel_level_pre) || KX_BIND(name, node, mlabel_level_cur) ||
           KX_BIND(name, node, mlabel_stamina_pre) || KX_BIND(name, node, mlabel_stamina_cur) ||
           KX_BIND(name, node, mLabel_stamina_limit_pre) || KX_BIND(name, node, mLabel_stamina_limit_cur) ||
           KX_BIND(name, node, mLabel_pet_limit_pre) || KX_BIND(name, node, mLabel_pet_limit_cur);
}

eng::MenuSelector cvPlayerLevelUpTipsLayer::resolveMenuSelector(eng::Ref* target, const char* name) {
    if (target != this) return nullptr;
    KX_MENU_SELECTOR(name, "OnBtnClosed", &cvPlayerLevelUpTipsLayer::OnBtnClosed);
    return nullptr;
}

eng::ControlSelector cvPlayerLevelUpTipsLayer::resolveControlSelector(eng::Ref*, const char*) {
    return nullptr;
}

void cvPlayerLevelUpTipsLayer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {
    SetToVisiblePos(this);
    // The flag goes down when the popup loads, not when it closes, so a check made while it is
    // open no longer sees a pending level-up.
    if (kxPlayer* player = ScreenKit::Player()) player->setIsLevelUp(false);
    UpdateData();
    ShowupAni();
}

void cvPlayerLevelUpTipsLayer::UpdateData() {
    kxPlayer* player = ScreenKit::Player();
    // Without a player the labels keep the texts of the layout, and the opening animation still
    // runs.
    if (!player) return;
    const int level = player->getLevel();
    // At level 12 the pair reads 11 and 12. The pet limit below shows the same pair, because it is
    // taken to equal the level.
    ScreenKit::SetNumber(mlabel_level_pre, level - 1);
    ScreenKit::SetNumber(mlabel_level_cur, level);
    ScreenKit::SetNumber(mLabel_pet_limit_pre, level - 1);
    ScreenKit::SetNumber(mLabel_pet_limit_cur, level);
    ScreenKit::SetNumber(mlabel_stamina_pre, player->getPreStamina());
    ScreenKit::SetNumber(mlabel_stamina_cur, player->getStamina());
    // The old limit comes from the table row of the previous level, the new one from the player.
    // If the row is missing, the label is blanked so that the layout's own text is not mistaken
    // for a value.
    if (const LevelTable_s* before = CXmlReader::GetInstance()->GetLevelTable(level - 1)) {
        ScreenKit::SetNumber(mLabel_stamina_limit_pre, before->life);
    } else if (mLabel_stamina_limit_pre) {
        mLabel_stamina_limit_pre->setString("");
    }
    ScreenKit::SetNumber(mLabel_stamina_limit_cur, player->getMaxStamina());
}

void cvPlayerLevelUpTipsLayer::ShowupAni() {
    if (!mRootNode) return;
    // The second ScaleTo aims at the scale already reached, so it acts as a pause. The root stays
    // at kOpenScale afterwards instead of returning to 1.
    mRootNode->runAction(
        eng::Sequence::create({eng::EaseOut::create(eng::ScaleTo::create(kOpenSeconds, kOpenScale), kOpenEaseRate),
                               eng::ScaleTo::create(kHoldSeconds, kOpenScale)}));
}

void cvPlayerLevelUpTipsLayer::OnBtnClosed(eng::Ref*) {
    // Removal can destroy this object, so the lines after it must not touch a member; they use
    // only the GuideManager singleton.
    removeFromParent();
    GuideManager::GetInst()->ExecuteGuide("cvSuccessLayer", 0);
    GuideManager::GetInst()->ExecuteGuide("cvTask40Layer", 1006);
}
