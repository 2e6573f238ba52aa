// The spirit hall's tutorial: equipping a 4-star pet, the LingQi level-up,
// the levelled equipment, the worn slots and the way back to the home screen.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "base/table/EquipmentTable_s.h"
#include "base/table/PetTable_s.h"
#include "engine/Array.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "screens/bag/cvItemScreens.h"
#include "screens/cards/cvCardScreens.h"
#include "screens/equipment/cvEquipmentRules.h"
#include "screens/spirit/cvShilingge40layer.h"
#include "screens/spirit/cvSpiritScreens.h"
#include "state/entity/cvBag.h"
#include "state/entity/cvEquipItem.h"
#include "state/entity/cvPet.h"
#include "state/entity/kxPlayer.h"
#include "ui/GuideManager.h"
#include "ui/cvDialogCreater.h"
#include "ui/cvGuideProcessChecker.h"

namespace {

bool GuideTest(int n) { return cvGuideProcessChecker::GetInst()->IsCheckIfProcessFinish(n); }

// The step number travels inside the pointer value itself, so nothing is allocated and nobody has
// to free it. The result must never be dereferenced; OnGuideDialogEnd casts it back to an int.
void* StepData(int step) { return reinterpret_cast<void*>(static_cast<intptr_t>(step)); }

}  // namespace

// Makes a 4-star pet the shown one for steps 1002 and 1802. With pets of 4, 3 and 4 stars the
// third is chosen; with no 4-star pet mCurPetId stays as it was and the current pet is drawn
// again.
void cvShilingge40layer::ShowGuidePet() {
    kxPlayer* player = cvItemScreens::Player();
    eng::Array* pets = player ? player->getPetsArray() : nullptr;
    if (!pets) return;
    for (eng::Ref* r : *pets) {
        cvPet* pet = static_cast<cvPet*>(r);
        if (cvSpiritScreens::PetStar(pet) == 4) mCurPetId = pet->getPetThisId();  // the last one wins
    }
    ShowMainPet();
    ShowItemPageView();
}

// Leaves its answer in mGuideTarget and mGuideEquipMode, which steps 1602 and 1603 read. Both are
// reset first, so an early return means no target and GUIDE_NONE.
void cvShilingge40layer::FindLevelledEquipment() {
    eng::releaseAndClear(mGuideTarget);
    mGuideEquipMode = GUIDE_NONE;
    cvBag* bag = cvItemScreens::PlayerBag();
    if (!bag) return;
    cvEquipItem* found = nullptr;
    for (eng::Ref* r : *bag->GetEquipmentArray()) {
        cvEquipItem* item = static_cast<cvEquipItem*>(r);
        // Either condition is enough: grade 2 with class 1 qualifies and so does grade 1 with
        // class 10, while grade 1 with class 9 is passed over.
        if (item->getGrade() > 1 || item->getClass() > 9) {
            found = item;
            break;
        }
    }
    if (!found) return;
    // A host id other than 0 is the id of the pet wearing the piece, so that pet has to be shown
    // before its worn grids are searched.
    if (found->getHost_id() != 0) {
        mGuideEquipMode = GUIDE_WORN_GRID;
        mCurPetId = found->getHost_id();
        ShowMainPet();
        ShowItemPageView();
        for (int slot = 0; slot < kSlots; ++slot) {
            if (WornAt(slot)) {
                eng::assignRetained(mGuideTarget, static_cast<eng::Node*>(GetWornGridLayout(slot)));
                break;
            }
        }
        return;
    }
    mGuideEquipMode = GUIDE_UNWORN_GRID;
    const EquipmentTable_s* record = found->GetLocalInfo();
    // Without a table record the job list is empty, so no pet matches below and the shown pet
    // stays.
    const std::vector<int> jobs = record ? cvEquipmentRules::Jobs(record->require_pet_job) : std::vector<int>();
    kxPlayer* player = cvItemScreens::Player();
    for (eng::Ref* r : *player->getPetsArray()) {
        cvPet* pet = static_cast<cvPet*>(r);
        const PetTable_s* table = cvCardScreens::PetRecordOf(pet);
        if (table && std::find(jobs.begin(), jobs.end(), table->job) != jobs.end()) {
            mCurPetId = pet->getPetThisId();
            ShowMainPet();
            ShowItemPageView();
            break;
        }
    }
    // The cells are searched only after the pages were drawn for the chosen pet. A cell carries
    // its equipment id as user data; if none on the current page matches, the target stays null.
    for (int i = 0; i < kGridsPerPage; ++i) {
        eng::gui::Layout* cell = GetPageCell(i);
        if (cell && static_cast<int>(reinterpret_cast<intptr_t>(cell->getUserData())) == found->getId()) {
            eng::assignRetained(mGuideTarget, static_cast<eng::Node*>(cell));
            break;
        }
    }
}

void cvShilingge40layer::OnGuideDialogEnd(void* step) { GuideLoop(static_cast<int>(reinterpret_cast<intptr_t>(step))); }

// Runs one tutorial step. Step 0 picks a chapter, and the later numbers come back through
// GuideStepLater, the guide or the end of a dialog. A number without a case, such as 1204, does
// nothing here.
void cvShilingge40layer::GuideLoop(int step) {
    GuideManager* guide = GuideManager::GetInst();
    const auto dialogEnd = static_cast<CallBackFuncModule::CallBackFunc>(&cvShilingge40layer::OnGuideDialogEnd);
    switch (step) {
        case 0:
            if (!GuideTest(1)) break;
            // The order of these tests sets the order of the chapters. If 1 and 108007 are
            // finished but 108006 is not, the path is 1201, 1202 (dialog), then 1203, which points
            // at the level-up button.
            if (!GuideTest(108007)) {
                GuideLoop(1001);
            } else if (!GuideTest(108006)) {
                GuideLoop(1201);
            } else if (!GuideTest(108008)) {
                GuideLoop(1801);
            } else {
                GuideLoop(GuideTest(108015) ? 1401 : 1601);
            }
            break;
        case 1001:
        case 1201:
        case 1601:
        case 1801: GuideStepLater(step + 1); break;
        case 1002:
            ShowGuidePet();
            // The guide gets no selector for a grid cell, so step 1003 carries out the cell's
            // action itself.
            if (eng::gui::Layout* cell = GetPageCell(0)) guide->GreateGuide(this, cell, nullptr, 1003);
            break;
        case 1003: GridCellAction(GetPageCell(0)); break;
        case 1202: cvDialogCreater::CreateDialogs(this, 110001, StepData(1203), dialogEnd); break;
        case 1203:
            guide->GreateGuide(this, mBtnLevelUp, eng::menuSelector(&cvShilingge40layer::OnBtnLevelUp), 1204);
            break;
        case 1401:
            guide->GreateGuide(this, mBtnClosed, eng::menuSelector(&cvShilingge40layer::OnBtnClosed), 1402);
            break;
        case 1402: guide->ExecuteGuide("cvBaseMainViewLayer", 0); break;
        case 1602: {
            FindLevelledEquipment();
            if (!mGuideTarget) break;
            eng::Node* shown = mGuideTarget;
            // In worn mode the target is the touch layout over the grid, and its user data is the
            // node to point at. The layout itself is kept, because WornGridAction needs it in step
            // 1603.
            if (mGuideEquipMode == GUIDE_WORN_GRID) shown = static_cast<eng::Node*>(mGuideTarget->getUserData());
            guide->GreateGuide(this, shown, nullptr, 1603);
            break;
        }
        case 1603:
            if (mGuideEquipMode == GUIDE_WORN_GRID) {
                WornGridAction(mGuideTarget);
            } else if (mGuideEquipMode == GUIDE_UNWORN_GRID) {
                GridCellAction(mGuideTarget);
            }
            // Released only after the action has used it. This ends the hold that
            // FindLevelledEquipment took so that the node would last from step 1602 to 1603.
            eng::releaseAndClear(mGuideTarget);
            break;
        case 1802:
            ShowGuidePet();
            cvDialogCreater::CreateDialogs(this, 111001, StepData(1803), dialogEnd);
            break;
        case 1803:
            for (int slot = 0; slot < kSlots; ++slot) {
                if (WornAt(slot)) {
                    guide->GreateGuide(this, mSprGrid[slot], nullptr, 1804);
                    break;
                }
            }
            break;
        case 1804:
            // Repeats the search of step 1803 instead of storing the slot, so both steps meet the
            // same slot as long as the worn pieces don't change between them.
            for (int slot = 0; slot < kSlots; ++slot) {
                if (WornAt(slot)) {
                    WornGridAction(GetWornGridLayout(slot));
                    break;
                }
            }
            break;
        default: break;
    }
}
