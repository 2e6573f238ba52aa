/*
 * Lists the player's pets for a chosen filter, two to a row. ReloadData stores only pet ids, and
 * tableCellAtIndex looks each pet up again when it draws, so an id that no longer resolves leaves
 * a hidden item. Drawing also keeps mSelectedCell pointing at the item that shows mCurrentPetId.
 * ReloadData does not touch the table, so the caller must reload it afterwards.
 */
#include "screens/pets/cvShilingHeChengDataSource.h"

#include <algorithm>

#include "base/table/PetTable_s.h"
#include "engine/Array.h"
#include "engine/TableViewCell.h"
#include "screens/cards/cvCardScreens.h"
#include "screens/pets/cvPetScreens.h"
#include "screens/pets/cvShiLingListLineLayer.h"
#include "state/entity/cvPet.h"
#include "state/entity/kxPlayer.h"

cvShilingHeChengDataSource* cvShilingHeChengDataSource::create() {
    cvShilingHeChengDataSource* source = new cvShilingHeChengDataSource;
    source->autorelease();
    return source;
}

// Filter numbers and table races run in different orders: filter 3 maps to race 1, and filter 5 to
// race 3. Zero means no particular race.
int cvShilingHeChengDataSource::RaceOfFilter(int type) {
    switch (type) {
        case FILTER_GOD: return 2;
        case FILTER_HUMAN: return 1;
        case FILTER_DEMON: return 4;
        case FILTER_GHOST: return 3;
        default: return 0;
    }
}

void cvShilingHeChengDataSource::ReloadData(int type) {
    if (type == FILTER_NONE) return;
    // The items are about to show other pets, so the old pointer is dropped; drawing finds the new
    // one.
    mSelectedCell = nullptr;
    mFilter = type;
    mPetIds.clear();
    kxPlayer* player = cvPetScreens::Player();
    eng::Array* pets = player ? player->getPetsArray() : nullptr;
    std::vector<cvPet*> listed;
    if (pets) {
        const int race = RaceOfFilter(type);
        for (eng::Ref* r : *pets) {
            cvPet* pet = dynamic_cast<cvPet*>(r);
            if (!pet) continue;
            const PetTable_s* record = cvCardScreens::PetRecordOf(pet);
            // The full list accepts pets without a table record, while a race tab needs one to
            // compare. An unknown filter has race 0 and lists nothing.
            if (type == FILTER_ALL || (race != 0 && record && record->race == race)) listed.push_back(pet);
        }
    }
    // Taken in the player's order, so it need not be the top row: with A at position 0 followed by
    // B at position 3, A becomes current although B is listed first.
    if (!listed.empty()) mCurrentPetId = listed.front()->getPetThisId();
    if (type == FILTER_ALL) {
        // SortPetFun: the larger formation position first; equal positions keep the player's order.
        std::stable_sort(listed.begin(), listed.end(), [](const cvPet* a, const cvPet* b) {
            // Positions 0, 3, 0, 5 come out as 5, 3, 0, 0, which puts pets outside the line-up
            // last.
            return a->GetPetProperty(PET_ATTR_PROPERTY_WZ) > b->GetPetProperty(PET_ATTR_PROPERTY_WZ);
        });
    }
    for (const cvPet* pet : listed) mPetIds.push_back(pet->getPetThisId());
}

eng::Size cvShilingHeChengDataSource::cellSizeForTable(eng::TableView*) {
    return eng::Size(kCellWidth, kCellHeight);
}

unsigned int cvShilingHeChengDataSource::numberOfCellsInTableView(eng::TableView*) {
    // Rounds up, so five pets take three rows.
    return static_cast<unsigned int>((mPetIds.size() + 1) / 2);
}

eng::TableViewCell* cvShilingHeChengDataSource::tableCellAtIndex(eng::TableView* table, unsigned int idx) {
    eng::TableViewCell* cell = table->dequeueCell();
    if (!cell) {
        cell = eng::TableViewCell::create();
        for (int i = 0; i < GetListCount(); ++i) {
            eng::Node* item = cvPetScreens::ReadNode("cvShiLingListLineLayer");
            if (!item) continue;
            const int w = static_cast<int>(item->getContentSize().width);
            // Items stand edge to edge: a width of 290 gives centres at x 145 and 435.
            cvPetScreens::CentreAt(item, eng::Point(static_cast<float>(i * w + w / 2), kCellHeight / 2.0f));
            cell->addChild(item, 0, kRowTag + i);
        }
    }
    for (int i = 0; i < GetListCount(); ++i) {
        auto* item = dynamic_cast<cvShiLingListLineLayer*>(cell->getChildByTag(kRowTag + i));
        if (!item) continue;
        const size_t index = static_cast<size_t>(idx) * 2 + static_cast<size_t>(i);
        cvPet* pet = index < mPetIds.size() ? cvPetScreens::Pet(mPetIds[index]) : nullptr;
        if (!pet) {
            item->setVisible(false);
            // A hidden item must not stay the selected one, or GetSelectedCell would return a row
            // without a pet.
            if (mSelectedCell == item) mSelectedCell = nullptr;
            continue;
        }
        item->ShowPet(pet);
        item->SelectedItem(false);
        if (pet->getPetThisId() == mCurrentPetId) {
            SetSelectedCell(item);
        } else if (mSelectedCell == item) {
            // This item was reused for another pet, so it gives up the selection. If the current
            // pet is drawn elsewhere, that item claims it.
            mSelectedCell = nullptr;
        }
        item->setVisible(true);
        // Called for both outcomes, because false removes a caption left by the item's previous
        // pet.
        item->SetOnFireListWithLabel(pet->GetPetProperty(PET_ATTR_PROPERTY_WZ) != 0);
    }
    return cell;
}
