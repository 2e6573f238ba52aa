// The spirit hall's equipment: the five worn grids and their touch layouts,
// the pages of unworn equipment, and the attribute floats of a change.
#include <cstdint>
#include <cstdio>

#include "base/table/EquipmentTable_s.h"
#include "base/table/PetTable_s.h"
#include "engine/Array.h"
#include "engine/CompositeActions.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "screens/bag/cvItemScreens.h"
#include "screens/cards/cvCardScreens.h"
#include "screens/equipment/cvEquipmentInfoLayer.h"
#include "screens/spirit/cvShilingge40layer.h"
#include "state/entity/cvBag.h"
#include "state/entity/cvEquipItem.h"
#include "ui/widget/cvItemQualityFrame.h"
#include "ui/widget/cvLoadCardResource.h"

namespace {

// The user data pointer is itself the number, not an address, and must never be dereferenced. Null
// reads as 0, which the callers treat as an empty cell.
int IdOf(const eng::Node* node) { return node ? static_cast<int>(reinterpret_cast<intptr_t>(node->getUserData())) : 0; }

// The inverse of IdOf; going through intptr_t keeps the integer and pointer widths matched.
void* AsData(int id) { return reinterpret_cast<void*>(static_cast<intptr_t>(id)); }

// An equipment icon at the centre of a cell, with the frame of its colour.
eng::Sprite* AddEquipmentIcon(eng::Node* cell, const EquipmentTable_s* record, int z, int tag) {
    eng::Sprite* icon = cvLoadCardResource::CreateSprite(record->resource + ".png");
    const eng::Size& size = cell->getContentSize();
    icon->setPosition(size.width * 0.5f, size.height * 0.5f);
    cell->addChild(icon, z, tag);
    cvItemQualityFrame::AddGridFrame(icon, record->equipment_color);
    return icon;
}

// Adds the attributes, keeping the first value of an id already there.
void AddAttrs(std::map<int, int>& into, const cvEquipItem* item) {
    if (!item) return;
    for (const auto& attr : item->GetBaseAttrs()) into.insert(attr);
}

// The format must take a string and then an int, in that order. Text longer than 255 bytes is cut
// by snprintf.
std::string FloatText(const char* format, int id, int value) {
    char text[256];
    std::snprintf(text, sizeof text, format, Shilingge_GetAttrLabelStr(id).c_str(), value);
    return text;
}

}  // namespace

// Reads the id stored on the grid sprite, so the answer is as of the last RefleshEquipmentsGrid,
// not the bag's present state. A slot out of range, an unbound grid and an empty grid all give
// null.
cvEquipItem* cvShilingge40layer::WornAt(int slot) const {
    if (slot < 0 || slot >= kSlots) return nullptr;
    const int id = IdOf(mSprGrid[slot]);
    return id >= 1 ? cvItemScreens::PlayerEquipment(id) : nullptr;
}

void cvShilingge40layer::RefleshEquipmentsGrid() {
    for (eng::Sprite* grid : mSprGrid) {
        if (!grid) continue;
        // Id and icon are cleared together, before the bag is checked, so a slot with no matching
        // item ends up empty and its touch does nothing.
        grid->setUserData(nullptr);
        grid->removeAllChildren();
    }
    cvBag* bag = cvItemScreens::PlayerBag();
    if (!bag) return;
    for (eng::Ref* r : *bag->GetEquipmentArray()) {
        cvEquipItem* item = static_cast<cvEquipItem*>(r);
        const EquipmentTable_s* record = item->GetLocalInfo();
        // Equipment types start at 1 and slots at 0: type 3 goes into mSprGrid[2]. The range check
        // protects that index, and the host check leaves out items not worn by the current pet.
        if (!record || record->type < 1 || record->type > kSlots || item->getHost_id() != mCurPetId) continue;
        eng::Sprite* grid = mSprGrid[record->type - 1];
        if (!grid) continue;
        grid->setUserData(AsData(item->getId()));
        AddEquipmentIcon(grid, record, 0, kInvalidTag);
    }
}

void cvShilingge40layer::CreatePetEquipmentGridsTouchLayout() {
    if (!mNodeGridTouch) return;
    mWornGroup = eng::gui::TouchGroup::create();
    mNodeGridTouch->addChild(mWornGroup, 0, kWornGroupTag);
    for (int slot = 0; slot < kSlots; ++slot) {
        eng::Sprite* grid = mSprGrid[slot];
        if (!grid) continue;
        eng::gui::Layout* layout = eng::gui::Layout::create();
        layout->setContentSize(grid->getContentSize());
        // The tag is the slot number, by which GetWornGridLayout finds the layout again.
        layout->setTag(slot);
        eng::Node* parent = grid->getParent();
        // The grid and the touch group have different parents, so the position goes through world
        // space.
        const eng::Point world = parent ? parent->convertToWorldSpace(grid->getPosition()) : grid->getPosition();
        const eng::Size& size = layout->getContentSize();
        // The grid's position is taken as its centre and the layout's as its lower left corner,
        // hence the half size taken off: an 80 by 80 grid centred at (200, 100) gets its layout at
        // (160, 60).
        layout->setPosition(mWornGroup->convertToNodeSpace(world) - eng::Point(size.width * 0.5f, size.height * 0.5f));
        layout->setTouchEnabled(true);
        // This holds the grid sprite, not an equipment id. WornGridAction reads the id from the
        // sprite at touch time, so the layouts stay valid when RefleshEquipmentsGrid changes what
        // is worn.
        layout->setUserData(grid);
        layout->addTouchEventListener(this, eng::gui::touchEventSelector(&cvShilingge40layer::OnWornGridTouch));
        mWornGroup->addWidget(layout);
    }
}

eng::gui::Layout* cvShilingge40layer::GetWornGridLayout(int slot) const {
    if (!mWornGroup) return nullptr;
    for (eng::Ref* r : *mWornGroup->getRootWidget()->getChildren()) {
        auto* layout = dynamic_cast<eng::gui::Layout*>(r);
        if (layout && layout->getTag() == slot) return layout;
    }
    return nullptr;
}

void cvShilingge40layer::OnWornGridTouch(eng::Ref* sender, eng::gui::TouchEventType type) {
    if (type == eng::gui::TOUCH_EVENT_ENDED) WornGridAction(dynamic_cast<eng::Node*>(sender));
}

void cvShilingge40layer::WornGridAction(eng::Node* layout) {
    const auto* grid = layout ? static_cast<const eng::Node*>(layout->getUserData()) : nullptr;
    // Two steps: the layout's user data leads to the grid, and the grid's user data is the
    // equipment id.
    const int id = IdOf(grid);
    if (id >= 1) cvEquipmentInfoLayer::CreateWithEid(id, mCurPetId);
}

void cvShilingge40layer::CreateItemPageView() {
    if (!mNodeItemPage) return;
    eng::gui::TouchGroup* group = eng::gui::TouchGroup::create();
    mNodeItemPage->addChild(group);
    mItemPageView = eng::gui::PageView::create();
    mItemPageView->setContentSize(mNodeItemPage->getContentSize());
    mItemPageView->addEventListenerPageView(this, eng::gui::pageViewEventSelector(&cvShilingge40layer::OnPageTurned));
    group->addWidget(mItemPageView);
    mItemPanelCache = eng::Array::create();
    // The array is created autoreleased; retaining it keeps it, and through it the panels, alive
    // while they are attached to no page.
    mItemPanelCache->retain();
    // A fixed set of panels is built once and moved between pages by PlacePanelOn, so the number
    // of cells does not grow with the bag.
    for (int i = 0; i < kPanelCache; ++i) mItemPanelCache->addObject(CreateGridsPanel());
}

eng::gui::Layout* cvShilingge40layer::CreateGridsPanel() {
    eng::gui::Layout* panel = eng::gui::Layout::create();
    panel->setName(kGridsPanelName);
    eng::SpriteFrame* frame = cvLoadCardResource::GetSpriteFrame(kGridFrame);
    // Without the frame the size is zero and the cells have no touch area.
    const eng::Size cellSize = frame ? frame->getOriginalSize() : eng::Size();
    for (int i = 0; i < kGridsPerPage; ++i) {
        eng::gui::Layout* cell = eng::gui::Layout::create();
        cell->setContentSize(cellSize);
        cell->setAnchorPoint(eng::Point(0.5f, 0.5f));
        eng::Sprite* back = cvLoadCardResource::CreateSprite(kGridFrame);
        back->setPosition(cellSize.width * 0.5f, cellSize.height * 0.5f);
        cell->addChild(back, 0, 1);
        // Five cells to a row, 100 apart, with rows 96 apart going down. With a 90 by 90 cell,
        // index 7 is column 2 of row 1: x = 300 - 45 + 30 = 285 and y = 420 - 96 - 45 - 18 = 261.
        cell->setPosition(static_cast<float>(i % 5 + 1) * 100.0f - cellSize.width * 0.5f + 30.0f,
                          420.0f - static_cast<float>(i / 5) * 96.0f - cellSize.height * 0.5f - 18.0f);
        cell->setTouchEnabled(true);
        cell->addTouchEventListener(this, eng::gui::touchEventSelector(&cvShilingge40layer::OnGridCellTouch));
        // The tag is the cell's place on the page, which FillPage and GetPageCell look up.
        panel->addChild(cell, 0, i);
    }
    return panel;
}

void cvShilingge40layer::SetPages() {
    if (!mItemPageView) return;
    cvBag* bag = cvItemScreens::PlayerBag();
    const int count = bag ? static_cast<int>(bag->GetUnUsedEquipmentArray()->count()) : 0;
    // Division rounded up: exactly one full page of items needs one page, and one item more needs
    // two.
    const int wanted = (count + kGridsPerPage - 1) / kGridsPerPage;
    auto addPage = [this] {
        eng::gui::Layout* page = eng::gui::Layout::create();
        page->setContentSize(mNodeItemPage ? mNodeItemPage->getContentSize() : eng::Size());
        mItemPageView->addPage(page);
    };
    // At least one page is kept for an empty bag, so there is still a page to carry a panel of
    // empty cells.
    if (count == 0) {
        if (mItemPageView->getPageCount() == 0) addPage();
        return;
    }
    while (mItemPageView->getPageCount() < wanted) addPage();
    while (mItemPageView->getPageCount() > wanted) mItemPageView->removePageAtIndex(mItemPageView->getPageCount() - 1);
}

void cvShilingge40layer::PlacePanelOn(int page) {
    eng::gui::Layout* target = mItemPageView->getPage(page);
    if (!target) return;
    if (!target->getChildByName(kGridsPanelName)) {
        const int current = mItemPageView->getCurPageIndex();
        for (int p = 0; p < mItemPageView->getPageCount(); ++p) {
            // Pages further than one from the current page give up their panels. The cache still
            // holds a reference, so a removed panel survives and becomes free for the search
            // below.
            if (p < current - 1 || p > current + 1) mItemPageView->getPage(p)->removeAllChildren();
        }
        for (eng::Ref* r : *mItemPanelCache) {
            auto* panel = static_cast<eng::gui::Layout*>(r);
            // A panel with a parent is in use on another page. If none is free, the page stays
            // without one and FillPage returns at once.
            if (panel->getParent()) continue;
            target->addChild(panel);
            break;
        }
    }
    // Runs even when the panel was already in place, since the bag or the pet may have changed
    // since it was filled.
    FillPage(page);
}

void cvShilingge40layer::FillPage(int page) {
    eng::gui::Layout* target = mItemPageView->getPage(page);
    eng::gui::Widget* panel = target ? target->getChildByName(kGridsPanelName) : nullptr;
    if (!panel) return;
    // Panels are reused, so every cell loses its old icon and id first; otherwise cells past the
    // end of the list would still open the previous items.
    for (int i = 0; i < kGridsPerPage; ++i) {
        eng::Node* cell = panel->getChildByTag(i);
        if (!cell) continue;
        if (cell->getChildByTag(kGridIconTag)) cell->removeChildByTag(kGridIconTag);
        cell->setUserData(nullptr);
    }
    cvBag* bag = cvItemScreens::PlayerBag();
    const PetTable_s* pet = cvCardScreens::PetRecordOf(cvCardScreens::PlayerPet(mCurPetId));
    if (!bag) return;
    eng::Array* fitting = bag->GetUnUsedEquipmentArrayWithPetType(pet ? pet->job : 0);
    for (int i = 0; i < kGridsPerPage; ++i) {
        // Position in the whole list: cell 2 of page 1 shows item kGridsPerPage + 2.
        const unsigned int at = static_cast<unsigned int>(page * kGridsPerPage + i);
        if (at >= fitting->count()) break;
        cvEquipItem* item = static_cast<cvEquipItem*>(fitting->objectAtIndex(at));
        eng::Node* cell = panel->getChildByTag(i);
        const EquipmentTable_s* record = item->GetLocalInfo();
        // An item without a record leaves its cell empty; later items keep their places and do not
        // move up.
        if (!cell || !record) continue;
        cell->setUserData(AsData(item->getId()));
        AddEquipmentIcon(cell, record, 1, kGridIconTag);
    }
}

void cvShilingge40layer::ShowItemPageView() {
    if (!mItemPageView || !mItemPanelCache) return;
    SetPages();
    const int current = mItemPageView->getCurPageIndex();
    // The current page comes first, so it has first claim on a free panel before its neighbours.
    for (int page : {current, current - 1, current + 1}) {
        if (page >= 0 && page < mItemPageView->getPageCount()) PlacePanelOn(page);
    }
}

void cvShilingge40layer::OnPageTurned(eng::Ref*, eng::gui::PageViewEventType) {
    // The new current index moves the window of filled pages, so the neighbours are ready before
    // the next swipe.
    ShowItemPageView();
}

// Covers the current page only; null when that page has no panel or the index no cell.
eng::gui::Layout* cvShilingge40layer::GetPageCell(int index) const {
    eng::gui::Layout* page = mItemPageView ? mItemPageView->getPage(mItemPageView->getCurPageIndex()) : nullptr;
    eng::gui::Widget* panel = page ? page->getChildByName(kGridsPanelName) : nullptr;
    return panel ? dynamic_cast<eng::gui::Layout*>(panel->getChildByTag(index)) : nullptr;
}

void cvShilingge40layer::OnGridCellTouch(eng::Ref* sender, eng::gui::TouchEventType type) {
    if (type == eng::gui::TOUCH_EVENT_ENDED) GridCellAction(dynamic_cast<eng::Node*>(sender));
}

void cvShilingge40layer::GridCellAction(eng::Node* cell) {
    const int id = IdOf(cell);
    if (id >= 1) cvEquipmentInfoLayer::CreateWithEid(id, mCurPetId);
}

// Call this before RefleshEquipmentsGrid shows the change: the piece being replaced or taken off
// is found through the ids still stored on the grids.
void cvShilingge40layer::SetAttrsChangeList(int equipmentId, bool isPutOn) {
    mAttrsAddMap.clear();
    mAttrsSubMap.clear();
    if (isPutOn) {
        cvEquipItem* item = cvItemScreens::PlayerEquipment(equipmentId);
        const EquipmentTable_s* record = item ? item->GetLocalInfo() : nullptr;
        for (int slot = 0; slot < kSlots && record; ++slot) {
            cvEquipItem* worn = WornAt(slot);
            const EquipmentTable_s* wornRecord = worn ? worn->GetLocalInfo() : nullptr;
            // The piece worn in the same type's place will be displaced, so its attributes count
            // as lost. Gains and losses are not netted: replacing a value of 10 with 15 lists both
            // -10 and +15.
            if (wornRecord && wornRecord->type == record->type) AddAttrs(mAttrsSubMap, worn);
        }
        AddAttrs(mAttrsAddMap, item);
        return;
    }
    for (int slot = 0; slot < kSlots; ++slot) {
        // An id of 0 would match empty grids, but WornAt gives null for them and AddAttrs then
        // adds nothing.
        if (IdOf(mSprGrid[slot]) == equipmentId) AddAttrs(mAttrsSubMap, WornAt(slot));
    }
}

void cvShilingge40layer::ShowAttrsChangeList() {
    if (!mSprMainPetImg) return;
    const eng::Size& size = mSprMainPetImg->getContentSize();
    auto floatUp = [this, &size](const std::map<int, int>& attrs, const char* format, const eng::Color3B& colour, float rise) {
        int k = 0;
        for (const auto& attr : attrs) {
            eng::Label* label = eng::Label::create(FloatText(format, attr.first, attr.second), "", kFloatFontSize);
            label->setColor(colour);
            // The label stays invisible during its delay; the FadeTo of zero length then shows it
            // at once, just before it moves.
            label->setOpacity(0);
            label->setPosition(size.width * 0.5f, size.height * 0.5f);
            mSprMainPetImg->addChild(label);
            // Labels start one after another in order of attribute id: the first at once, the
            // third after two spacings. RemoveSelf ends the sequence so that finished labels do
            // not pile up on the portrait.
            label->runAction(eng::Sequence::create({eng::DelayTime::create(static_cast<float>(k) * kFloatSpacing),
                                                    eng::FadeTo::create(0.0f, 255),
                                                    eng::MoveBy::create(kFloatSeconds, eng::Point(0.0f, rise)),
                                                    eng::RemoveSelf::create()}));
            ++k;
        }
    };
    // Each call counts its delays from zero, so green gains and red losses run at the same time,
    // in opposite directions from the portrait's centre.
    floatUp(mAttrsAddMap, "%s +%d", eng::Color3B(0, 255, 0), kFloatRise);
    floatUp(mAttrsSubMap, "%s -%d", eng::Color3B(255, 0, 0), -kFloatRise);
}
