/*
 * Runs the smelting screen: it holds the item ids of two sets of slots, draws them, sends a full
 * matching set to the server and shows the item that comes back. A slot id of 0 means empty, and
 * the ids are what links a slot to the item reserved for it in the bag. Ids arrive either through
 * mSelectSlot and the picker's UpdateSelect calls or through the one-click fill. OnBtnRonglian
 * sends them, ShowResult handles the reply, and OnBtnjixuRL makes the screen ready for another
 * round. Most steps branch on mTab, so it must be set before anything is refreshed.
 */
#include "screens/pets/cvRongluLayer.h"

#include <string>
#include <vector>

#include "base/table/EquipmentTable_s.h"
#include "core/kxMainSys.h"
#include "engine/Array.h"
#include "engine/CompositeActions.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "screens/bag/cvBag40DataSource.h"
#include "screens/cards/cvCardScreens.h"
#include "screens/pets/cvDanyaoChooseLayer.h"
#include "screens/pets/cvPetScreens.h"
#include "screens/pets/cvRongluFill.h"
#include "state/entity/cvBag.h"
#include "state/entity/cvEquipItem.h"
#include "state/entity/cvGoodsItem.h"
#include "state/entity/kxPlayer.h"
#include "ui/GuideManager.h"
#include "ui/cvGuideProcessChecker.h"
#include "ui/kxLoadingControl.h"
#include "ui/kxUIMgr.h"

KX_REGISTER_LOADER("cvRongluLayer", cvRongluLayerLoader)

namespace {

// The guide registration in onLayoutLoaded and the leave in removeFromParent must use the same
// name.
const char* const kClassName = "cvRongluLayer";
constexpr int kFurnaceGuideTask = 108013;
constexpr int kFirstEquipSlot = 3;  // the slot being chosen: equipment slot k is k + 2
constexpr int kFirstJadeSlot = 8;   // soul-jade slot k is k + 7

}  // namespace

// Until autorelease() is called nothing else owns the object, so a failed init() deletes it
// directly and the caller gets null.
cvRongluLayer* cvRongluLayer::create() {
    cvRongluLayer* screen = new cvRongluLayer;
    if (!screen->init()) {
        delete screen;
        return nullptr;
    }
    screen->autorelease();
    return screen;
}

// The members released here are the ones assignLayoutMember binds. A newly bound member has to be
// added in both places.
cvRongluLayer::~cvRongluLayer() {
    cvPetScreens::ReleaseAll(mBtnAddYinliang, mBtnAddYuanbao, mBtnClose, mBtnEquipRL, mBtnHunyuRL, mBtnYijianPutIn,
                             mSprYijian, mBtnRonglian, mSprRonglian, mBtnjixuRL, mSprJixuRonglian, mLabCostMoney,
                             mTextCopper, mTextGold, mSprRonglianResult, mNodeEquip, mNodeHunyu, mNodeEquipSpr,
                             mNodeHunyuSpr, mSprBG1, mSprBG2);
    for (auto& slot : mBtnEquipSelect) eng::releaseAndClear(slot);
    for (auto& slot : mBtnHunyuSelect) eng::releaseAndClear(slot);
    for (auto& slot : mSprEuqip) eng::releaseAndClear(slot);
    for (auto& slot : mSprHunyu) eng::releaseAndClear(slot);
    for (auto& slot : mSpAdd) eng::releaseAndClear(slot);
    // This removes the screen's own sheet, not the two icon sheets added in onLayoutLoaded.
    eng::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kScreenSheet);
}

// Returns true as soon as one member takes the name; the || chain stops at the first match. Names
// for another target, or unknown to this class, give false.
bool cvRongluLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    if (BindRootNode(name, node) || KX_BIND(name, node, mBtnAddYinliang) || KX_BIND(name, node, mBtnAddYuanbao) ||
        KX_BIND(name, node, mBtnClose) || KX_BIND(name, node, mBtnEquipRL) || KX_BIND(name, node, mBtnHunyuRL) ||
        KX_BIND(name, node, mBtnYijianPutIn) || KX_BIND(name, node, mSprYijian) || KX_BIND(name, node, mBtnRonglian) ||
        KX_BIND(name, node, mSprRonglian) || KX_BIND(name, node, mBtnjixuRL) || KX_BIND(name, node, mSprJixuRonglian) ||
        KX_BIND(name, node, mLabCostMoney) || KX_BIND(name, node, mTextCopper) || KX_BIND(name, node, mTextGold) ||
        KX_BIND(name, node, mSprRonglianResult) || KX_BIND(name, node, mNodeEquip) || KX_BIND(name, node, mNodeHunyu) ||
        KX_BIND(name, node, mNodeEquipSpr) || KX_BIND(name, node, mNodeHunyuSpr) || KX_BIND(name, node, mSprBG1) ||
        KX_BIND(name, node, mSprBG2)) {
        return true;
    }
    for (int k = 1; k <= kEquipSlots; ++k) {
        // Names count from 1 and the arrays from 0, so "mSprEuqip3" lands in index 2. The
        // temporary string lives until the whole condition is evaluated, which keeps its c_str()
        // pointer valid during the call.
        if (KX_BIND_MEMBER(name, ("mBtnEquipSelect" + std::to_string(k)).c_str(), node, mBtnEquipSelect[k - 1]) ||
            KX_BIND_MEMBER(name, ("mSprEuqip" + std::to_string(k)).c_str(), node, mSprEuqip[k - 1])) {
            return true;
        }
    }
    for (int k = 1; k <= kJadeSlots; ++k) {
        if (KX_BIND_MEMBER(name, ("mBtnHunyuSelect" + std::to_string(k)).c_str(), node, mBtnHunyuSelect[k - 1]) ||
            KX_BIND_MEMBER(name, ("mSprHunyu" + std::to_string(k)).c_str(), node, mSprHunyu[k - 1]) ||
            KX_BIND_MEMBER(name, ("mSpAdd" + std::to_string(k)).c_str(), node, mSpAdd[k - 1])) {
            return true;
        }
    }
    return false;
}

// Handlers are found by their text name, so renaming a method alone does not change what the
// layout asks for. An unknown name or another target gives null.
eng::MenuSelector cvRongluLayer::resolveMenuSelector(eng::Ref* target, const char* name) {
    if (target != this) return nullptr;
    KX_MENU_SELECTOR(name, "OnBtnAddYinliang", &cvRongluLayer::OnBtnAddYinliang);
    KX_MENU_SELECTOR(name, "OnBtnAddYuanbao", &cvRongluLayer::OnBtnAddYuanbao);
    KX_MENU_SELECTOR(name, "OnBtnClose", &cvRongluLayer::OnBtnClose);
    KX_MENU_SELECTOR(name, "OnBtnEquipRL", &cvRongluLayer::OnBtnEquipRL);
    KX_MENU_SELECTOR(name, "OnBtnHunyuRL", &cvRongluLayer::OnBtnHunyuRL);
    KX_MENU_SELECTOR(name, "OnBtnYijianPutIn", &cvRongluLayer::OnBtnYijianPutIn);
    KX_MENU_SELECTOR(name, "OnBtnRonglian", &cvRongluLayer::OnBtnRonglian);
    KX_MENU_SELECTOR(name, "OnBtnjixuRL", &cvRongluLayer::OnBtnjixuRL);
    KX_MENU_SELECTOR(name, "OnBtnEquipSelect1", &cvRongluLayer::OnBtnEquipSelect1);
    KX_MENU_SELECTOR(name, "OnBtnEquipSelect2", &cvRongluLayer::OnBtnEquipSelect2);
    KX_MENU_SELECTOR(name, "OnBtnEquipSelect3", &cvRongluLayer::OnBtnEquipSelect3);
    KX_MENU_SELECTOR(name, "OnBtnEquipSelect4", &cvRongluLayer::OnBtnEquipSelect4);
    KX_MENU_SELECTOR(name, "OnBtnEquipSelect5", &cvRongluLayer::OnBtnEquipSelect5);
    KX_MENU_SELECTOR(name, "OnBtnHunyuSelect1", &cvRongluLayer::OnBtnHunyuSelect1);
    KX_MENU_SELECTOR(name, "OnBtnHunyuSelect2", &cvRongluLayer::OnBtnHunyuSelect2);
    KX_MENU_SELECTOR(name, "OnBtnHunyuSelect3", &cvRongluLayer::OnBtnHunyuSelect3);
    return nullptr;
}

eng::ControlSelector cvRongluLayer::resolveControlSelector(eng::Ref*, const char*) {
    return nullptr;
}

// The starting state has to agree with the initial value of mTab, the equipment tab: its nodes are
// shown and its own tab button is disabled, because it is already selected. The icon sheets are
// added here, before any slot can be drawn.
void cvRongluLayer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {
    SetToVisiblePos(mRootNode);
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kEquipmentSheet);
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSoulJadeSheet);
    if (mBtnEquipRL) mBtnEquipRL->setEnabled(false);
    cvCardScreens::Show(mNodeEquip, true);
    cvCardScreens::Show(mNodeEquipSpr, true);
    cvCardScreens::Show(mNodeHunyu, false);
    ShowButton(mBtnYijianPutIn, mSprYijian, true);
    ShowButton(mBtnRonglian, mSprRonglian, false);
    ShowButton(mBtnjixuRL, mSprJixuRonglian, false);
    ShowMoney();
    GuideManager::GetInst()->AddRegisterGuide(this, kClassName, 0);
}

// The reserved items are not given back in this body. OnBtnClose does that before it calls this,
// and another path that closes the screen needs the same steps.
void cvRongluLayer::removeFromParent() {
    cvPetScreens::CloseAndLeaveGuide(this, kClassName);
}

// Visibility and the enabled state change together, so a hidden button is also disabled. The
// picture is a separate sprite and has to be switched along with its button.
void cvRongluLayer::ShowButton(eng::MenuItemImage* button, eng::Sprite* picture, bool shown) {
    if (button) {
        button->setVisible(shown);
        button->setEnabled(shown);
    }
    cvCardScreens::Show(picture, shown);
}

// Also sets the cost back to 0, so call it before writing a cost, not after. Without a player both
// balances read 0.
void cvRongluLayer::ShowMoney() {
    cvCardScreens::SetText(mLabCostMoney, "0");
    kxPlayer* player = cvPetScreens::Player();
    cvCardScreens::SetText(mTextCopper, cvCardScreens::Number(player ? player->getGold() : 0));
    cvCardScreens::SetText(mTextGold, cvCardScreens::Number(player ? player->getMoney() : 0));
}

eng::Sprite* cvRongluLayer::EquipIcon(int slot) const {
    return slot >= 1 && slot <= kEquipSlots ? mSprEuqip[slot - 1] : nullptr;
}

// The jade sprites run opposite to the slots: slot 1 gives index 3 - 1 = 2, slot 2 stays at index
// 1 and slot 3 gives index 0. HunyuAddMark must use the same reversal, or a mark would appear over
// the wrong slot. The ids in mHunyuIds are not reversed.
eng::Sprite* cvRongluLayer::HunyuIcon(int slot) const {
    return slot >= 1 && slot <= kJadeSlots ? mSprHunyu[kJadeSlots - slot] : nullptr;
}

eng::Sprite* cvRongluLayer::HunyuAddMark(int slot) const {
    return slot >= 1 && slot <= kJadeSlots ? mSpAdd[kJadeSlots - slot] : nullptr;
}

void cvRongluLayer::SetEquipBackBg(eng::Sprite* icon, int colour) {
    if (!icon) return;
    // Slots are redrawn on the same sprite, so the earlier frame is taken off before a new one is
    // added.
    if (eng::Node* old = icon->getChildByTag(kFrameTag)) old->removeFromParent();
    cvBag40DataSource::SetEquipBackBg(icon, colour);
}

// If the item has no record or the sprite was not bound, the slot's picture stays as it was.
void cvRongluLayer::DrawEquip(int slot, const cvEquipItem* item) {
    eng::Sprite* icon = EquipIcon(slot);
    const EquipmentTable_s* record = item ? item->GetLocalInfo() : nullptr;
    if (!icon || !record) return;
    cvCardScreens::SetFrame(icon, record->resource + ".png");
    SetEquipBackBg(icon, record->equipment_color);
    icon->setVisible(true);
}

void cvRongluLayer::DrawHunyu(int slot, const cvGoodsItem* jade) {
    eng::Sprite* icon = HunyuIcon(slot);
    if (!icon || !jade) return;
    cvCardScreens::SetFrame(icon, jade->GetItemIconStr());
    icon->setVisible(true);
}

void cvRongluLayer::ShowAddMarks() {
    for (int k = 1; k <= kJadeSlots; ++k) cvCardScreens::Show(HunyuAddMark(k), mHunyuIds[k - 1] == 0);
}

void cvRongluLayer::ShowFilledIcons() {
    if (mTab == TAB_EQUIPMENT) {
        for (int k = 1; k <= kEquipSlots; ++k) cvCardScreens::Show(EquipIcon(k), mEquipIds[k - 1] != 0);
    } else {
        for (int k = 1; k <= kJadeSlots; ++k) cvCardScreens::Show(HunyuIcon(k), mHunyuIds[k - 1] != 0);
    }
}

void cvRongluLayer::IsIconShow(bool show) {
    if (mTab == TAB_EQUIPMENT) {
        for (int k = 1; k <= kEquipSlots; ++k) cvCardScreens::Show(EquipIcon(k), show);
    } else {
        for (int k = 1; k <= kJadeSlots; ++k) cvCardScreens::Show(HunyuIcon(k), show);
    }
}

// Every slot is compared with the first. Within this class the answer only sets the cost that
// RefreshButtons shows; OnBtnRonglian makes its own comparison so that it can tell the player why
// a set is refused.
bool cvRongluLayer::IsSetValid() const {
    cvBag* bag = cvPetScreens::Bag();
    if (!bag) return false;
    if (mTab == TAB_EQUIPMENT) {
        const int colour = cvRongluFill::ColourOf(bag->getEquipmentById(mEquipIds[0]));
        for (int id : mEquipIds) {
            if (id == 0 || cvRongluFill::ColourOf(bag->getEquipmentById(id)) != colour) return false;
        }
        // Colour 0 means that no record was found, so five unknown pieces do not count as a
        // matching set.
        return colour != 0;
    }
    const int level = cvRongluFill::LevelOf(bag->getGoodsItemById(3, mHunyuIds[0]));
    for (int id : mHunyuIds) {
        if (id == 0 || cvRongluFill::LevelOf(bag->getGoodsItemById(3, id)) != level) return false;
    }
    return true;
}

// The smelt button depends on the slots being full, not on the set matching. Colours 2, 2, 2, 2, 3
// show the button with a cost of 0, and pressing it brings up the message about different colours.
void cvRongluLayer::RefreshButtons() {
    bool full = true;
    if (mTab == TAB_EQUIPMENT) {
        for (int id : mEquipIds) full = full && id != 0;
    } else {
        for (int id : mHunyuIds) full = full && id != 0;
    }
    if (full) {
        ShowButton(mBtnYijianPutIn, mSprYijian, false);
        ShowButton(mBtnjixuRL, mSprJixuRonglian, false);
        ShowButton(mBtnRonglian, mSprRonglian, true);
        cvCardScreens::SetText(mLabCostMoney, IsSetValid() ? cvCardScreens::Number(kSmeltCost) : "0");
    } else {
        ShowButton(mBtnYijianPutIn, mSprYijian, true);
        ShowButton(mBtnRonglian, mSprRonglian, false);
        ShowButton(mBtnjixuRL, mSprJixuRonglian, false);
        cvCardScreens::SetText(mLabCostMoney, "0");
    }
}

// Slots 1 to 5 are stored as 3 to 7. UpdateSelectEquip turns the number back into a slot, so it
// has to be in place before the picker reports a choice. The result picture of an earlier smelt is
// hidden because the slots are in use again.
void cvRongluLayer::SelectEquipSlot(int slot) {
    if (auto* picker = dynamic_cast<cvDanyaoChooseLayer*>(cvPetScreens::OpenScreen("cvDanyaoChooseLayer"))) {
        picker->ShowListByType(2, 0);
    }
    cvCardScreens::Show(mSprRonglianResult, false);
    ShowFilledIcons();
    mSelectSlot = slot + kFirstEquipSlot - 1;
}

// Slots 1 to 3 are stored as 8 to 10, apart from the equipment range, so a choice made for one
// kind cannot land in a slot of the other.
void cvRongluLayer::SelectHunyuSlot(int slot) {
    mSelectSlot = slot + kFirstJadeSlot - 1;
    if (auto* picker = dynamic_cast<cvDanyaoChooseLayer*>(cvPetScreens::OpenScreen("cvDanyaoChooseLayer"))) {
        picker->ShowListByType(1, 0);
    }
    ShowFilledIcons();
}

// The layout binds a button to a handler by name, so each slot has its own handler that supplies
// the slot number.
void cvRongluLayer::OnBtnEquipSelect1(eng::Ref*) { SelectEquipSlot(1); }
void cvRongluLayer::OnBtnEquipSelect2(eng::Ref*) { SelectEquipSlot(2); }
void cvRongluLayer::OnBtnEquipSelect3(eng::Ref*) { SelectEquipSlot(3); }
void cvRongluLayer::OnBtnEquipSelect4(eng::Ref*) { SelectEquipSlot(4); }
void cvRongluLayer::OnBtnEquipSelect5(eng::Ref*) { SelectEquipSlot(5); }
void cvRongluLayer::OnBtnHunyuSelect1(eng::Ref*) { SelectHunyuSlot(1); }
void cvRongluLayer::OnBtnHunyuSelect2(eng::Ref*) { SelectHunyuSlot(2); }
void cvRongluLayer::OnBtnHunyuSelect3(eng::Ref*) { SelectHunyuSlot(3); }

void cvRongluLayer::UpdateSelectEquip(int equipId) {
    cvBag* bag = cvPetScreens::Bag();
    cvEquipItem* item = bag ? bag->getEquipmentById(equipId) : nullptr;
    // A stored 5 gives slot 3. The initial 0 gives -2 and a jade slot such as 8 gives 6; both are
    // outside 1 to 5 and are ignored below.
    const int slot = mSelectSlot - kFirstEquipSlot + 1;
    if (!item || slot < 1 || slot > kEquipSlots) return;
    int& held = mEquipIds[slot - 1];
    // Choosing the piece that is already in the slot must not remove its mark, so only a different
    // piece is unmarked.
    if (held != equipId) {
        if (cvEquipItem* old = bag->getEquipmentById(held)) old->setIsSelect(false);
    }
    held = equipId;
    DrawEquip(slot, item);
    RefreshButtons();
}

void cvRongluLayer::UpdateSelectHunyu(int goodsId) {
    cvBag* bag = cvPetScreens::Bag();
    cvGoodsItem* jade = bag ? bag->getGoodsItemById(3, goodsId) : nullptr;
    const int slot = mSelectSlot - kFirstJadeSlot + 1;
    if (!jade || slot < 1 || slot > kJadeSlots) return;
    int& held = mHunyuIds[slot - 1];
    // The unit goes back even when the same stack is chosen again, because the picker has already
    // taken another one. A stack of 5 with one unit in this slot shows 4, drops to 3 on the new
    // pick and returns to 4 here.
    if (cvGoodsItem* old = held != 0 ? bag->getGoodsItemById(3, held) : nullptr) old->SetCount(old->GetCount() + 1);
    held = goodsId;
    DrawHunyu(slot, jade);
    ShowAddMarks();
    RefreshButtons();
}

// Switching tabs leaves the ids of both tabs alone, so a half-filled set is still there on return.
// The one-click, smelt and continue buttons are shared by the tabs, which is why they are worked
// out again at the end, after mTab has changed.
void cvRongluLayer::OnBtnEquipRL(eng::Ref*) {
    mTab = TAB_EQUIPMENT;
    cvCardScreens::Show(mSprRonglianResult, false);
    for (eng::Node* n : {static_cast<eng::Node*>(mSprBG1), static_cast<eng::Node*>(mSprBG2), mNodeEquipSpr, mNodeEquip}) {
        cvCardScreens::Show(n, true);
    }
    cvCardScreens::Show(mNodeHunyu, false);
    if (mBtnEquipRL) mBtnEquipRL->setEnabled(false);
    if (mBtnHunyuRL) mBtnHunyuRL->setEnabled(true);
    RefreshButtons();
}

void cvRongluLayer::OnBtnHunyuRL(eng::Ref*) {
    mTab = TAB_SOUL_JADE;
    // The casts give the braced list a single element type; a mix of Sprite and Node pointers
    // would not compile in a range-for.
    for (eng::Node* n : {static_cast<eng::Node*>(mSprRonglianResult), static_cast<eng::Node*>(mSprBG1),
                         static_cast<eng::Node*>(mSprBG2), mNodeEquip}) {
        cvCardScreens::Show(n, false);
    }
    cvCardScreens::Show(mNodeHunyuSpr, true);
    cvCardScreens::Show(mNodeHunyu, true);
    if (mBtnEquipRL) mBtnEquipRL->setEnabled(true);
    if (mBtnHunyuRL) mBtnHunyuRL->setEnabled(false);
    RefreshButtons();
}

// Sends the set only when every slot is filled and all items match; otherwise it returns silently
// or shows a message. The ids stay in place after sending, because ShowResult still needs them
// when the reply arrives.
void cvRongluLayer::OnBtnRonglian(eng::Ref*) {
    cvBag* bag = cvPetScreens::Bag();
    if (!bag) return;
    if (mTab == TAB_EQUIPMENT) {
        int colours[kEquipSlots];
        bool same = true;
        bool exceeds = false;
        for (int k = 0; k < kEquipSlots; ++k) {
            if (mEquipIds[k] == 0) return;  // only a full set is smelted
            colours[k] = cvRongluFill::ColourOf(bag->getEquipmentById(mEquipIds[k]));
            same = same && colours[k] == colours[0];
            // This flag only selects the message for a mixed set. Colours 2, 2, 2, 2, 5 report the
            // colour limit, while five pieces of colour 5 match and are sent.
            exceeds = exceeds || colours[k] == 5 || colours[k] == 6;
        }
        if (same) {
            kxMainSys::OnRequestEquipRL(mEquipIds[0], mEquipIds[1], mEquipIds[2], mEquipIds[3], mEquipIds[4]);
            kxLoadingControl::CreateMask();
        } else {
            cvPetScreens::Toast(exceeds ? "RET_REPOSITORY_EQUIPMENT_SMELTING_COLOR_EXCEED"
                                        : "RET_REPOSITORY_EQUIPMENT_SMELTING_COLOR_NOT_SAME");
        }
        return;
    }
    bool same = true;
    int level = 0;
    for (int k = 0; k < kJadeSlots; ++k) {
        if (mHunyuIds[k] == 0) return;
        const int l = cvRongluFill::LevelOf(bag->getGoodsItemById(3, mHunyuIds[k]));
        // The first jade sets the level that the other two must equal.
        if (k == 0) level = l;
        same = same && l == level;
    }
    if (same) {
        kxMainSys::OnRequestHunyuRL(mHunyuIds[0], mHunyuIds[1], mHunyuIds[2]);
        kxLoadingControl::CreateMask();
    } else {
        cvPetScreens::Toast("RET_REPOSITORY_SOUL_JADE_SMELTING_LEVEL_NOT_THE_SAME");
    }
}

// The ids are this screen's only record of which items it has reserved, so marks and counts must
// be given back before this call, as both fill methods do.
void cvRongluLayer::ClearSlots(int tab) {
    if (tab == TAB_EQUIPMENT) {
        for (int& id : mEquipIds) id = 0;
        for (int k = 1; k <= kEquipSlots; ++k) cvCardScreens::Show(EquipIcon(k), false);
    } else {
        for (int& id : mHunyuIds) id = 0;
        for (int k = 1; k <= kJadeSlots; ++k) cvCardScreens::Show(HunyuIcon(k), false);
        ShowAddMarks();
    }
}

// Shows the cost without asking IsSetValid, because the one-click choice only returns sets of one
// colour or one level.
void cvRongluLayer::ShowFilled() {
    cvCardScreens::SetText(mLabCostMoney, cvCardScreens::Number(kSmeltCost));
    ShowButton(mBtnYijianPutIn, mSprYijian, false);
    ShowButton(mBtnjixuRL, mSprJixuRonglian, false);
    ShowButton(mBtnRonglian, mSprRonglian, true);
}

void cvRongluLayer::FillEquipment() {
    cvBag* bag = cvPetScreens::Bag();
    if (!bag) return;
    // The old pieces are unmarked before choosing, since the new set may leave them out, and a
    // failed fill empties the slots altogether.
    for (int id : mEquipIds) {
        if (cvEquipItem* held = bag->getEquipmentById(id)) held->setIsSelect(false);
    }
    const std::vector<cvEquipItem*> chosen = cvRongluFill::ChooseEquipment(bag);
    // ChooseEquipment returns exactly five pieces or none, so this test catches the empty case and
    // makes the indexing below valid.
    if (chosen.size() != kEquipSlots) {
        cvPetScreens::Toast("RET_REPOSITORY_FIT_NUM_NOT_ENOUGH");
        ClearSlots(TAB_EQUIPMENT);
        RefreshButtons();
        return;
    }
    for (int k = 1; k <= kEquipSlots; ++k) {
        cvEquipItem* item = chosen[static_cast<size_t>(k - 1)];
        mEquipIds[k - 1] = item->getId();
        item->setIsSelect(true);
        DrawEquip(k, item);
    }
    cvCardScreens::Show(mNodeEquipSpr, true);
    ShowFilled();
}

void cvRongluLayer::FillJades() {
    cvBag* bag = cvPetScreens::Bag();
    if (!bag) return;
    // The counts must be restored before ChooseJades reads them. A stack of three that fills all
    // the slots stands at 0 and is back at 3 after this loop, so it can be chosen again.
    for (int id : mHunyuIds) {
        if (cvGoodsItem* held = id != 0 ? bag->getGoodsItemById(3, id) : nullptr) held->SetCount(held->GetCount() + 1);
    }
    const std::vector<cvGoodsItem*> chosen = cvRongluFill::ChooseJades(bag);
    if (chosen.size() != kJadeSlots) {
        cvPetScreens::Toast("RET_REPOSITORY_SOUL_JADE_SMELTING_NUM_NOT_ENOUGH");
        ClearSlots(TAB_SOUL_JADE);
        RefreshButtons();
        return;
    }
    for (int k = 1; k <= kJadeSlots; ++k) {
        cvGoodsItem* jade = chosen[static_cast<size_t>(k - 1)];
        mHunyuIds[k - 1] = jade->GetUniqueId();
        // One unit is taken per slot, so a stack that appears several times is lowered several
        // times: a stack of 4 in all three slots ends at 1, and counts of 2 and 1 chosen as s, s,
        // r both end at 0.
        jade->SetCount(jade->GetCount() - 1);
        DrawHunyu(k, jade);
    }
    ShowAddMarks();
    cvCardScreens::Show(mNodeHunyuSpr, true);
    ShowFilled();
}

void cvRongluLayer::OnBtnYijianPutIn(eng::Ref*) {
    if (mTab == TAB_EQUIPMENT) {
        FillEquipment();
    } else {
        FillJades();
    }
}

// Runs when the smelting reply is in. The new item is looked up in the bag through the player's
// new id, so both must be updated before this call. If the item is not found, no result picture is
// shown and the ids are kept, but the continue button still appears.
void cvRongluLayer::ShowResult() {
    cvBag* bag = cvPetScreens::Bag();
    kxPlayer* player = cvPetScreens::Player();
    IsIconShow(false);
    if (mTab == TAB_EQUIPMENT) {
        cvCardScreens::Show(mNodeEquipSpr, true);
        const cvEquipItem* made = bag && player ? bag->getEquipmentById(player->getNewEquipId()) : nullptr;
        if (const EquipmentTable_s* record = made ? made->GetLocalInfo() : nullptr) {
            cvCardScreens::SetFrame(mSprRonglianResult, record->resource + ".png");
            SetEquipBackBg(mSprRonglianResult, record->equipment_color);
            cvCardScreens::Show(mSprRonglianResult, true);
            for (int& id : mEquipIds) id = 0;
        }
    } else {
        cvCardScreens::Show(mNodeHunyuSpr, true);
        // This loop needs the ids, so it comes before they are cleared. It sets the count instead
        // of adding to it, so a stack that sits in several slots can be handled more than once
        // with the same outcome.
        for (int id : mHunyuIds) {
            if (cvGoodsItem* used = bag && id != 0 ? bag->getGoodsItemById(3, id) : nullptr) used->SetCount(used->getNewCount());
        }
        // The new jade is looked up by local id, whereas the slots hold unique ids.
        const cvGoodsItem* made = bag && player ? bag->getGoodsItemByLocalId(3, player->getNewHunyuId()) : nullptr;
        if (made) {
            cvCardScreens::SetFrame(mSprRonglianResult, made->GetItemIconStr());
            cvCardScreens::Show(mSprRonglianResult, true);
            for (int& id : mHunyuIds) id = 0;
            ShowAddMarks();
        }
    }
    ShowButton(mBtnYijianPutIn, mSprYijian, false);
    ShowButton(mBtnjixuRL, mSprJixuRonglian, true);
    ShowButton(mBtnRonglian, mSprRonglian, false);
    // Reads the balances again after the smelt and puts the cost back to 0.
    ShowMoney();
}

void cvRongluLayer::OnBtnjixuRL(eng::Ref*) {
    IsIconShow(false);
    // ShowResult does not touch equipment marks, so they are cleared here. Jades need no such
    // step, because ShowResult has already reset the counts of the stacks used.
    if (mTab == TAB_EQUIPMENT) InitEquip();
    ShowButton(mBtnjixuRL, mSprJixuRonglian, false);
    ShowButton(mBtnRonglian, mSprRonglian, false);
    ShowButton(mBtnYijianPutIn, mSprYijian, true);
    cvCardScreens::Show(mSprRonglianResult, false);
}

// Goes through the whole bag and not just the slots, so it also clears marks on pieces whose ids
// are no longer held.
void cvRongluLayer::InitEquip() {
    cvBag* bag = cvPetScreens::Bag();
    if (!bag || !bag->GetEquipmentArray()) return;
    for (eng::Ref* r : *bag->GetEquipmentArray()) {
        if (auto* item = dynamic_cast<cvEquipItem*>(r)) item->setIsSelect(false);
    }
}

// Uses the full jade list and not the one ChooseJades reads, because a stack reserved down to 0
// needs its count back too. Setting the count outright makes repeated calls harmless.
void cvRongluLayer::InitHunyu() {
    cvBag* bag = cvPetScreens::Bag();
    eng::Array* jades = bag ? bag->GetHunyuArray() : nullptr;
    if (!jades) return;
    for (eng::Ref* r : *jades) {
        if (auto* jade = dynamic_cast<cvGoodsItem*>(r)) jade->SetCount(jade->getNewCount());
    }
}

// The extra retain keeps the object alive while removeFromParent() may drop the last other
// reference. The picker is closed before the resets, so any change it makes to marks or counts
// while closing is overwritten by them.
void cvRongluLayer::OnBtnClose(eng::Ref*) {
    retain();
    if (cvDanyaoChooseLayer* picker = kxUIMgr::FindUI<cvDanyaoChooseLayer>()) picker->OnCloseUI();
    InitHunyu();
    InitEquip();
    removeFromParent();
    release();
}

void cvRongluLayer::OnBtnAddYinliang(eng::Ref*) {
    cvPetScreens::OpenScreen("cvStorePayLayer");
}

void cvRongluLayer::OnBtnAddYuanbao(eng::Ref*) {
    cvPetScreens::OpenScreen("cvStorePayLayer");
}

// The callback captures this, so it must not run after the screen is destroyed.
void cvRongluLayer::GuideWait(int next) {
    cvPetScreens::AfterGuideWait(mRootNode, [this, next]() { GuideLoop(next); });
}

// The tutorial moves from step 0 to 1001 only while its task is current, waits, and then at 1002
// points at the one-click button. Step 1003 points at the smelt button and passes on 1004, which
// has no case here and so ends the sequence.
void cvRongluLayer::GuideLoop(int step) {
    cvGuideProcessChecker* checker = cvGuideProcessChecker::GetInst();
    switch (step) {
        case 0:
            if (checker->IsGuideTaskCurrent(kFurnaceGuideTask)) GuideLoop(1001);
            break;
        case 1001: GuideWait(1002); break;
        case 1002:
            GuideManager::GetInst()->GreateGuide(this, mBtnYijianPutIn, eng::menuSelector(&cvRongluLayer::OnBtnYijianPutIn),
                                                 1003);
            break;
        case 1003:
            GuideManager::GetInst()->GreateGuide(this, mBtnRonglian, eng::menuSelector(&cvRongluLayer::OnBtnRonglian), 1004);
            break;
        default: break;
    }
}
