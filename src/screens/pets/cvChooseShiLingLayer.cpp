/*
 * Runs a popup that lists pets by level or by star and passes the tapped one to whichever screens
 * have registered for picks. Loading the layout builds the data source and table; a tap is matched
 * to an item by its horizontal offset, its pet id goes to each registered receiver, and the popup
 * closes. The tutorial takes a separate path that reports to the fusion receiver alone. The data
 * source exists only once the layout is loaded, so the sort and filter calls must come after that.
 */
#include "screens/pets/cvChooseShiLingLayer.h"

#include "engine/MenuItem.h"
#include "engine/TableViewCell.h"
#include "screens/pets/cvCardHeChengLayer.h"
#include "screens/pets/cvPetPickPort.h"
#include "screens/pets/cvRongLingLayer.h"
#include "screens/pets/cvShiLingChooseDataSource.h"
#include "screens/pets/cvShiLingListLineLayer.h"
#include "screens/pets/cvPetScreens.h"
#include "ui/GuideManager.h"
#include "ui/kxUIMgr.h"
#include "ui/widget/cvLoadCardResource.h"

KX_REGISTER_LOADER("cvChooseShiLingLayer", cvChooseShiLingLayerLoader)

namespace {

// The workshop and the fusion screen live beside the chooser: their receivers
// are registered here; the grain-cart raid registers its own.
class WorkshopPick : public cvPetPickPort {
public:
    void OnPetPicked(int petId) override {
        // Receivers hear of picks made for other screens too, so a pick is dropped when the
        // workshop is not open.
        if (cvCardHeChengLayer* workshop = kxUIMgr::FindUI<cvCardHeChengLayer>()) workshop->OnSelectXJPet(petId);
    }
};
class FusionPick : public cvPetPickPort {
public:
    void OnPetPicked(int petId) override {
        if (cvRongLingLayer* fusion = kxUIMgr::FindUI<cvRongLingLayer>()) fusion->UpdateSelectPet(petId);
    }
};
WorkshopPick g_workshopPick;
FusionPick g_fusionPick;
// The comma expression registers both receivers during static initialisation, before a chooser can
// open. It must stay below the two objects whose addresses it hands over.
const bool g_picksRegistered = (cvPetPickPort::Register(cvPetPickPort::WORKSHOP, &g_workshopPick),
                                cvPetPickPort::Register(cvPetPickPort::FUSION, &g_fusionPick), true);

}  // namespace

cvChooseShiLingLayer* cvChooseShiLingLayer::create() { return kxNewScreen<cvChooseShiLingLayer>(); }

cvChooseShiLingLayer::~cvChooseShiLingLayer() {
    kxReleaseMembers(mControlNode, mScrollNode, mMenuItem1, mMenuItem2);
    eng::releaseAndClear(mTableView);
    eng::releaseAndClear(mDataSource);
}

bool cvChooseShiLingLayer::init() {
    if (!kxCcbControl::init()) return false;
    setTouchEnabled(true);
    return true;
}

bool cvChooseShiLingLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    return BindRootNode(name, node) || KX_BIND(name, node, mControlNode) || KX_BIND(name, node, mScrollNode) ||
           KX_BIND(name, node, mMenuItem1) || KX_BIND(name, node, mMenuItem2);
}

eng::MenuSelector cvChooseShiLingLayer::resolveMenuSelector(eng::Ref* target, const char* name) {
    if (target != this) return nullptr;
    KX_MENU_SELECTOR(name, "OnSort1Click", &cvChooseShiLingLayer::OnSort1Click);
    KX_MENU_SELECTOR(name, "OnSort2Click", &cvChooseShiLingLayer::OnSort2Click);
    KX_MENU_SELECTOR(name, "OnBtnClose", &cvChooseShiLingLayer::OnBtnClose);
    KX_MENU_SELECTOR(name, "OnBtnBuZhen", &cvChooseShiLingLayer::OnBtnBuZhen);
    return nullptr;
}

eng::ControlSelector cvChooseShiLingLayer::resolveControlSelector(eng::Ref*, const char*) {
    return nullptr;
}

void cvChooseShiLingLayer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {
    cvLoadCardResource::LoadHeadResource();
    if (mControlNode) SetToVisiblePos(mControlNode);
    InitShiLingTableView();
    // Only the highlight is set here, not the sort mode, so the first button must agree with the
    // order the data source starts in.
    if (mMenuItem1) mMenuItem1->selected();
    RegisterGuide(0);
}

// The other methods use mDataSource without a null check and rely on this having run; the table
// may be missing and is checked each time.
void cvChooseShiLingLayer::InitShiLingTableView() {
    eng::assignRetained(mDataSource, cvShiLingChooseDataSource::create());
    eng::assignRetained(mTableView, AddTableViewTo(mScrollNode, mDataSource));
    if (!mTableView) return;
    mTableView->setDelegate(this);
    mTableView->reloadData();
}

// A touch that ends on the layer itself closes the popup without picking a pet.
void cvChooseShiLingLayer::onTouchEnded(eng::Touch*) {
    removeFromParent();
}

void cvChooseShiLingLayer::OnSort1Click(eng::Ref*) {
    // The highlighted button doubles as the record of the current order, so tapping it again skips
    // the sort and the reload.
    if (mMenuItem1 && mMenuItem1->isSelected()) return;
    mDataSource->SetSortMode(cvShiLingChooseDataSource::kSortByLevel);
    if (mTableView) mTableView->reloadData();
    if (mMenuItem1) mMenuItem1->selected();
    if (mMenuItem2) mMenuItem2->unselected();
}

void cvChooseShiLingLayer::OnSort2Click(eng::Ref*) {
    if (mMenuItem2 && mMenuItem2->isSelected()) return;
    if (mMenuItem1) mMenuItem1->unselected();
    if (mMenuItem2) mMenuItem2->selected();
    mDataSource->SetSortMode(cvShiLingChooseDataSource::kSortByStar);
    if (mTableView) mTableView->reloadData();
}

void cvChooseShiLingLayer::OnBtnClose(eng::Ref*) {
    removeFromParent();
}

void cvChooseShiLingLayer::OnBtnBuZhen(eng::Ref*) {
    cvPetScreens::OpenScreen("cvCardLayoutLayer");
}

void cvChooseShiLingLayer::SetPingBiList(const std::vector<int>& petIds) {
    mDataSource->SetPingBiList(petIds);
    // Sorting comes after the new list is set and before the reload, so the table draws the
    // updated order.
    mDataSource->SortPet();
    if (mTableView) mTableView->reloadData();
}

const std::vector<int>& cvChooseShiLingLayer::GetPingBiList() const { return mDataSource->GetPingBiList(); }

void cvChooseShiLingLayer::SetPingBiShangzhen(bool flag) {
    mDataSource->SetPingBiShangzhen(flag);
    if (mTableView) mTableView->reloadData();
}

// Finds the item whose width spans the touch offset, taking its position as its centre: an item at
// x 100 and 80 wide is hit strictly between 60 and 140. Tags without a child and hidden items are
// passed over, and a touch in a gap picks nothing.
void cvChooseShiLingLayer::tableCellTouched(eng::TableView* table, eng::TableViewCell* cell) {
    if (!table || !cell) return;
    const float at = static_cast<float>(table->GetItemOffSet());
    for (int k = 0; k < mDataSource->GetListCount(); ++k) {
        auto* item = dynamic_cast<cvShiLingListLineLayer*>(cell->getChildByTag(cvShiLingChooseDataSource::kItemTag + k));
        if (!item || !item->isVisible()) continue;
        const float half = item->getContentSize().width / 2.0f;
        if (item->getPositionX() - half < at && at < item->getPositionX() + half) {
            PickPet(item->GetPetId());
            // Must leave at once: PickPet has closed the popup and its release may have destroyed
            // it, so the loop must not read mDataSource again.
            return;
        }
    }
}

void cvChooseShiLingLayer::PickPet(int petId) {
    retain();  // a receiver may close screens; this one closes at the end
    for (int r = 0; r < cvPetPickPort::kReceivers; ++r) {
        // An unregistered receiver is null and skipped; the rest are all told, not just the first.
        if (cvPetPickPort* receiver = cvPetPickPort::Get(static_cast<cvPetPickPort::Receiver>(r))) receiver->OnPetPicked(petId);
    }
    removeFromParent();
    release();
}

void cvChooseShiLingLayer::Guide_SelectPet(eng::Ref* item) {
    // The pet is read before the popup closes: closing releases the item.
    auto* row = dynamic_cast<cvShiLingListLineLayer*>(item);
    const int petId = row ? row->GetPetId() : 0;
    // Closing may drop the last outside reference, so the popup holds itself until the pick is
    // delivered. Unlike PickPet, this closes first and reports afterwards.
    retain();
    removeFromParent();
    if (cvPetPickPort* fusion = cvPetPickPort::Get(cvPetPickPort::FUSION)) fusion->OnPetPicked(petId);
    release();
}

void cvChooseShiLingLayer::GuideOnSecondRow(int nextStep) {
    // Row index 1 is the second row, and the bare kItemTag its first item. When that row or item
    // is not there, no guide is created.
    eng::TableViewCell* cell = mTableView ? mTableView->cellAtIndex(1) : nullptr;
    eng::Node* item = cell ? cell->getChildByTag(cvShiLingChooseDataSource::kItemTag) : nullptr;
    if (!item) return;
    GuideManager::GetInst()->GreateGuide(this, item, eng::menuSelector(&cvChooseShiLingLayer::Guide_SelectPet), nextStep);
}

void cvChooseShiLingLayer::GuideLoop(int step) {
    // Steps work in pairs: 3 puts the guide on a pet with 4 as its next step, and 4 moves on to
    // the fusion screen at 1011; 5 and 6 do the same, ending at 1021.
    switch (step) {
        case 3: GuideOnSecondRow(4); break;
        case 4: GuideManager::GetInst()->ExecuteGuide("cvRongLingLayer", 1011); break;
        case 5: GuideOnSecondRow(6); break;
        case 6: GuideManager::GetInst()->ExecuteGuide("cvRongLingLayer", 1021); break;
        default: break;
    }
}
