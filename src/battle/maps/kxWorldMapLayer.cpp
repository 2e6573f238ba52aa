/*
 * Shows a button for each world the player can reach and swaps this screen for the zone map of the
 * world tapped. Once the layout is loaded, RefreshUI hides all buttons and reveals the reachable
 * ones, then the tutorial is registered. A tap runs from OnBtn1 to OnBtn8 through tapWorld, which
 * keeps the world id, to SendCmd, which opens the map. The pairing of buttons and worlds is held
 * twice, in kButtonOfWorld and in those handlers, and the two must agree.
 */
#include "battle/maps/kxWorldMapLayer.h"

#include <string>

#include "base/table/CXmlReader.h"
#include "battle/maps/MapScreens.h"
#include "battle/view/kxGameMap.h"
#include "engine/Array.h"
#include "engine/CompositeActions.h"
#include "engine/Director.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/MenuItem.h"
#include "engine/Size.h"
#include "engine/SpriteFrameCache.h"
#include "state/entity/kxPlayer.h"
#include "ui/GuideManager.h"
#include "ui/NoteBox.h"
#include "ui/ScreenKit.h"
#include "ui/UiText.h"
#include "ui/cvGuideProcessChecker.h"

KX_REGISTER_LOADER("kxWorldMapLayer", kxWorldMapLayerLoader)

namespace {

constexpr const char* kClassName = "kxWorldMapLayer";
// World 1000 .. 8000 -> its button index (mBtn1 is index 0).
constexpr int kButtonOfWorld[kxWorldMapLayer::kButtons] = {5, 1, 0, 2, 6, 7, 4, 3};
// Worlds above this id answer a tap with the note, even if their button is visible.
constexpr int kLastOpenWorld = 4000;

bool reachable(int worldId) {
    const WorldMapTable_s* world = CXmlReader::GetInstance()->GetWorldMapTable(worldId);
    kxPlayer* player = ScreenKit::Player();
    // Needs a table record, a player, the required level and an open world. A level equal to
    // level_req is enough.
    return world && player && player->getLevel() >= world->level_req && IsWorldMapOpen(worldId);
}

void toBeContinued() {
    std::string text = UiText("UI_CommonInfo_ToBeContinue");
    NoteBox::ShowNote(text, eng::Size());
}

}  // namespace

kxWorldMapLayer* kxWorldMapLayer::create() {
    kxWorldMapLayer* screen = new kxWorldMapLayer;
    if (!screen->init()) {
        delete screen;
        return nullptr;
    }
    screen->autorelease();
    return screen;
}

kxWorldMapLayer::~kxWorldMapLayer() {
    // Gives back the references to the buttons and the map list, then takes this screen's sheet
    // out of the shared frame cache.
    for (eng::MenuItem*& button : mBtn) eng::releaseAndClear(button);
    eng::releaseAndClear(mArrayMapInfo);
    eng::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kSheet);
}

bool kxWorldMapLayer::init() {
    if (!kxCcbControl::init()) return false;
    setContentSize(eng::Director::getInstance()->getWinSize());
    // The new array is autoreleased, so it is stored through the setter, which retains it.
    setArrayMapInfo(eng::Array::create());
    setTouchPriority(1);
    setTouchEnabled(true);
    return true;
}

void kxWorldMapLayer::registerWithTouchDispatcher() {
    // Set before the base class registers the layer, so that the registration can take it into
    // account.
    setSwallowsTouches(true);
    kxCcbControl::registerWithTouchDispatcher();
}

void kxWorldMapLayer::removeFromParent() {
    // The guide was registered with a pointer to this layer, so it is cleared before the layer
    // leaves the tree. HasInst is asked first so that closing does not call for a manager that
    // does not exist.
    if (GuideManager::HasInst()) GuideManager::GetInst()->ClearupRegisterGuide(kClassName);
    kxCcbControl::removeFromParent();
}

bool kxWorldMapLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    for (int i = 0; i < kButtons; ++i) {
        // Layout names count from 1 and the array from 0: "mBtn1" goes to mBtn[0] and "mBtn6" to
        // mBtn[5].
        if (KX_BIND_MEMBER(name, ("mBtn" + std::to_string(i + 1)).c_str(), node, mBtn[i])) return true;
    }
    return BindRootNode(name, node);
}

eng::MenuSelector kxWorldMapLayer::resolveMenuSelector(eng::Ref* target, const char* name) {
    if (target != this) return nullptr;
    KX_MENU_SELECTOR(name, "OnBtnClose", &kxWorldMapLayer::OnBtnClose);
    KX_MENU_SELECTOR(name, "OnBtn1", &kxWorldMapLayer::OnBtn1);
    KX_MENU_SELECTOR(name, "OnBtn2", &kxWorldMapLayer::OnBtn2);
    KX_MENU_SELECTOR(name, "OnBtn3", &kxWorldMapLayer::OnBtn3);
    KX_MENU_SELECTOR(name, "OnBtn4", &kxWorldMapLayer::OnBtn4);
    KX_MENU_SELECTOR(name, "OnBtn5", &kxWorldMapLayer::OnBtn5);
    KX_MENU_SELECTOR(name, "OnBtn6", &kxWorldMapLayer::OnBtn6);
    KX_MENU_SELECTOR(name, "OnBtn7", &kxWorldMapLayer::OnBtn7);
    KX_MENU_SELECTOR(name, "OnBtn8", &kxWorldMapLayer::OnBtn8);
    return nullptr;
}

eng::ControlSelector kxWorldMapLayer::resolveControlSelector(eng::Ref*, const char*) {
    return nullptr;
}

void kxWorldMapLayer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {
    if (mRootNode) SetToVisiblePos(mRootNode);
    // The buttons are bound by now. The guide is registered after the refresh, since its steps
    // point at one of them.
    RefreshUI();
    GuideManager::GetInst()->AddRegisterGuide(this, kClassName, 0);
}

eng::MenuItem* kxWorldMapLayer::ButtonOfWorld(int worldId) const {
    // World 3000 gives k = 2, and kButtonOfWorld[2] = 0 is mBtn1. World 0 gives k = -1 and 1500
    // leaves a remainder, so both return null. The result is also null when the layout did not
    // bind the button.
    const int k = worldId / 1000 - 1;
    if (worldId % 1000 != 0 || k < 0 || k >= kButtons) return nullptr;
    return mBtn[kButtonOfWorld[k]];
}

void kxWorldMapLayer::RefreshUI() {
    // All buttons are hidden first, so a world that has no table record or is no longer reachable
    // does not stay visible.
    for (eng::MenuItem* button : mBtn) {
        if (button) button->setVisible(false);
    }
    // Every world of the table, the last ones too.
    for (const auto& entry : CXmlReader::GetInstance()->GetWorldMapTableMap()) {
        eng::MenuItem* button = ButtonOfWorld(entry.first);
        if (button && reachable(entry.first)) button->setVisible(true);
    }
}

void kxWorldMapLayer::onTouchMoved(eng::Touch*) {
    kxPlayer* player = ScreenKit::Player();
    for (int world = 1000; world <= 8000; world += 1000) {
        const WorldMapTable_s* record = CXmlReader::GetInstance()->GetWorldMapTable(world);
        eng::MenuItem* button = ButtonOfWorld(world);
        // Dragging puts the buttons back to their unpressed look. Just the level is compared here,
        // not whether the world is open as in reachable().
        if (record && button && player && player->getLevel() >= record->level_req) button->unselected();
    }
}

void kxWorldMapLayer::tapWorld(int worldId) {
    eng::MenuItem* button = ButtonOfWorld(worldId);
    // 4000 still passes and 5000 gets the note whatever the state of its button. A button that is
    // unbound or disabled gives the same note.
    if (worldId > kLastOpenWorld || !button || !button->isEnabled()) {
        toBeContinued();
        return;
    }
    // Must be set before SendCmd, which reads it; SetOkCallback uses it later as well.
    mWorldId = worldId;
    SendCmd();
}

void kxWorldMapLayer::SendCmd() {
    const WorldMapTable_s* world = CXmlReader::GetInstance()->GetWorldMapTable(mWorldId);
    // A world without a record leaves this screen in place.
    if (!world) return;
    map_screens::ReplaceWithZoneMap(this, world->id);
}

void kxWorldMapLayer::OnBtnClose(eng::Ref*) {
    removeFromParent();
}

// Button numbers do not follow world order. This handler pairs mBtn6 with world 1000, as entry 0
// of kButtonOfWorld (index 5) does; change both together.
void kxWorldMapLayer::OnBtn6(eng::Ref*) {
    tapWorld(1000);
}
void kxWorldMapLayer::OnBtn2(eng::Ref*) {
    tapWorld(2000);
}
void kxWorldMapLayer::OnBtn1(eng::Ref*) {
    tapWorld(3000);
}
void kxWorldMapLayer::OnBtn3(eng::Ref*) {
    tapWorld(4000);
}
void kxWorldMapLayer::OnBtn7(eng::Ref*) {
    tapWorld(5000);
}
void kxWorldMapLayer::OnBtn8(eng::Ref*) {
    tapWorld(6000);
}
void kxWorldMapLayer::OnBtn5(eng::Ref*) {
    tapWorld(7000);
}
void kxWorldMapLayer::OnBtn4(eng::Ref*) {
    tapWorld(8000);
}

void kxWorldMapLayer::SetOkCallback(bool yes, eng::Ref*) {
    // Declining changes nothing. On yes, the request uses the world of the last tap and is sent
    // before the removal, which may destroy this layer and mWorldId with it.
    if (!yes) return;
    kxGameMap::OnEnterMapRequest(mWorldId, 0);
    removeFromParent();
}

void kxWorldMapLayer::UpdateMapList(eng::Array* maps) {
    // RefreshUI does not read this list; which buttons show depends on the world table and the
    // player.
    setArrayMapInfo(maps);
    RefreshUI();
}

void kxWorldMapLayer::setArrayMapInfo(eng::Array* maps) { eng::assignRetained(mArrayMapInfo, maps); }

void kxWorldMapLayer::GuideLoop(int step) {
    cvGuideProcessChecker* checker = cvGuideProcessChecker::GetInst();
    switch (step) {
        case 0: {
            if (!checker->IsCheckIfProcessFinish(1)) break;
            // True once all three tasks are finished. Any unfinished one leads to the same step 1,
            // as each of them continues on the zone map.
            const bool none = checker->IsCheckIfProcessFinish(108004) && checker->IsCheckIfProcessFinish(108003) &&
                              checker->IsCheckIfProcessFinish(108009);
            if (!none) GuideLoop(1);
            break;
        }
        case 1: {
            // The delay runs on the layout's root if there is one, otherwise on this layer, and
            // moves step 2 to a later update.
            eng::Node* holder = mRootNode ? mRootNode : this;
            holder->runAction(eng::Sequence::create(
                {eng::DelayTime::create(0.01f), eng::CallFunc::create([this] { GuideLoop(2); })}));
            break;
        }
        case 2:
            // mBtn[5] is mBtn6, the button of world 1000, so index and handler have to be changed
            // as a pair.
            GuideManager::GetInst()->GreateGuide(this, mBtn[5], eng::menuSelector(&kxWorldMapLayer::OnBtn6), 0);
            break;
        default:
            break;
    }
}
