/*
 * Builds a horizontal scroll view with one touchable cell per record of the task store. Once the
 * layout has bound `mScrollNode`, `onLayoutLoaded` refreshes the store, makes the scroll view over
 * that node, and fills each cell with a row read from its own layout. `mCells` maps row numbers to
 * cells, and `CellTouched` goes back through it from a touched cell to its number. The binding
 * must come first, since a missing `mScrollNode` leaves the screen without a list.
 */
#include "screens/tasks/cvTaskListLayer.h"

#include <vector>

#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/GuiScrollView.h"
#include "engine/MenuItem.h"
#include "engine/SpriteFrameCache.h"
#include "screens/tasks/TaskInfo.h"
#include "screens/tasks/cvTaskListLineLayer.h"
#include "screens/tasks/kxTaskSys.h"
#include "ui/cvCcbMgr.h"

KX_REGISTER_LOADER("cvTaskListLayer", cvTaskListLayerLoader)

cvTaskListLayer::cvTaskListLayer() {
    mCells = eng::Dictionary::create();
    mCells->retain();
}

cvTaskListLayer* cvTaskListLayer::create() { return kxNewScreen<cvTaskListLayer>(); }

// `mTouchGroup` is absent here because the class never retains it; `mScrollNode` holds it as a
// child.
cvTaskListLayer::~cvTaskListLayer() { kxReleaseMembers(mCells, mScrollView, mScrollNode, mBtnClose); }

bool cvTaskListLayer::init() {
    if (!kxCcbControl::init()) return false;
    setTouchEnabled(true);
    return true;
}

bool cvTaskListLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    return BindRootNode(name, node) || KX_BIND(name, node, mScrollNode) ||
           KX_BIND_MEMBER(name, "OnBtnClose", node, mBtnClose);
}

eng::MenuSelector cvTaskListLayer::resolveMenuSelector(eng::Ref* target, const char* name) {
    if (target != this) return nullptr;
    KX_MENU_SELECTOR(name, "OnBtnClose", &cvTaskListLayer::OnBtnClose);
    return nullptr;
}

eng::ControlSelector cvTaskListLayer::resolveControlSelector(eng::Ref*, const char*) {
    return nullptr;
}

void cvTaskListLayer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
    kxTaskSys::initTaskList();
    // A repeated load still renews the sheet and the store but keeps the existing scroll view, so
    // cells are not added twice.
    if (!mScrollNode || mScrollView) return;
    mTouchGroup = eng::gui::TouchGroup::create();
    mScrollNode->addChild(mTouchGroup);
    mScrollView = eng::gui::ScrollView::create();
    mScrollView->retain();
    mScrollView->setDirection(eng::gui::SCROLLVIEW_DIR_HORIZONTAL);
    mScrollView->setBounceEnabled(true);
    mScrollView->setContentSize(mScrollNode->getContentSize());
    mTouchGroup->addWidget(mScrollView);
    eng::Array* tasks = kxTaskSys::mTaskList;
    const unsigned int count = tasks ? tasks->count() : 0;
    // Four tasks give an inner width of 4 * 300 = 1200. The cells themselves are placed by the
    // row's own width, so the two agree when a row is 300 wide.
    mScrollView->setInnerContainerSize(
        eng::Size(static_cast<float>(count) * kRowSpacing, mScrollNode->getContentSize().height));
    const float innerHeight = mScrollView->getInnerContainerSize().height;
    const char* rowLayout = cvCcbMgr::PathOf("cvTaskLineLayer");
    for (unsigned int i = 0; i < count; ++i) {
        eng::gui::Layout* cell = eng::gui::Layout::create();
        cell->setTouchEnabled(true);
        mScrollView->addChild(cell);
        // Numbers start at 1, so the cell of store index 0 is found under key 1.
        mCells->setObject(cell, static_cast<long long>(i + 1));
        cvTaskListLineLayer* row = dynamic_cast<cvTaskListLineLayer*>(kxCcbControl::ReadCcbNode(rowLayout));
        // Without a row the cell keeps its number and its place in the scroll view, but gets no
        // size, position or listener.
        if (!row) continue;
        const eng::Size rowSize = row->getContentSize();
        cell->setContentSize(rowSize);
        cell->addChild(row, 1, kRowTag);
        row->setPosition(rowSize.width / 2.0f, -15.0f);
        cell->setPosition(eng::Point(static_cast<float>(i) * rowSize.width, innerHeight / 2.0f));
        cell->addTouchEventListener(this, eng::gui::touchEventSelector(&cvTaskListLayer::CellTouched));
        row->ShowTask(static_cast<TaskInfo*>(tasks->objectAtIndex(i)), static_cast<int>(i));
    }
}

int cvTaskListLayer::GetCellNumber(eng::Ref* cell) const {
    const std::vector<long long> keys = mCells->intKeys();
    for (auto key = keys.rbegin(); key != keys.rend(); ++key) {
        if (mCells->objectForKey(*key) == cell) return static_cast<int>(*key);
    }
    return -1;
}

void cvTaskListLayer::CellTouched(eng::Ref* sender, eng::gui::TouchEventType type) {
    if (type == eng::gui::TOUCH_EVENT_ENDED) (void)GetCellNumber(sender);
}

void cvTaskListLayer::OnBtnClose(eng::Ref*) {
    removeFromParent();
}
