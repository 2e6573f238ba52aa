/*
 * Lists the books of the player's bag that suit one pet, in a table view for which this layer is
 * both data source and delegate. The caller sets the pet id and then calls ShowListByType, which
 * filters the bag's materials into mBookArray, stores their count in mItemNum and reloads the
 * table. The table then asks back for the cell count, size and contents, and each cell wraps one
 * cvSkillChooseLineLayer filled by unique id.
 */
#include "screens/spirit/cvSkillChooseLayer.h"

#include "base/table/GoodsTable_s.h"
#include "base/table/PetTable_s.h"
#include "engine/Array.h"
#include "engine/TableViewCell.h"
#include "screens/bag/cvItemScreens.h"
#include "screens/cards/cvCardScreens.h"
#include "screens/spirit/cvSkillChooseLineLayer.h"
#include "screens/spirit/cvSpiritScreens.h"
#include "state/entity/cvBag.h"
#include "state/entity/cvGoodsItem.h"
#include "state/entity/cvPet.h"
#include "ui/kxUILayer.h"

KX_REGISTER_LOADER("cvSkillChooseLayer", cvSkillChooseLayerLoader)

cvSkillChooseLayer* cvSkillChooseLayer::create() { return kxNewScreen<cvSkillChooseLayer>(); }

cvSkillChooseLayer::~cvSkillChooseLayer() {
    // mTableView is absent here because this class takes no reference of its own to it; it lives
    // as a child of mNodeScr.
    kxReleaseMembers(mNodeScr);
    eng::releaseAndClear(mBookArray);
}

bool cvSkillChooseLayer::init() {
    if (!kxCcbControl::init()) return false;
    mBookArray = eng::Array::create();
    mBookArray->retain();
    setTouchEnabled(true);
    return true;
}

bool cvSkillChooseLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    return BindRootNode(name, node) || KX_BIND(name, node, mNodeScr);
}

eng::MenuSelector cvSkillChooseLayer::resolveMenuSelector(eng::Ref*, const char*) {
    return nullptr;
}

eng::ControlSelector cvSkillChooseLayer::resolveControlSelector(eng::Ref*, const char*) {
    return nullptr;
}

void cvSkillChooseLayer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {
    if (!mNodeScr) return;
    mTableView = eng::TableView::create(this, mNodeScr->getContentSize());
    mTableView->setDelegate(this);
    mNodeScr->addChild(mTableView);
}

void cvSkillChooseLayer::onTouchEnded(eng::Touch*) {
    OnCloseUI();
}

void cvSkillChooseLayer::OnCloseUI() { removeFromParent(); }

eng::Size cvSkillChooseLayer::tableCellSizeForIndex(eng::TableView*, unsigned int) {
    return eng::Size(kCellWidth, kCellHeight);
}

unsigned int cvSkillChooseLayer::numberOfCellsInTableView(eng::TableView*) {
    // setItemNum accepts any int, and a plain cast would turn -1 into 4294967295 cells.
    return mItemNum > 0 ? static_cast<unsigned int>(mItemNum) : 0u;
}

eng::TableViewCell* cvSkillChooseLayer::tableCellAtIndex(eng::TableView* table, unsigned int idx) {
    // A recycled cell already carries its row under kRowTag, so the layout is read only for a new
    // cell, and the row is centred at (250, 65) in the 500 by 130 cell.
    eng::TableViewCell* cell = table->dequeueCell();
    if (!cell) {
        cell = eng::TableViewCell::create();
        if (cvSkillChooseLineLayer* row = cvSpiritScreens::Read<cvSkillChooseLineLayer>(cvSkillChooseLineLayer::kClassName)) {
            row->setPosition(kCellWidth * 0.5f, kCellHeight * 0.5f);
            cell->addChild(row, 0, kRowTag);
        }
    }
    auto* row = dynamic_cast<cvSkillChooseLineLayer*>(cell->getChildByTag(kRowTag));
    // The cell count comes from mItemNum, which can be set apart from the array, so the index is
    // checked against the array itself.
    if (row && idx < mBookArray->count()) {
        row->SetDataInfo(static_cast<cvGoodsItem*>(mBookArray->objectAtIndex(idx))->GetUniqueId());
    }
    kxUILayer::ReSortModalLayer();
    return cell;
}

bool cvSkillChooseLayer::FitsPet(const GoodsTable_s* book, const PetTable_s* pet) {
    // With equal jobs, a 3-star book fits a pet of 3 or 4 stars but not one of 2. A null record on
    // either side fits nothing, so an unknown pet ends with an empty list.
    return book && pet && book->require_pet_job == pet->job && book->star <= pet->star;
}

void cvSkillChooseLayer::ShowListByType() {
    mBookArray->removeAllObjects();
    cvBag* bag = cvItemScreens::PlayerBag();
    // The entries go into this layer's own array, so the removals below do not touch the array the
    // bag returned.
    if (bag) mBookArray->addObjectsFromArray(bag->GetCaiLiaoItemArray());
    if (mBookArray->count() == 0) return;
    // Removing each unfit book and scanning again from the first leaves the fit ones in bag order.
    const PetTable_s* pet = cvCardScreens::PetRecordOf(cvCardScreens::PlayerPet(mPetId));
    // Going down from the last index, a removal shifts only entries already checked. The condition
    // tests i before decrementing it, so the unsigned index ends after 0 without wrapping inside
    // the body.
    for (unsigned int i = mBookArray->count(); i-- > 0;) {
        auto* book = static_cast<cvGoodsItem*>(mBookArray->objectAtIndex(i));
        if (!FitsPet(book->GetGoodsLocalData(), pet)) mBookArray->removeObjectAtIndex(i);
    }
    mItemNum = static_cast<int>(mBookArray->count());
    if (mTableView) mTableView->reloadData();
}
