/*
 * Runs the settings screen: a press on a music, effect or skill button changes the highlight,
 * writes the choice to GameStore and saves it at once. When the layout has loaded, the stored
 * choices are replayed through the same methods, so buttons and store agree. Whatever reaches
 * beyond the screen, such as the map's music or a change of role, goes through ports.
 */
#include "ui/kxSystemLayer.h"

#include "base/config/GameStore.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/MenuItem.h"
#include "engine/TouchDispatcher.h"
#include "ui/kxSystemMenuMapPort.h"
#include "ui/kxSystemMenuSettingsPort.h"
#include "ui/kxUILayer.h"
#include "ui/kxUIMgr.h"

KX_REGISTER_LOADER("kxSystemLayer", kxSystemLayerLoader)

namespace {

void select(eng::MenuItemImage* item, bool on) {
    // A button the layout did not bind stays null and is passed over, so the choice is still
    // stored without it.
    if (!item) return;
    if (on) {
        item->selected();
    } else {
        item->unselected();
    }
}

}  // namespace

kxSystemLayer* kxSystemLayer::create() {
    kxSystemLayer* layer = new kxSystemLayer;
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

kxSystemLayer::~kxSystemLayer() {
    // These give up the references held since the layout's nodes were bound to the members.
    eng::releaseAndClear(BtnMusicOpen);
    eng::releaseAndClear(BtnMusicClose);
    eng::releaseAndClear(BtnEffectOpen);
    eng::releaseAndClear(BtnEffectClose);
    eng::releaseAndClear(MenuItemSkillLeft);
    eng::releaseAndClear(MenuItemSkillMid);
    eng::releaseAndClear(MenuItemSkillRight);
    eng::releaseAndClear(MenuItemExitGame);
}

void kxSystemLayer::registerWithTouchDispatcher() {
    eng::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

// The two buttons act as a pair, so exactly one is highlighted after each choice.
void kxSystemLayer::ShowChosen(eng::MenuItemImage* chosen, eng::MenuItemImage* other) {
    select(chosen, true);
    select(other, false);
}

void kxSystemLayer::ShowMusic(bool on) {
    // The highlighted button names the state in force: with `on` false, BtnMusicClose is selected
    // and BtnMusicOpen is unselected.
    ShowChosen(on ? BtnMusicOpen : BtnMusicClose, on ? BtnMusicClose : BtnMusicOpen);
    GameStore::GetInst()->setIsOpenBackgroundMusic(on);
    GameStore::GetInst()->SaveRMS();
}

void kxSystemLayer::ShowSound(bool on) {
    ShowChosen(on ? BtnEffectOpen : BtnEffectClose, on ? BtnEffectClose : BtnEffectOpen);
    GameStore::GetInst()->setIsOpenGameEffect(on);
    GameStore::GetInst()->SaveRMS();
}

void kxSystemLayer::MusicOpen() { ShowMusic(true); }

void kxSystemLayer::MusicClose() { ShowMusic(false); }

void kxSystemLayer::SoundOpen() { ShowSound(true); }

void kxSystemLayer::SoundClose() { ShowSound(false); }

// The switch is stored before the hook runs, so the restarted track plays.
void kxSystemLayer::OnBtnMusicOpen(eng::Ref*) {
    MusicOpen();
    eng::AudioEngine::getInstance()->resumeBackgroundMusic();
    kxSystemMenuMapPort::Get()->EnableBackGroundMusic(true);
}

void kxSystemLayer::OnBtnMusicClose(eng::Ref*) {
    MusicClose();
    // The audio engine is not called here; the port is told once the switch has been stored as
    // off.
    kxSystemMenuMapPort::Get()->EnableBackGroundMusic(false);
}

void kxSystemLayer::OnBtnEffectOpen(eng::Ref*) {
    // Effects have no hook to call, so the stored switch is all that changes besides the buttons.
    SoundOpen();
}

void kxSystemLayer::OnBtnEffectClose(eng::Ref*) {
    SoundClose();
}

void kxSystemLayer::ChooseSkillSide(int side) {
    // Ordered by side, so the SKILL_ constants must match these indexes. Side 1 selects
    // MenuItemSkillMid and unselects the other two.
    eng::MenuItemImage* items[3] = {MenuItemSkillLeft, MenuItemSkillMid, MenuItemSkillRight};
    for (int i = 0; i < 3; ++i) select(items[i], i == side);
    GameStore::GetInst()->setPosOfSkillSheet(side);
    GameStore::GetInst()->SaveRMS();
}

void kxSystemLayer::OnMenuItemSkillLeft(eng::Ref*) {
    ChooseSkillSide(SKILL_LEFT);
}

void kxSystemLayer::OnMenuItemSkillMid(eng::Ref*) {
    ChooseSkillSide(SKILL_MIDDLE);
}

void kxSystemLayer::OnMenuItemSkillRight(eng::Ref*) {
    ChooseSkillSide(SKILL_RIGHT);
}

void kxSystemLayer::OnMenuItemExitGame(eng::Ref*) {
    // Leaving the game takes the same path as the back key.
    kxUILayer::GetInst()->keyBackClicked();
}

void kxSystemLayer::OnBtnChangeRole(eng::Ref* sender) {
    kxSystemMenuSettingsPort::Get()->ChangeRole();
    kxSystemMenuMapPort::Get()->EnterMapRequest(-1, 0);
    // Closing comes last, so nothing here uses the screen after it has been taken down.
    OnBtnClose(sender);
}

void kxSystemLayer::OnBtnClose(eng::Ref*) {
    kxUIMgr::CloseModalScreen(this);
}

// The answer's contents are not read, here or in the method below.
bool kxSystemLayer::ProcessAcquireCharacterResponse(solvane::AcquireCharacterResponse&) {
    return true;
}

bool kxSystemLayer::ProcessCreateCharacterResponse(solvane::CreateCharacterResponse&) {
    return true;
}

bool kxSystemLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    // The chain stops at the first name that matches; a name none of them knows gives false.
    return BindRootNode(name, node) || KX_BIND(name, node, BtnMusicOpen) || KX_BIND(name, node, BtnMusicClose) ||
           KX_BIND(name, node, BtnEffectOpen) || KX_BIND(name, node, BtnEffectClose) ||
           KX_BIND(name, node, MenuItemSkillLeft) || KX_BIND(name, node, MenuItemSkillMid) ||
           KX_BIND(name, node, MenuItemSkillRight) || KX_BIND(name, node, MenuItemExitGame);
}

eng::MenuSelector kxSystemLayer::resolveMenuSelector(eng::Ref* target, const char* name) {
    if (target != this) return nullptr;
    KX_MENU_SELECTOR(name, "OnBtnClose", &kxSystemLayer::OnBtnClose);
    KX_MENU_SELECTOR(name, "OnBtnMusicOpen", &kxSystemLayer::OnBtnMusicOpen);
    KX_MENU_SELECTOR(name, "OnBtnMusicClose", &kxSystemLayer::OnBtnMusicClose);
    KX_MENU_SELECTOR(name, "OnBtnEffectOpen", &kxSystemLayer::OnBtnEffectOpen);
    KX_MENU_SELECTOR(name, "OnBtnEffectClose", &kxSystemLayer::OnBtnEffectClose);
    // The layout's name for this handler differs from the method's, so renaming the method must
    // leave the string alone.
    KX_MENU_SELECTOR(name, "OnMenuItemChangeRole", &kxSystemLayer::OnBtnChangeRole);
    KX_MENU_SELECTOR(name, "OnMenuItemSkillLeft", &kxSystemLayer::OnMenuItemSkillLeft);
    KX_MENU_SELECTOR(name, "OnMenuItemSkillMid", &kxSystemLayer::OnMenuItemSkillMid);
    KX_MENU_SELECTOR(name, "OnMenuItemSkillRight", &kxSystemLayer::OnMenuItemSkillRight);
    KX_MENU_SELECTOR(name, "OnMenuItemExitGame", &kxSystemLayer::OnMenuItemExitGame);
    return nullptr;
}

// The screen handles menu items only, so each control lookup answers null.
eng::ControlSelector kxSystemLayer::resolveControlSelector(eng::Ref*, const char*) {
    return nullptr;
}

void kxSystemLayer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {
    const eng::Size window = eng::Director::getInstance()->getWinSize();
    setContentSize(window);
    setTouchEnabled(true);
    kxUILayer::ReSortModalLayer();
    // The root node goes to the middle of the window: 480, 320 in a window of 960 x 640.
    if (mRootNode) mRootNode->setPosition(eng::Point(window.width * 0.5f, window.height * 0.5f));

    GameStore* store = GameStore::GetInst();
    // ShowMusic is used rather than the button handlers, so opening the screen neither resumes the
    // music nor calls the map's hook. It does write the value back and save it, as does ShowSound.
    ShowMusic(store->getIsOpenBackgroundMusic() != 0);
    ShowSound(store->getIsOpenGameEffect() != 0);
    // A side outside 0 to 2 shows none and saves nothing for it.
    switch (store->getPosOfSkillSheet()) {
        // The handlers ignore their sender, so null will do. Each goes through ChooseSkillSide,
        // which highlights the side and saves it again.
        case SKILL_LEFT: OnMenuItemSkillLeft(nullptr); break;
        case SKILL_MIDDLE: OnMenuItemSkillMid(nullptr); break;
        case SKILL_RIGHT: OnMenuItemSkillRight(nullptr); break;
        default: break;
    }
}
