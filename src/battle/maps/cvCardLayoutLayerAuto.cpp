// The formation screen's automatic formation and its tutorial steps.
#include <algorithm>
#include <vector>

#include "base/table/PetTable_s.h"
#include "battle/maps/MapScreens.h"
#include "battle/maps/cvCardGrabTableView.h"
#include "battle/maps/cvCardLayoutData.h"
#include "battle/maps/cvCardLayoutLayer.h"
#include "engine/Array.h"
#include "engine/CompositeActions.h"
#include "engine/Dictionary.h"
#include "engine/InstantActions.h"
#include "engine/Integer.h"
#include "engine/IntervalActions.h"
#include "engine/MenuItem.h"
#include "engine/TableViewCell.h"
#include "engine/Touch.h"
#include "state/entity/cvPet.h"
#include "state/entity/kxPlayer.h"
#include "ui/GuideManager.h"
#include "ui/ScreenKit.h"
#include "ui/cvGuideProcessChecker.h"

namespace {

// Fills the formation grid from the player's pets, and leads the player through placing one by
// hand. AutoFormate clears the grid, puts pets of jobs 1, 2 and 4 on fixed positions, lets
// CompleteFormation fill gaps in the order of kFillOrder, then sends the result. An empty position
// reads as 0 through GetPetAt. The tutorial is a step machine in GuideLoop; guideDragListener
// leaves the outcome of the drag in mGuideDropOk, which step 2 reads.
constexpr int kFillOrder[] = {2, 1, 5, 4, 8};
constexpr float kGuideDropMargin = 100.0f;

int power(const cvPet* pet) { return pet->GetPetProperty(PET_ATTR_PROPERTY_POWER); }
// Without local data the job is 0, which is none of the jobs AutoFormate asks for. The pet itself
// must not be null.
int jobOf(const cvPet* pet) { return pet->GetPetLocalData() ? pet->GetPetLocalData()->job : 0; }

}  // namespace

// --- the automatic formation

std::vector<cvPet*> cvCardLayoutLayer::filtratePetByJob(int job) {
    // Keeps at most two pets, still in the player's order until the reverse at the end. Powers 90,
    // 40, 70 lose the 40 and come back as 70, 90: entry 0 is the pet later in the player's list,
    // not the stronger one.
    std::vector<cvPet*> pets;
    if (kxPlayer* p = ScreenKit::Player()) {
        for (eng::Ref* r : *p->getPetsArray()) {
            auto* pet = static_cast<cvPet*>(r);
            if (jobOf(pet) == job) pets.push_back(pet);
        }
    }
    while (pets.size() > 2) {
        // The weakest goes, the later one among equals.
        size_t weakest = 0;
        for (size_t i = 1; i < pets.size(); ++i) {
            if (power(pets[i]) <= power(pets[weakest])) weakest = i;
        }
        pets.erase(pets.begin() + static_cast<long>(weakest));
    }
    std::reverse(pets.begin(), pets.end());
    return pets;
}

// Takes the strongest pet whose job IsPetFixPos allows at the position and removes it from
// candidates, so the next position cannot get it again. On equal power the later one wins. With no
// fitting pet it returns null and leaves the list as it was.
cvPet* cvCardLayoutLayer::GetStrongestPet(std::vector<cvPet*>& candidates, int position) {
    auto best = candidates.end();
    for (auto it = candidates.begin(); it != candidates.end(); ++it) {
        if (!IsPetFixPos(jobOf(*it), position)) continue;
        if (best == candidates.end() || power(*it) >= power(*best)) best = it;
    }
    if (best == candidates.end()) return nullptr;
    cvPet* chosen = *best;
    candidates.erase(best);
    return chosen;
}

// Pets already in selRoleList are counted, the others become candidates. Occupied positions are
// skipped, so pets placed before the call stay where they are, and a position that no candidate
// fits stays empty.
void cvCardLayoutLayer::CompleteFormation() {
    kxPlayer* p = ScreenKit::Player();
    if (!p) return;
    std::vector<cvPet*> candidates;
    int placed = 0;
    for (eng::Ref* r : *p->getPetsArray()) {
        auto* pet = static_cast<cvPet*>(r);
        bool onGrid = false;
        for (const auto& entry : selRoleList) onGrid = onGrid || entry.second == pet->getPetThisId();
        if (onGrid) ++placed;
        else candidates.push_back(pet);
    }
    if (placed >= kMaxPlaced || candidates.empty()) return;
    for (int position : kFillOrder) {
        if (GetPetAt(position) != 0) continue;
        if (cvPet* pet = GetStrongestPet(candidates, position)) PlacePet(position, pet->getPetThisId());
    }
}

void cvCardLayoutLayer::AutoFormate() {
    // Clearing comes first because CompleteFormation counts pets still on the grid as placed and
    // passes over occupied positions.
    for (int position = 1; position <= kPositions; ++position) removePetAndSend(position);
    const std::vector<cvPet*> fighters = filtratePetByJob(1);
    if (fighters.size() > 0) PlacePet(2, fighters[0]->getPetThisId());
    if (fighters.size() > 1) PlacePet(1, fighters[1]->getPetThisId());
    const std::vector<cvPet*> guardians = filtratePetByJob(2);
    if (guardians.size() > 0) PlacePet(5, guardians[0]->getPetThisId());
    if (guardians.size() > 1) PlacePet(4, guardians[1]->getPetThisId());
    const std::vector<cvPet*> healers = filtratePetByJob(4);
    // With two or more job 4 pets the list has two entries and none is placed here: position 8 is
    // left to CompleteFormation.
    if (healers.size() == 1) PlacePet(8, healers[0]->getPetThisId());
    CompleteFormation();
    cvCardLayoutData* source = cvCardLayoutData::ShareCardLayoutDataIns();
    // Sending waits until CompleteFormation is done, so its additions go out in the same pass.
    for (int position = 1; position <= kPositions; ++position) {
        if (GetPetAt(position) != 0) source->pushChangeMsgAndSend(position, GetPetAt(position));
    }
}

void cvCardLayoutLayer::OnBtnAutoFormation(eng::Ref*) {
    if (mBtnAutoFormation) {
        // Disabled before the work starts, so a second tap within 1.5 seconds does nothing. The
        // action that enables it again runs on the button itself.
        mBtnAutoFormation->setEnabled(false);
        eng::MenuItem* button = mBtnAutoFormation;
        button->runAction(eng::Sequence::create(
            {eng::DelayTime::create(1.5f), eng::CallFunc::create([button] { button->setEnabled(true); })}));
    }
    AutoFormate();
}

// --- the tutorial

void cvCardLayoutLayer::guideAfterDelay(int step) {
    runAction(eng::Sequence::create({eng::DelayTime::create(0.01f), eng::CallFunc::create([this, step] { GuideLoop(step); })}));
}

// Passes the guide's touches on to the table: phase 0 as a touch begun, 1 as a move, 2 as the
// drop, other values as a cancel. Without a phase, a touch or a table nothing changes. If the
// target's grid cell is not found, a drop counts as missed.
void cvCardLayoutLayer::guideDragListener(eng::Node* target, eng::Dictionary* event) {
    auto* phase = event ? dynamic_cast<eng::Integer*>(event->objectForKey(GuideManager::kTouchEventKey)) : nullptr;
    auto* touch = event ? dynamic_cast<eng::Touch*>(event->objectForKey(GuideManager::TouchObjectKey())) : nullptr;
    if (!phase || !touch || !mTable) return;
    GuideManager* guide = GuideManager::GetInst();
    eng::Node* cell = GetCell(mGuideTarget);
    eng::Node* holder = cell ? cell->getParent() : nullptr;
    switch (phase->getValue()) {
        case 0:
            mTable->onTouchBegan(touch);
            if (holder && holder->getChildByTag(kBackgroundTag)) guide->SetTipsBoxTarget(holder->getChildByTag(kBackgroundTag));
            break;
        case 1:
            mTable->onTouchMoved(touch);
            break;
        case 2: {
            eng::Node* frame = holder ? holder->getChildByTag(kFrameTag) : nullptr;
            if (frame && mTable->IsDragging() && map_screens::ContainsWorldPoint(frame, touch->getLocation(), kGuideDropMargin)) {
                CancelDrag();
                mTable->onTouchCancelled(touch);
                // The pet is put down at the frame's centre, not at the finger, so a drop that is
                // only within the margin still lands on the wanted position.
                DoEndLogicForScrollViewPets(map_screens::WorldCentre(frame), mDragPetId);
                UpdateZhenXing();
                mGuideDropOk = true;
            } else {
                CancelDrag();
                mTable->onTouchCancelled(touch);
                mGuideDropOk = false;
            }
            break;
        }
        default:
            if (target) guide->SetTipsBoxTarget(target);
            mTable->onTouchCancelled(touch);
            break;
    }
}

// The first tutorial runs 0, 4, 1, 2, then 5, 6, 3 after a good drop or back to 1 after a bad one;
// the second runs 20, 21, 22. Steps 2, 3, 21 and 22 are not called from here: their numbers go to
// GreateGuide as the last argument.
void cvCardLayoutLayer::GuideLoop(int step) {
    GuideManager* guide = GuideManager::GetInst();
    cvGuideProcessChecker* checker = cvGuideProcessChecker::GetInst();
    switch (step) {
        case 0:
            if (checker->IsCheckIfProcessFinish(1) && !checker->HasProcessTag(108003)) GuideLoop(4);
            break;
        case 4:
            guideAfterDelay(1);
            break;
        case 1: {
            // The first listed row of an unplaced four-star pet.
            if (!mTable) break;
            cvCardLayoutData* source = cvCardLayoutData::ShareCardLayoutDataIns();
            eng::Node* targetRow = nullptr;
            for (eng::Ref* r : *mTable->getCellsInUse()) {
                auto* cell = static_cast<eng::TableViewCell*>(r);
                for (int j = 0; j < cvCardLayoutData::kPetsPerCell && !targetRow; ++j) {
                    eng::Node* row = cell->getChildByTag(cvCardLayoutData::kRowTag + j);
                    const int petId = source->PetAt(cell->getIdx(), j);
                    cvPet* pet = petId && ScreenKit::Player() ? ScreenKit::Player()->GetPetById(petId) : nullptr;
                    if (!row || !pet || pet->GetPetProperty(PET_ATTR_PROPERTY_WZ) != 0) continue;
                    if (!pet->GetPetLocalData() || pet->GetPetLocalData()->star != 4) continue;
                    targetRow = row;
                    const int job = jobOf(pet);
                    // The job picks the position to drop on: job 1 gives 1, job 3 gives 5, any
                    // other gives 7.
                    mGuideTarget = job == 1 ? 1 : job == 3 ? 5 : 7;
                }
            }
            if (!targetRow) break;
            // Cleared before the guide goes up, or a success from an earlier try would let step 2
            // pass.
            mGuideDropOk = false;
            guide->GreateGuide(this, targetRow, nullptr, 2);
            guide->AddTouchEventListener(this, static_cast<GuideManager::ListenerCallback>(&cvCardLayoutLayer::guideDragListener));
            break;
        }
        case 2:
            GuideLoop(mGuideDropOk ? 5 : 1);
            break;
        case 5:
            GuideLoop(6);
            break;
        case 6:
            guide->GreateGuide(this, mBtnClose, eng::menuSelector(&cvCardLayoutLayer::OnBtnClose), 3);
            break;
        case 3:
            checker->AddProcessTag(108003);
            guide->ExecuteGuide("cvZoneMapLayer", 1);
            break;
        case 20:
            guide->GreateGuide(this, mBtnYJZB, eng::menuSelector(&cvCardLayoutLayer::OnBtnYJZB), 21);
            break;
        case 21:
            checker->AddProcessTag(108007);
            guide->GreateGuide(this, mBtnClose, eng::menuSelector(&cvCardLayoutLayer::OnBtnClose), 22);
            break;
        case 22:
            guide->ExecuteGuide("cvZoneMapLayer", 1);
            break;
        default:
            break;
    }
}
