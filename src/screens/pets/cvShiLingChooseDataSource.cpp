/*
 * Feeds a table with the player's pets, two to a row. SortPet filters the player's array and fills
 * two retained arrays with the same pets in different orders, so changing the sort mode only
 * changes which array GetList returns. The table methods read that array by index, and ShowItem
 * paints each pet onto a reusable row item. A new exclusion list or a changed pet array shows up
 * only after SortPet runs again and the table is reloaded.
 */
#include "screens/pets/cvShiLingChooseDataSource.h"

#include <algorithm>
#include <tuple>

#include "base/table/PetTable_s.h"
#include "engine/Array.h"
#include "engine/TableViewCell.h"
#include "screens/bag/cvItemScreens.h"
#include "screens/cards/cvCardScreens.h"
#include "screens/pets/cvPetScreens.h"
#include "screens/pets/cvShiLingListLineLayer.h"
#include "state/entity/cvPet.h"
#include "state/entity/kxPlayer.h"
#include "ui/widget/cvLoadCardResource.h"

namespace {

int Attr(const cvPet* pet, PET_ATTR_PROPERTY id) { return pet->GetPetProperty(id); }

// The line-up position counts as in (1) or out (0).
int InLineUp(const cvPet* pet) { return Attr(pet, PET_ATTR_PROPERTY_WZ) > 0 ? 1 : 0; }

// Fills one row item with a pet and its marks.
void ShowItem(cvShiLingListLineLayer* item, cvPet* pet, bool markLineUp) {
    const PetTable_s* record = cvCardScreens::PetRecordOf(pet);
    // Cells are reused, so an item hidden earlier as the empty half of a row must be turned
    // visible again.
    item->setVisible(true);
    if (record) {
        item->ShowHeadIcon(cvLoadCardResource::GetSmallHeadImageByID(record->res_portrait));
        item->ShowStar(record->star);
        // Table races and jobs count from 1, the icon indexes from 0: race 3 becomes index 2.
        item->ShowRace(record->race - 1);
        item->ShowJob(record->job - 1);
        item->ShowPet(pet->getPetThisId(), record->name, Attr(pet, PET_ATTR_PROPERTY_LV), record->job);
    } else {
        item->ShowPet(pet->getPetThisId(), "", Attr(pet, PET_ATTR_PROPERTY_LV), 0);
    }
    // Both marks share one cover node, so both are cleared before at most one is set below;
    // clearing the other mark afterwards would hide the cover again.
    item->SelectedItem(false);
    item->SetOnFireList(false);
    item->SetHadSelected(false);
    // Race 0 matches none of the boxes 1 to 4, so a pet without a record gets no coloured frame.
    item->SetBoxColor(record ? record->race : 0);
    if (Attr(pet, PET_ATTR_PROPERTY_WZ) == 0) {
        if (pet->IsSelected()) {
            kxPlayer* player = cvItemScreens::Player();
            // The pet chosen right now stays uncovered; other selected pets get the
            // chosen-elsewhere mark, as do all selected pets when there is no player.
            if (player && player->GetCurrentSelectedID() == pet->getPetThisId()) {
                item->SelectedItem(true);
            } else {
                item->SetHadSelected(true);
            }
        }
    } else if (markLineUp) {
        item->SetOnFireList(true);
    }
}

}  // namespace

cvShiLingChooseDataSource::cvShiLingChooseDataSource() {
    mByLevel = eng::Array::create();
    mByLevel->retain();
    mByStar = eng::Array::create();
    mByStar->retain();
}

cvShiLingChooseDataSource* cvShiLingChooseDataSource::create() {
    cvShiLingChooseDataSource* source = new cvShiLingChooseDataSource;
    source->autorelease();
    // The exclusion list is still empty here, so a caller that sets one must call SortPet again.
    source->SortPet();
    return source;
}

cvShiLingChooseDataSource::~cvShiLingChooseDataSource() {
    eng::releaseAndClear(mByLevel);
    eng::releaseAndClear(mByStar);
}

// Tuples compare key by key, so a line-up pet at level 10 (1, 10, ...) precedes one outside at
// level 60 (0, 60, ...). The strict comparison is what std::sort requires, and the id at the end
// settles full ties.
bool cvShiLingChooseDataSource::compByLv(const cvPet* a, const cvPet* b) {
    return std::make_tuple(InLineUp(a), Attr(a, PET_ATTR_PROPERTY_LV), cvPetScreens::PetStar(a),
                           a->getFightingCapacity(), a->getPetThisId()) >
           std::make_tuple(InLineUp(b), Attr(b, PET_ATTR_PROPERTY_LV), cvPetScreens::PetStar(b),
                           b->getFightingCapacity(), b->getPetThisId());
}

// Star outranks level here: of two pets outside the line-up, star 5 at level 10 precedes star 4 at
// level 60, the reverse of compByLv.
bool cvShiLingChooseDataSource::compByStar(const cvPet* a, const cvPet* b) {
    return std::make_tuple(InLineUp(a), cvPetScreens::PetStar(a), Attr(a, PET_ATTR_PROPERTY_LV),
                           a->getFightingCapacity(), a->getPetThisId()) >
           std::make_tuple(InLineUp(b), cvPetScreens::PetStar(b), Attr(b, PET_ATTR_PROPERTY_LV),
                           b->getFightingCapacity(), b->getPetThisId());
}

void cvShiLingChooseDataSource::SortPet() {
    // Clearing comes before the player check, so without a player both lists end up empty instead
    // of stale.
    mByLevel->removeAllObjects();
    mByStar->removeAllObjects();
    kxPlayer* player = cvItemScreens::Player();
    if (!player || !player->getPetsArray()) return;
    std::vector<cvPet*> pets;
    for (eng::Ref* r : *player->getPetsArray()) {
        cvPet* pet = static_cast<cvPet*>(r);
        if (std::find(mPingBiList.begin(), mPingBiList.end(), pet->getPetThisId()) != mPingBiList.end()) continue;
        // Both comparators read the fighting capacity, so it is refreshed before sorting; changing
        // a key during a sort would break the ordering.
        pet->FreshFightingCapacity();
        pets.push_back(pet);
    }
    std::sort(pets.begin(), pets.end(), compByLv);
    for (cvPet* pet : pets) mByLevel->addObject(pet);
    std::sort(pets.begin(), pets.end(), compByStar);
    for (cvPet* pet : pets) mByStar->addObject(pet);
}

// Any mode other than kSortByLevel selects the star order.
eng::Array* cvShiLingChooseDataSource::GetList() const { return mSortMode == kSortByLevel ? mByLevel : mByStar; }

eng::Size cvShiLingChooseDataSource::tableCellSizeForIndex(eng::TableView*, unsigned int) {
    return eng::Size(kCellWidth, kCellHeight);
}

unsigned int cvShiLingChooseDataSource::numberOfCellsInTableView(eng::TableView*) {
    // Both arrays hold the same pets, so this count fits either sort mode. Five pets give 2 + 1 =
    // 3 rows.
    const unsigned int n = mByLevel->count();
    return n / 2 + n % 2;
}

eng::TableViewCell* cvShiLingChooseDataSource::tableCellAtIndex(eng::TableView* table, unsigned int idx) {
    eng::TableViewCell* cell = table->dequeueCell();
    if (!cell) {
        cell = eng::TableViewCell::create();
        for (int k = 0; k < GetListCount(); ++k) {
            auto* item = dynamic_cast<cvShiLingListLineLayer*>(cvPetScreens::ReadNode(cvShiLingListLineLayer::kClassName));
            if (!item) continue;
            const float w = static_cast<float>(static_cast<int>(item->getContentSize().width));
            item->setAnchorPoint(eng::Point(0.5f, 0.5f));
            // Positions are centres, with a gap of 50 between items: a width of 280 puts them at x
            // 140 and 470.
            item->setPosition(static_cast<float>(k) * (w + 50.0f) + w / 2.0f, kCellHeight * 0.5f);
            cell->addChild(item, 0, kItemTag + k);
        }
    }
    eng::Array* list = GetList();
    for (int k = 0; k < GetListCount(); ++k) {
        auto* item = dynamic_cast<cvShiLingListLineLayer*>(cell->getChildByTag(kItemTag + k));
        if (!item) continue;
        const unsigned int i = idx * 2 + static_cast<unsigned int>(k);
        // With an odd number of pets the last row has one item too many: for five pets, row 2 asks
        // for indexes 4 and 5, and 5 is hidden.
        if (i >= list->count()) {
            item->setVisible(false);
            continue;
        }
        ShowItem(item, static_cast<cvPet*>(list->objectAtIndex(i)), mMarkLineUp);
    }
    return cell;
}
