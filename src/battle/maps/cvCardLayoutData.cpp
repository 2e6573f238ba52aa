/*
 * Indexes the player's pets by position and by row filter, and feeds the formation list from that
 * index. The position map is rebuilt on each access to the singleton, but the filter lists change
 * only when UpdatePetArray runs, so that must come before the table is first filled. The table
 * callbacks turn a cell and row into a list index, then look the pet up afresh in the player's
 * state.
 */
#include "battle/maps/cvCardLayoutData.h"

#include "ai/FightPoint.h"
#include "base/table/PetTable_s.h"
#include "battle/maps/cvCardLayoutLayer.h"
#include "battle/view/BattleScreens.h"
#include "battle/view/cvBattleSys.h"
#include "battle/view/kxBattleScreensPort.h"
#include "engine/Array.h"
#include "engine/Log.h"
#include "state/entity/cvPet.h"
#include "state/entity/kxPlayer.h"
#include "ui/ScreenKit.h"
#include "ui/kxUIMgr.h"

namespace {

cvCardLayoutData* g_data = nullptr;

int positionOf(const cvPet* pet) { return pet->GetPetProperty(PET_ATTR_PROPERTY_WZ); }
int jobOf(const cvPet* pet) { return pet->GetPetLocalData() ? pet->GetPetLocalData()->job : 0; }
int starOf(const cvPet* pet) { return pet->GetPetLocalData() ? pet->GetPetLocalData()->star : 0; }

// A placed pet beats an unplaced one; between equals the one with at least as many stars.
bool beats(const cvPet* a, const cvPet* b) {
    const bool placedA = positionOf(a) > 0;
    const bool placedB = positionOf(b) > 0;
    if (placedA != placedB) return placedA;
    return starOf(a) >= starOf(b);
}

}  // namespace

// Each call walks the player's pets again, so the positions match the state at that moment.
cvCardLayoutData* cvCardLayoutData::ShareCardLayoutDataIns() {
    if (!g_data) g_data = new cvCardLayoutData;
    g_data->GetPetsPosInfo();
    return g_data;
}

void cvCardLayoutData::DestroyIns() {
    delete g_data;
    g_data = nullptr;
}

bool cvCardLayoutData::HasIns() { return g_data != nullptr; }

void cvCardLayoutData::GetPetsPosInfo() {
    mPositions.clear();
    kxPlayer* p = ScreenKit::Player();
    if (!p) return;
    for (eng::Ref* r : *p->getPetsArray()) {
        auto* pet = static_cast<cvPet*>(r);
        const int position = positionOf(pet);
        // Pets off the own side get no entry; if two pets claim one position, the later one in the
        // player's array wins.
        if (ai::FightPoint::IsOwnSide(position)) mPositions[position] = pet->getPetThisId();
    }
}

void cvCardLayoutData::UpdatePetArray() {
    for (std::vector<int>& list : mLists) list.clear();
    kxPlayer* p = ScreenKit::Player();
    if (!p) return;
    std::vector<cvPet*> order;
    for (eng::Ref* r : *p->getPetsArray()) {
        auto* pet = static_cast<cvPet*>(r);
        // Inserts before the first pet this one beats. Ties count as beating, so unplaced pets A,
        // B, C with 3, 5 and 3 stars end as B, C, A. For the same reason beats cannot serve as a
        // std::sort comparator, which must be false for equals.
        auto at = order.begin();
        while (at != order.end() && !beats(pet, *at)) ++at;
        order.insert(at, pet);
    }
    for (cvPet* pet : order) {
        const int id = pet->getPetThisId();
        const int job = jobOf(pet);
        mLists[0].push_back(id);
        if (job == 1) mLists[1].push_back(id);
        if (job == 2 || job == 3) mLists[2].push_back(id);
        // Job 2 may stand in two rows, so its pets appear in both lists.
        if (job == 4 || job == 2) mLists[3].push_back(id);
    }
}

const std::vector<int>& cvCardLayoutData::GetList(int type) const {
    return mLists[type >= 1 && type <= 4 ? type - 1 : 0];
}

int cvCardLayoutData::PetAt(unsigned int cell, int row) const {
    const std::vector<int>& list = GetList(mListType);
    // With five pets, cell 2 row 0 gives index 4, the last pet; row 1 gives 5, past the end, and
    // returns 0.
    const size_t k = cell * kPetsPerCell + static_cast<size_t>(row);
    return k < list.size() ? list[k] : 0;
}

void cvCardLayoutData::pushChangeMsgAndSend(int position, int petId) { cvBattleSys::RequestFormation(position, petId); }

// The position is read from the player's state, so that state must be updated before this runs. A
// refusal skips PlacePet but still redraws, which drops local changes the state does not hold.
void cvCardLayoutData::SetChangePet(bool ok, int petId) {
    cvCardLayoutLayer* screen = kxUIMgr::FindUI<cvCardLayoutLayer>();
    if (!screen) return;
    kxPlayer* p = ScreenKit::Player();
    cvPet* pet = p ? p->GetPetById(petId) : nullptr;
    const int position = pet ? positionOf(pet) : 0;
    if (ok && ai::FightPoint::IsOwnSide(position)) screen->PlacePet(position, petId);
    GetPetsPosInfo();
    screen->UpdateZhenXing();
}

eng::Size cvCardLayoutData::cellSizeForTable(eng::TableView*) {
    return eng::Size(kCellWidth, kCellHeight);
}

unsigned int cvCardLayoutData::numberOfCellsInTableView(eng::TableView*) {
    const size_t n = mListType == 1 && ScreenKit::Player() ? ScreenKit::Player()->getPetsArray()->count()
                                                           : GetList(mListType).size();
    // Rounds up so that an odd pet gets a cell: 5 pets give (5 + 1) / 2 = 3.
    return static_cast<unsigned int>((n + kPetsPerCell - 1) / kPetsPerCell);
}

eng::TableViewCell* cvCardLayoutData::tableCellAtIndex(eng::TableView* table, unsigned int idx) {
    eng::TableViewCell* cell = table->dequeueCell();
    if (!cell) {
        cell = eng::TableViewCell::create();
        for (int j = 0; j < kPetsPerCell; ++j) {
            eng::Node* row = battle_screens::ReadByName("cvShiLingListLineLayer");
            if (!row) {
                // Without the row's layout a bare row of half the cell keeps the list usable.
                row = eng::Node::create();
                row->setContentSize(eng::Size(kCellWidth / kPetsPerCell, kCellHeight));
            }
            row->setAnchorPoint(eng::Point(0.5f, 0.5f));
            row->setPosition(eng::Point(kCellWidth / 4.0f * (2 * j + 1), kCellHeight / 2.0f));
            cell->addChild(row, 0, kRowTag + j);
        }
    }
    kxPlayer* p = ScreenKit::Player();
    for (int j = 0; j < kPetsPerCell; ++j) {
        eng::Node* row = cell->getChildByTag(kRowTag + j);
        if (!row) continue;
        const int petId = PetAt(idx, j);
        cvPet* pet = p && petId ? p->GetPetById(petId) : nullptr;
        row->setVisible(pet != nullptr);
        // A recycled cell still carries its former pets, so id and visibility are set on each use.
        // IsGragIem reads the id back from here and passes over hidden rows.
        row->setUserData(reinterpret_cast<void*>(static_cast<intptr_t>(petId)));
        if (pet) kxBattleScreensPort::Get()->ShowPetRow(row, pet, positionOf(pet) != 0);
    }
    return cell;
}
