// The early chapter list: its line cell, its table data and the screen.
#include "battle/maps/cvInstanceMainLayer.h"
#include "battle/maps/cvInstanceOneLineLayer.h"
#include "battle/maps/cvOneLineDataSource.h"
#include "engine/Array.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/TableViewCell.h"
#include "flow/GameStage.h"
#include "flow/GameWorld.h"
#include "state/entity/InstanceLineoObject.h"
#include "ui/kxUILayer.h"
#include "ui/kxUIMgr.h"

// Shows a table of selectable lines, several to a cell. onLayoutLoaded makes the records and gives
// them to the data source, which attaches each to a line node as its game object. A touched line
// looks up the open screen and passes its record to SelectOneLine, which compares it with the
// records of the lines on display. Both classes are registered by name with the layout loader.
KX_REGISTER_LOADER("cvInstanceMainLayer", cvInstanceMainLayerLoader)
KX_REGISTER_LOADER("cvInstanceOneLineLayer", cvInstanceOneLineLayerLoader)

namespace {
constexpr const char* kFormationLayout = "data/ccb/chongwu/guanka/buzhen.ccbi";
}

// --- the line

cvInstanceOneLineLayer* cvInstanceOneLineLayer::create() {
    // A failed init deletes the line and returns null. Otherwise the line is autoreleased, so a
    // caller that keeps it must retain it or add it to a parent.
    cvInstanceOneLineLayer* line = new cvInstanceOneLineLayer;
    if (!line->init()) {
        delete line;
        return nullptr;
    }
    line->autorelease();
    return line;
}

cvInstanceOneLineLayer::~cvInstanceOneLineLayer() {
    eng::releaseAndClear(mTextName);
    eng::releaseAndClear(mTextLevel);
    eng::releaseAndClear(mIconStar);
    eng::releaseAndClear(mIconHeader);
}

bool cvInstanceOneLineLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    // The chain stops at the first member whose name matches; false means that the name belongs to
    // none of them.
    return BindRootNode(name, node) || KX_BIND(name, node, mTextName) || KX_BIND(name, node, mTextLevel) ||
           KX_BIND(name, node, mIconStar) || KX_BIND(name, node, mIconHeader);
}

eng::MenuSelector cvInstanceOneLineLayer::resolveMenuSelector(eng::Ref* target, const char* name) {
    if (target != this) return nullptr;
    KX_MENU_SELECTOR(name, "OnBtnTouch", &cvInstanceOneLineLayer::OnBtnTouch);
    return nullptr;
}

eng::ControlSelector cvInstanceOneLineLayer::resolveControlSelector(eng::Ref*, const char*) {
    return nullptr;
}

// Ignored while the line is not touchable or has no record; tableCellAtIndex sets both. With no
// list open nothing happens.
void cvInstanceOneLineLayer::OnBtnTouch(eng::Ref*) {
    auto* record = dynamic_cast<InstanceLineoObject*>(getGameObject());
    if (!mTouchable || !record) return;
    if (cvInstanceMainLayer* list = kxUIMgr::FindUI<cvInstanceMainLayer>()) list->SelectOneLine(record);
}

// --- the table data

cvOneLineDataSource::~cvOneLineDataSource() { eng::releaseAndClear(mArrayList); }

void cvOneLineDataSource::setArrayList(eng::Array* list) { eng::assignRetained(mArrayList, list); }

eng::Size cvOneLineDataSource::cellSizeForTable(eng::TableView*) {
    return eng::Size(kCellWidth, kCellHeight);
}

unsigned int cvOneLineDataSource::numberOfCellsInTableView(eng::TableView*) {
    const unsigned int lines = mArrayList ? mArrayList->count() : 0;
    // Rounds up so that a partly filled last cell counts. With 4 lines per cell, 6 records would
    // give (6 + 3) / 4 = 2 cells, and no records give 0.
    return (lines + kLinesPerCell - 1) / kLinesPerCell;
}

eng::TableViewCell* cvOneLineDataSource::tableCellAtIndex(eng::TableView* table, unsigned int idx) {
    const unsigned int lines = mArrayList ? mArrayList->count() : 0;
    eng::TableViewCell* cell = table->dequeueCell();
    // Line nodes are built for a new cell only. A dequeued cell still carries its own under the
    // same tags, and the second loop gives them the records of the new index.
    if (!cell) {
        cell = eng::TableViewCell::create();
        for (int k = 0; k < kLinesPerCell && idx * kLinesPerCell + k < lines; ++k) {
            eng::Node* line = kxCcbControl::ReadCcbNode(cvInstanceOneLineLayer::kLayoutFile);
            if (!line) continue;
            // Spreads four lines evenly, the first centred 135 from the left edge and the fourth
            // 135 from the right. A width of 870 would give a step of 200 and centres at 135, 335,
            // 535 and 735.
            const int step = (static_cast<int>(kCellWidth) - 270) / 3;
            line->setPosition(eng::Point(static_cast<float>(135 + k * step), kCellHeight / 2.0f));
            cell->addChild(line, 0, kFirstLineTag + k);
        }
    }
    for (int k = 0; k < kLinesPerCell; ++k) {
        auto* line = dynamic_cast<cvInstanceOneLineLayer*>(cell->getChildByTag(kFirstLineTag + k));
        const unsigned int index = idx * kLinesPerCell + static_cast<unsigned int>(k);
        if (!line || index >= lines) continue;
        // Attaches the record that OnBtnTouch and SelectOneLine read back. A reused line must get
        // it anew, or it would still answer for the index it showed before.
        line->setGameObject(mArrayList->objectAtIndex(index));
        line->SetIconSelectShow(false);
        // The first four slots of a cell accept touches.
        line->SetTouchable(k >= 0 && k <= 3);
        kxUILayer::ReSortModalLayer();
    }
    return cell;
}

// --- the screen

cvInstanceMainLayer* cvInstanceMainLayer::create() {
    cvInstanceMainLayer* screen = new cvInstanceMainLayer;
    if (!screen->init()) {
        delete screen;
        return nullptr;
    }
    screen->autorelease();
    return screen;
}

cvInstanceMainLayer::~cvInstanceMainLayer() {
    eng::releaseAndClear(mNodeToScrollview);
    // The source is a plain object without reference counting, so it is deleted here. If init
    // failed before making it, the pointer is null and the delete does nothing.
    delete mDataSource;
}

bool cvInstanceMainLayer::init() {
    if (!kxCcbControl::init()) return false;
    // Made here because onLayoutLoaded passes it to the table and fills it without a null check.
    mDataSource = new cvOneLineDataSource;
    setTouchEnabled(true);
    return true;
}

bool cvInstanceMainLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    return BindRootNode(name, node) || KX_BIND(name, node, mNodeToScrollview);
}

eng::MenuSelector cvInstanceMainLayer::resolveMenuSelector(eng::Ref* target, const char* name) {
    if (target != this) return nullptr;
    KX_MENU_SELECTOR(name, "OnBtnClose", &cvInstanceMainLayer::OnBtnClose);
    KX_MENU_SELECTOR(name, "OnBtnLayout", &cvInstanceMainLayer::OnBtnLayout);
    KX_MENU_SELECTOR(name, "OnBtnBattle", &cvInstanceMainLayer::OnBtnBattle);
    KX_MENU_SELECTOR(name, "OnBtnXuan", &cvInstanceMainLayer::OnBtnXuan);
    KX_MENU_SELECTOR(name, "OnBtnDi", &cvInstanceMainLayer::OnBtnDi);
    KX_MENU_SELECTOR(name, "OnbtnTian", &cvInstanceMainLayer::OnbtnTian);
    return nullptr;
}

eng::ControlSelector cvInstanceMainLayer::resolveControlSelector(eng::Ref*, const char*) {
    return nullptr;
}

void cvInstanceMainLayer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {
    SetToVisiblePos(this);
    // The table is attached while the source has no list and so reports 0 cells. The reload at the
    // end, after setArrayList, is what makes the lines appear.
    mTable = AddTableViewTo(mNodeToScrollview, mDataSource);
    if (mTable) mTable->setDelegate(this);
    eng::Array* lines = eng::Array::create();
    for (int i = 0; i < kPlaceholderLines; ++i) {
        InstanceLineoObject* record = InstanceLineoObject::create();
        record->setServerIp("ip");
        lines->addObject(record);
    }
    mDataSource->setArrayList(lines);
    if (mTable) mTable->reloadData();
}

void cvInstanceMainLayer::SelectOneLine(InstanceLineoObject* record) {
    if (!mTable) return;
    // Visits the cells in use, not the whole list. Records are compared by address, so another
    // record with equal contents does not count as selected. A null record would match lines
    // without one.
    for (eng::Ref* r : *mTable->getCellsInUse()) {
        auto* cell = static_cast<eng::TableViewCell*>(r);
        for (int k = 0; k < cvOneLineDataSource::kLinesPerCell; ++k) {
            // Slots without a line give null from the cast and are skipped, as in a partly filled
            // last cell.
            auto* line = dynamic_cast<cvInstanceOneLineLayer*>(cell->getChildByTag(cvOneLineDataSource::kFirstLineTag + k));
            if (line) line->SetIconSelectShow(line->getGameObject() == record);
        }
    }
}

void cvInstanceMainLayer::tableCellTouched(eng::TableView*, eng::TableViewCell* cell) {
    for (int k = 0; k < cvOneLineDataSource::kLinesPerCell; ++k) {
        auto* line = dynamic_cast<cvInstanceOneLineLayer*>(cell->getChildByTag(cvOneLineDataSource::kFirstLineTag + k));
        if (line) line->SetIconSelectShow(false);
    }
}

void cvInstanceMainLayer::OnBtnClose(eng::Ref*) {
    // This can drop the last reference to the screen, so no member may be touched after it.
    removeFromParent();
}

void cvInstanceMainLayer::OnBtnLayout(eng::Ref*) {
    // Opens the formation layout without removing this screen.
    kxUIMgr::CreateUI(kFormationLayout, kxUIMgr::LAYOUT_CENTER);
}

void cvInstanceMainLayer::OnBtnBattle(eng::Ref*) {
    GameWorld::ChangeToStage(GAME_STAGE_LOADING);
}
