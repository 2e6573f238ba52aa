/*
 * Runs the town scenery and its buildings. Once the layout is read, the building menus listed in
 * onLayoutLoaded stop taking touches, and the TouchEventCallFunc handlers are called from outside
 * instead. Each handler goes through Ended, which updates the building's look and lets the handler
 * act only on the ended phase. The bag mark is worked out at load and again when IsBagFull is
 * called; neither it nor the tip marks follow the player's data by themselves.
 */
#include "screens/home/cvMainScrollLayer.h"

#include "engine/Armature.h"
#include "engine/ArmatureAnimation.h"
#include "engine/ArmatureDataManager.h"
#include "engine/Array.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "screens/home/cvGonggaoLayer.h"
#include "screens/home/cvHomeScreens.h"
#include "state/entity/cvBag.h"
#include "state/entity/kxPlayer.h"
#include "ui/ScreenKit.h"
#include "ui/UiText.h"

KX_REGISTER_LOADER("cvMainScrollLayer", cvMainScrollLayerLoader)

cvMainScrollLayer* cvMainScrollLayer::create() { return kxNewScreen<cvMainScrollLayer>(); }

cvMainScrollLayer::~cvMainScrollLayer() {
    // The list matches the members bound in assignLayoutMember; a new bound member needs an entry
    // in both.
    kxReleaseMembers(mShilingge, mYoujian, mBeiBao, mRank, mHeCheng, mBangPai, mYishi, mBtnPvP, mBtnBattle,
                     mBtnToXiulian, mBtnShenmiShangren, mNodeCloud, mNodeLand1, mNodeLand2, mNodeStoreTips,
                     mNodeShilinggeTips, mSprBagFull);
}

bool cvMainScrollLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    // The chain stops at the first binding that accepts the name. A false result tells the layout
    // reader that no member here took the node.
    return BindRootNode(name, node) || KX_BIND(name, node, mShilingge) || KX_BIND(name, node, mYoujian) ||
           KX_BIND(name, node, mBeiBao) || KX_BIND(name, node, mRank) || KX_BIND(name, node, mHeCheng) ||
           KX_BIND(name, node, mBangPai) || KX_BIND(name, node, mYishi) || KX_BIND(name, node, mBtnPvP) ||
           KX_BIND(name, node, mBtnBattle) || KX_BIND(name, node, mBtnToXiulian) ||
           KX_BIND(name, node, mBtnShenmiShangren) || KX_BIND(name, node, mNodeCloud) ||
           KX_BIND(name, node, mNodeLand1) || KX_BIND(name, node, mNodeLand2) || KX_BIND(name, node, mNodeStoreTips) ||
           KX_BIND(name, node, mNodeShilinggeTips) || KX_BIND(name, node, mSprBagFull);
}

eng::MenuSelector cvMainScrollLayer::resolveMenuSelector(eng::Ref*, const char*) {
    return nullptr;
}

eng::ControlSelector cvMainScrollLayer::resolveControlSelector(eng::Ref*, const char*) {
    return nullptr;
}

void cvMainScrollLayer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {
    // Touch is switched off on the parent menu, not on the item, so the handlers can still select
    // and unselect the item. A building that is missing, or whose parent is not a Menu, is
    // skipped.
    for (eng::MenuItem* building : {mShilingge, mBeiBao, mRank, mHeCheng, mBangPai, mYishi, mBtnPvP, mBtnBattle,
                                    mBtnToXiulian, mBtnShenmiShangren}) {
        if (eng::Menu* menu = building ? dynamic_cast<eng::Menu*>(building->getParent()) : nullptr) {
            menu->setTouchEnabled(false);
        }
    }
    if (mShilingge) mShilingge->setPosition(eng::Point(-140.0f, -80.0f));
    if (mRank) mRank->setPosition(eng::Point(-150.0f, -85.0f));
    if (mBeiBao) mBeiBao->setPosition(eng::Point(-145.0f, -90.0f));
    IsBagFull();
    if (mBtnShenmiShangren) {
        mBtnShenmiShangren->setContentSize(eng::Size(100.0f, 180.0f));
        eng::Node* menu = mBtnShenmiShangren->getParent();
        if (eng::Node* holder = menu ? menu->getParent() : nullptr) {
            eng::ArmatureDataManager::getInstance()->addArmatureFileInfo(kGirlArmatureFile);
            eng::Armature* girl = eng::Armature::create("girl");
            holder->addChild(girl);
            // The button's position is in its menu's space, but the armature is a child of the
            // menu's parent, so the point travels through world space. If the menu's origin lies
            // unscaled at (10, 20) in the holder and the button is at (30, 40), the armature goes
            // to (40, 60).
            girl->setPosition(holder->convertToNodeSpace(menu->convertToWorldSpace(mBtnShenmiShangren->getPosition())));
            girl->getAnimation()->play("Animation1", eng::ArmatureAnimation::kDefault, eng::ArmatureAnimation::kDefault,
                                       1);
        }
    }
}

// Keeps the look apart from the action: a cancelled press loses its highlight but returns false,
// so nothing opens, and phases not named here leave the look alone. A null building skips only the
// look; the ended phase still returns true and the handler still acts.
bool cvMainScrollLayer::Ended(eng::MenuItem* building, eng::gui::TouchEventType type) {
    switch (type) {
        case eng::gui::TOUCH_EVENT_BEGAN:
            if (building) building->selected();
            return false;
        case eng::gui::TOUCH_EVENT_ENDED:
            if (building) building->unselected();
            return true;
        case eng::gui::TOUCH_EVENT_CANCELED:
            if (building) building->unselected();
            return false;
        default:
            return false;
    }
}

void cvMainScrollLayer::TouchEventCallFunc_Shilingge(eng::Ref*, eng::gui::TouchEventType type) {
    if (Ended(mShilingge, type)) cvHomeScreens::Open("cvShilingge40layer");
}

void cvMainScrollLayer::TouchEventCallFunc_BeiBao(eng::Ref*, eng::gui::TouchEventType type) {
    if (Ended(mBeiBao, type)) cvHomeScreens::Open("cvBag40Layer");
}

void cvMainScrollLayer::TouchEventCallFunc_Rank(eng::Ref*, eng::gui::TouchEventType type) {
    if (Ended(mRank, type)) cvHomeScreens::Open("cvRongLingLayer");
}

void cvMainScrollLayer::TouchEventCallFunc_HeCheng(eng::Ref*, eng::gui::TouchEventType type) {
    if (Ended(mHeCheng, type)) cvHomeScreens::Open("cvRongluLayer");
}

void cvMainScrollLayer::TouchEventCallFunc_BangPai(eng::Ref*, eng::gui::TouchEventType type) {
    if (Ended(mBangPai, type)) cvHomeScreens::ShowToBeContinue();
}

void cvMainScrollLayer::TouchEventCallFunc_YiShi(eng::Ref*, eng::gui::TouchEventType type) {
    if (Ended(mYishi, type)) cvHomeScreens::Open("cvStockLayer");
}

void cvMainScrollLayer::TouchEventCallFunc_Pvp(eng::Ref*, eng::gui::TouchEventType type) {
    if (Ended(mBtnPvP, type)) cvHomeScreens::Open("cvPvpLayer");
}

void cvMainScrollLayer::TouchEventCallFunc_Battle(eng::Ref*, eng::gui::TouchEventType type) {
    if (Ended(mBtnBattle, type)) cvHomeScreens::Open("kxWorldMapLayer");
}

void cvMainScrollLayer::TouchEventCallFunc_Xiulian(eng::Ref*, eng::gui::TouchEventType type) {
    // Leaving early on the other phases keeps the level check, and its note, from running while
    // the finger is still down.
    if (!Ended(mBtnToXiulian, type)) return;
    kxPlayer* player = ScreenKit::Player();
    // Level 9 gets the note and level 10 opens the screen; a missing player is treated like a
    // level that is too low.
    if (player && player->getLevel() >= kXiulianOpenLevel) {
        cvHomeScreens::Open("cvPersonXiulianLayer");
    } else {
        cvHomeScreens::ShowNote("RET_ROLE_SKILL_OPEN_BY_10");
    }
}

void cvMainScrollLayer::TouchEventCallFunc_ShenMiShangRen(eng::Ref*, eng::gui::TouchEventType type) {
    if (Ended(mBtnShenmiShangren, type)) cvHomeScreens::Open("cvMysteriousBusinessmanLayer");
}

void cvMainScrollLayer::TouchEventCallFunc_Youjian(eng::Ref*, eng::gui::TouchEventType type) {
    if (!Ended(mYoujian, type)) return;
    // The cast covers both a failed open and a node of another class. The text is set only now
    // because the label is bound while Open reads the layout.
    if (cvGonggaoLayer* notice = dynamic_cast<cvGonggaoLayer*>(cvHomeScreens::Open("cvGonggaoLayer"))) {
        notice->SetContent(UiText("UI_GONGGAO_TIPS"));
    }
}

void cvMainScrollLayer::IsBagFull() {
    if (!mSprBagFull) return;
    kxPlayer* player = ScreenKit::Player();
    // Without a player or a bag the count stays 0 and the mark is hidden.
    cvBag* bag = player ? player->GetBag() : nullptr;
    int count = 0;
    if (bag) {
        // Array entries are counted, not the units inside a stack: 150 goods entries and 50 unused
        // equipment pieces make 200 and show the mark, while one fewer hides it.
        if (eng::Array* goods = bag->GetGoodsArray()) count += static_cast<int>(goods->count());
        count += static_cast<int>(bag->GetUnUsedEquipmentArray()->count());
    }
    mSprBagFull->setVisible(count >= kBagFullCount);
}

void cvMainScrollLayer::SetTip(eng::Node* holder, bool on) {
    if (!holder) return;
    // Clearing first keeps repeated calls from piling up marks, and it is also how a mark is
    // turned off. The holder must contain nothing else, since every child goes.
    holder->removeAllChildren();
    if (on) holder->addChild(cvHomeScreens::CreateTip());
}

void cvMainScrollLayer::SetShlinggeTipsTag(bool on) { SetTip(mNodeShilinggeTips, on); }

void cvMainScrollLayer::SetStoreTipsTag(bool on) { SetTip(mNodeStoreTips, on); }
