/*
 * Shows the team raid's wait for an opponent and leads from there into a battle. InitUi sets the
 * waiting state when the layout is loaded, and ShowOtherInfo moves to the matched state and starts
 * a timer that ticks once a second. The team battle is opened by the timer running out or by
 * OnBtnBattle, whereas OnBtnSingle requests a single battle instead.
 */
#include "screens/raid/cvMatchLayer.h"

#include <string>

#include "battle/view/cvBattleSys.h"
#include "engine/Label.h"
#include "flow/GameStage.h"
#include "flow/GameWorld.h"
#include "screens/raid/cvMatchLineLayer.h"
#include "state/entity/kxPlayer.h"
#include "ui/ScreenKit.h"

KX_REGISTER_LOADER("cvMatchLayer", cvMatchLayerLoader)

cvMatchLayer* cvMatchLayer::create() { return kxNewScreen<cvMatchLayer>(); }

cvMatchLayer::~cvMatchLayer() { kxReleaseMembers(mCcbMy, mCcbOther, mNodeWaiting, mNodeOther, mTextCountDown); }

bool cvMatchLayer::init() {
    if (!kxCcbControl::init()) return false;
    setTouchEnabled(true);
    return true;
}

bool cvMatchLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    return BindRootNode(name, node) || KX_BIND(name, node, mCcbMy) || KX_BIND(name, node, mCcbOther) ||
           KX_BIND(name, node, mNodeWaiting) || KX_BIND(name, node, mNodeOther) || KX_BIND(name, node, mTextCountDown);
}

eng::MenuSelector cvMatchLayer::resolveMenuSelector(eng::Ref* target, const char* name) {
    if (target != this) return nullptr;
    KX_MENU_SELECTOR(name, "OnBtnSingle", &cvMatchLayer::OnBtnSingle);
    KX_MENU_SELECTOR(name, "OnBtnBack", &cvMatchLayer::OnBtnBack);
    KX_MENU_SELECTOR(name, "OnBtnBattle", &cvMatchLayer::OnBtnBattle);
    return nullptr;
}

eng::ControlSelector cvMatchLayer::resolveControlSelector(eng::Ref*, const char*) {
    return nullptr;
}

void cvMatchLayer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {
    SetToVisiblePos(this);
    InitUi();
}

void cvMatchLayer::InitUi() {
    // The opponents of an earlier challenge or raid are not this match's.
    kxPlayer* player = ScreenKit::Player();
    if (player) player->ClearupPetEnemy();
    mMatched = false;
    if (mNodeWaiting) mNodeWaiting->setVisible(true);
    if (mNodeOther) mNodeOther->setVisible(false);
    // The player's own side is filled at once, while the other side waits for ShowOtherInfo.
    if (mCcbMy && player) mCcbMy->UpdateUI(player->GetCurSelectPetForLC());
}

void cvMatchLayer::ShowOtherInfo(cvPet* pet) {
    if (!pet) return;
    if (mNodeWaiting) mNodeWaiting->setVisible(false);
    if (mNodeOther) mNodeOther->setVisible(true);
    if (mCcbOther) mCcbOther->UpdateUI(pet);
    // A later opponent keeps the countdown where it is.
    if (!mMatched) schedule(eng::scheduleSelector(&cvMatchLayer::OnScheduleCountDown), 1.0f);
    mMatched = true;
}

// From the starting value 5, the ticks show 4, 3, 2, 1 and 0, and the fifth opens the battle.
void cvMatchLayer::OnScheduleCountDown(float) {
    --mCountDown;
    if (mTextCountDown) mTextCountDown->setString(std::to_string(mCountDown));
    if (mCountDown < 1) {
        unschedule(eng::scheduleSelector(&cvMatchLayer::OnScheduleCountDown));
        cvBattleSys::OpenBattleLCTeam();
        // Removal comes last because it can drop the final reference to this layer, after which
        // its members must not be touched.
        removeFromParent();
    }
}

void cvMatchLayer::OnBtnBattle(eng::Ref*) {
    // A team battle needs its opponent.
    if (!mMatched) return;
    cvBattleSys::OpenBattleLCTeam();
    removeFromParent();
}

// Works with or without an opponent. The mode is switched to single before the request, which uses
// the map id the world holds as the one being entered.
void cvMatchLayer::OnBtnSingle(eng::Ref*) {
    GameWorld* world = GameWorld::GetInst();
    world->setBattleMode(BATTLE_MODE_LC);
    cvBattleSys::OnRequestBattleLC(world->getEnterMapId());
    removeFromParent();
}

void cvMatchLayer::OnBtnBack(eng::Ref*) {
    removeFromParent();
}
