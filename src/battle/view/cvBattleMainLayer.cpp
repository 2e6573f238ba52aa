/*
 * Runs the battle's HUD: pet slots, anger gauge, clock, combo and damage counts, pause and the
 * move between rounds. The layout fills the members through assignLayoutMember, and onLayoutLoaded
 * then prepares them. Each slot's button carries a pet id, written by UpdateIcon and read back by
 * the anger and death checks to find the pet's sprite and actor. A round change passes through
 * ShowNextRound, OnBtnNextRound, ChangeCamera and NextRound; the clock stops in the first and
 * resumes in the last.
 */
#include "battle/view/cvBattleMainLayer.h"

#include <cstdio>
#include <string>

#include "ai/Actor.h"
#include "ai/BattleEngine.h"
#include "ai/Monster.h"
#include "ai/Object.h"
#include "base/table/CXmlReader.h"
#include "battle/view/BattleScreens.h"
#include "engine/Armature.h"
#include "engine/ArmatureAnimation.h"
#include "engine/ArmatureDataManager.h"
#include "engine/CompositeActions.h"
#include "engine/Director.h"
#include "engine/GuiLabelAtlas.h"
#include "engine/GuiWidgetReader.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Label.h"
#include "engine/LabelAtlas.h"
#include "engine/LayerColor.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/NineSliceSprite.h"
#include "engine/Scheduler.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "flow/GameStage.h"
#include "flow/GameWorld.h"
#include "state/entity/cvPet.h"
#include "state/entity/kxMonster.h"
#include "state/entity/kxPlayer.h"
#include "state/mgr/kxActorMgr.h"
#include "state/mgr/kxResMgr.h"
#include "ui/ConfirmBox.h"
#include "ui/GuideManager.h"
#include "ui/ScreenKit.h"
#include "ui/UiText.h"
#include "ui/kxGameLayer.h"
#include "ui/kxUIMgr.h"
#include "ui/widget/cvLoadCardResource.h"

KX_REGISTER_LOADER("cvBattleMainLayer", cvBattleMainLayerLoader)

bool cvBattleMainLayer::sShowNextRoundBtn = false;
// No gauge gives level -1, so the next UpdateAnger sees a change and sets every place, even at
// level 0.
int cvBattleMainLayer::sLastAngerLevel = -1;

namespace {

constexpr const char* kClassName = "cvBattleMainLayer";
constexpr const char* kHeadSheet = "img/ui/touxiang/zhandoutouxiang.plist";
constexpr const char* kDamageDigits = "img/unpackimg/num/combo_hit_count.png";
constexpr int kAngerIconTag = 2;
constexpr int kNextRoundSound = 113;
constexpr float kCameraSeconds = 3.5f;
// The camera's move to the next round, run on the game layer, which outlives
// this screen: its last step calls back into the screen.
constexpr int kCameraActionTag = 0x43414d;
const eng::Color3B kGrey(100, 100, 100);

ai::BattleEngine* engine() { return GameWorld::GetInst()->GetBattleEngine(); }

}  // namespace

// The id is kept in the pointer's own value and points to nothing, so there is no memory to free
// and it must never be dereferenced. Null user data reads as 0, which means an empty slot.
int cvBattleMainLayer::petIdOf(const eng::Node* button) {
    return button ? static_cast<int>(reinterpret_cast<intptr_t>(button->getUserData())) : 0;
}

namespace {

// 125 seconds give "02:05". Minutes are not wrapped into hours, so 3600 seconds give "60:00".
std::string clock(int seconds) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
    return text;
}

// A frame name that is not in the cache leaves the sprite's present picture as it is.
void showFrame(eng::Sprite* sprite, const std::string& frameName) {
    if (!sprite) return;
    if (eng::SpriteFrame* frame = eng::SpriteFrameCache::getInstance()->spriteFrameByName(frameName)) {
        sprite->setDisplayFrame(frame);
    }
}

}  // namespace

cvBattleMainLayer* cvBattleMainLayer::create() {
    cvBattleMainLayer* screen = new cvBattleMainLayer;
    // Before autorelease the screen belongs to this function alone, so a failed init is deleted
    // directly. A finished screen is handed back autoreleased: the caller must add it to a parent
    // or retain it.
    if (!screen->init()) {
        delete screen;
        return nullptr;
    }
    screen->autorelease();
    return screen;
}

cvBattleMainLayer::~cvBattleMainLayer() {
    // A double-speed battle ends with its screen.
    eng::Director::getInstance()->getScheduler()->setTimeScale(1.0f);
    // A camera move still running would call back into this screen.
    if (kxGameLayer::HasInst()) kxGameLayer::GetInst()->stopActionByTag(kCameraActionTag);
    // The screen gives up one reference for each member in this list, so a node newly bound in
    // assignLayoutMember belongs here too. mDamageLabel and mCoolDownMask are not listed, because
    // the screen takes no reference of its own to them.
    eng::Node** nodes[] = {reinterpret_cast<eng::Node**>(&mTextRound), reinterpret_cast<eng::Node**>(&mTextTime),
                           &mBattleTimer, &mBtnThreeNode, &mBtnBackNode, &mNodeNext,
                           reinterpret_cast<eng::Node**>(&mIconNext), &mNodeSkillBtns, &mNodeCombo, &mNodeBiShaAni,
                           &mNodeUtlimateBar, &mNodeUltiMaskLayer, &mNodeUltimateSkillList, &mNodeComboHitnum,
                           &mNodeGuidePos, reinterpret_cast<eng::Node**>(&mAnger),
                           reinterpret_cast<eng::Node**>(&mAnger2), reinterpret_cast<eng::Node**>(&mAnger3),
                           reinterpret_cast<eng::Node**>(&mSprUltValue), reinterpret_cast<eng::Node**>(&mSprSkillLockOn),
                           reinterpret_cast<eng::Node**>(&mSpr_CD_bar)};
    for (eng::Node** node : nodes) eng::releaseAndClear(*node);
    for (int i = 0; i < kSlots; ++i) {
        eng::releaseAndClear(mFightingIcon[i]);
        eng::releaseAndClear(mBtnFinalSkill[i]);
        eng::releaseAndClear(mAgents[i]);
    }
    for (int i = 0; i < kQueuePlaces; ++i) {
        eng::releaseAndClear(mSprPetSkill_Icon[i]);
        eng::releaseAndClear(mSpr_DaZhao_count[i]);
    }
    eng::releaseAndClear(mDragIcon);
    eng::releaseAndClear(mOrderLineStencil);
}

// The HUD takes no touch itself: the battle map and the button agents do.
bool cvBattleMainLayer::init() { return kxCcbControl::init(); }

void cvBattleMainLayer::removeFromParent() {
    // Takes back the registration made in onLayoutLoaded under the same name, before the screen
    // leaves its parent.
    if (GuideManager::HasInst()) GuideManager::GetInst()->ClearupRegisterGuide(kClassName);
    kxCcbControl::removeFromParent();
}

bool cvBattleMainLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    // Names meant for another target are declined, so a nested layout cannot overwrite this
    // screen's members.
    if (target != this) return false;
    if (BindRootNode(name, node) || KX_BIND(name, node, mTextRound) || KX_BIND(name, node, mTextTime) ||
        KX_BIND(name, node, mBattleTimer) || KX_BIND(name, node, mBtnThreeNode) || KX_BIND(name, node, mBtnBackNode) ||
        KX_BIND(name, node, mNodeNext) || KX_BIND(name, node, mIconNext) || KX_BIND(name, node, mNodeSkillBtns) ||
        KX_BIND(name, node, mNodeCombo) || KX_BIND(name, node, mNodeBiShaAni) ||
        KX_BIND(name, node, mNodeUtlimateBar) || KX_BIND(name, node, mNodeUltiMaskLayer) ||
        KX_BIND(name, node, mNodeUltimateSkillList) || KX_BIND(name, node, mNodeComboHitnum) ||
        KX_BIND(name, node, mNodeGuidePos) || KX_BIND(name, node, mAnger) || KX_BIND(name, node, mAnger2) ||
        KX_BIND(name, node, mAnger3) || KX_BIND(name, node, mSprUltValue) || KX_BIND(name, node, mSprSkillLockOn) ||
        KX_BIND(name, node, mSpr_CD_bar)) {
        return true;
    }
    for (int i = 0; i < kSlots; ++i) {
        // The layout counts from 1 and the arrays from 0: "mFightingIcon01" and "mBtnFinalSkill_1"
        // both land at index 0. The icon names carry a zero before the digit, the button names do
        // not.
        const std::string n = std::to_string(i + 1);
        if (KX_BIND_MEMBER(name, ("mFightingIcon0" + n).c_str(), node, mFightingIcon[i]) ||
            KX_BIND_MEMBER(name, ("mBtnFinalSkill_" + n).c_str(), node, mBtnFinalSkill[i])) {
            return true;
        }
    }
    for (int i = 0; i < kQueuePlaces; ++i) {
        const std::string n = std::to_string(i + 1);
        if (KX_BIND_MEMBER(name, ("mSprPetSkill_Icon_" + n).c_str(), node, mSprPetSkill_Icon[i]) ||
            KX_BIND_MEMBER(name, ("mSpr_DaZhao_count_" + n).c_str(), node, mSpr_DaZhao_count[i])) {
            return true;
        }
    }
    return false;
}

eng::MenuSelector cvBattleMainLayer::resolveMenuSelector(eng::Ref* target, const char* name) {
    // A selector for another target, or a name not listed, ends as null.
    if (target != this) return nullptr;
    KX_MENU_SELECTOR(name, "OnBtnPause", &cvBattleMainLayer::OnBtnPause);
    KX_MENU_SELECTOR(name, "OnBtnSpeed", &cvBattleMainLayer::OnBtnSpeed);
    KX_MENU_SELECTOR(name, "OnBtnBack", &cvBattleMainLayer::OnBtnBack);
    KX_MENU_SELECTOR(name, "OnBtnNextRound", &cvBattleMainLayer::OnBtnNextRound);
    KX_MENU_SELECTOR(name, "OnBtnFinalSkill_1", &cvBattleMainLayer::OnBtnFinalSkill_1);
    KX_MENU_SELECTOR(name, "OnBtnFinalSkill_2", &cvBattleMainLayer::OnBtnFinalSkill_2);
    KX_MENU_SELECTOR(name, "OnBtnFinalSkill_3", &cvBattleMainLayer::OnBtnFinalSkill_3);
    KX_MENU_SELECTOR(name, "OnBtnFinalSkill_4", &cvBattleMainLayer::OnBtnFinalSkill_4);
    KX_MENU_SELECTOR(name, "OnBtnFinalSkill_5", &cvBattleMainLayer::OnBtnFinalSkill_5);
    return nullptr;
}

eng::ControlSelector cvBattleMainLayer::resolveControlSelector(eng::Ref*, const char*) {
    return nullptr;
}

void cvBattleMainLayer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {
    GameWorld* world = GameWorld::GetInst();
    // The gauge is static and outlives the screen, so without this a new battle would begin with
    // the anger left from the last one.
    GameWorld::g_battelTotalAnger = 0;
    // The grids are redrawn for this battle's first level, whatever the last one showed.
    sLastAngerLevel = -1;
    // A guide battle offers no way out, so both groups of buttons are hidden; OnBtnPause refuses
    // it as well.
    const bool guide = world->IsGuide();
    if (mBtnBackNode) mBtnBackNode->setVisible(!guide);
    if (mBtnThreeNode) mBtnThreeNode->setVisible(!guide);
    GuideManager::GetInst()->AddRegisterGuide(this, kClassName, -1);
    // The sheet is loaded ahead of UpdateIcon, which looks up its pictures by frame name and shows
    // nothing new for a name the cache lacks.
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kHeadSheet);
    eng::ArmatureDataManager::getInstance()->addArmatureFileInfo(kReadyArmatureFile);
    eng::ArmatureDataManager::getInstance()->addArmatureFileInfo(kInkArmatureFile);
    if (mRootNode) {
        for (eng::Ref* child : *mRootNode->getChildren()) SetToVisiblePos(static_cast<eng::Node*>(child));
    }
    if (mNodeNext) mNodeNext->setVisible(false);
    // Rounds count from 0, so the first one, round 0, shows as "1/3".
    if (mTextRound) mTextRound->setString(std::to_string(world->getBattleRound() + 1) + "/3");
    if (mTextTime) mTextTime->setString(clock(mRemainingSeconds));
    UpdateIcon();
    // Must follow UpdateIcon: it counts the slots by the pet ids that call has just stored on the
    // buttons.
    SetSkillBtnsPos();
    ResumeTimer();
    if (guide) guideDelay(20, 2.0f);
    if (mSprSkillLockOn) mSprSkillLockOn->setVisible(false);
    if (mNodeUltimateSkillList) mNodeUltimateSkillList->setVisible(false);
    mDamageLabel = battle_screens::DigitLabel("0", kDamageDigits, 91, 113);
    if (mDamageLabel && mNodeComboHitnum) {
        mDamageLabel->setAnchorPoint(eng::Point(0.0f, 0.5f));
        mDamageLabel->setPosition(eng::Point(100.0f, 0.0f));
        mDamageLabel->setScale(0.5f);
        mNodeComboHitnum->addChild(mDamageLabel, 100, kIconTag);
    }
    if (mSpr_CD_bar) {
        // The cool-down bar shows where its mask has not yet moved.
        mCoolDownMask = eng::LayerColor::create(eng::Color4B(0, 0, 0, 0), mSpr_CD_bar->getContentSize().width,
                                                mSpr_CD_bar->getContentSize().height);
        mSpr_CD_bar->addChild(mCoolDownMask);
    }
    CreateButtonAgents();
    for (eng::MenuItem* button : mBtnFinalSkill) {
        // Touches on the skill buttons are left to the agents made above; with its menu off, a
        // button does not also call its OnBtnFinalSkill handler. A button whose parent is not a
        // menu is passed over.
        if (auto* menu = button ? dynamic_cast<eng::Menu*>(button->getParent()) : nullptr) menu->setEnabled(false);
    }
    cvLoadCardResource::LoadBigCarListResource();
}

// --- slots

void cvBattleMainLayer::UpdateIcon() {
    // All slots are emptied first, so a slot that gets no pet this time keeps neither its old
    // picture nor its old id.
    for (int i = 0; i < kSlots; ++i) {
        if (mFightingIcon[i]) mFightingIcon[i]->setVisible(false);
        if (mBtnFinalSkill[i]) {
            mBtnFinalSkill[i]->setVisible(false);
            mBtnFinalSkill[i]->setUserData(nullptr);
        }
    }
    kxActorMgr* actors = kxActorMgr::GetInst();
    kxPlayer* player = actors->getOwnerPlayer();
    if (!player) return;
    // The slots take the player's own pets in the manager's order, whichever
    // side it lists first.
    int slot = 0;
    for (eng::Ref* r : *actors->getMonsters()) {
        if (slot >= kSlots) break;
        auto* monster = static_cast<kxMonster*>(r);
        const int petId = monster->getPetThisId();
        // Leaves out monsters that are no pets (id 0), allies, and pets the player does not own.
        // The slot number moves on only for a pet that passes, so slots fill without gaps: an
        // enemy monster, pet 7, an ally and pet 9 put pet 7 in slot 0 and pet 9 in slot 1.
        if (petId == 0 || monster->getIsAllies() || !player->GetPetById(petId)) continue;
        const int resource = portraitResource(petId, slot);
        if (eng::Sprite* portrait = mFightingIcon[slot]) {
            portrait->setVisible(true);
            showFrame(portrait, cvLoadCardResource::GetSmallHeadImageByID(resource));
            // The anger icon is no child of the portrait: it sits one level below a sibling, found
            // by the two tags in turn. A missing step gives null, which showFrame ignores.
            eng::Node* holder = portrait->getParent() ? portrait->getParent()->getChildByTag(kIconTag) : nullptr;
            auto* anger = holder ? dynamic_cast<eng::Sprite*>(holder->getChildByTag(kAngerIconTag)) : nullptr;
            showFrame(anger, cvLoadCardResource::GetPetAngerIconById(resource));
        }
        if (mBtnFinalSkill[slot]) {
            mBtnFinalSkill[slot]->setVisible(true);
            mBtnFinalSkill[slot]->setUserData(reinterpret_cast<void*>(static_cast<intptr_t>(petId)));
        }
        ++slot;
    }
}

void cvBattleMainLayer::SetSkillBtnsPos() {
    int shown = 0;
    for (int i = 0; i < kSlots; ++i) {
        eng::Node* holder = mFightingIcon[i] ? mFightingIcon[i]->getParent() : nullptr;
        // A slot counts as used when its button holds a pet id, so a pet that has died keeps its
        // place.
        const bool on = mBtnFinalSkill[i] && mBtnFinalSkill[i]->getUserData() != nullptr;
        if (holder) holder->setVisible(on);
        if (on) ++shown;
    }
    // Each further slot shifts the row by half of 174.7, or 87.35. One slot gives x = -353.4; five
    // give 4 * 87.35 - 353.4 = -4.
    if (mNodeSkillBtns) mNodeSkillBtns->setPosition(eng::Point((shown - 1) * 174.7f * 0.5f - 353.4f, 0.0f));
}

int cvBattleMainLayer::portraitResource(int petThisId, int slot) const {
    static const int kGuideResources[kSlots] = {5, 45, 55, 40, 25};
    // The guide battle shows a fixed portrait for each slot and does not look at the pet; a slot
    // outside the table takes the first entry.
    if (GameWorld::GetInst()->IsGuide()) return kGuideResources[slot < 0 || slot >= kSlots ? 0 : slot];
    kxPlayer* player = ScreenKit::Player();
    cvPet* pet = player ? player->GetPetById(petThisId) : nullptr;
    const PetTable_s* record = pet ? pet->GetPetLocalData() : nullptr;
    // 0 stands for no portrait, when the player, the pet or its record is missing.
    return record ? record->res_portrait : 0;
}

kxMonster* cvBattleMainLayer::petSprite(int petThisId) {
    return petThisId == 0 ? nullptr : kxActorMgr::GetInst()->GetMonstersByPetID(petThisId);
}

// Goes from pet id to sprite, and by the sprite's actor id to the actor in the engine's monster
// troop. Null can mean a missing sprite, no engine, or an actor that is absent or no monster, so
// callers must not read it as a death.
ai::Monster* cvBattleMainLayer::petActor(int petThisId) {
    kxMonster* sprite = petSprite(petThisId);
    ai::BattleEngine* battle = engine();
    if (!sprite || !battle) return nullptr;
    return dynamic_cast<ai::Monster*>(battle->FindActorFromTroopByUid(sprite->getActorId(), ai::kObjectMonster));
}

// --- timer, speed, pause

void cvBattleMainLayer::timerTick(float) {
    if (mRemainingSeconds > 0) --mRemainingSeconds;
    // The engine is told after the count has gone down, and also at 0, so it holds the same number
    // the text shows.
    if (ai::BattleEngine* battle = engine()) battle->SetBattleSecondsLeft(mRemainingSeconds);
    if (mTextTime) mTextTime->setString(clock(mRemainingSeconds));
    // The clock stops at zero; the battle goes on.
    if (mRemainingSeconds == 0) StopTimer();
}

void cvBattleMainLayer::StopTimer() {
    unschedule(eng::scheduleSelector(&cvBattleMainLayer::timerTick));
    mTimerRunning = false;
}

void cvBattleMainLayer::ResumeTimer() {
    // The first test prevents a second schedule while the clock runs; the second keeps a clock
    // that has run out from starting again.
    if (mTimerRunning || mRemainingSeconds == 0) return;
    schedule(eng::scheduleSelector(&cvBattleMainLayer::timerTick), 1.0f);
    mTimerRunning = true;
}

void cvBattleMainLayer::OnBtnSpeed(eng::Ref* sender) {
    eng::Scheduler* scheduler = eng::Director::getInstance()->getScheduler();
    auto* button = dynamic_cast<eng::MenuItem*>(sender);
    // Switches between normal and double speed; a scale other than 1 goes back to 1. The button's
    // look is set by hand to match.
    if (scheduler->getTimeScale() == 1.0f) {
        scheduler->setTimeScale(2.0f);
        if (button) button->selected();
    } else {
        scheduler->setTimeScale(1.0f);
        if (button) button->unselected();
    }
}

void cvBattleMainLayer::pauseBattle() {
    // The world's flag and the engine's animations are two separate switches; resumeBattle has to
    // undo both.
    GameWorld::GetInst()->setBattlePause(true);
    if (ai::BattleEngine* battle = engine()) battle->PauseAllBattleAni();
}

void cvBattleMainLayer::resumeBattle() {
    GameWorld::GetInst()->setBattlePause(false);
    if (ai::BattleEngine* battle = engine()) battle->ResumeAllBattleAni();
}

void cvBattleMainLayer::OnBtnPause(eng::Ref*) {
    // A guide battle cannot be paused, since the box's yes would leave it.
    if (GameWorld::GetInst()->IsGuide()) return;
    ConfirmBox::ShowConfirm(UiText("UI_Battle_Out"), this,
                            static_cast<ConfirmBox::ConfirmCallback>(&cvBattleMainLayer::onPauseAnswer), nullptr);
    // The battle and the clock stand still while the box is open; onPauseAnswer sets both going
    // again whichever answer comes.
    pauseBattle();
    StopTimer();
}

void cvBattleMainLayer::onPauseAnswer(bool yes, eng::Ref*) {
    // Done before the answer is looked at, so that leaving also clears the pause flag: it belongs
    // to the game world, which outlives this screen.
    resumeBattle();
    ResumeTimer();
    if (!yes) return;
    // The flag is static; left true, it would make ShowNextRound return at once in the next
    // battle.
    sShowNextRoundBtn = false;
    GameWorld* world = GameWorld::GetInst();
    // The zone map is the default for a battle that is none of the kinds tested below.
    int layer = GAME_LAYER_ZONE_MAP;
    if (world->IsPVP()) layer = GAME_LAYER_PVP;
    else if (world->IsLC() || world->IsLCTeam()) layer = GAME_LAYER_LIANG_CHE;
    else if (world->IsSS()) layer = GAME_LAYER_STARRY_SKY;
    // Removal may drop the last reference held by others; this one keeps the screen alive until
    // the scene change has been called.
    retain();
    removeFromParent();
    battle_screens::ReturnToMainScene(layer);
    release();
}

void cvBattleMainLayer::OnBtnBack(eng::Ref*) {
    GameWorld::ChangeToStage(GAME_STAGE_MAIN_SCENE);
}

// --- anger

void cvBattleMainLayer::UpdateAnger() {
    // The gauge holds full levels in its hundreds and the progress to the next in the rest: 250
    // means level 2 with the bar at half. At exactly 300 the bar is empty and the level is 3. The
    // engine's own level is used when there is an engine.
    const int gauge = GameWorld::g_battelTotalAnger;
    if (mAnger) {
        mAnger->setScaleX(static_cast<float>(gauge % 100) / 100.0f);
        mAnger->setVisible(true);
    }
    SetUltimateSkillTipsAni();
    CheckIsMonsterDie();
    ai::BattleEngine* battle = engine();
    const int level = battle ? battle->GetAngerLevel() : gauge / 100;
    // The places are touched only on a change of level. Level 2 shows places 0 and 1 and hides the
    // others.
    if (level != sLastAngerLevel) {
        sLastAngerLevel = level;
        for (int i = 0; i < kQueuePlaces; ++i) {
            if (mSpr_DaZhao_count[i]) mSpr_DaZhao_count[i]->setVisible(i < level);
        }
    }
    GameWorld* world = GameWorld::GetInst();
    // Round 2 is the third round. The guide step is asked for on each call while skills may be
    // cast, until mRoundThreeDialogDone is set.
    if (world->IsGuide() && world->getBattleRound() == 2 && mCanCastSkill && !mRoundThreeDialogDone) GuideLoop(1102);
}

void cvBattleMainLayer::SetUltimateSkillTipsAni() {
    for (int i = 0; i < kSlots; ++i) {
        eng::Node* parent = mFightingIcon[i] ? mFightingIcon[i]->getParent() : nullptr;
        eng::Node* node = parent ? parent->getChildByTag(kIconTag) : nullptr;
        if (!node) continue;
        const int petId = mBtnFinalSkill[i] ? petIdOf(mBtnFinalSkill[i]) : 0;
        // A slot is ready when it has a pet, the gauge holds at least one full level of 100, and
        // the pet still has a sprite. All slots share the one gauge, so they become ready
        // together.
        if (petId != 0 && GameWorld::g_battelTotalAnger > 99 && petSprite(petId)) {
            // UpdateAnger comes here again and again; an armature already in place is left alone,
            // or its animation would start over each time.
            if (node->getChildByTag(kReadyArmatureTag)) continue;
            node->setVisible(true);
            eng::Armature* ready = eng::Armature::create(kReadyArmature);
            ready->setPosition(eng::Point(6.0f, -2.0f));
            ready->getAnimation()->setMovementEventCallFunc(
                this, eng::movementEventSelector(&cvBattleMainLayer::onReadyMovement));
            ready->getAnimation()->play("Animation1", eng::ArmatureAnimation::kDefault,
                                        eng::ArmatureAnimation::kDefault, 1);
            node->addChild(ready, 0, kReadyArmatureTag);
            // Reached only when an effect has just been added, so the guide is told once for each
            // slot that turns ready.
            GuideLoop(0);
        } else {
            // Both armatures are removed, not just hidden, so the next time the slot turns ready
            // it begins again with "Animation1".
            node->removeChildByTag(kReadyArmatureTag);
            node->removeChildByTag(kReadyGlowTag);
            node->setVisible(false);
        }
    }
}

void cvBattleMainLayer::onReadyMovement(eng::Armature* armature, eng::MovementEventType, const std::string& movement) {
    if (movement != "Animation1") return;
    // Unhooked before "Animation2" is played, so that the movement that follows does not call back
    // here.
    armature->getAnimation()->setMovementEventCallFunc(nullptr, nullptr);
    armature->getAnimation()->play("Animation2", eng::ArmatureAnimation::kDefault, eng::ArmatureAnimation::kDefault, 1);
    eng::Node* node = armature->getParent();
    // The tag admits one glow for each slot. The glow is a second armature because "Animation3"
    // runs alongside "Animation2", and one armature plays one of them.
    if (!node || node->getChildByTag(kReadyGlowTag)) return;
    eng::Armature* glow = eng::Armature::create(kReadyArmature);
    glow->setPosition(eng::Point(6.0f, -2.0f));
    glow->getAnimation()->play("Animation3", eng::ArmatureAnimation::kDefault, eng::ArmatureAnimation::kDefault, 1);
    node->addChild(glow, 0, kReadyGlowTag);
}

void cvBattleMainLayer::CheckIsMonsterDie() {
    for (int i = 0; i < kSlots; ++i) {
        const int petId = mBtnFinalSkill[i] ? petIdOf(mBtnFinalSkill[i]) : 0;
        if (petId == 0) continue;
        eng::Sprite* portrait = mFightingIcon[i];
        const auto grey = [portrait] {
            // Comparing the blue part avoids setting the same colour on every call. This method
            // never turns a portrait back, so a grey one stays grey.
            if (portrait && portrait->getColor().b != kGrey.b) portrait->setColor(kGrey);
        };
        if (!petSprite(petId)) {
            mBtnFinalSkill[i]->removeChildByTag(kReadyArmatureTag);
            grey();
            continue;
        }
        ai::Monster* actor = petActor(petId);
        // The sprite can outlast the pet's death, so the actor is asked too. Without an actor the
        // portrait is left as it is.
        if (actor && actor->IsAlreadyDead()) grey();
    }
}

// --- combo, damage, ink

void cvBattleMainLayer::ShowCombo() {
    ai::BattleEngine* battle = engine();
    // A missing engine counts as a combo of 0, which sends a shown count on its way out.
    const int n = battle ? battle->GetComboCount() : 0;
    // An unchanged count returns early, so repeated calls at 0 do not pile up hide actions.
    if (n == bm_combo_count || !mNodeCombo) return;
    if (n > 0) {
        // A hide may still be waiting from the last time the combo fell to 0. If a new combo
        // starts within those 1.5 seconds, it must not be hidden by it.
        mNodeCombo->stopAllActions();
        auto* widget = dynamic_cast<eng::gui::Widget*>(mNodeCombo->getChildByTag(kComboWidgetTag));
        if (!widget) {
            // Without its file (one log line) the count is kept and nothing shows.
            widget = eng::gui::WidgetReader::widgetFromFile(kComboFile);
            // The widget is loaded on the first combo and then found again by its tag; after that
            // it is only shown and hidden.
            if (widget) mNodeCombo->addChild(widget, 0, kComboWidgetTag);
        }
        if (widget) {
            widget->setVisible(true);
            for (const char* name : {"combo_num", "mohu_num"}) {
                if (auto* atlas = dynamic_cast<eng::gui::LabelAtlas*>(widget->findWidgetByName(name))) {
                    atlas->setStringValue(std::to_string(n));
                }
            }
        }
    } else {
        mNodeCombo->runAction(eng::Sequence::create({eng::DelayTime::create(1.5f), eng::CallFunc::create([this] {
                                                         // Looked up when the delay is over, not captured, so
                                                         // a widget that has gone by then is simply not
                                                         // found.
                                                         if (eng::Node* w = mNodeCombo->getChildByTag(kComboWidgetTag)) {
                                                             w->setVisible(false);
                                                         }
                                                     })}));
    }
    bm_combo_count = n;
}

// Animates copies of the digits while the widget's own labels are kept invisible and serve as the
// source of the text. The copies are made once, found again by tag, and restarted on each call.
void cvBattleMainLayer::ComboAni(eng::gui::Widget* widget, bool) {
    if (!widget) return;
    struct Copy {
        const char* atlas;
        const char* digits;
        int width;
        bool sharp;
    };
    const Copy copies[] = {{"combo_num", kComboDigitsFile, 100, true}, {"mohu_num", kComboBlurFile, 104, false}};
    for (const Copy& c : copies) {
        auto* atlas = dynamic_cast<eng::gui::LabelAtlas*>(widget->findWidgetByName(c.atlas));
        if (!atlas) continue;
        // Only the label itself is hidden; the copy below is its child and sets its own opacity.
        atlas->setOpacity(0);
        auto* copy = dynamic_cast<eng::LabelAtlas*>(atlas->getChildByTag(kComboCopyTag));
        if (!copy) {
            copy = battle_screens::DigitLabel(atlas->getStringValue(), c.digits, c.width, 157);
            copy->setAnchorPoint(eng::Point(1.0f, 0.5f));
            atlas->addChild(copy, 0, kComboCopyTag);
        }
        // Each run starts from the widget's text, unseen.
        copy->stopAllActions();
        copy->setString(atlas->getStringValue());
        copy->setOpacity(0);
        // The blurred digits reach full at 0.2 seconds and are gone at 0.4. The sharp ones begin
        // to appear at 0.2, as the blur peaks, and are full at 0.5, so one melts into the other.
        copy->runAction(c.sharp ? eng::Sequence::create({eng::DelayTime::create(0.2f), eng::FadeTo::create(0.2f, 225),
                                                       eng::FadeTo::create(0.1f, 255)})
                              : eng::Sequence::create({eng::DelayTime::create(0.1f), eng::FadeTo::create(0.1f, 255),
                                                       eng::FadeTo::create(0.2f, 0)}));
    }
    if (eng::gui::Widget* image = widget->findWidgetByName("Image_1")) {
        image->stopAllActions();
        // A run cut short could leave the image part of the way down, so it is put back first. It
        // then dips 8 units and returns within 0.2 seconds.
        image->setPosition(eng::Point(565.0f, 467.0f));
        image->runAction(eng::Sequence::create({eng::MoveTo::create(0.1f, eng::Point(565.0f, 459.0f)),
                                                eng::MoveTo::create(0.1f, eng::Point(565.0f, 467.0f))}));
    }
}

void cvBattleMainLayer::SetUltimateSkillHitCount(float damage, float bonus) {
    if (bonus < 0.0f) bonus = 0.0f;
    if (mNodeComboHitnum) mNodeComboHitnum->setVisible(true);
    // Each hit is cut to a whole number before it is added, so two hits of 10.9 give 20, not 21.
    // The sums are kept even when there is no label to show them.
    mDamageTotal += static_cast<int>(damage);
    mBonusTotal += static_cast<int>(bonus);
    if (!mDamageLabel) return;
    // The form depends on this hit's bonus, not on the sum: damage 100 with bonus 20 shows
    // "100:20", and a following 50 without bonus shows "150".
    if (static_cast<int>(bonus) == 0) mDamageLabel->setString(std::to_string(mDamageTotal));
    else mDamageLabel->setString(std::to_string(mDamageTotal) + ":" + std::to_string(mBonusTotal));
}

void cvBattleMainLayer::ShowBaoJiDieAni() {
    if (!mNodeBiShaAni) return;
    eng::Armature* ink = eng::Armature::create("ink");
    ink->setScale(2.0f);
    ink->getAnimation()->setMovementEventCallFunc(this, eng::movementEventSelector(&cvBattleMainLayer::onInkMovement));
    ai::BattleEngine* battle = engine();
    // The number picks one of the ink movements by name; without an engine it is "ink1".
    const int n = battle ? battle->RandBetween(1, 4) : 1;
    ink->getAnimation()->play("ink" + std::to_string(n));
    mNodeBiShaAni->addChild(ink);
}

void cvBattleMainLayer::onInkMovement(eng::Armature* armature, eng::MovementEventType, const std::string&) {
    // Unhooked before the removal, so an armature on its way out cannot call the screen a second
    // time.
    armature->getAnimation()->setMovementEventCallFunc(nullptr, nullptr);
    armature->removeFromParent();
}

// --- rounds

void cvBattleMainLayer::ShowNextRound() {
    // Later calls in the same round stop here; each would add another endless swing to the icon.
    // ChangeCamera opens the gate again.
    if (sShowNextRoundBtn) return;
    sShowNextRoundBtn = true;
    if (mNodeNext) mNodeNext->setVisible(true);
    if (mIconNext) {
        mIconNext->setVisible(true);
        mIconNext->runAction(eng::RepeatForever::create(eng::Sequence::create(
            {eng::MoveBy::create(0.5f, eng::Point(10.0f, 0.0f)), eng::MoveBy::create(0.5f, eng::Point(-10.0f, 0.0f))})));
    }
    // The time between rounds is not counted; NextRound starts the clock again.
    StopTimer();
    GuideLoop(40);
}

void cvBattleMainLayer::OnBtnNextRound(eng::Ref*) {
    PlayEffect(kNextRoundSound);
    ai::BattleEngine* battle = engine();
    if (battle) {
        // Monsters lose their buffs on each press, before the tests below, so this happens even
        // when no round change follows.
        for (const auto& entry : battle->GetTroop(ai::kObjectMonster)) entry.second->CleanupBuffList();
    }
    if (GameWorld::GetInst()->getBattleRound() >= 3) return;
    // The visible icon is also the permission to go on: it is hidden just below, so a second press
    // ends here and neither loads again nor adds the anger twice.
    if (!mIconNext || !mIconNext->isVisible()) return;
    mIconNext->setVisible(false);
    mIconNext->stopAllActions();
    // Skills stay blocked through the loading and the camera move until NextRound allows them.
    setCanCastSkill(false);
    kxResMgr::SharedResourceManager()->LoadRes();
    if (battle) battle->ChangedResidualAnger(kNextRoundAnger);
}

void cvBattleMainLayer::ChangeCamera() {
    // Cleared here so that the end of the coming round can show the button again.
    sShowNextRoundBtn = false;
    const float width = eng::Director::getInstance()->getWinSize().width;
    // The layer moves left by one window width, which makes the view travel right: at a width of
    // 960 that is about 274 units a second. NextRound runs only when the whole move is done.
    eng::Action* move = eng::Sequence::create(
        {eng::MoveBy::create(kCameraSeconds, eng::Point(-width, 0.0f)), eng::CallFunc::create([this] { NextRound(); })});
    move->setTag(kCameraActionTag);
    kxGameLayer::GetInst()->runAction(move);
}

void cvBattleMainLayer::NextRound() {
    GameWorld* world = GameWorld::GetInst();
    // The round is read after the move and raised by 1 for the text, as in onLayoutLoaded.
    if (mTextRound) mTextRound->setString(std::to_string(world->getBattleRound() + 1) + "/3");
    // Has no effect when the time had already run out, so the clock stays at zero into the new
    // round.
    ResumeTimer();
    setCanCastSkill(true);
    if (world->IsGuide() && world->getBattleRound() == 1) GuideLoop(1401);
}

// With the buttons' menus switched off these are never called.
void cvBattleMainLayer::OnBtnFinalSkill_1(eng::Ref* sender) {
    // The pet is found from the sender's own id, not from the number in the handler's name, so one
    // body can serve all the slots. An empty slot passes 0 on.
    if (auto* button = dynamic_cast<eng::Node*>(sender)) ClickBSBtnLogic(petIdOf(button));
}
void cvBattleMainLayer::OnBtnFinalSkill_2(eng::Ref* sender) { OnBtnFinalSkill_1(sender); }
void cvBattleMainLayer::OnBtnFinalSkill_3(eng::Ref* sender) { OnBtnFinalSkill_1(sender); }
void cvBattleMainLayer::OnBtnFinalSkill_4(eng::Ref* sender) { OnBtnFinalSkill_1(sender); }
void cvBattleMainLayer::OnBtnFinalSkill_5(eng::Ref* sender) { OnBtnFinalSkill_1(sender); }
