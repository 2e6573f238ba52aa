/*
 * Shows the player's pets as records in a sideways table. Loading the layout creates the data
 * source and the table, then UpdateList copies the pets into records, hands them to the data
 * source and reloads. A touch goes the other way: the cell's index picks the record, which is
 * passed on to the detail screen. The list is a snapshot and changes only when UpdateList runs
 * again.
 */
#include "screens/cards/cvCardChoiseLayer.h"

#include "engine/Array.h"
#include "screens/cards/CardIndoObject.h"
#include "screens/cards/cvCardLineDataSource.h"
#include "screens/cards/cvCardScreens.h"
#include "state/entity/cvPet.h"
#include "state/entity/kxPlayer.h"
#include "ui/ScreenKit.h"

KX_REGISTER_LOADER("cvCardChoiseLayer", cvCardChoiseLayerLoader)

cvCardChoiseLayer* cvCardChoiseLayer::create() {
    cvCardChoiseLayer* screen = new cvCardChoiseLayer;
    if (!screen->init()) {
        delete screen;
        return nullptr;
    }
    screen->autorelease();
    return screen;
}

cvCardChoiseLayer::~cvCardChoiseLayer() {
    if (mTableView) {
        // The table may outlive the screen for a moment; it must not call either back.
        mTableView->setDataSource(nullptr);
        mTableView->setDelegate(nullptr);
    }
    eng::releaseAndClear(mTableView);
    // A plain owned object, so it is deleted and not released; this comes after the table has been
    // detached from it.
    delete mDataSource;
    eng::releaseAndClear(mNodeToScrollview);
    eng::releaseAndClear(mBtnClose);
    eng::releaseAndClear(mControlNode);
}

bool cvCardChoiseLayer::init() {
    if (!kxCcbControl::init()) return false;
    setTouchEnabled(true);
    return true;
}

bool cvCardChoiseLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    return BindRootNode(name, node) || KX_BIND(name, node, mNodeToScrollview) || KX_BIND(name, node, mBtnClose) ||
           KX_BIND(name, node, mControlNode);
}

eng::MenuSelector cvCardChoiseLayer::resolveMenuSelector(eng::Ref* target, const char* name) {
    if (target != this) return nullptr;
    KX_MENU_SELECTOR(name, "OnBtnClose", &cvCardChoiseLayer::OnBtnClose);
    KX_MENU_SELECTOR(name, "OnBtnSort", &cvCardChoiseLayer::OnBtnSort);
    return nullptr;
}

eng::ControlSelector cvCardChoiseLayer::resolveControlSelector(eng::Ref*, const char*) {
    return nullptr;
}

void cvCardChoiseLayer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {
    if (mControlNode) SetToVisiblePos(mControlNode);
    // Created before the table, which takes it as its source.
    if (!mDataSource) mDataSource = new cvCardLineDataSource;
    // With a table already built, a repeated load stops here and neither adds a second one nor
    // refills the list. A layout without the placeholder gets no table at all.
    if (mTableView || !mNodeToScrollview) return;
    mTableView = AddTableViewTo(mNodeToScrollview, mDataSource);
    if (!mTableView) return;
    mTableView->setDirection(eng::ScrollViewDirection::Horizontal);
    mTableView->setDelegate(this);
    mTableView->reloadData();
    // This reference belongs to the screen and is released in the destructor, apart from any the
    // node tree holds.
    mTableView->retain();
    UpdateList();
}

void cvCardChoiseLayer::UpdateList() {
    eng::Array* records = eng::Array::create();
    kxPlayer* player = ScreenKit::Player();
    eng::Array* pets = player ? player->getPetsArray() : nullptr;
    const int count = player ? player->GetPetCount() : 0;
    // Without a player, both the array is null and the count 0, so the list is set to empty.
    for (int i = 0; pets && i < count; ++i) {
        // An entry that is not a pet casts to null, yields no record and is skipped. Row numbers
        // can therefore differ from pet positions: if entry 1 of three is skipped, entry 2 becomes
        // row 1.
        if (CardIndoObject* record =
                CardIndoObject::createFromPet(dynamic_cast<cvPet*>(pets->objectAtIndex(static_cast<unsigned int>(i))))) {
            records->addObject(record);
        }
    }
    // The new records must be in place before the reload, which makes the table ask its source
    // again.
    if (mDataSource) mDataSource->setArrayList(records);
    if (mTableView) mTableView->reloadData();
}

void cvCardChoiseLayer::tableCellTouched(eng::TableView*, eng::TableViewCell* cell) {
    // The index is looked up in the records, not in the player's pet list, because the rows were
    // built from the records.
    eng::Array* records = mDataSource && cell ? mDataSource->getArrayList() : nullptr;
    CardIndoObject* record = records ? dynamic_cast<CardIndoObject*>(records->objectAtIndex(cell->getIdx())) : nullptr;
    if (record) cvCardScreens::OpenCardDetail(record);
}

void cvCardChoiseLayer::OnBtnClose(eng::Ref*) {
    removeFromParent();
}

void cvCardChoiseLayer::OnBtnSort(eng::Ref*) {}
