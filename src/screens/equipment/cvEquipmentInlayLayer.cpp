/*
 * Lets the player pick one of five sockets of a piece of equipment and lists what belongs to it:
 * the jade it holds, or the jades in the bag if it is empty. Each socket node carries its content
 * in its user data, which UpdateInlayGrids writes and SelectSocket reads. The selection then
 * passes to the data source through SetData, and a table reload makes it visible. The data source
 * fills its jade array while counting rows, and the rows are built from that array. The tutorial
 * steps point at the button in the first row.
 */
#include "screens/equipment/cvEquipmentInlayLayer.h"

#include <cstdint>

#include "base/table/CXmlReader.h"
#include "base/table/GoodsTable_s.h"
#include "engine/Array.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TableViewCell.h"
#include "screens/bag/cvItemScreens.h"
#include "screens/equipment/cvEquipmentInlayLine.h"
#include "screens/equipment/cvEquipmentRules.h"
#include "state/entity/cvBag.h"
#include "state/entity/cvEquipItem.h"
#include "state/entity/cvGoodsItem.h"
#include "state/entity/kxPlayer.h"
#include "ui/GuideManager.h"
#include "ui/cvCcbMgr.h"
#include "ui/cvGuideProcessChecker.h"
#include "ui/kxUILayer.h"
#include "ui/kxUIMgr.h"
#include "ui/widget/cvLoadCardResource.h"

KX_REGISTER_LOADER("cvEquipmentInlayLayer", cvEquipmentInlayLayerLoader)

namespace {

const char* const kSocketNames[cvEquipmentInlayLayer::kSockets] = {"mSprGrid_1", "mSprGrid_2", "mSprGrid_3",
                                                                   "mSprGrid_4", "mSprGrid_5"};

// The user data holds a plain number and not an address, so it must never be dereferenced. Going
// through intptr_t matches the pointer's width and lets a negative value survive the round trip.
void* AsUserData(int value) { return reinterpret_cast<void*>(static_cast<intptr_t>(value)); }
int FromUserData(const eng::Node* node) { return static_cast<int>(reinterpret_cast<intptr_t>(node->getUserData())); }

}  // namespace

// ---- The list ----

EquipmentInLayStoneDataSource::EquipmentInLayStoneDataSource() {
    mJades = eng::Array::create();
    // create() returns an autoreleased array, so this reference keeps it alive until the
    // destructor.
    mJades->retain();
}

EquipmentInLayStoneDataSource::~EquipmentInLayStoneDataSource() { eng::releaseAndClear(mJades); }

EquipmentInLayStoneDataSource* EquipmentInLayStoneDataSource::create() {
    auto* source = new EquipmentInLayStoneDataSource;
    // The caller has to retain the result to keep it, as onLayoutLoaded does.
    source->autorelease();
    return source;
}

// This only stores the selection; the list changes at the next reloadData, so callers follow it
// with one.
void EquipmentInLayStoneDataSource::SetData(int equipmentId, int jadeInSocket, int socket) {
    mEquipmentId = equipmentId;
    mJadeInSocket = jadeInSocket;
    mSocket = socket;
}

eng::Size EquipmentInLayStoneDataSource::tableCellSizeForIndex(eng::TableView*, unsigned int) {
    return eng::Size(kCellWidth, kCellHeight);
}

// Counting also rebuilds mJades, which tableCellAtIndex indexes afterwards. The result is 0 for a
// closed socket, 1 for a filled one and the number of jades in stock for an empty one.
unsigned int EquipmentInLayStoneDataSource::numberOfCellsInTableView(eng::TableView*) {
    mJades->removeAllObjects();
    // Closed is tested first, as the next line would take the marker for a jade id.
    if (mJadeInSocket == cvEquipmentInlayLayer::kClosed) return 0;
    if (mJadeInSocket != 0) return 1;
    // Only the jades the player still has: a stack at 0 cannot be inlaid.
    cvBag* bag = cvItemScreens::PlayerBag();
    if (eng::Array* jades = bag ? bag->GetHunyuArrayButNumNoZero() : nullptr) mJades->addObjectsFromArray(jades);
    return mJades->count();
}

// Gives null for a missing cell, a cell whose row failed to load, or a child of another class, so
// callers need just one check.
cvEquipmentInlayLine* EquipmentInLayStoneDataSource::RowOf(eng::Node* cell) {
    return cell ? dynamic_cast<cvEquipmentInlayLine*>(cell->getChildByTag(kRowTag)) : nullptr;
}

eng::TableViewCell* EquipmentInLayStoneDataSource::tableCellAtIndex(eng::TableView* table, unsigned int idx) {
    eng::TableViewCell* cell = table ? table->dequeueCell() : nullptr;
    // Only a new cell loads the row layout; a reused one still has its row under kRowTag.
    if (!cell) {
        cell = eng::TableViewCell::create();
        cell->setContentSize(eng::Size(kCellWidth, kCellHeight));
        const char* path = cvCcbMgr::PathOf(cvEquipmentInlayLine::kClassName);
        if (eng::Node* row = kxCcbControl::ReadCcbNode(path)) {
            const eng::Size& size = row->getContentSize();
            row->setPosition(size.width / 2.0f, size.height / 2.0f);
            cell->addChild(row, 0, kRowTag);
        }
    }
    // Reused cells are filled again too, since they still show the row of their former index. The
    // last argument is false for the jade already in the socket and true for one from the bag.
    if (cvEquipmentInlayLine* row = RowOf(cell)) {
        if (mJadeInSocket != 0) {
            row->ShowHYInfo(mJadeInSocket, mEquipmentId, mSocket, false);
        } else if (idx < mJades->count()) {
            // The cast is unchecked, so the bag's array must hold nothing but cvGoodsItem objects.
            auto* jade = static_cast<cvGoodsItem*>(mJades->objectAtIndex(idx));
            row->ShowHYInfo(jade->GetSysytemId(), mEquipmentId, mSocket, true);
        }
    }
    kxUILayer::ReSortModalLayer();
    return cell;
}

// ---- The screen ----

cvEquipmentInlayLayer* cvEquipmentInlayLayer::create() { return kxNewScreen<cvEquipmentInlayLayer>(); }

cvEquipmentInlayLayer* cvEquipmentInlayLayer::CreateWithEid(int equipmentId, int petId) {
    auto* screen = dynamic_cast<cvEquipmentInlayLayer*>(kxUIMgr::OpenByClassName(kClassName));
    if (!screen) return nullptr;
    screen->mEquipmentId = equipmentId;
    screen->mPetId = petId;
    // The grids come before the selection, because OnGrid_1 reads the socket content that they
    // store. Passing null is fine, as the handler ignores its sender. If socket 1 is closed, the
    // call changes nothing.
    screen->UpdateInlayGrids();
    screen->OnGrid_1(nullptr);
    if (screen->mTableView) screen->mTableView->reloadData();
    return screen;
}

cvEquipmentInlayLayer::~cvEquipmentInlayLayer() {
    // The table has other holders, such as its parent node, and may outlive this screen. Its
    // pointers to the screen and the data source are therefore cleared before the references are
    // dropped.
    if (mTableView) {
        mTableView->setDelegate(nullptr);
        mTableView->setDataSource(nullptr);
    }
    for (eng::Node*& socket : mSprGrid) eng::releaseAndClear(socket);
    kxReleaseMembers(mNodeForView, mTableView, mDataSource);
}

bool cvEquipmentInlayLayer::init() {
    if (!kxCcbControl::init()) return false;
    setTouchEnabled(true);
    return true;
}

bool cvEquipmentInlayLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    for (int i = 0; i < kSockets; ++i) {
        if (BindMember(name, kSocketNames[i], node, mSprGrid[i], __FILE__, __func__, __LINE__)) return true;
    }
    return BindRootNode(name, node) || KX_BIND(name, node, mNodeForView);
}

eng::MenuSelector cvEquipmentInlayLayer::resolveMenuSelector(eng::Ref* target, const char* name) {
    if (target != this) return nullptr;
    KX_MENU_SELECTOR(name, "OnGrid_1", &cvEquipmentInlayLayer::OnGrid_1);
    KX_MENU_SELECTOR(name, "OnGrid_2", &cvEquipmentInlayLayer::OnGrid_2);
    KX_MENU_SELECTOR(name, "OnGrid_3", &cvEquipmentInlayLayer::OnGrid_3);
    KX_MENU_SELECTOR(name, "OnGrid_4", &cvEquipmentInlayLayer::OnGrid_4);
    KX_MENU_SELECTOR(name, "OnGrid_5", &cvEquipmentInlayLayer::OnGrid_5);
    return nullptr;
}

eng::ControlSelector cvEquipmentInlayLayer::resolveControlSelector(eng::Ref*, const char*) {
    return nullptr;
}

void cvEquipmentInlayLayer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {
    SetToVisiblePos(this);
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(cvLoadCardResource::kSoulJadeSheet);
    // The source must exist before the table, which receives it on creation. If no table is made,
    // mTableView stays null, and its users check for that.
    mDataSource = EquipmentInLayStoneDataSource::create();
    mDataSource->retain();
    if (eng::TableView* table = kxCcbControl::AddTableViewTo(mNodeForView, mDataSource)) {
        eng::assignRetained(mTableView, table);
        mTableView->setDelegate(this);
        mTableView->reloadData();
    }
    RegisterGuide(0);
}

void cvEquipmentInlayLayer::onTouchEnded(eng::Touch*) {
    removeFromParent();
}

cvEquipItem* cvEquipmentInlayLayer::Equipment() const { return cvItemScreens::PlayerEquipment(mEquipmentId); }

// Sockets are numbered from 1 but stored from 0, so socket 3 reads mSprGrid[2]. A number outside 1
// to 5 or a node missing from the layout counts as closed.
int cvEquipmentInlayLayer::SocketContent(int socket) const {
    if (socket < 1 || socket > kSockets || !mSprGrid[socket - 1]) return kClosed;
    return FromUserData(mSprGrid[socket - 1]);
}

// Works in two passes: the first clears old icons and marks each socket as empty or closed, the
// second overwrites the mark where a jade sits. With two open sockets and jade 7 in the first, the
// contents become 7, 0, closed, closed, closed.
void cvEquipmentInlayLayer::UpdateInlayGrids() {
    cvEquipItem* equipment = Equipment();
    const int open = cvEquipmentRules::OpenSockets(equipment);
    for (int i = 0; i < kSockets; ++i) {
        eng::Node* socket = mSprGrid[i];
        if (!socket) continue;
        socket->removeChildByTag(kJadeTag);
        const bool isOpen = i < open;
        if (eng::Node* closedLook = socket->getChildByTag(kClosedLook)) closedLook->setVisible(!isOpen);
        if (eng::Node* openLook = socket->getChildByTag(kOpenLook)) openLook->setVisible(isOpen);
        socket->setUserData(AsUserData(isOpen ? 0 : kClosed));
    }
    for (int j = 0; j < kSockets; ++j) {
        const int jade = cvEquipmentRules::JadeAt(equipment, j);
        eng::Node* socket = mSprGrid[j];
        if (jade == 0 || !socket) continue;
        const GoodsTable_s* goods = CXmlReader::GetInstance()->GetGoodsTable(jade);
        eng::Sprite* icon = cvLoadCardResource::CreateSprite(goods ? goods->resource + ".png" : std::string());
        const eng::Size& size = socket->getContentSize();
        icon->setPosition(size.width / 2.0f, size.height / 2.0f);
        socket->addChild(icon, 0, kJadeTag);
        // The id is stored even when the jade has no table record, so the socket still counts as
        // filled.
        socket->setUserData(AsUserData(jade));
    }
    // The selected socket's content is read again, because an inlay or a removal may have changed
    // it since it was selected.
    if (mDataSource) mDataSource->SetData(mEquipmentId, SocketContent(mSelectedSocket), mSelectedSocket);
    if (mTableView) mTableView->reloadData();
}

void cvEquipmentInlayLayer::SelectSocket(int socket) {
    const int content = SocketContent(socket);
    // Choosing a closed socket keeps the previous selection and its list.
    if (content == kClosed) return;
    mSelectedSocket = socket;
    if (mDataSource) mDataSource->SetData(mEquipmentId, content, socket);
    if (mTableView) mTableView->reloadData();
}

// The handlers get only the sender, not a socket number, so each socket has its own.
void cvEquipmentInlayLayer::OnGrid_1(eng::Ref*) {
    SelectSocket(1);
}

void cvEquipmentInlayLayer::OnGrid_2(eng::Ref*) {
    SelectSocket(2);
}

void cvEquipmentInlayLayer::OnGrid_3(eng::Ref*) {
    SelectSocket(3);
}

void cvEquipmentInlayLayer::OnGrid_4(eng::Ref*) {
    SelectSocket(4);
}

void cvEquipmentInlayLayer::OnGrid_5(eng::Ref*) {
    SelectSocket(5);
}

// The guide calls its selector on this screen, while the real handler belongs to the row. The row
// therefore travels in the button's user data, which must be empty or hold exactly a
// cvEquipmentInlayLine pointer, because the cast is unchecked.
void cvEquipmentInlayLayer::Guide_AgentBtnEvent(eng::Ref* button) {
    auto* node = dynamic_cast<eng::Node*>(button);
    auto* row = node ? static_cast<cvEquipmentInlayLine*>(node->getUserData()) : nullptr;
    if (row) row->OnBtnXianQian(button);
}

void cvEquipmentInlayLayer::GuideLoop(int step) {
    cvGuideProcessChecker* checker = cvGuideProcessChecker::GetInst();
    switch (step) {
        case 0:
            if (checker->IsGuideTaskCurrent(108015)) GuideLoop(1201);
            break;
        case 1201:
            GuideStepLater(1202);
            break;
        case 1202: {
            cvEquipmentInlayLine* row =
                mTableView ? EquipmentInLayStoneDataSource::RowOf(mTableView->cellAtIndex(0)) : nullptr;
            // The first row may be absent, for instance when the list is empty; the step then ends
            // without a guide.
            if (!row || !row->mBtnXianQian) break;
            // Set before the guide is created, since Guide_AgentBtnEvent finds the row through it.
            row->mBtnXianQian->setUserData(row);
            GuideManager::GetInst()->GreateGuide(this, row->mBtnXianQian,
                                                 eng::menuSelector(&cvEquipmentInlayLayer::Guide_AgentBtnEvent), 1203);
            break;
        }
        default: break;
    }
}
