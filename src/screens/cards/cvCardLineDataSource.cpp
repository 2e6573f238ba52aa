/*
 * Feeds a table view from the retained array of pet records, one cell per record. A cell gets its
 * card face when it is first built, and a recycled cell keeps that face and is only filled with
 * another record. The array therefore decides both the cell count and what each index shows.
 */
#include "screens/cards/cvCardLineDataSource.h"

#include "engine/Array.h"
#include "screens/cards/CardIndoObject.h"
#include "screens/cards/cvCardLineLayer.h"
#include "screens/cards/cvCardScreens.h"
#include "ui/kxCcbControl.h"
#include "ui/kxUILayer.h"

cvCardLineDataSource::cvCardLineDataSource() {
    mArrayList = eng::Array::create();
    mArrayList->retain();
}

cvCardLineDataSource::~cvCardLineDataSource() { eng::releaseAndClear(mArrayList); }

void cvCardLineDataSource::setArrayList(eng::Array* list) { eng::assignRetained(mArrayList, list); }

eng::Size cvCardLineDataSource::cellSizeForTable(eng::TableView*) {
    return eng::Size(kCellWidth, kCellHeight);
}

eng::TableViewCell* cvCardLineDataSource::tableCellAtIndex(eng::TableView* table, unsigned int idx) {
    eng::TableViewCell* cell = table ? table->dequeueCell() : nullptr;
    if (!cell) {
        cell = eng::TableViewCell::create();
        if (eng::Node* face = kxCcbControl::ReadCcbNode(cvCardScreens::kCardFaceLayout)) {
            face->setPosition(kCellWidth / 2.0f, kCellHeight / 2.0f);
            cell->addChild(face, 0, kCardTag);
        }
    }
    // Looked up by tag for new and recycled cells alike. The result is null if the layout could
    // not be read or its root is of another class, and the cell then stays without a card.
    if (cvCardLineLayer* face = dynamic_cast<cvCardLineLayer*>(cell->getChildByTag(kCardTag))) {
        CardIndoObject* record =
            mArrayList ? dynamic_cast<CardIndoObject*>(mArrayList->objectAtIndex(idx)) : nullptr;
        if (record) face->SetLineDataShow(record);
    }
    kxUILayer::ReSortModalLayer();
    return cell;
}

unsigned int cvCardLineDataSource::numberOfCellsInTableView(eng::TableView*) {
    return mArrayList ? mArrayList->count() : 0;
}
