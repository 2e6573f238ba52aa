/*
 * Generates the rows of both tabs in init and shows one set at a time through a single table and
 * data source. Loading the layout then measures a row, marks the main tab and builds the table,
 * which needs the arrays and the row size ready. A tab button swaps the array in the source and
 * reloads. Scrolling comes back to the screen as the table's delegate and is aligned to the row
 * height.
 */
#include "screens/missions/cvMissionListLayer.h"

#include <cstdio>

#include "engine/Array.h"
#include "screens/missions/cvMissionDataSource.h"
#include "screens/missions/cvMissionDataStr.h"
#include "ui/RowSnap.h"

KX_REGISTER_LOADER("cvMissionListLayer", cvMissionListLayerLoader)

namespace {

// A generated row: the name of its format and index, content "neirong1%d%d".
cvMissionDataStr* generatedRow(const char* nameFormat, int index) {
    char text[64];
    cvMissionDataStr* row = cvMissionDataStr::create();
    std::snprintf(text, sizeof text, nameFormat, index);
    row->mName = text;
    // Index 12 gives "neirong11212". The buffer is reused, which works because mName has already
    // copied its text.
    std::snprintf(text, sizeof text, "neirong1%d%d", index, index);
    row->mContent = text;
    // Indexes 0 to 3, so four rows.
    row->mDone = index <= 3;
    row->mSubmitted = index <= 3;
    return row;
}

}  // namespace

cvMissionListLayer* cvMissionListLayer::create() { return eng::initAndAutorelease(new cvMissionListLayer); }

cvMissionListLayer::~cvMissionListLayer() {
    // The table is not retained here, so it is used before its parent node is released. Clearing
    // both pointers keeps a table that outlives the screen from calling into it or into the
    // released source.
    if (mTable) {
        mTable->setDataSource(nullptr);
        mTable->setDelegate(nullptr);
    }
    eng::releaseAndClear(mScrollViewNode);
    eng::releaseAndClear(mControlNode);
    eng::releaseAndClear(mMainRows);
    eng::releaseAndClear(mDailyRows);
    eng::releaseAndClear(mDataSource);
}

bool cvMissionListLayer::init() {
    if (!kxCcbControl::init()) return false;
    setTouchEnabled(true);
    CreateData();
    return true;
}

bool cvMissionListLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    return BindRootNode(name, node) || KX_BIND(name, node, mScrollViewNode) || KX_BIND(name, node, mControlNode);
}

eng::MenuSelector cvMissionListLayer::resolveMenuSelector(eng::Ref* target, const char* name) {
    if (target != this) return nullptr;
    KX_MENU_SELECTOR(name, "OnBtnClose", &cvMissionListLayer::OnBtnClose);
    return nullptr;
}

eng::ControlSelector cvMissionListLayer::resolveControlSelector(eng::Ref* target, const char* name) {
    if (target != this) return nullptr;
    KX_CONTROL_SELECTOR(name, "OnClickMainMissionBtn", &cvMissionListLayer::OnClickMainMissionBtn);
    KX_CONTROL_SELECTOR(name, "OnClickDailyMissionBtn", &cvMissionListLayer::OnClickDailyMissionBtn);
    return nullptr;
}

void cvMissionListLayer::CreateData() {
    eng::assignRetained(mMainRows, eng::Array::create());
    eng::assignRetained(mDailyRows, eng::Array::create());
    for (int i = 0; i < kMainRows; ++i) mMainRows->addObject(generatedRow("zhuxian %d", i));
    for (int i = 0; i < kDailyRows; ++i) mDailyRows->addObject(generatedRow("zhixian %d", i));
}

void cvMissionListLayer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {
    // This copy of the row serves only for measuring and stays hidden. If the layout cannot be
    // read, the default of 869 x 119 remains.
    if (eng::Node* row = ReadCcbNode(kRowLayout)) {
        mRowSize = row->getContentSize();
        row->setVisible(false);
        addChild(row);
    }
    SetToVisiblePos(mControlNode);
    if (mScrollViewNode) mScrollViewNode->setVisible(true);
    clickAtNodeByIndex(kMainTabTag);
    InitTableView();
}

// Moves the mark only; the rows are changed by the two button handlers. Tabs or marks that are
// absent are skipped, and a tag that matches no tab leaves both unmarked.
void cvMissionListLayer::clickAtNodeByIndex(int tabTag) {
    if (!mControlNode) return;
    for (int tag : {kMainTabTag, kDailyTabTag}) {
        eng::Node* tab = mControlNode->getChildByTag(tag);
        eng::Node* mark = tab ? tab->getChildByTag(kTabMarkTag) : nullptr;
        if (mark) mark->setVisible(false);
    }
    eng::Node* chosen = mControlNode->getChildByTag(tabTag);
    if (eng::Node* mark = chosen ? chosen->getChildByTag(kTabMarkTag) : nullptr) mark->setVisible(true);
}

void cvMissionListLayer::InitTableView() {
    // A second call keeps the table that exists.
    if (!mScrollViewNode || mTable) return;
    eng::assignRetained(mDataSource, cvMissionDataSource::create(mMainRows, true));
    mDataSource->SetItemSize(mRowSize);
    const eng::Size& size = mScrollViewNode->getContentSize();
    const int rowHeight = static_cast<int>(mRowSize.height);
    const int height = static_cast<int>(size.height);
    // Cuts the view down to whole rows before the table is built over it: a height of 500 with
    // rows of 119 leaves 500 - 24 = 476, four rows. The guard avoids a remainder by zero.
    if (rowHeight > 0) mScrollViewNode->setContentSize(eng::Size(size.width, static_cast<float>(height - height % rowHeight)));
    mTable = AddTableViewTo(mScrollViewNode, mDataSource);
    if (!mTable) return;
    // Set before the reload, because the data source takes each row's listener from the delegate
    // while filling cells.
    mTable->setDelegate(this);
    mTable->setTouchEnabled(true);
    mTable->reloadData();
}

void cvMissionListLayer::OnItemBtClick(eng::Ref*, int*) {}

void cvMissionListLayer::OnBtnClose(eng::Ref*) { removeFromParent(); }

void cvMissionListLayer::OnClickMainMissionBtn(eng::Ref*, unsigned int) {
    clickAtNodeByIndex(kMainTabTag);
    // Tapping the tab already shown redraws its mark but does not reload the rows.
    if (mTab != TAB_DAILY) return;
    mTab = TAB_MAIN;
    // The source has to change before the reload, which asks it for the new count: 200 here, 300
    // for the daily tab.
    if (mDataSource) mDataSource->ChangeData(mMainRows, true);
    if (mTable) mTable->reloadData();
}

void cvMissionListLayer::OnClickDailyMissionBtn(eng::Ref*, unsigned int) {
    clickAtNodeByIndex(kDailyTabTag);
    if (mTab != TAB_MAIN) return;
    mTab = TAB_DAILY;
    // False makes the finished daily rows show their claim button selected.
    if (mDataSource) mDataSource->ChangeData(mDailyRows, false);
    if (mTable) mTable->reloadData();
}

void cvMissionListLayer::scrollViewDidScroll(eng::ScrollView* view) {
    if (!view || view != mTable || mAdjusting) return;
    // Aligning can move the table and so call this method again; the flag ends that inner call at
    // once.
    mAdjusting = true;
    RowSnap::Apply(view, {static_cast<int>(mRowSize.height), 0, RowSnap::Bounds::BothAlways});
    mAdjusting = false;
}
