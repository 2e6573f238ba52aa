/*
 * Runs the bag screen: it builds the grid, switches lists, keeps the selected item and acts on it.
 * A tab press sets the list mode on the data source and reloads the table, which reads the bag
 * again. A touch on a slot goes through ShowItemInfo, which stores the item's category and id; the
 * use button and the refreshes after replies look the item up again from that pair instead of
 * holding a pointer. The highlighted tab, the use mode and the listed mode are set separately,
 * because the list shown after a synthesis changes the first and last but not the use mode.
 */
#include "screens/bag/cvBag40Layer.h"

#include <string>

#include "base/table/EquipmentTable_s.h"
#include "base/table/GoodsTable_s.h"
#include "core/kxMainSys.h"
#include "engine/Armature.h"
#include "engine/ArmatureAnimation.h"
#include "engine/ArmatureDataManager.h"
#include "engine/CompositeActions.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "engine/TableViewCell.h"
#include "engine/Touch.h"
#include "screens/bag/cvBag40DataSource.h"
#include "screens/bag/cvBagGridTableView.h"
#include "screens/bag/cvHechengGetLayer.h"
#include "screens/bag/cvItemScreens.h"
#include "screens/bag/cvSuipianHeChengLayer.h"
#include "state/entity/cvBag.h"
#include "state/entity/cvCommonTipsCtrller.h"
#include "state/entity/cvEquipItem.h"
#include "state/entity/cvGoodsItem.h"
#include "state/entity/kxPlayer.h"
#include "ui/GuideManager.h"
#include "ui/UiText.h"
#include "ui/cvGuideProcessChecker.h"
#include "ui/kxUIMgr.h"
#include "ui/widget/cvLoadCardResource.h"

KX_REGISTER_LOADER("cvBag40Layer", cvBag40LayerLoader)

namespace {

constexpr int kTabs = 6;
// Per tab (list mode 1 to 6): the goods type it lists (6 = equipment) and the
// tag of its tip holder among the children of "mNodeCommonTips".
constexpr int kGoodsTypeOfTab[kTabs] = {1, 2, 3, 4, 6, 5};
constexpr int kTipHolderOfTab[kTabs] = {1, 3, 2, 4, 6, 5};

// A caption sprite moved onto its button.
void MoveOnto(eng::Node* caption, const eng::Node* button) {
    // Copies a position relative to the parent, so the two line up when both have the same parent
    // coordinates.
    if (caption && button) caption->setPosition(button->getPosition());
}

}  // namespace

cvBag40Layer* cvBag40Layer::create() { return kxNewScreen<cvBag40Layer>(); }

cvBag40Layer::~cvBag40Layer() {
    // The table is not owned through this pointer. It is detached before the data source and the
    // bound nodes are released, so that it can't call back into either object during teardown.
    if (mItemTableView) {
        mItemTableView->setDelegate(nullptr);
        mItemTableView->setDataSource(nullptr);
    }
    eng::releaseAndClear(mItemDataSource);
    kxReleaseMembers(mBtnShowAll, mBtnShowConsumables, mBtnShowHunyu, mBtnShowMaterial, mBtnShowEquipment, mBtnShowOther,
                     mBtnItemHeCheng, mBtnItemXiangQian, mBtnItemUse, mSprItemHeCheng, mSprItemXiangQian, mSprItemUse,
                     mSprSelGrid, mSprSuipian, mLabItemName, mLabItemNum, mLabItemEffect, mNodeScr, mNodeXiaohao,
                     mNodeScrollView, mNodeCommonTips);
}

bool cvBag40Layer::init() {
    if (!kxCcbControl::init()) return false;
    setTouchEnabled(true);
    return true;
}

bool cvBag40Layer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    // Names belonging to another target are refused. For this layer the chain stops at the first
    // member that takes the name; an unknown name yields false.
    if (target != this) return false;
    return BindRootNode(name, node) || KX_BIND(name, node, mBtnShowAll) || KX_BIND(name, node, mBtnShowConsumables) ||
           KX_BIND(name, node, mBtnShowHunyu) || KX_BIND(name, node, mBtnShowMaterial) ||
           KX_BIND(name, node, mBtnShowEquipment) || KX_BIND(name, node, mBtnShowOther) ||
           KX_BIND(name, node, mBtnItemHeCheng) || KX_BIND(name, node, mBtnItemXiangQian) ||
           KX_BIND(name, node, mBtnItemUse) || KX_BIND(name, node, mSprItemHeCheng) ||
           KX_BIND(name, node, mSprItemXiangQian) || KX_BIND(name, node, mSprItemUse) ||
           KX_BIND(name, node, mSprSelGrid) || KX_BIND(name, node, mSprSuipian) || KX_BIND(name, node, mLabItemName) ||
           KX_BIND(name, node, mLabItemNum) || KX_BIND(name, node, mLabItemEffect) || KX_BIND(name, node, mNodeScr) ||
           KX_BIND(name, node, mNodeXiaohao) || KX_BIND(name, node, mNodeScrollView) ||
           KX_BIND(name, node, mNodeCommonTips);
}

eng::MenuSelector cvBag40Layer::resolveMenuSelector(eng::Ref* target, const char* name) {
    if (target != this) return nullptr;
    KX_MENU_SELECTOR(name, "OnBtnClose", &cvBag40Layer::OnBtnClose);
    KX_MENU_SELECTOR(name, "OnBtnShowAll", &cvBag40Layer::OnBtnShowAll);
    KX_MENU_SELECTOR(name, "OnBtnShowConsumables", &cvBag40Layer::OnBtnShowConsumables);
    KX_MENU_SELECTOR(name, "OnBtnShowHunyu", &cvBag40Layer::OnBtnShowHunyu);
    KX_MENU_SELECTOR(name, "OnBtnShowMaterial", &cvBag40Layer::OnBtnShowMaterial);
    KX_MENU_SELECTOR(name, "OnBtnShowEquipment", &cvBag40Layer::OnBtnShowEquipment);
    KX_MENU_SELECTOR(name, "OnBtnShowOther", &cvBag40Layer::OnBtnShowOther);
    KX_MENU_SELECTOR(name, "OnBtnItemUse", &cvBag40Layer::OnBtnItemUse);
    KX_MENU_SELECTOR(name, "OnBtnItemHeCheng", &cvBag40Layer::OnBtnItemHeCheng);
    KX_MENU_SELECTOR(name, "OnBtnItemXiangQian", &cvBag40Layer::OnBtnItemXiangQian);
    return nullptr;
}

eng::ControlSelector cvBag40Layer::resolveControlSelector(eng::Ref*, const char*) {
    return nullptr;
}

void cvBag40Layer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {
    kxMainSys::OnRequestReinforceEquipment(8, 0);
    // The icon sheets are loaded before the grid is built, since filling cells looks up frames by
    // name.
    cvLoadCardResource::LoadGoodsItemResource();
    cvLoadCardResource::LoadEquipmentResource();
    cvLoadCardResource::LoadHunYuItemResource();
    SetToVisiblePos(mRootNode);
    CreateItemTableView();
    // Needs the data source and table from the line above: it gives them their first real list
    // mode.
    OnBtnShowAll(nullptr);
    ShowItemInfo(0, 0);
    // The action runs on the root node when there is one, otherwise on the layer; the callback
    // goes to the layer in both cases.
    eng::Node* delayed = mRootNode ? mRootNode : this;
    delayed->runAction(eng::Sequence::create(
        {eng::DelayTime::create(kStepDelay),
         eng::CallFunc::create(this, eng::callfuncSelector(&cvBag40Layer::DelayInitCallfunc))}));
    RegisterGuide(0);
}

void cvBag40Layer::CreateItemTableView() {
    eng::releaseAndClear(mItemDataSource);
    mItemDataSource = cvBag40DataSource::create();
    // create() returns an autoreleased object; this retain is matched by the release in the
    // destructor.
    mItemDataSource->retain();
    // Without the scroll node the data source still exists but the table stays null, which is why
    // later code tests each of them separately.
    if (!mNodeScrollView) return;
    mItemTableView = cvBagGridTableView::create(mItemDataSource, mNodeScrollView->getContentSize());
    if (!mItemTableView) return;
    mItemTableView->setDelegate(this);
    // The source is still in MODE_NONE here, so this reload lists nothing; the first ShowTab
    // brings the items.
    mItemTableView->reloadData();
    mNodeScrollView->addChild(mItemTableView);
}

void cvBag40Layer::DelayInitCallfunc() {
    if (kxPlayer* player = cvItemScreens::Player()) {
        if (cvCommonTipsCtrller* tips = player->GetCommonTipsCtrller()) tips->CheckStoreFull();
    }
}

void cvBag40Layer::OnBtnClose(eng::Ref*) {
    removeFromParent();
}

int cvBag40Layer::GoodsTypeOfMode(int mode) {
    // Any other mode, 7 included, gives 0, which stands for no goods type.
    return mode >= 1 && mode <= kTabs ? kGoodsTypeOfTab[mode - 1] : 0;
}

// The reverse lookup of GoodsTypeOfMode. The last two tabs are crossed: goods type 5 gives mode 6
// and type 6 gives mode 5.
int cvBag40Layer::ModeOfGoodsType(int goodsType) {
    for (int mode = 1; mode <= kTabs; ++mode) {
        if (kGoodsTypeOfTab[mode - 1] == goodsType) return mode;
    }
    return 0;
}

int cvBag40Layer::TipHolderTagOfMode(int mode) {
    return mode >= 1 && mode <= kTabs ? kTipHolderOfTab[mode - 1] : 0;
}

// The mode must reach the data source before the reload, because the reload is what reads it. The
// use mode is remembered for OnBtnItemUse. The side panel and the stored selection are left as
// they are.
void cvBag40Layer::ShowTab(int mode) {
    mUseMode = mode;
    SetBtnsState(mode);
    if (mItemDataSource) mItemDataSource->SetData(mode);
    if (mItemTableView) mItemTableView->reloadData();
    kxPlayer* player = cvItemScreens::Player();
    if (cvCommonTipsCtrller* tips = player ? player->GetCommonTipsCtrller() : nullptr) {
        // Takes the goods type, not the mode: the sixth tab passes 5 and the equipment tab passes
        // 6.
        tips->RemoveStoreNewaddList(GoodsTypeOfMode(mode));
    }
}

// Lists goods of type 1, not the whole bag. onLayoutLoaded also calls it with a null sender, so
// the sender must stay unused.
void cvBag40Layer::OnBtnShowAll(eng::Ref*) {
    ShowTab(cvBag40DataSource::MODE_CONSUMPTION);
}

// In spite of the name this is the fragment tab; the tutorial sends the player here.
void cvBag40Layer::OnBtnShowConsumables(eng::Ref*) {
    ShowTab(cvBag40DataSource::MODE_FRAGMENT);
}

void cvBag40Layer::OnBtnShowHunyu(eng::Ref*) {
    ShowTab(cvBag40DataSource::MODE_SOUL_JADE);
}

void cvBag40Layer::OnBtnShowMaterial(eng::Ref*) {
    ShowTab(cvBag40DataSource::MODE_MATERIAL);
}

void cvBag40Layer::OnBtnShowEquipment(eng::Ref*) {
    ShowTab(cvBag40DataSource::MODE_EQUIPMENT);
}

void cvBag40Layer::OnBtnShowOther(eng::Ref*) {
    ShowTab(cvBag40DataSource::MODE_OTHER);
}

void cvBag40Layer::SetSeleltIconNo() {
    if (!mItemTableView) return;
    // Walks just the cells the table is using at the moment, not every row of the list.
    for (eng::Ref* r : *mItemTableView->getCellsInUse()) {
        eng::Node* cell = static_cast<eng::Node*>(r);
        for (int k = 0; k < cvBag40DataSource::kColumns; ++k) {
            eng::Sprite* slot = cvBag40DataSource::SlotOf(cell, k);
            if (eng::Node* mark = slot ? slot->getChildByTag(cvBag40DataSource::kSelectTag) : nullptr) {
                mark->setVisible(false);
            }
        }
    }
}

void cvBag40Layer::SetBtnsState(int mode) {
    SetSeleltIconNo();
    // The order has to follow the list modes, since mode m is looked up at index m - 1.
    eng::MenuItemImage* tabs[kTabs] = {mBtnShowAll,      mBtnShowConsumables, mBtnShowHunyu,
                                       mBtnShowMaterial, mBtnShowEquipment,   mBtnShowOther};
    for (int m = 1; m <= kTabs; ++m) {
        eng::MenuItemImage* tab = tabs[m - 1];
        if (!tab) continue;
        if (m == mode) {
            // White leaves the button's picture untinted; the grey below darkens it to about half
            // (125 / 255).
            tab->setColor(eng::Color3B(255, 255, 255));
            tab->selected();
        } else {
            tab->setColor(eng::Color3B(125, 125, 125));
            tab->unselected();
        }
    }
}

void cvBag40Layer::tableCellTouched(eng::TableView*, eng::TableViewCell* cell) {
    // The touch travels in the cell's user data and must be put there before this call; with none,
    // the marks and the panel stay unchanged.
    eng::Touch* touch = cell ? static_cast<eng::Touch*>(cell->getUserData()) : nullptr;
    if (!touch) return;
    // Old marks go before the hit test, so a touch in the gap between two slots leaves no mark,
    // while the side panel keeps its item.
    SetSeleltIconNo();
    const eng::Point at = touch->getLocation();
    for (int k = 0; k < cvBag40DataSource::kColumns; ++k) {
        eng::Sprite* slot = cvBag40DataSource::SlotOf(cell, k);
        eng::Ref* item = cvBag40DataSource::ItemOf(slot);
        // Hidden slots have no item and are skipped, so the empty places of a short row can't be
        // selected.
        if (!item || !slot->getParent()) continue;
        // The strict box of the slot as drawn, centred on the slot.
        const eng::Point centre = slot->getParent()->convertToWorldSpace(slot->getPosition());
        const eng::Size& size = slot->getContentSize();
        // A slot 200 units wide is drawn 94 wide at scale 0.47, so the touch must fall less than
        // 47 from the centre. A touch exactly on the edge does not count.
        const float halfWidth = 0.5f * cvBag40DataSource::kSlotScale * size.width;
        const float halfHeight = 0.5f * cvBag40DataSource::kSlotScale * size.height;
        if (!(at.x > centre.x - halfWidth && at.x < centre.x + halfWidth && at.y > centre.y - halfHeight &&
              at.y < centre.y + halfHeight)) {
            continue;
        }
        if (eng::Node* mark = slot->getChildByTag(cvBag40DataSource::kSelectTag)) mark->setVisible(true);
        if (cvGoodsItem* goods = dynamic_cast<cvGoodsItem*>(item)) {
            // Goods are identified by type and unique id together; equipment uses the fixed
            // category 6 with its own id.
            ShowItemInfo(goods->GetGoodsType(), goods->GetUniqueId());
        } else if (cvEquipItem* equipment = dynamic_cast<cvEquipItem*>(item)) {
            ShowItemInfo(kEquipmentCategory, equipment->getId());
        }
        return;
    }
}

// Empties the panel first and fills it afterwards, so each early return leaves a blank panel
// without buttons. The new selection is stored even then. The pair (0, 0) has no branch of its
// own: it takes the goods path and ends blank when the lookup finds nothing.
void cvBag40Layer::ShowItemInfo(int category, int id) {
    cvItemScreens::Show(mSprSuipian, false);
    mSelectedType = category;
    mSelectedId = id;
    if (mSprSelGrid) mSprSelGrid->removeChildByTag(kIconTag);
    cvItemScreens::SetText(mLabItemName, "");
    cvItemScreens::SetText(mLabItemEffect, "");
    cvItemScreens::SetText(mLabItemNum, "");
    for (eng::Node* n : std::initializer_list<eng::Node*>{mBtnItemHeCheng, mBtnItemXiangQian, mBtnItemUse,
                                                          mSprItemHeCheng, mSprItemXiangQian, mSprItemUse}) {
        cvItemScreens::Show(n, false);
    }

    cvBag* bag = cvItemScreens::PlayerBag();
    if (!bag) return;
    std::string frameName;
    float iconScale = kIconScale;
    if (category == kEquipmentCategory) {
        cvEquipItem* equipment = bag->getEquipmentById(id);
        const EquipmentTable_s* record = equipment ? equipment->GetLocalInfo() : nullptr;
        if (!record) return;
        cvItemScreens::SetText(mLabItemName, record->name);
        cvItemScreens::SetText(mLabItemEffect, record->description);
        // Each piece of equipment is its own entry, so the number is fixed instead of read from a
        // count.
        cvItemScreens::SetText(mLabItemNum, "1");
        frameName = record->resource + ".png";
    } else {
        cvGoodsItem* goods = bag->getGoodsItemById(category, id);
        const GoodsTable_s* record = goods ? goods->GetGoodsLocalData() : nullptr;
        if (!record) return;
        cvItemScreens::SetText(mLabItemName, record->name);
        cvItemScreens::SetText(mLabItemEffect, record->description);
        cvItemScreens::SetText(mLabItemNum, std::to_string(goods->GetCount()));
        frameName = record->resource + ".png";
        // Sub-type 1 fragments are drawn at 2.0 instead of about 2.44; the same sub-type gets the
        // wider frame in the grid.
        if (category == 2 && record->sub_type == 1) iconScale = kFragmentIconScale;
    }
    if (mSprSelGrid) {
        eng::Sprite* icon = cvLoadCardResource::CreateSprite(frameName);
        const eng::Size& box = mSprSelGrid->getContentSize();
        icon->setPosition(box.width / 2.0f, box.height / 2.0f);
        icon->setScale(iconScale);
        mSprSelGrid->addChild(icon, 0, kIconTag);
    }
    // The category decides the buttons. Types 1 and 5 can be used, soul jade and equipment lead to
    // the two other screens, fragments can be combined, and type 4 falls to the default with no
    // button at all.
    switch (category) {
        case 1:
        case 5:
            cvItemScreens::Show(mBtnItemUse, true);
            cvItemScreens::Show(mSprItemUse, true);
            break;
        case 3:
        case kEquipmentCategory:
            cvItemScreens::Show(mBtnItemHeCheng, true);
            cvItemScreens::Show(mBtnItemXiangQian, true);
            cvItemScreens::Show(mSprItemHeCheng, true);
            cvItemScreens::Show(mSprItemXiangQian, true);
            // The captions are placed again each time, because the fragment case below moves the
            // synthesis caption onto the use button and it would otherwise still be there.
            MoveOnto(mSprItemHeCheng, mBtnItemHeCheng);
            MoveOnto(mSprItemXiangQian, mBtnItemXiangQian);
            break;
        case 2:
            // Fragments go through the use button wearing the synthesis caption; OnBtnItemUse
            // opens the synthesis popup for them while the fragment tab is the use mode.
            cvItemScreens::Show(mBtnItemUse, true);
            cvItemScreens::Show(mSprItemHeCheng, true);
            MoveOnto(mSprItemHeCheng, mBtnItemUse);
            cvItemScreens::Show(mSprSuipian, true);
            break;
        default: break;
    }
}

void cvBag40Layer::OnBtnItemUse(eng::Ref*) {
    cvBag* bag = cvItemScreens::PlayerBag();
    // Looked up afresh, since the goods may have been used up after they were selected; in that
    // case the player gets a message and nothing is sent.
    cvGoodsItem* goods = bag ? bag->getGoodsItemById(mSelectedType, mSelectedId) : nullptr;
    if (!goods) {
        kxUIMgr::EchoMessage(UiText("RET_TRADE_MARKET_GOODS"));
        return;
    }
    // Decided by the last tab chosen, not by the listed mode. After a synthesis the source lists
    // mode 7, but the use mode is still the fragment tab, so the next fragment opens the popup as
    // well.
    if (mUseMode == cvBag40DataSource::MODE_FRAGMENT) {
        kxUIMgr::OpenByClassName(cvSuipianHeChengLayer::kClassName);
        // The popup is opened by name and then fetched by type; if it can't be found, the goods
        // are simply not passed on.
        if (cvSuipianHeChengLayer* popup = kxUIMgr::FindUI<cvSuipianHeChengLayer>()) popup->ShowInfo(goods);
        return;
    }
    const GoodsTable_s* record = goods->GetGoodsLocalData();
    // Goods without a table record are refused in the same way as goods marked not directly
    // usable.
    if (!record || record->useable == 0) {
        kxUIMgr::EchoMessage(UiText("GOODS_NO_ZHIJIE_USE"));
        return;
    }
    // Sends the unique id and changes nothing on screen; the count is refreshed in
    // UpdataItemAfterUse.
    kxMainSys::OnRequestReinforceEquipment(7, goods->GetUniqueId());
}

void cvBag40Layer::OnBtnItemHeCheng(eng::Ref*) {
    kxUIMgr::OpenByClassName("cvRongluLayer");
}

void cvBag40Layer::OnBtnItemXiangQian(eng::Ref*) {
    kxUIMgr::OpenByClassName("cvShilingge40layer");
}

void cvBag40Layer::UpdataCangku() {
    // The reload makes the data source read the bag again, so the new order or content shows
    // without further calls. The side panel is not touched.
    if (mItemTableView) mItemTableView->reloadData();
}

// Refreshes just the number while the goods can still be found. Otherwise it resets the whole
// panel, buttons and stored selection included, which UpdataItemAfterUse does not do.
void cvBag40Layer::ShowSelectedCount() {
    cvBag* bag = cvItemScreens::PlayerBag();
    cvGoodsItem* goods = bag ? bag->getGoodsItemById(mSelectedType, mSelectedId) : nullptr;
    if (goods) {
        cvItemScreens::SetText(mLabItemNum, std::to_string(goods->GetCount()));
    } else {
        ShowItemInfo(0, 0);
    }
}

void cvBag40Layer::UpdataItemAfterUse() {
    // The grid is reloaded in both outcomes, as using goods changes a count or removes an entry.
    if (mItemTableView) mItemTableView->reloadData();
    cvBag* bag = cvItemScreens::PlayerBag();
    cvGoodsItem* goods = bag ? bag->getGoodsItemById(mSelectedType, mSelectedId) : nullptr;
    if (goods) {
        cvItemScreens::SetText(mLabItemNum, std::to_string(goods->GetCount()));
        return;
    }
    // The item is gone: the panel is emptied, its buttons stay as they were.
    if (mSprSelGrid) mSprSelGrid->removeChildByTag(kIconTag);
    // The stored type and id are kept. A further press on the use button therefore looks up the
    // same goods and, if they are still missing, ends in the message of OnBtnItemUse.
    cvItemScreens::SetText(mLabItemName, "");
    cvItemScreens::SetText(mLabItemEffect, "");
    cvItemScreens::SetText(mLabItemNum, "");
}

// Only stores the result. It has to run before ShowHechengResult, which would otherwise hand the
// popup the previous pair, or zeros the first time.
void cvBag40Layer::GetHechengRS(int kind, int id) {
    mHechengKind = kind;
    mHechengId = id;
}

void cvBag40Layer::ShowHechengResult() {
    if (cvSuipianHeChengLayer* popup = kxUIMgr::FindUI<cvSuipianHeChengLayer>()) popup->removeFromParent();
    kxUIMgr::OpenByClassName(cvHechengGetLayer::kClassName);
    if (cvHechengGetLayer* result = kxUIMgr::FindUI<cvHechengGetLayer>()) result->ShowInfo(mHechengKind, mHechengId);
    // The steps of ShowTab are done singly here on purpose of keeping mUseMode and the list of
    // newly added goods as they were.
    SetBtnsState(cvBag40DataSource::MODE_SYNTHESIS_RESULT);
    if (mItemDataSource) mItemDataSource->SetData(cvBag40DataSource::MODE_SYNTHESIS_RESULT);
    if (mItemTableView) mItemTableView->reloadData();
    // The synthesis may have spent the selected fragments, so their count is read again, or the
    // panel is cleared when none are left.
    ShowSelectedCount();
}

void cvBag40Layer::SetCommontips(int goodsType, bool show) {
    // Two steps: goods type to tab, then tab to holder. Type 2 gives mode 2 and holder 3, type 3
    // gives mode 3 and holder 2, type 5 gives mode 6 and holder 5. An unknown type gives 0 and the
    // call does nothing.
    const int holderTag = TipHolderTagOfMode(ModeOfGoodsType(goodsType));
    eng::Node* holder = mNodeCommonTips && holderTag ? mNodeCommonTips->getChildByTag(holderTag) : nullptr;
    if (!holder) return;
    // Clearing first serves both cases: hiding needs nothing more, and showing twice does not
    // stack two animations.
    holder->removeAllChildren();
    if (!show) return;
    // The animation file must be registered before an armature can be created from it by name.
    eng::ArmatureDataManager::getInstance()->addArmatureFileInfo(kTipArmatureFile);
    eng::Armature* tip = eng::Armature::create(kTipArmature);
    holder->addChild(tip);
    tip->getAnimation()->play(kTipAnimation);
}

eng::Sprite* cvBag40Layer::GetGuideHechengTargetNode(int goodsId) const {
    if (!mItemTableView || !mItemDataSource) return nullptr;
    // The index counts table cells, so the search goes from the lowest row upwards and returns the
    // first match it meets. Rows without a live cell are passed over, so a fragment scrolled out
    // of view is not found.
    for (int row = 0; row < mItemDataSource->GetRowCount(); ++row) {
        eng::TableViewCell* cell = mItemTableView->cellAtIndex(static_cast<unsigned int>(row));
        for (int k = 0; cell && k < cvBag40DataSource::kColumns; ++k) {
            eng::Sprite* slot = cvBag40DataSource::SlotOf(cell, k);
            // Empty slots and equipment both turn into null in this cast and are skipped.
            cvGoodsItem* goods = dynamic_cast<cvGoodsItem*>(cvBag40DataSource::ItemOf(slot));
            if (goods && goods->GetSysytemId() == goodsId) return slot;
        }
    }
    return nullptr;
}

// Each step names the one to follow: 0 checks the task and enters 1001, then come the fragment
// tab, the fragment's slot, its details and the use button. Step 1006 has no case here, so this
// layer's part ends with the use button.
void cvBag40Layer::GuideLoop(int step) {
    cvGuideProcessChecker* checker = cvGuideProcessChecker::GetInst();
    GuideManager* guide = GuideManager::GetInst();
    switch (step) {
        case 0:
            if (checker->IsGuideTaskCurrent(108011)) GuideLoop(1001);
            break;
        case 1001: GuideStepLater(1002); break;
        case 1002:
            // The fragment tab has to be open before step 1003, which searches the slots in view
            // for the fragment.
            guide->GreateGuide(this, mBtnShowConsumables, eng::menuSelector(&cvBag40Layer::OnBtnShowConsumables),
                               1003);
            break;
        case 1003:
            // A slot is a plain sprite with no menu callback, so null is passed and step 1004 does
            // the selecting itself. If the fragment isn't in view, the tutorial goes no further
            // from here.
            if (eng::Sprite* target = GetGuideHechengTargetNode()) guide->GreateGuide(this, target, nullptr, 1004);
            break;
        case 1004:
            if (eng::Sprite* target = GetGuideHechengTargetNode()) {
                if (cvGoodsItem* goods = dynamic_cast<cvGoodsItem*>(cvBag40DataSource::ItemOf(target))) {
                    // Fills the side panel as a touch would, which stores the selection and shows
                    // the use button that step 1005 points at. The slot's selection mark is not
                    // switched on.
                    ShowItemInfo(goods->GetGoodsType(), goods->GetUniqueId());
                }
                GuideStepLater(1005);
            }
            break;
        case 1005:
            // With the fragment tab as use mode, this press opens the synthesis popup for the
            // fragment selected in step 1004.
            guide->GreateGuide(this, mBtnItemUse, eng::menuSelector(&cvBag40Layer::OnBtnItemUse), 1006);
            break;
        default: break;
    }
}
