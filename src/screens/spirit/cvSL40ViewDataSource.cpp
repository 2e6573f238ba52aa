/*
 * Keeps its own sorted array of the player's pets and serves it to a table view through recycled
 * portrait cells. SetPetsData rebuilds the array, and the table callbacks then read it by index,
 * so the table has to be reloaded after each rebuild. The highlighted cell is not stored here but
 * asked of the open hall whenever a cell is filled.
 */
#include "screens/spirit/cvSL40ViewDataSource.h"

#include <cstdint>

#include "engine/Array.h"
#include "engine/TableViewCell.h"
#include "screens/bag/cvItemScreens.h"
#include "screens/spirit/cvShilingge40layer.h"
#include "screens/spirit/cvSpiritScreens.h"
#include "state/entity/cvPet.h"
#include "state/entity/kxPlayer.h"
#include "ui/kxUIMgr.h"
#include "ui/widget/cvPortraitLineLayer.h"

namespace {

// P goes before Q: P is in the formation and Q is not, or both stand the same and P has more stars.
bool InsertsBefore(const cvPet* p, const cvPet* q) {
    const int pw = p->GetPetProperty(PET_ATTR_PROPERTY_WZ);
    const int qw = q->GetPetProperty(PET_ATTR_PROPERTY_WZ);
    if (pw > 0 && qw == 0) return true;
    return pw == qw && cvSpiritScreens::PetStar(p) > cvSpiritScreens::PetStar(q);
}

}  // namespace

cvSL40ViewDataSource::cvSL40ViewDataSource() {
    mPetArray = eng::Array::create();
    // The array comes autoreleased, so this reference keeps it until the destructor gives it up.
    mPetArray->retain();
}

cvSL40ViewDataSource* cvSL40ViewDataSource::create() {
    cvSL40ViewDataSource* source = new cvSL40ViewDataSource;
    // The caller has to retain the source to keep it beyond the current autorelease pool.
    source->autorelease();
    return source;
}

cvSL40ViewDataSource::~cvSL40ViewDataSource() { eng::releaseAndClear(mPetArray); }

void cvSL40ViewDataSource::SetPetsData() {
    // Emptying comes first, so without a player the list ends up empty instead of showing old
    // pets.
    mPetArray->removeAllObjects();
    kxPlayer* player = cvItemScreens::Player();
    if (!player || !player->getPetsArray()) return;
    for (eng::Ref* r : *player->getPetsArray()) {
        cvPet* pet = static_cast<cvPet*>(r);
        // An insertion sort: the default place is the end, and the strict star comparison keeps
        // equals in the player's order. With stars 3, 5, 3 outside the formation the list grows as
        // 3, then 5 3, then 5 3 3.
        unsigned int at = mPetArray->count();
        for (unsigned int i = 0; i < mPetArray->count(); ++i) {
            if (InsertsBefore(pet, static_cast<cvPet*>(mPetArray->objectAtIndex(i)))) {
                at = i;
                break;
            }
        }
        mPetArray->insertObject(pet, at);
    }
}

eng::Size cvSL40ViewDataSource::tableCellSizeForIndex(eng::TableView*, unsigned int) {
    return eng::Size(kCellWidth, kCellHeight);
}

unsigned int cvSL40ViewDataSource::numberOfCellsInTableView(eng::TableView*) {
    return mPetArray->count();
}

eng::TableViewCell* cvSL40ViewDataSource::tableCellAtIndex(eng::TableView* table, unsigned int idx) {
    // A recycled cell already carries its portrait, which is found again by tag below, so the
    // child is added to new cells only.
    eng::TableViewCell* cell = table->dequeueCell();
    if (!cell) {
        cell = eng::TableViewCell::create();
        if (auto* portrait = cvSpiritScreens::Read<cvPortraitLineLayer>("cvPortraitLineLayer")) {
            portrait->setPosition(kCellWidth * 0.5f, kCellHeight * 0.5f);
            portrait->setScale(cvShilingge40layer::kPortraitScale);
            cell->addChild(portrait, 0, cvShilingge40layer::kPortraitTag);
        }
    }
    if (idx >= mPetArray->count()) return cell;
    const cvPet* pet = static_cast<cvPet*>(mPetArray->objectAtIndex(idx));
    const int petId = pet->getPetThisId();
    // The id itself is packed into the pointer value, so there is nothing to free, and readers
    // must cast it back instead of dereferencing it.
    cell->setUserData(reinterpret_cast<void*>(static_cast<intptr_t>(petId)));
    if (auto* portrait = dynamic_cast<cvPortraitLineLayer*>(cell->getChildByTag(cvShilingge40layer::kPortraitTag))) {
        portrait->ShowPetInfo(petId);
        portrait->ShowCommonTips();
        const cvShilingge40layer* hall = kxUIMgr::FindUI<cvShilingge40layer>();
        // Set for both outcomes, because a recycled cell may still show the highlight of another
        // pet.
        portrait->SetSelected(hall && hall->GetCurPetId() == petId);
    }
    return cell;
}
