/*
 * Shows the outcome of a fight and leads back to the main scene. UpdateUI sets the sprites and the
 * two point labels, and onBtnClose leaves when the button is pressed. SetEndSLXK switches to the
 * variant without points and starts a timer that ends in EndSlxk. It has to come after UpdateUI,
 * which would make the labels visible again.
 */
#include "screens/arena/cvResultDialogLayer.h"

#include "battle/view/BattleScreens.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "flow/GameStage.h"
#include "flow/GameWorld.h"
#include "ui/UiTextFormat.h"
#include "ui/kxLoadingControl.h"

KX_REGISTER_LOADER("cvResultDialogLayer", cvResultDialogLayerLoader)

cvResultDialogLayer* cvResultDialogLayer::create() { return kxNewScreen<cvResultDialogLayer>(); }

cvResultDialogLayer::~cvResultDialogLayer() { kxReleaseMembers(mWinSpr, mFailSpr, mGetGlory, mGetCredits, mBtnClose); }

bool cvResultDialogLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    return BindRootNode(name, node) || KX_BIND(name, node, mWinSpr) || KX_BIND(name, node, mFailSpr) ||
           KX_BIND(name, node, mGetGlory) || KX_BIND(name, node, mGetCredits) || KX_BIND(name, node, mBtnClose);
}

eng::MenuSelector cvResultDialogLayer::resolveMenuSelector(eng::Ref* target, const char* name) {
    if (target != this) return nullptr;
    KX_MENU_SELECTOR(name, "OnBtnClose", &cvResultDialogLayer::onBtnClose);
    return nullptr;
}

eng::ControlSelector cvResultDialogLayer::resolveControlSelector(eng::Ref*, const char*) {
    return nullptr;
}

void cvResultDialogLayer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {
    SetToVisiblePos(this);
    // Neither outcome shows until UpdateUI has the result.
    if (mWinSpr) mWinSpr->setVisible(false);
    if (mFailSpr) mFailSpr->setVisible(false);
}

void cvResultDialogLayer::UpdateUI(int result) {
    // Only a result above 0 is a win: it shows 10 in mGetGlory and 5 in mGetCredits, while 0 or
    // less shows 0 and 3.
    const bool won = result > 0;
    if (mGetGlory) {
        mGetGlory->setVisible(true);
        mGetGlory->setString(FormatUiTextKey("PVP_WIN_Point", {won ? 10 : 0}));
    }
    if (mGetCredits) {
        mGetCredits->setVisible(true);
        mGetCredits->setString(FormatUiTextKey("PVP_WIN_Point", {won ? 5 : 3}));
    }
    if (mWinSpr) mWinSpr->setVisible(won);
    if (mFailSpr) mFailSpr->setVisible(!won);
}

void cvResultDialogLayer::onBtnClose(eng::Ref*) {
    // Only the exact value 1 leads to the starry sky; any other flag returns to the arena behind a
    // loading mask.
    if (mEndSLXK == 1) {
        removeFromParent();
        battle_screens::ReturnToMainScene(GAME_LAYER_STARRY_SKY);
        return;
    }
    kxLoadingControl::CreateMask();
    removeFromParent();
    battle_screens::ReturnToMainScene(GAME_LAYER_PVP);
}

void cvResultDialogLayer::SetEndSLXK(int flag) {
    mEndSLXK = flag;
    if (mGetGlory) mGetGlory->setVisible(false);
    if (mGetCredits) mGetCredits->setVisible(false);
    // The timer starts whatever the flag is; the flag itself only steers onBtnClose.
    scheduleOnce(eng::scheduleSelector(&cvResultDialogLayer::EndSlxk), kStarrySkyClose);
}

void cvResultDialogLayer::EndSlxk(float) {
    unschedule(eng::scheduleSelector(&cvResultDialogLayer::EndSlxk));
    // The timed close asks GameWorld and not mEndSLXK. Removal can free this dialog, so no member
    // is used after it.
    const bool starrySky = GameWorld::GetInst()->IsSS();
    removeFromParent();
    if (starrySky) battle_screens::ReturnToMainScene(GAME_LAYER_STARRY_SKY);
}
