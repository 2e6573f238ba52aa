// The formation screen's second pet list, of GUI widgets in a scroll view,
// with its drag of a small pet card onto the grid, and the small operations
// beside it. Nothing in the game calls them; they work as the list of the
// table view does.
#include <cstdint>
#include <string>
#include <vector>

#include "base/table/PetTable_s.h"
#include "battle/maps/MapScreens.h"
#include "battle/maps/cvCardLayoutData.h"
#include "battle/maps/cvCardLayoutLayer.h"
#include "battle/view/BattleScreens.h"
#include "battle/view/kxBattleScreensPort.h"
#include "engine/Array.h"
#include "engine/GuiScrollView.h"
#include "state/entity/cvPet.h"
#include "state/entity/kxPlayer.h"
#include "ui/ScreenKit.h"

namespace {

// Builds a two-column list of pets and turns a drag from a row's icon into a drop on the grid.
// createPetsScrollView has to come first, as the list methods do nothing without mPetsScroll. A
// show method then filters the pets, SetPetObj makes as many items, and UpdatePetsItem stores each
// pet's id in its item, where ScrollviewTouchCallBack reads it back. The remaining methods query,
// change or send the grid's positions.
int jobOf(const cvPet* pet) { return pet && pet->GetPetLocalData() ? pet->GetPetLocalData()->job : 0; }
cvCardLayoutData* data() { return cvCardLayoutData::ShareCardLayoutDataIns(); }

// The player's pets in the player's order, those the filter keeps.
template <typename Keep>
std::vector<cvPet*> playerPets(Keep keep) {
    std::vector<cvPet*> pets;
    if (!ScreenKit::Player()) return pets;
    for (eng::Ref* r : *ScreenKit::Player()->getPetsArray()) {
        auto* pet = static_cast<cvPet*>(r);
        if (keep(pet)) pets.push_back(pet);
    }
    return pets;
}

// The user data pointer is the pet id itself, stored by UpdatePetsItem, and not an address: it
// must not be dereferenced or freed. No node gives 0.
int petIdOf(const eng::Node* node) {
    return node ? static_cast<int>(reinterpret_cast<intptr_t>(node->getUserData())) : 0;
}

}  // namespace

void cvCardLayoutLayer::createPetsScrollView() {
    // Builds the list once; a second call finds mPetsScroll set and leaves the existing list
    // alone.
    if (!mNodeScrollView || mPetsScroll) return;
    const eng::Size size = mNodeScrollView->getContentSize();
    eng::gui::TouchGroup* layer = eng::gui::TouchGroup::create();
    // Above the screen, below the grid's touch layer.
    layer->setTouchPriority(getTouchPriority() - 1);
    eng::gui::ScrollView* scroll = eng::gui::ScrollView::create();
    scroll->setName(kPetsScrollName);
    scroll->setContentSize(size);
    scroll->setDirection(eng::gui::SCROLLVIEW_DIR_VERTICAL);
    scroll->setBounceEnabled(true);
    scroll->setInertiaScrollEnabled(true);
    layer->addWidget(scroll);
    mNodeScrollView->addChild(layer);
    eng::assignRetained(mPetsWidgetLayer, layer);
    eng::assignRetained(mPetsScroll, scroll);
}

void cvCardLayoutLayer::ShowAllPets() {
    const std::vector<cvPet*> pets = playerPets([](const cvPet*) { return true; });
    SetPetObj(static_cast<int>(pets.size()));
    UpdatePetsItem(pets);
}

void cvCardLayoutLayer::ShowCurrentRacePets(int tag) {
    const std::vector<cvPet*> pets = playerPets([tag](const cvPet* pet) {
        const int job = jobOf(pet);
        // Job 2 is listed under both tag 2 and tag 3. An unknown tag keeps no pet, so the list
        // ends up empty.
        switch (tag) {
            case 1: return job == 1;
            case 2: return job == 2 || job == 3;
            case 3: return job == 4 || job == 2;
            default: return false;
        }
    });
    SetPetObj(static_cast<int>(pets.size()));
    UpdatePetsItem(pets);
}

// Brings the list to exactly n items, reusing those already there, and places them two to a row.
// It must run before UpdatePetsItem, which fills existing items and makes none.
void cvCardLayoutLayer::SetPetObj(int n) {
    if (!mPetsScroll) return;
    if (n < 0) n = 0;
    eng::gui::Layout* container = mPetsScroll->getInnerContainer();
    mPetsScroll->setInnerContainerSize(
        eng::Size(mPetsScroll->getContentSize().width, static_cast<float>((n - 1) / 2 * kPetsRowHeight + 1)));
    // The container is never lower than the view: the items hang from its top.
    const float inner = mPetsScroll->getInnerContainerSize().height;
    eng::Array* items = container->getChildren();
    // The children array is live, so its count drops with each removal. Taking the last one leaves
    // the indices of the others unchanged.
    while (static_cast<int>(items->count()) > n) {
        container->removeChild(static_cast<eng::Node*>(items->lastObject()), true);
    }
    while (static_cast<int>(items->count()) < n) {
        eng::Node* row = battle_screens::ReadByName("cvShiLingListLineLayer");
        if (!row) {
            // Without the row's layout a bare row keeps the list usable.
            row = eng::Node::create();
            row->setContentSize(eng::Size(cvCardLayoutData::kCellWidth / 2.0f, static_cast<float>(kPetsRowHeight)));
        }
        eng::gui::Layout* item = eng::gui::Layout::create();
        item->setContentSize(row->getContentSize());
        row->setAnchorPoint(eng::Point(0.5f, 0.5f));
        row->setPosition(eng::Point(row->getContentSize().width / 2.0f, row->getContentSize().height / 2.0f));
        // UpdatePetsItem and the touch callback find the row again by this tag.
        item->addChild(row, 0, kPetsItemRowTag);
        item->setTouchEnabled(true);
        item->addTouchEventListener(this, eng::gui::touchEventSelector(&cvCardLayoutLayer::ScrollviewTouchCallBack));
        container->addChild(item);
    }
    // Old items are placed again too, because their height is measured from the container's top,
    // which can move when its size changes. Item 3 goes to column 1, two item heights below the
    // top.
    for (int i = 0; i < n; ++i) {
        auto* item = static_cast<eng::Node*>(items->objectAtIndex(static_cast<unsigned int>(i)));
        const eng::Size& size = item->getContentSize();
        item->setPosition(
            eng::Point(static_cast<float>(i % 2) * size.width, inner - static_cast<float>(i / 2 + 1) * size.height));
    }
}

void cvCardLayoutLayer::UpdatePetsItem(const std::vector<cvPet*>& pets) {
    if (!mPetsScroll) return;
    eng::Array* items = mPetsScroll->getInnerContainer()->getChildren();
    // Stops at the shorter of the two lists, so a pet without an item is left out.
    for (size_t i = 0; i < pets.size() && i < items->count(); ++i) {
        auto* item = static_cast<eng::Node*>(items->objectAtIndex(static_cast<unsigned int>(i)));
        cvPet* pet = pets[i];
        item->setUserData(reinterpret_cast<void*>(static_cast<intptr_t>(pet ? pet->getPetThisId() : 0)));
        // The row shows the pet without its in-line-up mark.
        if (eng::Node* row = item->getChildByTag(kPetsItemRowTag)) {
            kxBattleScreensPort::Get()->ShowPetRow(row, pet, false);
        }
    }
}

void cvCardLayoutLayer::ScrollviewTouchCallBack(eng::Ref* item, eng::gui::TouchEventType type) {
    auto* widget = dynamic_cast<eng::gui::Widget*>(item);
    if (!widget || !mPetsScroll) return;
    const int petId = petIdOf(widget);
    switch (type) {
        case eng::gui::TOUCH_EVENT_BEGAN: {
            eng::Node* row = widget->getChildByTag(kPetsItemRowTag);
            eng::Node* area = row ? kxBattleScreensPort::Get()->PetRowIconArea(row) : nullptr;
            mScrollDragAllowed = map_screens::ContainsWorldPoint(area, widget->getTouchStartPos());
            // A touch that starts on the icon becomes a drag, and the list is locked so that it
            // does not scroll along. A touch elsewhere on the row scrolls as usual.
            if (mScrollDragAllowed) {
                mPetsScroll->setDirection(eng::gui::SCROLLVIEW_DIR_NONE);
                CancelDrag();
            }
            break;
        }
        case eng::gui::TOUCH_EVENT_MOVED:
            if (!mScrollDragAllowed) break;
            // The first move creates the icon and later ones shift it. If creation fails,
            // mDragIcon stays null and the next move tries again.
            if (!mDragIcon) CreateMovingPetIcon(petId, widget->getTouchMovePos());
            else MoveDragIcon(widget->getTouchMovePos());
            break;
        case eng::gui::TOUCH_EVENT_ENDED:
        case eng::gui::TOUCH_EVENT_CANCELED:
        default: {
            CancelDrag();
            mScrollDragAllowed = false;
            // The locked direction marks a drag, so the end of a plain scroll stops here. A tap on
            // the icon without any move also goes on to the drop logic, since the direction
            // decides and not the icon.
            if (mPetsScroll->getDirection() != eng::gui::SCROLLVIEW_DIR_NONE) break;
            // A cancel keeps no end point: the last point it moved to counts.
            const eng::Point end =
                type == eng::gui::TOUCH_EVENT_ENDED ? widget->getTouchEndPos() : widget->getTouchMovePos();
            mPetsScroll->setDirection(eng::gui::SCROLLVIEW_DIR_VERTICAL);
            // Holds the layer through the drop logic, in case that gives up the last other
            // reference to it.
            retain();
            DoEndLogicForScrollViewPets(end, petId);
            release();
            break;
        }
    }
}

// Does nothing without a touch layer, a known pet or a card layout. Any earlier icon is cancelled
// before the new one joins, so two are never dragged at once. The point is in world coordinates
// and is converted to the layer's.
void cvCardLayoutLayer::CreateMovingPetIcon(int petId, const eng::Point& point) {
    kxPlayer* p = ScreenKit::Player();
    cvPet* pet = p && petId ? p->GetPetById(petId) : nullptr;
    eng::Node* card = battle_screens::ReadByName("cvLittleCardLayer");
    if (!mTouchLayer || !pet || !card) return;
    CancelDrag();
    card->setPosition(mTouchLayer->convertToNodeSpace(point));
    mTouchLayer->addChild(card);
    kxBattleScreensPort::Get()->ShowPetCard(card, pet);
    eng::assignRetained(mDragIcon, card);
}

void cvCardLayoutLayer::SendFormateToSever() {
    if (!ScreenKit::Player()) return;
    // The requests go out over a copy: an answer may change the player's pets.
    const std::vector<cvPet*> pets = playerPets([](const cvPet*) { return true; });
    // Pairs of position and pet id, with 0 for a pet not on the grid. If pet 7 stands on position
    // 2 and pet 9 nowhere, (2, 7) and (0, 9) go out. The sending loop needs no pet pointers.
    std::vector<std::pair<int, int>> sends;
    for (cvPet* pet : pets) {
        const int id = pet->getPetThisId();
        int at = 0;
        for (int position = 1; position <= kPositions; ++position) {
            if (GetPetAt(position) == id) at = position;
        }
        sends.emplace_back(at, id);
    }
    for (const auto& send : sends) data()->pushChangeMsgAndSend(send.first, send.second);
}

// An empty position reads as 0, so asking for id 0 tells whether any position is free.
bool cvCardLayoutLayer::CheckPetOn(int petId) const {
    for (int position = 1; position <= kPositions; ++position) {
        if (GetPetAt(position) == petId) return true;
    }
    return false;
}

void cvCardLayoutLayer::DelayTimeCallFunc_1() {
    if (!mTouchLayer) return;
    // Lower numbers are served first: at 64 below the screen, the grid's layer gets touches before
    // the pet list, which sits 1 below.
    mTouchLayer->setTouchPriority(getTouchPriority() - 64);
    mTouchLayer->RegisterTouchEvent(this, static_cast<TouchEventLayer::TouchCallback>(&cvCardLayoutLayer::onGridTouch));
}

// Applies a choice to the position touched last; a position outside 1 to kPositions is ignored,
// and id 0 empties it. The id is stored first because ClickAndCreateSelRole is handed only the
// position.
void cvCardLayoutLayer::selRoleCallBack(int petId) {
    const int position = mTouchedPosition;
    if (position < 1 || position > kPositions) return;
    if (petId == 0) {
        removePetAndSend(position);
        return;
    }
    selRoleList[position] = petId;
    ClickAndCreateSelRole(position);
    data()->pushChangeMsgAndSend(position, petId);
}
