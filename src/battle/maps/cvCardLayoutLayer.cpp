/*
 * Runs the formation grid and the pet list beside it. selRoleList holds what the grid shows: a
 * drop or tap writes it first, ClickAndCreateSelRole redraws the cell from it, and a request goes
 * out through the data singleton. UpdateZhenXing overwrites selRoleList from the player's state,
 * so that state has the last word. Grid touches arrive in onGridTouch, while a list drag passes
 * through IsGragIem and MoveDragIcon, then MoveItemEnd or CancelDrag; both kinds of drag share
 * mDragIcon.
 */
#include "battle/maps/cvCardLayoutLayer.h"

#include <cmath>
#include <string>

#include "base/table/PetTable_s.h"
#include "battle/maps/MapScreens.h"
#include "battle/maps/cvCardGrabTableView.h"
#include "battle/maps/cvCardLayoutData.h"
#include "battle/view/BattleScreens.h"
#include "battle/view/kxBattleScreensPort.h"
#include "engine/Armature.h"
#include "engine/ArmatureAnimation.h"
#include "engine/ArmatureDataManager.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/LabelAtlas.h"
#include "engine/MenuItem.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TableViewCell.h"
#include "engine/Touch.h"
#include "state/entity/cvPet.h"
#include "state/entity/kxPlayer.h"
#include "ui/GuideManager.h"
#include "ui/ScreenKit.h"
#include "ui/TextFormat.h"
#include "ui/UiText.h"
#include "ui/kxUILayer.h"
#include "ui/kxUIMgr.h"

KX_REGISTER_LOADER("cvCardLayoutLayer", cvCardLayoutLayerLoader)

namespace {

constexpr const char* kClassName = "cvCardLayoutLayer";
constexpr const char* kPowerDigits = "img/unpackimg/num/zhandouli_num.png";
constexpr int kGridDragTag = 101;

// Id 0 marks an empty position and gives null, as does a missing player.
cvPet* petById(int id) { return id && ScreenKit::Player() ? ScreenKit::Player()->GetPetById(id) : nullptr; }
// Job 0 stands for a missing pet or record. It fits no position and has no refusal text, so such a
// pet is turned away silently.
int jobOf(const cvPet* pet) { return pet && pet->GetPetLocalData() ? pet->GetPetLocalData()->job : 0; }

const char* refusalOf(int job) {
    switch (job) {
        case 1: return "UI_BUZHEN_WUZHE_WRONG_POS";
        case 2: return "UI_BUZHEN_DAWU_WRONG_POS";
        case 3: return "UI_BUZHEN_KONGXIAN_WRONG_POS";
        case 4: return "UI_BUZHEN_YIZHE_WRONG_POS";
        default: return nullptr;
    }
}

// Each call rebuilds the position map, so UpdateZhenXing gets current positions without asking for
// a refresh.
cvCardLayoutData* data() { return cvCardLayoutData::ShareCardLayoutDataIns(); }

}  // namespace

cvCardLayoutLayer* cvCardLayoutLayer::create() {
    cvCardLayoutLayer* screen = new cvCardLayoutLayer;
    if (!screen->init()) {
        delete screen;
        return nullptr;
    }
    // The screen is handed over autoreleased, so the caller must add it to a parent or retain it
    // to keep it.
    screen->autorelease();
    return screen;
}

// Gives back the references held in the node members. mTable, mTouchLayer and mPowerDigits are
// missing from the list because they are held as children, not through a reference of their own.
cvCardLayoutLayer::~cvCardLayoutLayer() {
    for (eng::Node*& cell : mCcbCardMini) eng::releaseAndClear(cell);
    eng::Node** nodes[] = {&mNodeScrollView, &mScrollViewTouchLayer, &mFixScreenNode,
                           reinterpret_cast<eng::Node**>(&mLabelZhandouli), reinterpret_cast<eng::Node**>(&mBtnAllPets),
                           reinterpret_cast<eng::Node**>(&mBtnFirstRow), reinterpret_cast<eng::Node**>(&mBtnSecondRow),
                           reinterpret_cast<eng::Node**>(&mBtnThirdRow), reinterpret_cast<eng::Node**>(&mBtnYJZB),
                           reinterpret_cast<eng::Node**>(&mBtnClose), reinterpret_cast<eng::Node**>(&mBtnAutoFormation),
                           &mDragIcon, reinterpret_cast<eng::Node**>(&mPetsWidgetLayer),
                           reinterpret_cast<eng::Node**>(&mPetsScroll)};
    for (eng::Node** node : nodes) eng::releaseAndClear(*node);
    // Each file stands once in mArmatureFiles however many pets used it, so it is unloaded once
    // here.
    for (const std::string& file : mArmatureFiles) eng::ArmatureDataManager::getInstance()->removeArmatureFileInfo(file);
    eng::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kSheet);
}

bool cvCardLayoutLayer::init() {
    if (!kxCcbControl::init()) return false;
    setTouchEnabled(true);
    return true;
}

void cvCardLayoutLayer::removeFromParent() {
    // An icon dragged from the list hangs on kxUILayer, not on this screen, so it would stay
    // visible after the screen has gone.
    if (mDragIcon) mDragIcon->removeFromParent();
    if (GuideManager::HasInst()) GuideManager::GetInst()->ClearupRegisterGuide(kClassName);
    // Must stay last: dropping the parent's reference can delete this object, so no member may be
    // touched afterwards.
    kxCcbControl::removeFromParent();
}

bool cvCardLayoutLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    // The layout counts its cells from 1 and the array from 0: "mCcbCardMini1" goes to index 0,
    // "mCcbCardMini9" to index 8.
    for (int i = 0; i < kPositions; ++i) {
        if (KX_BIND_MEMBER(name, ("mCcbCardMini" + std::to_string(i + 1)).c_str(), node, mCcbCardMini[i])) return true;
    }
    return BindRootNode(name, node) || KX_BIND(name, node, mNodeScrollView) ||
           KX_BIND(name, node, mScrollViewTouchLayer) || KX_BIND(name, node, mFixScreenNode) ||
           KX_BIND(name, node, mLabelZhandouli) || KX_BIND(name, node, mBtnAllPets) ||
           KX_BIND(name, node, mBtnFirstRow) || KX_BIND(name, node, mBtnSecondRow) ||
           KX_BIND(name, node, mBtnThirdRow) || KX_BIND(name, node, mBtnYJZB) || KX_BIND(name, node, mBtnClose) ||
           KX_BIND(name, node, mBtnAutoFormation);
}

eng::MenuSelector cvCardLayoutLayer::resolveMenuSelector(eng::Ref* target, const char* name) {
    if (target != this) return nullptr;
    KX_MENU_SELECTOR(name, "OnBtnClose", &cvCardLayoutLayer::OnBtnClose);
    KX_MENU_SELECTOR(name, "OnBtnAutoFormation", &cvCardLayoutLayer::OnBtnAutoFormation);
    KX_MENU_SELECTOR(name, "OnClickFirstRow", &cvCardLayoutLayer::OnClickFirstRow);
    KX_MENU_SELECTOR(name, "OnClickSecondRow", &cvCardLayoutLayer::OnClickSecondRow);
    KX_MENU_SELECTOR(name, "OnClickThirdRow", &cvCardLayoutLayer::OnClickThirdRow);
    KX_MENU_SELECTOR(name, "OnBtnYJZB", &cvCardLayoutLayer::OnBtnYJZB);
    KX_MENU_SELECTOR(name, "OnBtnAllPets", &cvCardLayoutLayer::OnBtnAllPets);
    return nullptr;
}

// The screen handles no control events; its buttons are resolved as menu items above.
eng::ControlSelector cvCardLayoutLayer::resolveControlSelector(eng::Ref*, const char*) {
    return nullptr;
}

void cvCardLayoutLayer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {
    if (mFixScreenNode) SetToVisiblePos(mFixScreenNode);
    mPowerDigits = battle_screens::DigitLabel("0", kPowerDigits, 26, 39);
    // The digit label takes over the text label's place, so position and anchor are copied and the
    // parent used before the text label is detached.
    if (mPowerDigits && mLabelZhandouli && mLabelZhandouli->getParent()) {
        mPowerDigits->setPosition(mLabelZhandouli->getPosition());
        mPowerDigits->setAnchorPoint(mLabelZhandouli->getAnchorPoint());
        mLabelZhandouli->getParent()->addChild(mPowerDigits);
        mLabelZhandouli->removeFromParent();
    }
    cvCardLayoutData* source = data();
    // Fills the lists before the table exists, because the table asks the source for its cells as
    // soon as showList reloads it.
    source->UpdatePetArray();
    if (mNodeScrollView) {
        mTable = cvCardGrabTableView::create(source, mNodeScrollView->getContentSize(), this);
        mTable->setVerticalFillOrder(eng::TableViewFillOrder::TopDown);
        mNodeScrollView->addChild(mTable);
    }
    showList(0);
}

void cvCardLayoutLayer::LoadCcbFinish() {
    kxCcbControl::LoadCcbFinish();
    for (int position = 1; position <= kPositions; ++position) {
        // Gives all nine positions an entry and hides their backgrounds, so the grid starts out
        // empty until UpdateZhenXing fills it below.
        selRoleList[position] = 0;
        eng::Node* cell = GetCell(position);
        eng::Node* holder = cell ? cell->getParent() : nullptr;
        if (eng::Node* back = holder ? holder->getChildByTag(kBackgroundTag) : nullptr) back->setVisible(false);
    }
    mTouchLayer = TouchEventLayer::create();
    mTouchLayer->setContentSize(eng::Director::getInstance()->getWinSize());
    // The layer covers the whole window, yet onGridTouch claims just the touches that begin on a
    // grid cell, which leaves the list usable.
    mTouchLayer->setTouchPriority(getTouchPriority() - 64);
    mTouchLayer->RegisterTouchEvent(this, static_cast<TouchEventLayer::TouchCallback>(&cvCardLayoutLayer::onGridTouch));
    addChild(mTouchLayer, 100);
    UpdateZhenXing();
    SetRowBtnsState();
    GuideManager::GetInst()->AddRegisterGuide(this, kClassName, 0);
}

// --- the rules

bool cvCardLayoutLayer::IsPetFixPos(int job, int position) {
    switch (job) {
        case 1: return position >= 1 && position <= 3;
        case 2: return position >= 4 && position <= 9;
        case 3: return position >= 4 && position <= 6;
        case 4: return position >= 7 && position <= 9;
        default: return false;
    }
}

bool cvCardLayoutLayer::CheckIfPosGoodForPet(const cvPet* pet, int position, bool toast) {
    const int job = jobOf(pet);
    if (IsPetFixPos(job, position)) return true;
    // Callers that only want the answer pass toast as false; a job without a refusal text shows
    // nothing either way.
    if (toast && refusalOf(job)) kxUIMgr::EchoMessage(UiText(refusalOf(job)));
    return false;
}

bool cvCardLayoutLayer::CheckIsOutOfRange() const {
    int placed = 0;
    for (const auto& entry : selRoleList) placed += entry.second > 0 ? 1 : 0;
    // With four placed, 4 > 4 is false and one more may come; with five, 5 > 4 is true and the
    // grid is full.
    return placed > kMaxPlaced - 1;
}

// --- the grid

eng::Node* cvCardLayoutLayer::GetCell(int position) const {
    return position >= 1 && position <= kPositions ? mCcbCardMini[position - 1] : nullptr;
}

int cvCardLayoutLayer::GetPetAt(int position) const {
    // Uses find because operator[] would insert an entry and is not allowed in a const method.
    auto found = selRoleList.find(position);
    return found == selRoleList.end() ? 0 : found->second;
}

int cvCardLayoutLayer::PositionAt(const eng::Point& point) const {
    for (int position = 1; position <= kPositions; ++position) {
        eng::Node* cell = GetCell(position);
        // The frame is a sibling of the cell, so it is looked up through their common parent.
        // Should two frames overlap, the lower position wins.
        eng::Node* frame = cell && cell->getParent() ? cell->getParent()->getChildByTag(kFrameTag) : nullptr;
        if (map_screens::ContainsWorldPoint(frame, point)) return position;
    }
    return 0;
}

// Empties all positions before filling any, so a pet that moved leaves no copy in its old cell.
// Local changes the player's state does not hold are lost here.
void cvCardLayoutLayer::UpdateZhenXing() {
    for (int position = 1; position <= kPositions; ++position) {
        selRoleList[position] = 0;
        ClickAndCreateSelRole(position);
    }
    for (const auto& entry : data()->GetPositions()) {
        cvPet* pet = petById(entry.second);
        // The entry must be written before the redraw, which reads it back through GetPetAt.
        selRoleList[entry.first] = pet && pet->GetPetProperty(PET_ATTR_PROPERTY_WZ) != 0 ? entry.second : 0;
        ClickAndCreateSelRole(entry.first);
    }
    if (mTable) {
        // Keeps the list scrolled where it was. UpdatePetArray is not called, so the pets keep
        // their order and only the rows' contents are refreshed.
        const eng::Point offset = mTable->getContentOffset();
        mTable->reloadData();
        mTable->setContentOffset(offset);
    }
}

eng::Armature* cvCardLayoutLayer::StandingArmature(int petId) {
    cvPet* pet = petById(petId);
    const PetTable_s* record = pet ? pet->GetPetLocalData() : nullptr;
    const std::string name = record ? record->resource : std::string();
    const std::string file = "img/monster/action/" + name + ".ExportJson";
    // The name is recorded once, although the file is requested on each call; the destructor
    // unloads by this list.
    if (std::find(mArmatureFiles.begin(), mArmatureFiles.end(), file) == mArmatureFiles.end()) {
        mArmatureFiles.push_back(file);
    }
    eng::ArmatureDataManager::getInstance()->addArmatureFileInfo(file);
    eng::Armature* armature = eng::Armature::create(name);
    armature->getAnimation()->play("stand");
    return armature;
}

void cvCardLayoutLayer::ClickAndCreateSelRole(int position) {
    eng::Node* cell = GetCell(position);
    if (!cell) return;
    // Takes the old figure away first, so repeated redraws do not stack figures in one cell.
    cell->removeChildByTag(kStandTag);
    eng::Node* back = cell->getParent() ? cell->getParent()->getChildByTag(kBackgroundTag) : nullptr;
    const int petId = GetPetAt(position);
    if (back) back->setVisible(petId != 0);
    if (petId != 0) {
        eng::Armature* stand = StandingArmature(petId);
        stand->setPosition(eng::Point(75.0f, 60.0f));
        cell->addChild(stand, 0, kStandTag);
        // Keeps a pet in one position at a time. If pet 7 stands at 4 and is put at 5, drawing 5
        // finds it at 4, clears that entry and redraws 4. The entry is zeroed before the nested
        // call, which then finds no pet and goes no deeper.
        for (int other = 1; other <= kPositions; ++other) {
            if (other == position || GetPetAt(other) != petId) continue;
            selRoleList[other] = 0;
            ClickAndCreateSelRole(other);
        }
    }
    RefreshPower();
}

void cvCardLayoutLayer::RefreshPower() {
    // The number comes from the player's state, not from the grid, so a local change alone does
    // not alter it.
    if (mPowerDigits && ScreenKit::Player()) mPowerDigits->setString(std::to_string(ScreenKit::Player()->getPower()));
}

void cvCardLayoutLayer::PlacePet(int position, int petId) {
    selRoleList[position] = petId;
    // During a grid drag just the entry is written: the cell is not redrawn, and an older entry of
    // the same pet is not cleared.
    if (!mGridDrag) ClickAndCreateSelRole(position);
}

void cvCardLayoutLayer::removePetAndSend(int position) {
    // The id is read before the entry is cleared, since the request still needs it. An empty
    // position sends nothing.
    const int petId = GetPetAt(position);
    if (petId == 0) return;
    selRoleList[position] = 0;
    ClickAndCreateSelRole(position);
    data()->pushChangeMsgAndSend(0, petId);
    RefreshPower();
}

void cvCardLayoutLayer::SetPetsOff(int position) { removePetAndSend(position); }

void cvCardLayoutLayer::DoEndLogicForScrollViewPets(const eng::Point& point, int petId) {
    const int position = PositionAt(point);
    cvPet* pet = petById(petId);
    if (position == 0 || !pet) return;
    // The job is checked before anything changes, so a refused drop leaves the pet already
    // standing there untouched.
    if (!CheckIfPosGoodForPet(pet, position, true)) return;
    const int there = GetPetAt(position);
    // An occupied cell needs no check of the limit: with five placed, one leaves and one enters.
    // The occupant's request goes out before the newcomer's.
    if (there != 0) {
        selRoleList[position] = 0;
        ClickAndCreateSelRole(position);
        data()->pushChangeMsgAndSend(0, there);
    } else if (CheckIsOutOfRange()) {
        // Five pets stand: an empty cell takes none, not even one of the five.
        kxUIMgr::EchoMessage(TextFormat::Format(UiText("UI_SHANGZHENG_NUMBER_FULL"), {0}));
        return;
    }
    selRoleList[position] = petId;
    // If the pet stood elsewhere on the grid, this redraw also clears its old position, so one
    // request with the new position is enough.
    ClickAndCreateSelRole(position);
    data()->pushChangeMsgAndSend(position, petId);
}

// --- touches on the grid

bool cvCardLayoutLayer::onGridTouch(eng::Touch* touch, TouchEventLayer::EventType type) {
    const eng::Point point = touch->getLocation();
    switch (type) {
        case TouchEventLayer::TOUCH_EVENT_BEGAN: {
            const int position = PositionAt(point);
            if (position == 0) return false;  // the list's touch
            mTouchedPosition = position;
            mTouchStart = point;
            mGridDrag = false;
            return true;
        }
        case TouchEventLayer::TOUCH_EVENT_MOVED: {
            if (!mGridDrag) {
                // Either axis alone can start the drag: a shift of (8, 8) still counts as a tap,
                // (11, 0) does not.
                if (std::fabs(point.x - mTouchStart.x) <= kDragStart && std::fabs(point.y - mTouchStart.y) <= kDragStart) {
                    return true;
                }
                // Set before the empty check, so that dragging from an empty cell is not taken for
                // a tap later. No icon is made then, and the end of the touch does nothing.
                mGridDrag = true;
                const int petId = GetPetAt(mTouchedPosition);
                if (petId == 0) return true;
                if (eng::Node* cell = GetCell(mTouchedPosition)) cell->removeChildByTag(kGridDragTag);
                eng::Armature* icon = StandingArmature(petId);
                mTouchLayer->addChild(icon);
                eng::assignRetained(mDragIcon, static_cast<eng::Node*>(icon));
            }
            // Runs on the move that creates the icon too, so the icon appears under the finger at
            // once. The touch arrives in world coordinates and the icon lives in the touch
            // layer's.
            if (mDragIcon) mDragIcon->setPosition(mTouchLayer->convertToNodeSpace(point));
            return true;
        }
        case TouchEventLayer::TOUCH_EVENT_ENDED: {
            const int start = mTouchedPosition;
            if (!mGridDrag) {
                // A tap counts only if the finger lifts over the cell it began on; it takes that
                // cell's pet off.
                if (PositionAt(point) == start) removePetAndSend(start);
                return true;
            }
            mGridDrag = false;
            if (!mDragIcon) return true;
            mDragIcon->removeFromParent();
            eng::releaseAndClear(mDragIcon);
            const int target = PositionAt(point);
            // A drop outside the grid changes nothing unless it lands on the list, which takes the
            // pet off. Dropping it back on its own cell leaves it standing.
            if (target == 0 || target == start) {
                if (map_screens::ContainsWorldPoint(mNodeScrollView, point)) SetPetsOff(start);
                return true;
            }
            const int a = GetPetAt(start);
            const int b = GetPetAt(target);
            // Both pets must fit their new places. Job 2 at 5 dragged onto job 4 at 8 is refused:
            // job 2 may stand at 8, but job 4 may not stand at 5. The number of placed pets stays
            // the same, so the limit is not checked.
            if (CheckIfPosGoodForPet(petById(a), target, true) && (b == 0 || CheckIfPosGoodForPet(petById(b), start, true))) {
                // Both entries are written before either redraw. Otherwise drawing start with b
                // while target still held b would clear target as a duplicate.
                selRoleList[target] = a;
                selRoleList[start] = b;
                ClickAndCreateSelRole(start);
                ClickAndCreateSelRole(target);
                data()->pushChangeMsgAndSend(target, a);
            }
            return true;
        }
        case TouchEventLayer::TOUCH_EVENT_CANCELLED:
        default: {
            // Worked out before the flag and the icon are reset below, as it depends on both.
            const bool dragged = mGridDrag && mDragIcon;
            mGridDrag = false;
            if (mDragIcon) {
                mDragIcon->removeFromParent();
                eng::releaseAndClear(mDragIcon);
            }
            if (dragged && GetPetAt(mTouchedPosition)) {
                // The entry did not change during the drag, so this sends the position the pet
                // already has on the grid.
                data()->pushChangeMsgAndSend(mTouchedPosition, GetPetAt(mTouchedPosition));
            }
            return true;
        }
    }
}

// --- the list

void cvCardLayoutLayer::showList(int filter) {
    mFilter = filter;
    // Filters count from 0 and list types from 1. The type must be set before the reload, because
    // the table's cell count and contents depend on it.
    data()->SetListType(filter + 1);
    if (mTable) mTable->reloadData();
    SetRowBtnsState();
}

void cvCardLayoutLayer::SetRowBtnsState() {
    eng::MenuItem* buttons[] = {mBtnAllPets, mBtnFirstRow, mBtnSecondRow, mBtnThirdRow};
    for (int i = 0; i < 4; ++i) {
        if (!buttons[i]) continue;
        // Sets all four buttons each time, so exactly the active filter's button looks pressed.
        if (i == mFilter) buttons[i]->selected();
        else buttons[i]->unselected();
    }
}

void cvCardLayoutLayer::OnBtnAllPets(eng::Ref*) {
    showList(0);
}

void cvCardLayoutLayer::OnClickFirstRow(eng::Ref*) {
    showList(1);
}

void cvCardLayoutLayer::OnClickSecondRow(eng::Ref*) {
    showList(2);
}

void cvCardLayoutLayer::OnClickThirdRow(eng::Ref*) {
    showList(3);
}

void cvCardLayoutLayer::OnBtnYJZB(eng::Ref*) {}

void cvCardLayoutLayer::OnBtnClose(eng::Ref*) {
    // Goes through the override above, so a list icon still in the air and the guide registration
    // are cleared as well.
    removeFromParent();
}

bool cvCardLayoutLayer::IsGragIem(eng::TableViewCell* cell, const eng::Point& point) {
    if (!cell) return false;
    for (int j = 0; j < cvCardLayoutData::kPetsPerCell; ++j) {
        eng::Node* row = cell->getChildByTag(cvCardLayoutData::kRowTag + j);
        if (!row || !row->isVisible()) continue;
        if (!map_screens::ContainsWorldPoint(kxBattleScreensPort::Get()->PetRowIconArea(row), point)) continue;
        // Remembered for MoveItemEnd, which is given just the drop point.
        mDragPetId = static_cast<int>(reinterpret_cast<intptr_t>(row->getUserData()));
        if (mDragPetId == 0) return false;
        eng::Armature* icon = StandingArmature(mDragPetId);
        icon->setPosition(point);
        kxUILayer::GetInst()->addChild(icon, kDragIconZ);
        // assignRetained changes just the reference, so an earlier icon has to be taken out of the
        // scene here or it would stay on screen.
        if (mDragIcon) mDragIcon->removeFromParent();
        eng::assignRetained(mDragIcon, static_cast<eng::Node*>(icon));
        return true;
    }
    return false;
}

void cvCardLayoutLayer::MoveDragIcon(const eng::Point& point) {
    if (mDragIcon && mDragIcon->getParent()) mDragIcon->setPosition(mDragIcon->getParent()->convertToNodeSpace(point));
}

void cvCardLayoutLayer::MoveItemEnd(const eng::Point& point) {
    // Removes the icon but leaves mDragPetId set, so the drop below still knows its pet. The
    // closing UpdateZhenXing redraws grid and list from the player's state.
    CancelDrag();
    DoEndLogicForScrollViewPets(point, mDragPetId);
    UpdateZhenXing();
}

// Sends no request and leaves the grid alone; without an icon it does nothing, so it may be called
// repeatedly.
void cvCardLayoutLayer::CancelDrag() {
    if (!mDragIcon) return;
    mDragIcon->removeFromParent();
    eng::releaseAndClear(mDragIcon);
}
