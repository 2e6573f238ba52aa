/*
 * Runs the achievements screen as two linked tables. A tap in the category table sets
 * mSelectedCategory, FetchCurrentList gets that category's achievements, the content source copies
 * them and the achievement table reloads. UpdataUi takes the same path again for the category
 * already selected. The screen is the delegate of both tables and retains their data sources,
 * while the tables themselves belong to the layout nodes they were added to.
 */
#include "screens/tasks/cvChengjiu40Layer.h"

#include "engine/Array.h"
#include "engine/Label.h"
#include "screens/tasks/cvChengjiuContentDataSource.h"
#include "screens/tasks/cvChengjiuContentTableView.h"
#include "screens/tasks/cvChengjiuNameDataSource.h"
#include "screens/tasks/cvChengjiuNameTableView.h"
#include "screens/tasks/cvPlayerTasks.h"
#include "screens/tasks/cvTaskScreens.h"
#include "state/entity/kxPlayer.h"

KX_REGISTER_LOADER("cvChengjiu40Layer", cvChengjiu40LayerLoader)

cvChengjiu40Layer* cvChengjiu40Layer::create() { return cvTaskScreens::Create<cvChengjiu40Layer>(); }

// The tables are children of layout nodes and can still exist while this runs, so their links to
// the sources and to this screen are cut before the sources are released.
cvChengjiu40Layer::~cvChengjiu40Layer() {
    for (eng::TableView* table : {static_cast<eng::TableView*>(mNameTable), static_cast<eng::TableView*>(mContentTable)}) {
        if (!table) continue;
        table->setDataSource(nullptr);
        table->setDelegate(nullptr);
    }
    eng::releaseAndClear(mLabChengJiuPoint);
    eng::releaseAndClear(mNodeName);
    eng::releaseAndClear(mNodeContent);
    eng::releaseAndClear(mCurrentList);
    eng::releaseAndClear(mNameSource);
    eng::releaseAndClear(mContentSource);
}

bool cvChengjiu40Layer::init() {
    if (!kxCcbControl::init()) return false;
    setTouchEnabled(true);
    return true;
}

bool cvChengjiu40Layer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    return BindRootNode(name, node) || KX_BIND(name, node, mLabChengJiuPoint) || KX_BIND(name, node, mNodeName) ||
           KX_BIND(name, node, mNodeContent);
}

eng::MenuSelector cvChengjiu40Layer::resolveMenuSelector(eng::Ref* target, const char* name) {
    if (target != this) return nullptr;
    KX_MENU_SELECTOR(name, "OnBtnClose", &cvChengjiu40Layer::OnBtnClose);
    return nullptr;
}

eng::ControlSelector cvChengjiu40Layer::resolveControlSelector(eng::Ref*, const char*) { return nullptr; }

void cvChengjiu40Layer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {
    SetToVisiblePos(mRootNode);
    ShowPoints();
    CreateItemTableView();
}

void cvChengjiu40Layer::ShowPoints() {
    // Without a player the label shows 0.
    kxPlayer* player = cvPlayerTasks::Player();
    if (mLabChengJiuPoint) mLabChengJiuPoint->setString(std::to_string(player ? player->getChengjiuPoint() : 0));
}

// The list does not follow mSelectedCategory by itself, so this has to run after each change of
// the category and before the list is handed to the content source.
void cvChengjiu40Layer::FetchCurrentList() {
    eng::assignRetained(mCurrentList, cvPlayerTasks::Achievements(mSelectedCategory));
}

void cvChengjiu40Layer::CreateItemTableView() {
    // One existing table is enough to stop here, so a repeated call cannot stack a second pair
    // over the first.
    if (mNameTable || mContentTable) return;
    eng::assignRetained(mNameSource, cvChengjiuNameDataSource::create());
    if (mNodeName) {
        mNameTable = cvChengjiuNameTableView::create(mNameSource, mNodeName->getContentSize());
        mNameTable->setDelegate(this);
        mNameTable->reloadData();
        mNodeName->addChild(mNameTable);
    }
    FetchCurrentList();
    eng::assignRetained(mContentSource, cvChengjiuContentDataSource::create());
    // The source is filled before the table is created, so the first reloadData already counts the
    // rows of the starting category.
    mContentSource->ShowContentArr(mCurrentList);
    if (mNodeContent) {
        mContentTable = cvChengjiuContentTableView::create(mContentSource, mNodeContent->getContentSize());
        mContentTable->setDelegate(this);
        mContentTable->reloadData();
        mNodeContent->addChild(mContentTable);
    }
}

// The category table is left alone: its source takes its list only once, and reloading it would
// draw each row unmarked and lose the selection mark.
void cvChengjiu40Layer::UpdataUi() {
    ShowPoints();
    FetchCurrentList();
    if (mContentSource) mContentSource->ShowContentArr(mCurrentList);
    if (mContentTable) mContentTable->reloadData();
}

void cvChengjiu40Layer::tableCellTouched(eng::TableView* table, eng::TableViewCell* cell) {
    if (!table || !cell) return;
    if (table == mNameTable) {
        // The tag was written by the category source when it filled the cell, so a cell tagged 3
        // selects category 3.
        mSelectedCategory = cell->getTag();
        FetchCurrentList();
        // The mark is moved on the existing cells, without reloading the category table.
        mNameSource->UpdateSelectSpr(table, cell);
        mContentSource->ShowContentArr(mCurrentList);
        if (mContentTable) mContentTable->reloadData();
    } else if (table == mContentTable) {
        // A tap on an achievement reloads no table. The list is fetched again only when it is null
        // or empty, and the source's copy is then refilled from it.
        if (!mCurrentList || mCurrentList->count() == 0) FetchCurrentList();
        mContentSource->ShowContentArr(mCurrentList);
    }
}

void cvChengjiu40Layer::OnBtnClose(eng::Ref*) { removeFromParent(); }
