/*
 * Shows a list of records in a table, four layout-built rows to a cell. The table asks the data
 * source for the number of cells and then for each cell; a new cell loads its rows and tags them
 * by position, and filling and selection find the rows again by those tags. Filling gives a row
 * its record, which the row keeps as its game object for selection to compare with.
 */
#include "screens/pets/cvCardMiniLineLayer.h"

#include "engine/Array.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/TableViewCell.h"
#include "screens/cards/cvCardScreens.h"
#include "screens/pets/cvPetScreens.h"
#include "state/entity/InstanceLineoObject.h"
#include "ui/kxUILayer.h"

KX_REGISTER_LOADER("cvCardMiniLineLayer", cvCardMiniLineLayerLoader)

cvCardMiniLineLayer* cvCardMiniLineLayer::create() {
    // A row whose init fails is deleted at once, as nothing else holds it yet; a good one is
    // autoreleased, so the caller must retain it or add it to a parent.
    cvCardMiniLineLayer* row = new cvCardMiniLineLayer;
    if (!row->init()) {
        delete row;
        return nullptr;
    }
    row->autorelease();
    return row;
}

cvCardMiniLineLayer::~cvCardMiniLineLayer() { cvPetScreens::ReleaseAll(mIconHeader, mTextStarLevel, mTextLv, mTextName); }

bool cvCardMiniLineLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    return BindRootNode(name, node) || KX_BIND(name, node, mIconHeader) || KX_BIND(name, node, mTextStarLevel) ||
           KX_BIND(name, node, mTextLv) || KX_BIND(name, node, mTextName);
}

eng::MenuSelector cvCardMiniLineLayer::resolveMenuSelector(eng::Ref*, const char*) {
    return nullptr;
}

eng::ControlSelector cvCardMiniLineLayer::resolveControlSelector(eng::Ref*, const char*) {
    return nullptr;
}

void cvCardMiniLineLayer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {}

// A null line leaves the row as it was. Only the level label is written here; the icon, star level
// and name are not touched.
void cvCardMiniLineLayer::SetLineDataShow(InstanceLineoObject* line) {
    if (!line) return;
    setGameObject(line);
    cvCardScreens::SetText(mTextLv, cvCardScreens::Number(line->getServerId()));
}

void cvCardMiniLineLayer::SetCurSelectShow(bool) {}

cvOneLineCardMiniDataSource::cvOneLineCardMiniDataSource() {
    mArrayList = eng::Array::create();
    mArrayList->retain();
}

cvOneLineCardMiniDataSource* cvOneLineCardMiniDataSource::create() {
    cvOneLineCardMiniDataSource* source = new cvOneLineCardMiniDataSource;
    source->autorelease();
    return source;
}

cvOneLineCardMiniDataSource::~cvOneLineCardMiniDataSource() { eng::releaseAndClear(mArrayList); }

void cvOneLineCardMiniDataSource::setArrayList(eng::Array* list) { eng::assignRetained(mArrayList, list); }

void cvOneLineCardMiniDataSource::SetGridData(cvCardMiniLineLayer* row, int index) {
    if (!row || !mArrayList || index < 0 || static_cast<unsigned int>(index) >= mArrayList->count()) return;
    if (auto* line = dynamic_cast<InstanceLineoObject*>(mArrayList->objectAtIndex(static_cast<unsigned int>(index)))) {
        row->SetLineDataShow(line);
    }
}

// Rows match by pointer, so the record must be the very object in the list, not an equal copy.
void cvOneLineCardMiniDataSource::SetGridSelected(eng::TableViewCell* cell, eng::Ref* record) {
    if (!cell) return;
    for (int k = 0; k < kRowsPerCell; ++k) {
        if (auto* row = dynamic_cast<cvCardMiniLineLayer*>(cell->getChildByTag(kRowTag + k))) {
            row->SetCurSelectShow(record == row->getGameObject());
        }
    }
}

eng::Size cvOneLineCardMiniDataSource::cellSizeForTable(eng::TableView*) {
    return eng::Size(kCellWidth, kCellHeight);
}

unsigned int cvOneLineCardMiniDataSource::numberOfCellsInTableView(eng::TableView*) {
    const unsigned int n = mArrayList ? mArrayList->count() : 0;
    // Rounds up so that a part-filled last cell still counts: 9 records give (9 + 3) / 4 = 3
    // cells, an empty list 0.
    return (n + kRowsPerCell - 1) / kRowsPerCell;
}

eng::TableViewCell* cvOneLineCardMiniDataSource::tableCellAtIndex(eng::TableView* table, unsigned int idx) {
    eng::TableViewCell* cell = table->dequeueCell();
    if (!cell) {
        cell = eng::TableViewCell::create();
        for (int k = 0; k < kRowsPerCell; ++k) {
            // Row 1 of cell 2 shows record 2 * 4 + 1 = 9.
            const unsigned int index = idx * kRowsPerCell + static_cast<unsigned int>(k);
            if (!mArrayList || index >= mArrayList->count()) continue;
            eng::Node* row = kxCcbControl::ReadCcbNode(kRowLayout);
            if (!row) continue;
            // Row centres run from x 75 to 545, a step of 470 / 3, which leaves 75 at either edge
            // of the cell.
            row->setPosition(eng::Point(75.0f + static_cast<float>(k) * ((kCellWidth - 150.0f) / 3.0f), kCellHeight / 2.0f));
            cell->addChild(row, 0, kRowTag + k);
        }
    }
    for (int k = 0; k < kRowsPerCell; ++k) {
        if (auto* row = dynamic_cast<cvCardMiniLineLayer*>(cell->getChildByTag(kRowTag + k))) {
            SetGridData(row, static_cast<int>(idx) * kRowsPerCell + k);
        }
        kxUILayer::ReSortModalLayer();
    }
    return cell;
}
