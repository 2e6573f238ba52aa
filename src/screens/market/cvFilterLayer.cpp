/*
 * Turns a tap on a category button into a filter for the trade market. One table gives each
 * button's layout name, highlight and filter value, and its row number is also the index into
 * mButtons, so binding, highlighting and dispatch share one order. BtnsDispather finds the tapped
 * button by pointer, updates the highlights, stores the filter value and hands it to the open
 * market screen.
 */
#include "screens/market/cvFilterLayer.h"

#include <cstdint>

#include "engine/Layer.h"
#include "engine/MenuItem.h"
#include "screens/market/cvStockLayer.h"
#include "ui/kxUIMgr.h"

KX_REGISTER_LOADER("cvFilterLayer", cvFilterLayerLoader)

namespace {

// Button index: name, highlight value, filter value. The group buttons have
// no highlight value; "mBtnWP3" sets 6 and "mBtnWP4" sets 5.
struct FilterButton {
    const char* name;
    int highlight;
    int filter;
};
// Row order matters: the group buttons are expected at 0, 3 and 9 by onLayoutLoaded, so a row
// inserted before them shifts those indexes.
const FilterButton kButtons[cvFilterLayer::kButtonCount] = {
    {"mBtnSL", 0, 0},    {"mBtnSL1", 1, 1},   {"mBtnSL2", 2, 2},   {"mBtnWP", 0, 3},    {"mBtnWP1", 3, 3},
    {"mBtnWP2", 4, 4},   {"mBtnWP3", 5, 6},   {"mBtnWP4", 6, 5},   {"mBtnWP5", 7, 7},   {"mBtnHY", 0, 0},
    {"mBtnHY1", 8, 8},   {"mBtnHY2", 9, 9},   {"mBtnHY3", 10, 10}, {"mBtnHY4", 11, 11}, {"mBtnHY5", 12, 12},
    {"mBtnHY6", 13, 13}, {"mBtnHY7", 14, 14}, {"mBtnHY8", 15, 15}, {"mBtnHY9", 16, 16}, {"mBtnHY10", 17, 17},
};
constexpr int kWeaponGroup = 3;

}  // namespace

cvFilterLayer* cvFilterLayer::create() { return kxNewScreen<cvFilterLayer>(); }

cvFilterLayer::~cvFilterLayer() {
    kxReleaseMembers(mNodeWeapon, mNodeShiling, mNodeHunYu);
    for (eng::MenuItemImage*& button : mButtons) kxReleaseMembers(button);
}

const char* cvFilterLayer::ButtonName(int index) {
    return index >= 0 && index < kButtonCount ? kButtons[index].name : nullptr;
}

int cvFilterLayer::HighlightValue(int index) { return index >= 0 && index < kButtonCount ? kButtons[index].highlight : 0; }

int cvFilterLayer::FilterValue(int index) { return index >= 0 && index < kButtonCount ? kButtons[index].filter : 0; }

bool cvFilterLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    if (BindRootNode(name, node) || KX_BIND(name, node, mNodeWeapon) || KX_BIND(name, node, mNodeShiling) ||
        KX_BIND(name, node, mNodeHunYu)) {
        return true;
    }
    for (int i = 0; i < kButtonCount; ++i) {
        // The buttons live in an array, so the name to match comes from the table and not from a
        // field.
        if (KX_BIND_MEMBER(name, kButtons[i].name, node, mButtons[i])) return true;
    }
    return false;
}

eng::MenuSelector cvFilterLayer::resolveMenuSelector(eng::Ref*, const char*) {
    return nullptr;
}

eng::ControlSelector cvFilterLayer::resolveControlSelector(eng::Ref*, const char*) {
    return nullptr;
}

void cvFilterLayer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {
    InitUI();
    for (int group : {0, kWeaponGroup, 9}) {
        if (!mButtons[group]) continue;
        // A group button's parent is taken as the menu of its whole group; a missing button or a
        // parent that is no layer is passed over.
        if (auto* menu = dynamic_cast<eng::Layer*>(mButtons[group]->getParent())) menu->setTouchEnabled(false);
    }
}

void cvFilterLayer::InitUI() {
    for (int i = 0; i < kButtonCount; ++i) {
        if (mButtons[i] && kButtons[i].highlight != 0) {
            // The number itself is stored in the pointer; it must be cast back through intptr_t
            // and not dereferenced.
            mButtons[i]->setUserData(reinterpret_cast<void*>(static_cast<intptr_t>(kButtons[i].highlight)));
        }
    }
}

// Highlight values are unique, so at most one button ends up selected; a value outside 1 to 17
// unselects the whole set.
void cvFilterLayer::UpdateBtnListState(int value) {
    for (int i = 0; i < kButtonCount; ++i) {
        if (!mButtons[i] || kButtons[i].highlight == 0) continue;
        if (kButtons[i].highlight == value) {
            mButtons[i]->selected();
        } else {
            mButtons[i]->unselected();
        }
    }
}

void cvFilterLayer::BtnsDispather(eng::Ref* button) {
    if (!button) return;
    for (int i = 0; i < kButtonCount; ++i) {
        if (mButtons[i] != button) continue;
        if (kButtons[i].filter == 0) return;  // the spirit and soul-jade group buttons
        // "mBtnWP3" highlights 5 but filters by 6, while "mBtnWP" has highlight 0 and filter 3: it
        // keeps the highlights and filters like "mBtnWP1".
        if (kButtons[i].highlight != 0) UpdateBtnListState(kButtons[i].highlight);
        mFilterValue = kButtons[i].filter;
        RefreshStockUI();
        return;
    }
}

void cvFilterLayer::RefreshStockUI() {
    // With no market screen open the choice just stays in mFilterValue.
    if (cvStockLayer* market = kxUIMgr::FindUI<cvStockLayer>()) market->UpdateFilter(mFilterValue);
}
