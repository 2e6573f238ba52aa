/*
 * Connects the popup to its layout and lets the player out of the pause. While the layout loads,
 * the label and the two button handlers are looked up by name, and onLayoutLoaded then places the
 * popup. Both handlers clear the pause flag in GameWorld before the popup goes.
 */
#include "battle/view/cvBattlePauseLayer.h"

#include "engine/Label.h"
#include "flow/GameStage.h"
#include "flow/GameWorld.h"

KX_REGISTER_LOADER("cvBattlePauseLayer", cvBattlePauseLayerLoader)

cvBattlePauseLayer* cvBattlePauseLayer::create() {
    cvBattlePauseLayer* screen = new cvBattlePauseLayer;
    if (!screen->init()) {
        delete screen;
        return nullptr;
    }
    screen->autorelease();
    return screen;
}

cvBattlePauseLayer::~cvBattlePauseLayer() { eng::releaseAndClear(mTextDesc); }

bool cvBattlePauseLayer::init() {
    if (!kxCcbControl::init()) return false;
    setTouchEnabled(true);
    return true;
}

bool cvBattlePauseLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    // Only names meant for this object are bound; others are reported as not handled.
    if (target != this) return false;
    return BindRootNode(name, node) || KX_BIND(name, node, mTextDesc);
}

eng::MenuSelector cvBattlePauseLayer::resolveMenuSelector(eng::Ref* target, const char* name) {
    if (target != this) return nullptr;
    KX_MENU_SELECTOR(name, "OnBtnContinus", &cvBattlePauseLayer::OnBtnContinus);
    KX_MENU_SELECTOR(name, "OnBtnClose", &cvBattlePauseLayer::OnBtnClose);
    return nullptr;
}

eng::ControlSelector cvBattlePauseLayer::resolveControlSelector(eng::Ref*, const char*) {
    return nullptr;
}

void cvBattlePauseLayer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {
    SetToVisiblePos(this);
}

void cvBattlePauseLayer::OnBtnContinus(eng::Ref*) {
    GameWorld::GetInst()->setBattlePause(false);
    removeFromParent();
}

void cvBattlePauseLayer::OnBtnClose(eng::Ref*) {
    // Cleared although the battle is being left, so the flag is not still set when the main scene
    // opens.
    GameWorld::GetInst()->setBattlePause(false);
    removeFromParent();
    GameWorld::ChangeToStage(GAME_STAGE_MAIN_SCENE);
}
