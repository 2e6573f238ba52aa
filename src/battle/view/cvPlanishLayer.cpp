/*
 * Builds the defeat screen from its layout and takes the player out of the lost battle. Loading
 * binds the named nodes and buttons, then places the children, starts the defeat animation and
 * plays the sound. The animation's first event removes it and runs the same handler as the close
 * button, which picks the main-scene layer by the battle's mode. The retry button goes to
 * cvBattleSys instead.
 */
#include "battle/view/cvPlanishLayer.h"

#include <string>

#include "battle/view/BattleScreens.h"
#include "battle/view/cvBattleSys.h"
#include "engine/Armature.h"
#include "engine/ArmatureAnimation.h"
#include "engine/ArmatureDataManager.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "flow/GameStage.h"
#include "flow/GameWorld.h"

KX_REGISTER_LOADER("cvPlanishLayer", cvPlanishLayerLoader)

namespace {
constexpr int kDefeatSound = 115;
}

// A screen whose init fails is deleted at once and the caller gets null. Otherwise it is
// autoreleased, so the caller must add it to a parent or retain it to keep it.
cvPlanishLayer* cvPlanishLayer::create() {
    cvPlanishLayer* screen = new cvPlanishLayer;
    if (!screen->init()) {
        delete screen;
        return nullptr;
    }
    screen->autorelease();
    return screen;
}

// Each member bound by assignLayoutMember gives back its reference here; a newly bound member
// needs its own line.
cvPlanishLayer::~cvPlanishLayer() {
    eng::releaseAndClear(mTextExp);
    eng::releaseAndClear(mTextGold);
    eng::releaseAndClear(mTextHonor);
    eng::releaseAndClear(mIconPingJu);
    eng::releaseAndClear(mIconFail);
    eng::releaseAndClear(mExpSprite);
    eng::releaseAndClear(mLvText);
    eng::releaseAndClear(mFixScreenNode);
}

bool cvPlanishLayer::init() {
    if (!kxCcbControl::init()) return false;
    setTouchEnabled(true);
    return true;
}

// The chain stops at the first member whose name matches. A false result tells the loader that the
// name belongs to no member of this screen.
bool cvPlanishLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    return BindRootNode(name, node) || KX_BIND(name, node, mTextExp) || KX_BIND(name, node, mTextGold) ||
           KX_BIND(name, node, mTextHonor) || KX_BIND(name, node, mIconPingJu) || KX_BIND(name, node, mIconFail) ||
           KX_BIND(name, node, mExpSprite) || KX_BIND(name, node, mLvText) || KX_BIND(name, node, mFixScreenNode);
}

// The strings are the names the layout uses for its buttons, so renaming a handler must leave its
// string alone unless the layout changes too.
eng::MenuSelector cvPlanishLayer::resolveMenuSelector(eng::Ref* target, const char* name) {
    if (target != this) return nullptr;
    KX_MENU_SELECTOR(name, "OnBtnClose", &cvPlanishLayer::OnBtnClose);
    KX_MENU_SELECTOR(name, "OnBtnAgain", &cvPlanishLayer::OnBtnAgain);
    KX_MENU_SELECTOR(name, "OnClickSLShengJi", &cvPlanishLayer::OnClickSLShengJi);
    KX_MENU_SELECTOR(name, "OnClickSLXJ", &cvPlanishLayer::OnClickSLXJ);
    KX_MENU_SELECTOR(name, "OnClickUpEquipment", &cvPlanishLayer::OnClickUpEquipment);
    KX_MENU_SELECTOR(name, "OnClickSChouKa", &cvPlanishLayer::OnClickSChouKa);
    return nullptr;
}

eng::ControlSelector cvPlanishLayer::resolveControlSelector(eng::Ref*, const char*) {
    return nullptr;
}

void cvPlanishLayer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {
    if (mFixScreenNode) {
        // The children are placed before the animation is added, so the animation keeps its own
        // position.
        for (eng::Ref* child : *mFixScreenNode->getChildren()) SetToVisiblePos(static_cast<eng::Node*>(child));
        // The armature file has to be registered first, because the next line creates the armature
        // by name from that data.
        eng::ArmatureDataManager::getInstance()->addArmatureFileInfo(kArmatureFile);
        eng::Armature* lose = eng::Armature::create(kArmature);
        // The callback is set before play, so the event that marks the start is not missed.
        lose->getAnimation()->setMovementEventCallFunc(this,
                                                       eng::movementEventSelector(&cvPlanishLayer::onLoseMovement));
        lose->getAnimation()->play("Animation1");
        mFixScreenNode->addChild(lose);
    }
    PlayEffect(kDefeatSound);
}

void cvPlanishLayer::onLoseMovement(eng::Armature* armature, eng::MovementEventType, const std::string&) {
    // The first event of the animation closes the screen's road back.
    armature->getAnimation()->setMovementEventCallFunc(nullptr, nullptr);
    // Going back to the main scene can drop the last reference to this screen, so it holds itself
    // until the handler is through.
    retain();
    armature->removeFromParent();
    OnBtnClose(nullptr);
    release();
}

void cvPlanishLayer::UpdateUI(int, int, int) {}

void cvPlanishLayer::ShowExperiencePicture(int value, int max) {
    if (mExpSprite) mExpSprite->setScaleX(max == 0 ? 0.0f : static_cast<float>(value / max));
}

// The sender is not used, which lets onLoseMovement call this with null.
void cvPlanishLayer::OnBtnClose(eng::Ref*) {
    GameWorld* world = GameWorld::GetInst();
    if (world->ISPVE()) battle_screens::ReturnToMainScene(GAME_LAYER_ZONE_MAP);
    else if (world->IsLC() || world->IsLCTeam()) battle_screens::ReturnToMainScene(GAME_LAYER_LIANG_CHE);
    else if (world->IsSS()) battle_screens::ReturnToMainScene(GAME_LAYER_STARRY_SKY);
}

void cvPlanishLayer::OnBtnAgain(eng::Ref*) {
    cvBattleSys::RetryBattle();
}

void cvPlanishLayer::OnClickSLShengJi(eng::Ref*) {}

void cvPlanishLayer::OnClickSLXJ(eng::Ref*) {
    battle_screens::OpenByName("cvCardHeChengLayer");
}

void cvPlanishLayer::OnClickUpEquipment(eng::Ref*) {}

void cvPlanishLayer::OnClickSChouKa(eng::Ref*) {}
