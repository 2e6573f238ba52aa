/*
 * Shows one pet's description and attributes, splitting each total into the pet's own part and
 * what its equipment adds. Layout binding collects the row labels in a dictionary by name,
 * onLayoutLoaded moves the content into scroll views, and RefreshUI then stores the pet id,
 * gathers the worn items and rebuilds the rows. The rows depend on mPetId and mPetEquipments
 * together, so both must belong to the same pet before CreateValues runs. With mIsAttach set the
 * screen leaves touches alone and adds fusion changes to the growth rows; otherwise the end of a
 * touch slides it out and removes it.
 */
#include "screens/spirit/cvShilingDetilInfoLayer.h"

#include <cstdlib>

#include "base/table/PetTable_s.h"
#include "engine/Array.h"
#include "engine/CompositeActions.h"
#include "engine/Dictionary.h"
#include "engine/GuiScrollView.h"
#include "engine/GuiWidget.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Label.h"
#include "engine/RGBAProtocol.h"
#include "screens/bag/cvItemScreens.h"
#include "screens/cards/cvCardScreens.h"
#include "screens/spirit/cvFusionRecordPort.h"
#include "screens/spirit/cvShilingYulanLayer.h"
#include "screens/spirit/cvSpiritScreens.h"
#include "state/entity/cvBag.h"
#include "state/entity/cvEquipItem.h"
#include "state/entity/cvPet.h"
#include "ui/UiText.h"

KX_REGISTER_LOADER("cvShilingDetilInfoLayer", cvShilingDetilInfoLayerLoader)

namespace {

// Entry i here and entry i of kAddNames fill mValueLabels[i] and mAddLabels[i]. The order is
// independent of kRows, whose labels are looked up by name.
const char* const kValueNames[cvShilingDetilInfoLayer::kValueLabels] = {
    "mLabelBLCZ", "mLabelLQCZ", "mLabelNXCZ", "mLabelLQ",   "mLabelNX",   "mLabelNGQD",   "mLabelWFHJ",
    "mLabelWGQD", "mLabelBL",   "mLabelZSMZ", "mLabelNFKX", "mLabelWGBJ", "mLabelNGBJ",   "mLabelGD",
    "mLabelMZ",   "mLabelXB",   "mLabelXXDL", "mLabelZLXGTS", "mLabelPF", "mLabelRX"};
const char* const kAddNames[cvShilingDetilInfoLayer::kValueLabels] = {
    "mLabelBLCZ_add", "mLabelLQCZ_add", "mLabelNXCZ_add", "mLabelLQ_add",   "mLabelNX_add",
    "mLabelNGQD_add", "mLabelWFHJ_add", "mLabelWGQD_add", "mLabelBL_add",   "mLabelZSMZ_add",
    "mLabelNFKX_add", "mLabelWGBJ_add", "mLabelNGBJ_add", "mLabelGD_add",   "mLabelMZ_add",
    "mLabelXB_add",   "mLabelXXDJ_add", "mLabelZLXGTS_add", "mLabelPF_add", "mLabelRX_add"};

bool EndsWith(const char* name, const char* suffix) {
    const std::string text(name ? name : "");
    const std::string end(suffix);
    // The name must be longer than the suffix, so "mLabelBL_label" matches while "_label" alone
    // does not, and a null name counts as empty.
    return text.size() > end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// A size-25 system-font value label at (rowWidth * 0.5 + dx, 12) of the row.
void AddValue(eng::Label* row, const std::string& text, const eng::Color3B& colour, float dx) {
    eng::Label* label = eng::Label::create(text, "", cvShilingDetilInfoLayer::kValueFontSize);
    label->setColor(colour);
    label->setPosition(row->getContentSize().width * 0.5f + dx, 12.0f);
    // The value becomes a child of its row, so it hides with the row and goes away when
    // CreateValues clears the row's children. In a row 100 wide, an offset of 180 puts it at x =
    // 230.
    row->addChild(label);
}

}  // namespace

// Each name must equal the name in the layout, because the dictionary is searched with it; a name
// that was not bound is skipped in refleshPanelInfo. The ids are PET_ATTR_PROPERTY values, and 5
// and 14 have no row.
const cvShilingDetilInfoLayer::Row cvShilingDetilInfoLayer::kRows[kValueLabels] = {
    {"mLabelZSMZ_label", 1},  {"mLabelBLCZ_label", 2},  {"mLabelLQCZ_label", 3},   {"mLabelNXCZ_label", 4},
    {"mLabelBL_label", 6},    {"mLabelLQ_label", 7},    {"mLabelNX_label", 8},     {"mLabelWGCZ_label", 9},
    {"mLabelWGBJ_label", 10}, {"mLabelWFHJ_label", 11}, {"mLabelNGQD_label", 12},  {"mLabelNFKX_label", 13},
    {"mLabelNGBJ_label", 15}, {"mLabelGD_label", 16},   {"mLabelMZ_label", 17},    {"mLabelXB_label", 18},
    {"mLabelXXDJ_label", 0},  {"mLabelZLXGTS_label", 0}, {"mLabelPF_label", 0},    {"mLabelRX_label", 0}};

cvShilingDetilInfoLayer* cvShilingDetilInfoLayer::create() { return kxNewScreen<cvShilingDetilInfoLayer>(); }

cvShilingDetilInfoLayer* cvShilingDetilInfoLayer::CreateWithEid(int petId, bool animate) {
    cvShilingDetilInfoLayer* screen = cvSpiritScreens::Open<cvShilingDetilInfoLayer>(kClassName);
    if (!screen) return nullptr;
    screen->RefreshUI(petId);
    // Runs after the refresh, so that value labels just made under mNodeAni are there when the
    // fade walks the tree.
    if (animate) screen->ShowUPAni();
    return screen;
}

cvShilingDetilInfoLayer::~cvShilingDetilInfoLayer() {
    for (int i = 0; i < kValueLabels; ++i) kxReleaseMembers(mValueLabels[i], mAddLabels[i]);
    kxReleaseMembers(mNodeAni, mNodeDesc, mNodeInnerAttr, mNodeAttrList);
    eng::releaseAndClear(mPetEquipments);
    eng::releaseAndClear(mRowLabels);
}

bool cvShilingDetilInfoLayer::init() {
    if (!kxCcbControl::init()) return false;
    // Both containers must exist before the layout is bound and before the first refresh, since
    // those steps use them without a null check.
    mPetEquipments = eng::Array::create();
    mPetEquipments->retain();
    mRowLabels = eng::Dictionary::create();
    mRowLabels->retain();
    setTouchEnabled(true);
    return true;
}

bool cvShilingDetilInfoLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    for (int i = 0; i < kValueLabels; ++i) {
        if (BindMember(name, kValueNames[i], node, mValueLabels[i], __FILE__, __func__, __LINE__)) return true;
        if (BindMember(name, kAddNames[i], node, mAddLabels[i], __FILE__, __func__, __LINE__)) return true;
    }
    // Row labels have no fields of their own: a name with this suffix that the tables above did
    // not take goes into the dictionary. Passing the name as its own pattern makes the comparison
    // succeed. If no label comes back nothing is stored, yet the name still counts as handled.
    if (EndsWith(name, "_label")) {
        eng::Label* label = nullptr;
        BindMember(name, name, node, label, __FILE__, __func__, __LINE__);
        if (label) mRowLabels->setObject(label, name);  // a second binding replaces the first
        // The dictionary holds its own reference, so the one that binding left on the local
        // pointer is given back here.
        eng::releaseAndClear(label);
        return true;
    }
    return BindRootNode(name, node) || KX_BIND(name, node, mNodeAni) || KX_BIND(name, node, mNodeDesc) ||
           KX_BIND(name, node, mNodeInnerAttr) || KX_BIND(name, node, mNodeAttrList);
}

eng::MenuSelector cvShilingDetilInfoLayer::resolveMenuSelector(eng::Ref* target, const char* name) {
    if (target != this) return nullptr;
    KX_MENU_SELECTOR(name, "OnBtnYulan", &cvShilingDetilInfoLayer::OnBtnYulan);
    return nullptr;
}

eng::ControlSelector cvShilingDetilInfoLayer::resolveControlSelector(eng::Ref*, const char*) {
    return nullptr;
}

void cvShilingDetilInfoLayer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {
    SetToVisiblePos(this);
    if (mNodeDesc) {
        eng::gui::TouchGroup* group = eng::gui::TouchGroup::create();
        mNodeDesc->addChild(group);
        mDescScroll = eng::gui::ScrollView::create();
        mDescScroll->setDirection(eng::gui::SCROLLVIEW_DIR_VERTICAL);
        mDescScroll->setContentSize(mNodeDesc->getContentSize());
        group->addWidget(mDescScroll);
        // The width is fixed at 356 and the height left at 0, so the text wraps and the label
        // grows downwards with it. The top-left anchor is what lets the label hang from the upper
        // edge of the scroll content.
        mDescLabel = eng::Label::create("", "", kValueFontSize, eng::Size(356.0f, 0.0f), eng::TextHAlignment::Left);
        mDescLabel->setAnchorPoint(eng::Point(0.0f, 1.0f));
        mDescLabel->setColor(eng::Color3B(255, 255, 255));
        mDescLabel->setPosition(0.0f, mDescScroll->getInnerContainerSize().height);
        mDescScroll->addChild(mDescLabel);
    }
    if (mNodeAttrList) {
        eng::gui::TouchGroup* group = eng::gui::TouchGroup::create();
        mNodeAttrList->addChild(group);
        mAttrScroll = eng::gui::ScrollView::create();
        mAttrScroll->setDirection(eng::gui::SCROLLVIEW_DIR_VERTICAL);
        mAttrScroll->setContentSize(mNodeAttrList->getContentSize());
        group->addWidget(mAttrScroll);
        if (mNodeInnerAttr) {
            // The extra reference carries the node from one parent to the other, and passing false
            // keeps its actions and callbacks through the move.
            mNodeInnerAttr->retain();
            mNodeInnerAttr->removeFromParentAndCleanup(false);
            mAttrScroll->addChild(mNodeInnerAttr);
            mNodeInnerAttr->release();
            // The scroll range is the full size of the moved node, which may be taller than the
            // visible list.
            mAttrScroll->setInnerContainerSize(mNodeInnerAttr->getContentSize());
        }
    }
}

bool cvShilingDetilInfoLayer::onTouchBegan(eng::Touch*) {
    // An embedded screen does not claim the touch, which leaves it to the screen around it.
    return !mIsAttach;
}

void cvShilingDetilInfoLayer::onTouchEnded(eng::Touch*) {
    if (!mIsAttach) EndAni();
}

eng::Label* cvShilingDetilInfoLayer::GetRowLabel(const std::string& name) const {
    return dynamic_cast<eng::Label*>(mRowLabels->objectForKey(name));
}

void cvShilingDetilInfoLayer::RefreshUI(int petId) {
    mPetId = petId;
    // The equipment comes before the panel because the row values subtract its bonuses; the other
    // order would use the items of the previous pet.
    GetCurrentPetEquipments();
    refleshPanelInfo();
}

void cvShilingDetilInfoLayer::GetCurrentPetEquipments() {
    // Cleared before the bag is looked up, so without a bag the bonuses are 0 and not those of the
    // last pet.
    mPetEquipments->removeAllObjects();
    cvBag* bag = cvItemScreens::PlayerBag();
    if (!bag) return;
    for (eng::Ref* r : *bag->GetEquipmentArray()) {
        cvEquipItem* item = static_cast<cvEquipItem*>(r);
        if (item->getHost_id() == mPetId) mPetEquipments->addObject(item);
    }
}

int cvShilingDetilInfoLayer::GetCurrentPetEquipmentsAddAttr(int id) const {
    // Two worn items with 30 and 45 for the same id give 75, and an item without that attribute
    // adds nothing.
    int sum = 0;
    for (eng::Ref* r : *mPetEquipments) {
        const auto& attrs = static_cast<cvEquipItem*>(r)->GetBaseAttrs();
        auto found = attrs.find(id);
        if (found != attrs.end()) sum += found->second;
    }
    return sum;
}

void cvShilingDetilInfoLayer::refleshPanelInfo() {
    cvPet* pet = cvCardScreens::PlayerPet(mPetId);
    const PetTable_s* record = cvCardScreens::PetRecordOf(pet);
    if (!record) return;  // a pet the player does not have leaves the screen as it is
    if (mDescLabel) {
        mDescLabel->setString(record->desc);
        if (mDescScroll) {
            mDescScroll->setInnerContainerSize(mDescLabel->getContentSize());
            // The height is read back from the scroll view, so the text starts at the top of
            // whatever content size it settled on, and the label must be moved again after each
            // new text.
            mDescLabel->setPosition(0.0f, mDescScroll->getInnerContainerSize().height);
        }
    }
    for (const Row& row : kRows) {
        if (eng::Label* label = GetRowLabel(row.label)) CreateValues(label, row.attribute);
    }
}

void cvShilingDetilInfoLayer::CreateValues(eng::Label* rowLabel, int id) {
    if (id == 0) {
        rowLabel->setVisible(false);
        return;
    }
    // A row is filled again for each pet, and without this the new values would be drawn over the
    // old ones.
    rowLabel->removeAllChildren();
    // The range test relies on the three growth ids being consecutive, 2 to 4.
    const bool growth = id >= PET_ATTR_PROPERTY_BLCZ && id <= PET_ATTR_PROPERTY_NXCZ;
    cvFusionRecordPort* fusion = cvFusionRecordPort::Get();
    if (mIsAttach && growth && fusion) {
        const int d = fusion->CompareCZValue(id);
        if (d != 0) {
            const char* key = d > 0 ? "UI_Pet_Compare_value_Up" : "UI_Pet_Compare_value_Down";
            const eng::Color3B colour = d > 0 ? eng::Color3B(0, 255, 0) : eng::Color3B(255, 0, 0);
            // The direction is told by the text key and the colour, so the number goes in without
            // a sign: a change of -300 uses the Down text with 0.3.
            AddValue(rowLabel, cvSpiritScreens::FormatFloat(UiText(key), std::abs(d) / 1000.0), colour, 200.0f);
        }
    }
    const int bonus = GetCurrentPetEquipmentsAddAttr(id);
    if (bonus > 0) AddValue(rowLabel, "+" + std::to_string(bonus), eng::Color3B(0, 255, 0), 180.0f);
    cvPet* pet = cvCardScreens::PlayerPet(mPetId);
    // The pet's property is treated as a total that includes the equipment. With 575 in all and a
    // bonus of 75 the row shows 500 and, further right, +75. A pet that is not found counts as 0
    // and so hides the row.
    const int own = (pet ? pet->GetPetProperty(static_cast<PET_ATTR_PROPERTY>(id)) : 0) - bonus;
    if (own > 0) {
        // Needed because an earlier pet may have hidden this row.
        rowLabel->setVisible(true);
        AddValue(rowLabel, growth ? cvSpiritScreens::Growth(own) : std::to_string(own), eng::Color3B(0, 255, 0), 100.0f);
    } else {
        // Hiding the row also hides its children, so a bonus or change added above is not drawn
        // either.
        rowLabel->setVisible(false);
    }
}

void cvShilingDetilInfoLayer::FadeTree(eng::Node* node, bool in) {
    for (eng::Ref* r : *node->getChildren()) {
        eng::Node* child = static_cast<eng::Node*>(r);
        // A node without colour support gets no action, but its children are still visited. Each
        // coloured node gets a fade of its own, so the effect does not depend on parents passing
        // their opacity down.
        if (dynamic_cast<eng::RGBAProtocol*>(child)) {
            child->runAction(in ? static_cast<eng::FiniteTimeAction*>(eng::FadeIn::create(kSlideSeconds))
                                : eng::FadeOut::create(kSlideSeconds));
        }
        FadeTree(child, in);
    }
}

void cvShilingDetilInfoLayer::ShowUPAni() {
    if (!mNodeAni) return;
    // The slide ends at x = 700 and EndAni returns to x = 639, both at y = 361, so the two points
    // should be changed together.
    mNodeAni->runAction(eng::MoveTo::create(kSlideSeconds, eng::Point(700.0f, 361.0f)));
    FadeTree(mNodeAni, true);
}

void cvShilingDetilInfoLayer::EndAni() {
    // A second touch during the closing slide would otherwise start another slide and another
    // removal.
    if (mIsEnding) return;
    mIsEnding = true;
    if (!mNodeAni) {
        removeFromParent();
        return;
    }
    // Stops a slide-in that may still be running, so that two moves do not pull the node in
    // opposite directions.
    mNodeAni->stopAllActions();
    mNodeAni->runAction(eng::Sequence::create(
        {eng::MoveTo::create(kSlideSeconds, eng::Point(639.0f, 361.0f)), eng::CallFunc::create([this] { removeFromParent(); })}));
    FadeTree(mNodeAni, false);
}

void cvShilingDetilInfoLayer::OnBtnYulan(eng::Ref*) {
    cvShilingYulanLayer::CreateWithEid(mPetId);
}
