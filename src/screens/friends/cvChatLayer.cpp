/*
 * Feeds a scrolling table from a snapshot of the player's friend ids and passes a chosen friend on
 * to the private chat panel. Loading copies the ids before it creates the table, because the table
 * asks this object for its cell count and cells when it reloads. CopyFriendList sets the ids and
 * the item count together, so a later change to the player's list is not shown until
 * RefreshFriendList runs. Friend rows and the action popup look this screen up and call
 * OpenPrivateLayer with their role id.
 */
#include "screens/friends/cvChatLayer.h"

#include "engine/MenuItem.h"
#include "engine/SpriteFrameCache.h"
#include "screens/friends/cvFriendItemLayer.h"
#include "screens/friends/cvFriendScreens.h"
#include "screens/friends/cvPrivateChatLayer.h"
#include "state/entity/kxPlayer.h"
#include "ui/cvCcbMgr.h"
#include "ui/kxUILayer.h"

KX_REGISTER_LOADER("cvChatLayer", cvChatLayerLoader)

cvChatLayer* cvChatLayer::create() { return eng::initAndAutorelease(new cvChatLayer); }

// The table keeps plain pointers to this object as data source and delegate, so both are cleared
// first, while mNodeScroll still holds its child. The table itself is not released here:
// mNodeScroll owns it, and this class took no reference of its own.
cvChatLayer::~cvChatLayer() {
    if (mTableView) {
        mTableView->setDataSource(nullptr);
        mTableView->setDelegate(nullptr);
    }
    eng::releaseAndClear(mBtnMyFriend);
    eng::releaseAndClear(mBtnlatelyConnection);
    eng::releaseAndClear(mBtnFind);
    eng::releaseAndClear(mNodeScroll);
    eng::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kSheet);
}

bool cvChatLayer::init() {
    if (!kxCcbControl::init()) return false;
    setTouchEnabled(true);
    return true;
}

bool cvChatLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    return BindRootNode(name, node) || KX_BIND(name, node, mBtnMyFriend) || KX_BIND(name, node, mBtnlatelyConnection) ||
           KX_BIND(name, node, mBtnFind) || KX_BIND(name, node, mNodeScroll);
}

eng::MenuSelector cvChatLayer::resolveMenuSelector(eng::Ref* target, const char* name) {
    if (target != this) return nullptr;
    KX_MENU_SELECTOR(name, "OnBtnMyFriend", &cvChatLayer::OnBtnMyFriend);
    KX_MENU_SELECTOR(name, "OnBtnlatelyConnection", &cvChatLayer::OnBtnlatelyConnection);
    KX_MENU_SELECTOR(name, "OnBtnFind", &cvChatLayer::OnBtnFind);
    return nullptr;
}

eng::ControlSelector cvChatLayer::resolveControlSelector(eng::Ref*, const char*) { return nullptr; }

void cvChatLayer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {
    SetToVisiblePos(this);
    CopyFriendList();
    CreateScrollView();
}

// Without a player the list becomes empty and the count 0, so the table shows no rows instead of
// keeping old ones.
void cvChatLayer::CopyFriendList() {
    kxPlayer* player = cvFriendScreens::Player();
    mFriendIds = player ? player->getVecFriendList() : std::vector<int>();
    setItemNum(static_cast<int>(mFriendIds.size()));
}

void cvChatLayer::CreateScrollView() {
    if (mBtnMyFriend) mBtnMyFriend->selected();
    // A second call stops here, so only one table is ever added; the tab above is still drawn
    // selected. Without mNodeScroll there is neither a size nor a parent for the table.
    if (!mNodeScroll || mTableView) return;
    mTableView = eng::TableView::create(this, mNodeScroll->getContentSize());
    mTableView->setDirection(eng::ScrollViewDirection::Vertical);
    mTableView->setDelegate(this);
    mNodeScroll->addChild(mTableView);
    mTableView->reloadData();
}

// The copy has to come before the reload, because the reload reads the count and the ids through
// the data source methods below.
void cvChatLayer::RefreshFriendList() {
    CopyFriendList();
    if (mTableView) mTableView->reloadData();
}

void cvChatLayer::OpenPrivateLayer(int roleId) {
    cvPrivateChatLayer* panel = cvFriendScreens::Open<cvPrivateChatLayer>("cvPrivateChatLayer");
    if (!panel) return;
    // Half of each width is taken off so that the two panels touch without overlapping, given that
    // both are anchored at their centres. With the list at x 600 and 400 wide and a panel 300
    // wide, the panel goes to 600 - 200 - 150 = 250, and its right edge at 400 meets the list's
    // left edge.
    panel->setPosition(getPositionX() - getContentSize().width / 2.0f - panel->getContentSize().width / 2.0f,
                       getPositionY());
    panel->RefreshUI(roleId);
}

void cvChatLayer::OpenOperateList(int) {}

eng::Size cvChatLayer::tableCellSizeForIndex(eng::TableView*, unsigned int) {
    return eng::Size(kCellWidth, kCellHeight);
}

// A row is loaded from its layout only for a new cell; a dequeued cell keeps its row and just gets
// new data. If the layout cannot be read, the cell stays empty, FindGridFromCell returns null and
// SetGridData does nothing.
eng::TableViewCell* cvChatLayer::tableCellAtIndex(eng::TableView* table, unsigned int idx) {
    eng::TableViewCell* cell = table ? table->dequeueCell() : nullptr;
    if (!cell) {
        cell = eng::TableViewCell::create();
        const char* path = cvCcbMgr::PathOf("cvFriendItemLayer");
        if (eng::Node* row = ReadCcbNode(path)) {
            row->setPosition(kCellWidth / 2.0f, kCellHeight / 2.0f);
            cell->addChild(row, 0, kRowTag);
        }
    }
    SetGridData(FindGridFromCell(cell), idx);
    kxUILayer::ReSortModalLayer();
    return cell;
}

unsigned int cvChatLayer::numberOfCellsInTableView(eng::TableView*) {
    // A negative count is turned into 0 before the cast, since -1 as an unsigned int would be a
    // huge number of cells.
    return getItemNum() > 0 ? static_cast<unsigned int>(getItemNum()) : 0u;
}

void cvChatLayer::SetGridData(cvFriendItemLayer* row, unsigned int idx) {
    // The index is checked against the ids and not the item count, because setItemNum can change
    // the count alone.
    if (row && idx < mFriendIds.size()) row->ShowData(mFriendIds[idx]);
}

cvFriendItemLayer* cvChatLayer::FindGridFromCell(eng::TableViewCell* cell) {
    return cell ? dynamic_cast<cvFriendItemLayer*>(cell->getChildByTag(kRowTag)) : nullptr;
}

void cvChatLayer::onTouchEnded(eng::Touch*) { removeFromParent(); }

void cvChatLayer::OnBtnMyFriend(eng::Ref*) {
    if (mBtnMyFriend) mBtnMyFriend->selected();
    if (mBtnlatelyConnection) mBtnlatelyConnection->unselected();
}

void cvChatLayer::OnBtnlatelyConnection(eng::Ref*) {
    if (mBtnlatelyConnection) mBtnlatelyConnection->selected();
    if (mBtnMyFriend) mBtnMyFriend->unselected();
}

void cvChatLayer::OnBtnFind(eng::Ref*) { cvFriendScreens::OpenNode("cvChatFindLayer"); }
