/*
 * Shows what a won battle brought and leads on from there. Loading the layout binds the nodes,
 * restores normal speed, sets the numbers to 0 and registers the screen with the guide.
 * ParseBattleLoot then fills in the numbers, stars, items and pets, and calls ClearLoot first if
 * the screen was already open. Items go into a fixed grid whose cells are found by tag, and what
 * fits neither the grid nor the pet row appears as a count. The buttons ask for the battle again,
 * go to the next chapter or leave, and the guide steps point at the close button.
 */
#include "battle/view/cvSuccessLayer.h"

#include <string>

#include "base/table/CXmlReader.h"
#include "battle/view/BattleScreens.h"
#include "battle/view/NotDrawnCount.h"
#include "battle/view/cvBattleSys.h"
#include "battle/view/kxBattleScreensPort.h"
#include "engine/Armature.h"
#include "engine/ArmatureAnimation.h"
#include "engine/ArmatureDataManager.h"
#include "engine/Array.h"
#include "engine/CompositeActions.h"
#include "engine/Director.h"
#include "engine/InstantActions.h"
#include "engine/Integer.h"
#include "engine/IntervalActions.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/Scheduler.h"
#include "engine/Sprite.h"
#include "flow/GameStage.h"
#include "flow/GameWorld.h"
#include "state/entity/InstanceSeverData.h"
#include "state/entity/kxPlayer.h"
#include "state/mgr/cvIconMgr.h"
#include "ui/GuideManager.h"
#include "ui/ScreenKit.h"
#include "ui/UiText.h"
#include "ui/cvGuideProcessChecker.h"
#include "ui/kxItemInfoPort.h"
#include "ui/kxUIMgr.h"
#include "ui/widget/cvCommonItemBox.h"
#include "ui/widget/cvPortraitLineLayer.h"

KX_REGISTER_LOADER("cvSuccessLayer", cvSuccessLayerLoader)

namespace {

constexpr const char* kClassName = "cvSuccessLayer";
constexpr int kVictorySound = 114;
constexpr float kMoreFontSize = 26.0f;  // as the screen's numbers

bool guideBattle() { return GameWorld::GetInst()->IsGuide(); }

}  // namespace

// Null when init fails, with the half-built screen deleted; otherwise autoreleased, so the caller
// has to give it a parent or retain it.
cvSuccessLayer* cvSuccessLayer::create() {
    cvSuccessLayer* screen = new cvSuccessLayer;
    if (!screen->init()) {
        delete screen;
        return nullptr;
    }
    screen->autorelease();
    return screen;
}

// Releases the nodes assignLayoutMember bound. mMorePets is left out because it holds no
// reference: that counter belongs to the pet row as its child.
cvSuccessLayer::~cvSuccessLayer() {
    eng::releaseAndClear(mTextExp);
    eng::releaseAndClear(mTextGold);
    eng::releaseAndClear(mTextHonor);
    eng::releaseAndClear(mScreenFixNode);
    eng::releaseAndClear(mNodeGridList);
    eng::releaseAndClear(mNodeGridRoot);
    eng::releaseAndClear(mNodeStarAni);
    eng::releaseAndClear(mNodeRewardPet);
    eng::releaseAndClear(mLvText);
    eng::releaseAndClear(mExperience);
    eng::releaseAndClear(mBtnNextChapter);
    eng::releaseAndClear(mBtnTryAgain);
    eng::releaseAndClear(mBtnClose);
}

bool cvSuccessLayer::init() {
    if (!kxCcbControl::init()) return false;
    cvIconMgr::GetInstance()->LoadResource();
    setTouchEnabled(true);
    return true;
}

// Undoes the registration made in onLayoutLoaded. It has to come before the base call, which may
// destroy the screen and would leave the guide holding a dead one.
void cvSuccessLayer::removeFromParent() {
    if (GuideManager::HasInst()) GuideManager::GetInst()->ClearupRegisterGuide(kClassName);
    kxCcbControl::removeFromParent();
}

bool cvSuccessLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    return BindRootNode(name, node) || KX_BIND(name, node, mTextExp) || KX_BIND(name, node, mTextGold) ||
           KX_BIND(name, node, mTextHonor) || KX_BIND(name, node, mScreenFixNode) ||
           KX_BIND(name, node, mNodeGridList) || KX_BIND(name, node, mNodeGridRoot) ||
           KX_BIND(name, node, mNodeStarAni) || KX_BIND(name, node, mNodeRewardPet) || KX_BIND(name, node, mLvText) ||
           KX_BIND(name, node, mExperience) || KX_BIND(name, node, mBtnNextChapter) ||
           KX_BIND(name, node, mBtnTryAgain) || KX_BIND(name, node, mBtnClose);
}

eng::MenuSelector cvSuccessLayer::resolveMenuSelector(eng::Ref* target, const char* name) {
    if (target != this) return nullptr;
    KX_MENU_SELECTOR(name, "OnBtnNext", &cvSuccessLayer::OnBtnNext);
    KX_MENU_SELECTOR(name, "OnBtnClose", &cvSuccessLayer::OnBtnClose);
    KX_MENU_SELECTOR(name, "OnBtnTryAgain", &cvSuccessLayer::OnBtnTryAgain);
    return nullptr;
}

eng::ControlSelector cvSuccessLayer::resolveControlSelector(eng::Ref*, const char*) {
    return nullptr;
}

void cvSuccessLayer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {
    // A double-speed battle ends here.
    eng::Director::getInstance()->getScheduler()->setTimeScale(1.0f);
    // ShowStar creates its armatures by name, so their file must be registered before the loot
    // arrives.
    eng::ArmatureDataManager::getInstance()->addArmatureFileInfo(kStarArmatureFile);
    if (mScreenFixNode) {
        for (eng::Ref* child : *mScreenFixNode->getChildren()) SetToVisiblePos(static_cast<eng::Node*>(child));
    }
    // The zeros stand in for the layout's own texts until ParseBattleLoot sets the real numbers.
    UpdateUI(0, 0, 0);
    // After the guide battle the only way on is the close button, which leads to role creation.
    if (guideBattle()) {
        if (mBtnNextChapter) mBtnNextChapter->setEnabled(false);
        if (mBtnTryAgain) mBtnTryAgain->setEnabled(false);
    }
    GuideManager::GetInst()->AddRegisterGuide(this, kClassName, 0);
    // ShowGoodsPicture makes the grid visible with the first item, so a win without items shows no
    // empty cells.
    if (mNodeGridRoot) mNodeGridRoot->setVisible(false);
    PlayEffect(kVictorySound);
}

void cvSuccessLayer::UpdateUI(int exp, int gold, int honour) {
    if (mTextExp) mTextExp->setString(std::to_string(exp));
    if (mTextGold) mTextGold->setString(std::to_string(gold));
    if (mTextHonor) mTextHonor->setString(std::to_string(honour));
}

// Two armatures of the same kind lie on top of each other, the glow at order 0 and the star row at
// order 1. Every call adds another pair, so ClearLoot must run before a second one. Any count
// other than 1 or 2 plays the three-star row.
void cvSuccessLayer::ShowStar(int stars) {
    if (!mNodeStarAni) return;
    eng::Armature* glow = eng::Armature::create(kStarArmature);
    glow->getAnimation()->play("Animation", eng::ArmatureAnimation::kDefault, eng::ArmatureAnimation::kDefault, 1);
    mNodeStarAni->addChild(glow, 0);
    eng::Armature* row = eng::Armature::create(kStarArmature);
    row->getAnimation()->play(stars == 1 ? "Animation1" : stars == 2 ? "Animation2" : "Animation3");
    mNodeStarAni->addChild(row, 1);
}

// Meant to be called with slots rising from 0, one call per item. Slot 2 fills cell 2, hides the
// cells after it and leaves cells 0 and 1 with the boxes they got earlier.
void cvSuccessLayer::ShowGoodsPicture(int slot, const char*, int id, int kind) {
     // the box draws the item's own icon
    if (!mNodeGridRoot) return;
    mNodeGridRoot->setVisible(true);
    for (int i = 0; i < kGridCells; ++i) {
        eng::Node* cell = mNodeGridRoot->getChildByTag(kFirstCellTag + i);
        if (!cell) continue;
        if (i > slot) {
            cell->setVisible(false);
            continue;
        }
        if (i != slot) continue;
        auto* box = dynamic_cast<cvCommonItemBox*>(battle_screens::ReadByName("cvCommonItemBox"));
        // An earlier call with a lower slot hid this cell, so it has to be shown again. That
        // happens before the box is checked, so a box that fails to load leaves the bare cell
        // visible.
        cell->setVisible(true);
        if (!box) continue;
        box->SetItemInfo(id, kind, 0);
        const eng::Size& cellSize = cell->getContentSize();
        box->setAnchorPoint(eng::Point(0.5f, 0.5f));
        box->setPosition(eng::Point(cellSize.width / 2.0f, cellSize.height / 2.0f));
        cell->addChild(box, 0, kLootItemTag);
        // An invisible item of the box's size over it; its user object is the
        // box. The box is the size of its root node: its layout's own node
        // spans the window, and an item that large would take every tap.
        eng::MenuItem* item = eng::MenuItem::create(this, eng::menuSelector(&cvSuccessLayer::OnItemBoxTapped));
        item->setContentSize(box->mRootNode ? box->mRootNode->getContentSize() : box->getContentSize());
        item->setUserObject(box);
        eng::Menu* menu = eng::Menu::createWithItem(item);
        // The value lies 128 below the screen's own priority, so the item gets the tap before this
        // touch-enabled screen does.
        menu->setTouchPriority(getTouchPriority() - 128);
        menu->setPosition(box->getPosition());
        // The menu carries the same tag as the box, so a cell holds two children under one tag;
        // ClearLoot relies on this and removes by tag until none is left.
        cell->addChild(menu, 0, kLootItemTag);
    }
    if (slot >= kGridCells) {
        // Counts the items past the last cell, this one included. With five cells, slot 5 gives 1
        // and slot 6 gives 2. The node made for the first such item is found by its tag and
        // updated for the later ones.
        const int beyond = slot + 1 - kGridCells;
        if (auto* more = dynamic_cast<NotDrawnCount*>(mNodeGridRoot->getChildByTag(kMoreItemsTag))) {
            more->SetCount(beyond);
        } else {
            more = NotDrawnCount::create(beyond, kMoreFontSize);
            // Where a sixth cell would be.
            more->setPosition(eng::Point(kGridCells * kCellStep + 50.0f, 50.0f));
            mNodeGridRoot->addChild(more, 1, kMoreItemsTag);
        }
    }
    // Each item moves the grid half a cell step to the right: slot 0 puts it at x 56, slot 2 at 56
    // plus one full step. The position is computed afresh from the slot, so the moves do not add
    // up over repeated loot.
    mNodeGridRoot->setPosition(eng::Point(slot * kCellStep * 0.5f + 56.0f, 59.0f));
}

// Brings the stars, items and pets back to the state after loading, so that new loot can be shown
// in the same screen. The three numbers are left alone because UpdateUI overwrites them.
void cvSuccessLayer::ClearLoot() {
    if (mNodeStarAni) mNodeStarAni->removeAllChildren();
    if (mNodeRewardPet) mNodeRewardPet->removeAllChildren();
    // The counter went with the row's children just above. A pointer kept here would make the next
    // showPetPicture call a node that is gone.
    mMorePets = nullptr;
    if (!mNodeGridRoot) return;
    for (int i = 0; i < kGridCells; ++i) {
        eng::Node* cell = mNodeGridRoot->getChildByTag(kFirstCellTag + i);
        while (cell && cell->getChildByTag(kLootItemTag)) cell->removeChildByTag(kLootItemTag);
    }
    mNodeGridRoot->removeChildByTag(kMoreItemsTag);
    mNodeGridRoot->setVisible(false);
}

// The box is reached through the item's user object, set in ShowGoodsPicture. If either cast
// fails, the tap does nothing.
void cvSuccessLayer::OnItemBoxTapped(eng::Ref* sender) {
    auto* item = dynamic_cast<eng::Node*>(sender);
    auto* box = item ? dynamic_cast<cvCommonItemBox*>(item->getUserObject()) : nullptr;
    if (box) kxItemInfoPort::Get()->ShowItemInfo(box->GetItemId());
}

void cvSuccessLayer::showPetPicture(int, int petId) {
    if (!mNodeRewardPet) return;
    // This test has to come first. With the counter in the row, the row again has as many children
    // as it has cells, so the code below would take the counter for the last portrait and remove
    // it.
    if (mMorePets) {
        mMorePets->Add();
        return;
    }
    if (static_cast<int>(mNodeRewardPet->getChildrenCount()) < kPetRowCells) {
        auto* portrait = dynamic_cast<cvPortraitLineLayer*>(battle_screens::ReadByName("cvPortraitLineLayer"));
        // A portrait that cannot be loaded is skipped: the pet takes no place and is not counted.
        if (!portrait) return;
        portrait->ShowPetInfoBySysId(petId, 1);
        mNodeRewardPet->addChild(portrait);
        layOutPets();
        return;
    }
    // The row is full: its last portrait gives its place to the count of it and this pet.
    mNodeRewardPet->removeChild(static_cast<eng::Node*>(mNodeRewardPet->getChildren()->lastObject()));
    mMorePets = NotDrawnCount::create(2, kMoreFontSize);
    mNodeRewardPet->addChild(mMorePets);
    layOutPets();
}

// Centres the row on x 0. Three children stand at minus one step, 0 and plus one step; two stand
// half a step to either side. Every position depends on the number of children, so this runs again
// after each change to the row.
void cvSuccessLayer::layOutPets() {
    const int n = static_cast<int>(mNodeRewardPet->getChildrenCount());
    int x = (n - 1) * static_cast<int>(kCellStep) / -2;
    for (eng::Ref* child : *mNodeRewardPet->getChildren()) {
        static_cast<eng::Node*>(child)->setPosition(eng::Point(static_cast<float>(x), 0.0f));
        x += static_cast<int>(kCellStep);
    }
}

void cvSuccessLayer::ShowExperiencePicture(int value, int max) {
    if (mExperience) mExperience->setScaleX(max == 0 ? 0.0f : static_cast<float>(value / max));
}

// An index outside the grid is passed on as null, which closes the open popup and shows no new
// one.
void cvSuccessLayer::ShowItemInfoPanel(int index) {
    showDetailOf(index >= 0 && index < kGridCells && mNodeGridRoot ? mNodeGridRoot->getChildByTag(kFirstCellTag + index)
                                                                    : nullptr);
}

// Only the lifted finger counts; the other touch events are ignored.
void cvSuccessLayer::GridTouchEventCallFunc(eng::Ref* sender, eng::gui::TouchEventType type) {
    if (type == eng::gui::TOUCH_EVENT_ENDED) showDetailOf(dynamic_cast<eng::Node*>(sender));
}

// Expects the cell's user object to be an array of exactly two integers, the id and then the kind.
// With anything else the call just closes the popup shown before.
void cvSuccessLayer::showDetailOf(eng::Node* cell) {
    // The popup shown before goes, wherever it was added.
    removeChildByTag(kDetailTag);
    if (mScreenFixNode) mScreenFixNode->removeChildByTag(kDetailTag);
    auto* pair = cell ? dynamic_cast<eng::Array*>(cell->getUserObject()) : nullptr;
    if (!pair || pair->count() != 2 || !mScreenFixNode) return;
    auto* id = dynamic_cast<eng::Integer*>(pair->objectAtIndex(0));
    auto* kind = dynamic_cast<eng::Integer*>(pair->objectAtIndex(1));
    if (!id || !kind) return;
    eng::Node* detail = kxBattleScreensPort::Get()->CreateGoodsDetail(id->getValue(), kind->getValue());
    if (!detail) return;
    // The anchor is the top left corner, so the popup extends right and down from the cell's
    // position.
    detail->setAnchorPoint(eng::Point(0.0f, 1.0f));
    // A cell's position is given in its parent's coordinates, while the popup becomes a child of
    // mScreenFixNode, so it is converted through world coordinates. A cell without a parent is
    // taken to be in world coordinates already.
    const eng::Point world = cell->getParent() ? cell->getParent()->convertToWorldSpace(cell->getPosition())
                                               : cell->getPosition();
    detail->setPosition(mScreenFixNode->convertToNodeSpace(world));
    mScreenFixNode->addChild(detail, 0, kDetailTag);
}

// Asks for the map just won as a new stage battle. Nothing is closed here, so the screen stays
// until the answer changes the stage.
void cvSuccessLayer::OnBtnTryAgain(eng::Ref*) {
    cvBattleSys::RequestBattleStart(GameWorld::GetInst()->getEnterMapId());
}

void cvSuccessLayer::OnBtnNext(eng::Ref*) {
    CXmlReader* tables = CXmlReader::GetInstance();
    const ZoneMapTable_s* chapter = tables->GetZoneMapTable(GameWorld::GetInst()->getEnterMapId());
    const int next = chapter ? chapter->nextid : 0;
    const ZoneMapTable_s* nextChapter = tables->GetZoneMapTable(next);
    // Both are needed: the table row, which names the zone map to open, and the record that shows
    // the player has the chapter. If either is missing, the player stays here and sees the
    // message.
    if (nextChapter && InstanceSeverData::GetInst()->GetInstDataById(next)) {
        battle_screens::ReturnToZoneMap(nextChapter->instance_id);
        return;
    }
    kxUIMgr::EchoMessage(UiText("UI_TEXT_SHENGLIJIEMIAN_NEXT_CHACTOR_NOT_OPEN"));
}

void cvSuccessLayer::OnBtnClose(eng::Ref*) {
    GameWorld* world = GameWorld::GetInst();
    // A raid returns to its own layer in the main scene and takes no part in the guide checks
    // below.
    if (world->IsLC() || world->IsLCTeam()) {
        battle_screens::ReturnToMainScene(GAME_LAYER_LIANG_CHE);
        return;
    }
    const bool guide = world->IsGuide();
    // removeFromParent can drop the last reference while this handler is still running, so the
    // screen is held until the final release.
    retain();
    removeFromParent();
    // There are three ways out. A guide battle goes on to role creation; any other goes to the
    // main scene when the check for process 1 holds, and to the zone map when it does not.
    if (!guide && !cvGuideProcessChecker::GetInst()->IsCheckIfProcessFinish(1)) {
        battle_screens::ReturnToMainScene(GAME_LAYER_ZONE_MAP);
    } else {
        GameWorld::ChangeToStage(guide ? GAME_STAGE_ROLE_CREATE : GAME_STAGE_MAIN_SCENE);
    }
    release();
}

// The action runs on a node of this screen because the callback keeps a bare pointer to it, so the
// two should go together.
void cvSuccessLayer::guideAfterDelay(int step) {
    eng::Node* holder = mRootNode ? mRootNode : this;
    holder->runAction(eng::Sequence::create(
        {eng::DelayTime::create(0.01f), eng::CallFunc::create([this, step] { GuideLoop(step); })}));
}

// Each call handles one step and either records a process tag, points at the close button with the
// step to follow, or moves on to another step. A number without a case, such as 2 or 21, does
// nothing here.
void cvSuccessLayer::GuideLoop(int step) {
    GuideManager* guide = GuideManager::GetInst();
    cvGuideProcessChecker* checker = cvGuideProcessChecker::GetInst();
    const auto pointAtClose = [&](int next) {
        guide->GreateGuide(this, mBtnClose, eng::menuSelector(&cvSuccessLayer::OnBtnClose), next);
    };
    switch (step) {
        // Picks where to begin. A level-up comes first and leads through 10101 to the tips screen,
        // and step 1 is then not reached from here; with neither condition met, no guide is shown.
        case 0: {
            kxPlayer* player = ScreenKit::Player();
            if (player && player->getIsLevelUp()) GuideLoop(10101);
            else if (checker->IsCheckIfProcessFinish(1)) GuideLoop(1);
            break;
        }
        case 1:
            checker->AddProcessTag(108004);
            pointAtClose(2);
            break;
        case 20:
            checker->AddProcessTag(108009);
            pointAtClose(21);
            break;
        // These three only point at the button and pass on their own number plus one: 40 leads to
        // 41, whose case records the tag.
        case 40:
        case 60:
        case 80:
            pointAtClose(step + 1);
            break;
        case 41:
            checker->AddProcessTag(108017);
            break;
        case 61:
            checker->AddProcessTag(108018);
            break;
        case 81:
            checker->AddProcessTag(108019);
            break;
        case 10101:
            // The tips screen opens from a delayed action and not inside this call, so the step
            // that triggered it can finish first.
            guideAfterDelay(10102);
            break;
        case 10102:
            battle_screens::OpenByName("cvPlayerLevelUpTipsLayer");
            break;
        default:
            break;
    }
}
