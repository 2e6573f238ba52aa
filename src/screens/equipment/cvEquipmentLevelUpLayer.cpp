/*
 * Shows what one level-up would change for a piece of equipment and sends the request for it.
 * CreateWithEid opens the screen, stores the equipment id and draws the panel; later refreshes go
 * through RefleshPanelInfo. The drawing methods look the piece up again by id and clear what they
 * drew before, so they can be repeated after the piece changes. The predicted values and the cost
 * come from cvEquipmentRules. GuideLoop leads the tutorial from the level-up button to the close
 * button and then back to the information popup.
 */
#include "screens/equipment/cvEquipmentLevelUpLayer.h"

#include <vector>

#include "base/table/EquipmentTable_s.h"
#include "core/kxMainSys.h"
#include "engine/Label.h"
#include "engine/LabelBMFont.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "screens/bag/cvItemScreens.h"
#include "screens/equipment/cvEquipmentRules.h"
#include "state/entity/cvEquipItem.h"
#include "ui/GuideManager.h"
#include "ui/cvGuideProcessChecker.h"
#include "ui/kxUIMgr.h"
#include "ui/widget/cvLoadCardResource.h"
#include "ui/widget/cvPetAttrLabel.h"

KX_REGISTER_LOADER("cvEquipmentLevelUpLayer", cvEquipmentLevelUpLayerLoader)

namespace {

const eng::Color3B kBlack(0, 0, 0);
constexpr float kTextSize = 28.0f;
// The attribute id whose name captions the level row; that row is built apart from the equipment's
// own attributes.
constexpr int kLevelAttribute = 14;

}  // namespace

cvEquipmentLevelUpLayer* cvEquipmentLevelUpLayer::create() { return kxNewScreen<cvEquipmentLevelUpLayer>(); }

cvEquipmentLevelUpLayer* cvEquipmentLevelUpLayer::CreateWithEid(int equipmentId) {
    auto* screen = dynamic_cast<cvEquipmentLevelUpLayer*>(kxUIMgr::OpenByClassName(kClassName));
    if (!screen) return nullptr;
    // The id is still 0 while the screen is being opened, so the panel is filled here and not in
    // onLayoutLoaded. RefleshPanelInfo needs the id set first, since its parts find the equipment
    // through it.
    screen->mEquipmentId = equipmentId;
    screen->RefleshPanelInfo();
    return screen;
}

cvEquipmentLevelUpLayer::~cvEquipmentLevelUpLayer() {
    // The same ten members are bound in assignLayoutMember; keep the two lists in step.
    kxReleaseMembers(mLabelLevel, mLabelSMZ, mLabelWFHJ, mLabelNFKX, mLabelNeedMoney, mNameNode, mNodeEquipIcon,
                     mNodeAttrList, mBtnLevelUp, mBtnClosed);
}

bool cvEquipmentLevelUpLayer::init() {
    if (!kxCcbControl::init()) return false;
    setTouchEnabled(true);
    return true;
}

bool cvEquipmentLevelUpLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    return BindRootNode(name, node) || KX_BIND(name, node, mLabelLevel) || KX_BIND(name, node, mLabelSMZ) ||
           KX_BIND(name, node, mLabelWFHJ) || KX_BIND(name, node, mLabelNFKX) || KX_BIND(name, node, mLabelNeedMoney) ||
           KX_BIND(name, node, mNameNode) || KX_BIND(name, node, mNodeEquipIcon) ||
           KX_BIND(name, node, mNodeAttrList) || KX_BIND(name, node, mBtnLevelUp) || KX_BIND(name, node, mBtnClosed);
}

eng::MenuSelector cvEquipmentLevelUpLayer::resolveMenuSelector(eng::Ref* target, const char* name) {
    if (target != this) return nullptr;
    KX_MENU_SELECTOR(name, "OnBtnLevelUp", &cvEquipmentLevelUpLayer::OnBtnLevelUp);
    KX_MENU_SELECTOR(name, "OnBtnClosed", &cvEquipmentLevelUpLayer::OnBtnClosed);
    return nullptr;
}

eng::ControlSelector cvEquipmentLevelUpLayer::resolveControlSelector(eng::Ref*, const char*) {
    return nullptr;
}

void cvEquipmentLevelUpLayer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {
    SetToVisiblePos(this);
    RegisterGuide(0);
    // Replaces the button position that came with the layout, so moving the button in the layout
    // alone has no effect.
    if (mBtnLevelUp) mBtnLevelUp->setPosition(270.0f, 132.0f);
}

// Looked up on every call and not cached, so a refresh sees the current piece. Callers have to
// handle null.
cvEquipItem* cvEquipmentLevelUpLayer::Equipment() const { return cvItemScreens::PlayerEquipment(mEquipmentId); }

std::string cvEquipmentLevelUpLayer::GetAttrLabelStr(int attributeId) { return cvPetAttrLabel::Text(attributeId); }

// SetEquipmentName also rebuilds the attribute rows; repeating that adds no duplicates because
// SetEquipmentAttr empties its node first.
void cvEquipmentLevelUpLayer::RefleshPanelInfo() {
    SetEquipmentName();
    SetEquipmentIcon();
    SetEquipmentAttr();
}

void cvEquipmentLevelUpLayer::SetEquipmentName() {
    cvEquipItem* equipment = Equipment();
    const EquipmentTable_s* record = equipment ? equipment->GetLocalInfo() : nullptr;
    if (mNameNode && record) {
        // A refresh replaces the name instead of drawing it again on top.
        mNameNode->removeChildByTag(kNameTag);
        if (eng::LabelBMFont* name = eng::LabelBMFont::create(record->name, kNameFont)) {
            mNameNode->addChild(name, 0, kNameTag);
            mNameNode->setAnchorPoint(eng::Point(0.5f, 0.5f));
            // The whole label is turned a quarter clockwise so the text runs downwards, and each
            // glyph is turned back by the same angle so the characters stand upright. Changing one
            // angle without the other tilts the characters.
            name->setRotation(90.0f);
            for (eng::Ref* r : *name->getChildren()) static_cast<eng::Node*>(r)->setRotation(-90.0f);
        }
    }
    SetEquipmentAttr();
}

void cvEquipmentLevelUpLayer::SetEquipmentIcon() {
    cvEquipItem* equipment = Equipment();
    const EquipmentTable_s* record = equipment ? equipment->GetLocalInfo() : nullptr;
    // Without a table record the icon already shown is kept, since this returns before the node is
    // cleared.
    if (!mNodeEquipIcon || !record) return;
    mNodeEquipIcon->removeAllChildren();
    eng::Sprite* icon = cvLoadCardResource::CreateSprite(record->resource + ".png");
    icon->setScale(1.6f);
    mNodeEquipIcon->addChild(icon);
}

// Adds to mNodeAttrList without a null check; SetEquipmentAttr, which calls this and the two
// helpers below, has checked it first.
void cvEquipmentLevelUpLayer::AddName(const std::string& text, float y) {
    eng::Node* label = eng::LabelBMFont::create(text, kAttrFont);
    if (label) {
        static_cast<eng::LabelBMFont*>(label)->setColor(kBlack);
        // Scales relative to the label's own scale. The system-font label below is created at its
        // final size and is not scaled.
        label->setScale(label->getScale() * 0.73f);
    } else {
        // Without the font the name still shows, in the system font.
        eng::Label* plain = eng::Label::create(text, "", kTextSize);
        plain->setColor(kBlack);
        label = plain;
    }
    label->setAnchorPoint(eng::Point(0.0f, 0.0f));
    label->setPosition(kNameX, y);
    mNodeAttrList->addChild(label);
}

void cvEquipmentLevelUpLayer::AddNumber(const std::string& text, float x, float y, const eng::Point& anchor) {
    eng::Label* label = eng::Label::create(text, "", kTextSize);
    label->setColor(kBlack);
    label->setAnchorPoint(anchor);
    label->setPosition(x, y);
    mNodeAttrList->addChild(label);
}

void cvEquipmentLevelUpLayer::AddArrow(float y) {
    eng::Sprite* arrow = cvLoadCardResource::CreateSprite(kArrowFrame);
    arrow->setPosition(kArrowX, y);
    mNodeAttrList->addChild(arrow);
}

// Rebuilds every row from nothing. A missing piece leaves the old rows in place, while a missing
// table record still gives names, current values, the level row and the cost, but no predicted
// values.
void cvEquipmentLevelUpLayer::SetEquipmentAttr() {
    cvEquipItem* equipment = Equipment();
    const EquipmentTable_s* record = equipment ? equipment->GetLocalInfo() : nullptr;
    if (!mNodeAttrList || !equipment) return;
    mNodeAttrList->removeAllChildren();
    const int level = cvEquipmentRules::LevelIndex(equipment->getGrade(), equipment->getClass());
    const std::vector<cvEquipmentRules::Growth> growths =
        record ? cvEquipmentRules::Growths(record->base_attr_val) : std::vector<cvEquipmentRules::Growth>();
    const eng::Point middleLeft(0.0f, 0.5f);

    int r = 0;
    for (const auto& attr : equipment->GetBaseAttrs()) {
        ++r;
        // r is raised before use, so the first attribute sits at -45 and the second at -90,
        // leaving height 0 for the level row added after the loop.
        const float y = -kRowStep * static_cast<float>(r);
        AddName(GetAttrLabelStr(attr.first), y);
        AddNumber(std::to_string(attr.second), kValueX, y, middleLeft);
        AddArrow(y);
        // The value after the level-up is the table entry of the same attribute.
        for (const cvEquipmentRules::Growth& growth : growths) {
            if (growth.attribute != attr.first) continue;
            // The index passed is the current one, not level + 1. An attribute without a table
            // entry keeps its arrow but shows no number behind it.
            AddNumber(std::to_string(cvEquipmentRules::ValueAt(growth, level)), kNextX, y, middleLeft);
            break;
        }
    }
    AddName(GetAttrLabelStr(kLevelAttribute), 0.0f);
    AddNumber(std::to_string(level), kValueX, -18.0f, eng::Point(0.0f, 0.0f));
    // Only the displayed index is raised by one; the cost below is worked out from the current
    // index, so at index 1 it shows 100.
    AddNumber(std::to_string(level + 1), kNextX, -18.0f, eng::Point(0.0f, 0.0f));
    AddArrow(0.0f);
    if (mLabelNeedMoney) mLabelNeedMoney->setString(std::to_string(cvEquipmentRules::LevelUpCost(level)));
}

void cvEquipmentLevelUpLayer::OnBtnLevelUp(eng::Ref*) {
    // Nothing is redrawn here: the screen stays open with its present numbers until
    // RefleshPanelInfo is called.
    kxMainSys::OnRequestReinforceEquipment(2, mEquipmentId);
}

void cvEquipmentLevelUpLayer::OnBtnClosed(eng::Ref*) {
    removeFromParent();
}

// Step 0 goes on only while task 108008 is current. 1001 defers to 1002, which points at the
// level-up button and names 1201 as the follow-up; 1201 does the same for the close button with
// 1202. The step numbers passed to GreateGuide must match the cases here, or the chain stops in
// the default branch.
void cvEquipmentLevelUpLayer::GuideLoop(int step) {
    cvGuideProcessChecker* checker = cvGuideProcessChecker::GetInst();
    GuideManager* guide = GuideManager::GetInst();
    switch (step) {
        case 0:
            if (checker->IsGuideTaskCurrent(108008)) GuideLoop(1001);
            break;
        case 1001:
            GuideStepLater(1002);
            break;
        case 1002:
            guide->GreateGuide(this, mBtnLevelUp, eng::menuSelector(&cvEquipmentLevelUpLayer::OnBtnLevelUp), 1201);
            break;
        case 1201:
            guide->GreateGuide(this, mBtnClosed, eng::menuSelector(&cvEquipmentLevelUpLayer::OnBtnClosed), 1202);
            break;
        // The last step belongs to another screen, so the tutorial continues there from its own
        // step 0.
        case 1202: guide->ExecuteGuide("cvEquipmentInfoLayer", 0); break;
        default: break;
    }
}
