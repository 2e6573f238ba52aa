/*
 * Presents one piece of equipment for one pet and starts the actions on it. CreateWithEid opens
 * the popup, stores both ids and fills it; the parts that need the piece look it up again by the
 * stored id, so that id must be set before they run. Attributes, job mark and captions can be
 * refreshed on their own, while the sockets and the panel's size are set up at opening. The
 * buttons send a request or open another screen with the same ids, and GuideLoop leads the
 * tutorial to one of those buttons or closes the popup.
 */
#include "screens/equipment/cvEquipmentInfoLayer.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "base/table/CXmlReader.h"
#include "base/table/EquipmentTable_s.h"
#include "base/table/GoodsTable_s.h"
#include "core/kxMainSys.h"
#include "engine/Label.h"
#include "engine/LabelBMFont.h"
#include "engine/Log.h"
#include "engine/MenuItem.h"
#include "engine/NineSliceSprite.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "screens/bag/cvItemScreens.h"
#include "screens/equipment/cvEquipmentInlayLayer.h"
#include "screens/equipment/cvEquipmentLevelUpLayer.h"
#include "screens/equipment/cvEquipmentRules.h"
#include "screens/equipment/kxSpiritHallPort.h"
#include "state/entity/cvEquipItem.h"
#include "ui/GuideManager.h"
#include "ui/UiText.h"
#include "ui/cvGuideProcessChecker.h"
#include "ui/kxUIMgr.h"
#include "ui/widget/cvLoadCardResource.h"
#include "ui/widget/cvPetAttrLabel.h"

KX_REGISTER_LOADER("cvEquipmentInfoLayer", cvEquipmentInfoLayerLoader)

namespace {

// The position in the list is the array index: "mS9Spr_grid_1" is bound to mS9Spr_grid[0]. The
// same holds for the job marks below.
const char* const kSocketNames[cvEquipmentInfoLayer::kSockets] = {"mS9Spr_grid_1", "mS9Spr_grid_2", "mS9Spr_grid_3",
                                                                  "mS9Spr_grid_4", "mS9Spr_grid_5"};
const char* const kJobNames[cvEquipmentInfoLayer::kJobMarks] = {"mSprType_1", "mSprType_2", "mSprType_3",
                                                                "mSprType_4"};

// The format must take a string and then an int, in that order. Output beyond 255 characters is
// cut off; "%s+%d" with "HP" and 5 gives "HP+5".
std::string Formatted(const char* format, const std::string& text, int value) {
    char buffer[256];
    std::snprintf(buffer, sizeof buffer, format, text.c_str(), value);
    return buffer;
}

}  // namespace

cvEquipmentInfoLayer* cvEquipmentInfoLayer::create() { return kxNewScreen<cvEquipmentInfoLayer>(); }

// The order matters. The font is changed first so that the name goes into the new label, and
// ShowEquipInfo stores the equipment id that both socket methods then read through Equipment().
// Null is returned when the opened screen is missing or of another class.
cvEquipmentInfoLayer* cvEquipmentInfoLayer::CreateWithEid(int equipmentId, int petId) {
    cvEquipmentInfoLayer* popup = dynamic_cast<cvEquipmentInfoLayer*>(kxUIMgr::OpenByClassName(kClassName));
    if (!popup) return nullptr;
    popup->ChangeWordsFont();
    popup->ShowEquipInfo(equipmentId);
    popup->mPetId = petId;
    popup->SetHunYuInfo();
    popup->SetHunYuPanelHeight();
    return popup;
}

cvEquipmentInfoLayer::~cvEquipmentInfoLayer() {
    // The arrays are released one element at a time; the single members follow in one call. The
    // bitmap-font label belongs to that call too, although no layout name binds it.
    for (eng::Node*& cell : mS9Spr_grid) eng::releaseAndClear(cell);
    for (eng::Sprite*& mark : mSprType) eng::releaseAndClear(mark);
    kxReleaseMembers(mNodeEquipBtns, mNodeUnEquipBtns, mNodePanelInfo, mSpr9BgPanel, mSprite9_grid_bg, mLabelName,
                     mLabelLevel, mLableAttr_1, mLableAttr_2, mLabelValue_1, mLabelValue_2, mSprTakeOn, mSprTakeOff,
                     mBtnTakeOn, mBtnOnXiangQian, mBtnOnLevelUp, mNameLabel);
}

bool cvEquipmentInfoLayer::init() {
    if (!kxCcbControl::init()) return false;
    setTouchEnabled(true);
    return true;
}

bool cvEquipmentInfoLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    // Array members are matched by their name tables, since KX_BIND below is given a member whose
    // own name is the layout name. The first match ends the search.
    for (int i = 0; i < kSockets; ++i) {
        if (BindMember(name, kSocketNames[i], node, mS9Spr_grid[i], __FILE__, __func__, __LINE__)) return true;
    }
    for (int i = 0; i < kJobMarks; ++i) {
        if (BindMember(name, kJobNames[i], node, mSprType[i], __FILE__, __func__, __LINE__)) return true;
    }
    return BindRootNode(name, node) || KX_BIND(name, node, mNodeEquipBtns) || KX_BIND(name, node, mNodeUnEquipBtns) ||
           KX_BIND(name, node, mNodePanelInfo) || KX_BIND(name, node, mSpr9BgPanel) ||
           KX_BIND(name, node, mSprite9_grid_bg) || KX_BIND(name, node, mLabelName) ||
           KX_BIND(name, node, mLabelLevel) || KX_BIND(name, node, mLableAttr_1) || KX_BIND(name, node, mLableAttr_2) ||
           KX_BIND(name, node, mLabelValue_1) || KX_BIND(name, node, mLabelValue_2) ||
           KX_BIND(name, node, mSprTakeOn) || KX_BIND(name, node, mSprTakeOff) || KX_BIND(name, node, mBtnTakeOn) ||
           KX_BIND(name, node, mBtnOnXiangQian) || KX_BIND(name, node, mBtnOnLevelUp);
}

eng::MenuSelector cvEquipmentInfoLayer::resolveMenuSelector(eng::Ref* target, const char* name) {
    if (target != this) return nullptr;
    KX_MENU_SELECTOR(name, "OnBtnTakeOn", &cvEquipmentInfoLayer::OnBtnTakeOn);
    KX_MENU_SELECTOR(name, "OnBtnLevelUp", &cvEquipmentInfoLayer::OnBtnLevelUp);
    KX_MENU_SELECTOR(name, "OnBtnXiangQian", &cvEquipmentInfoLayer::OnBtnXiangQian);
    return nullptr;
}

eng::ControlSelector cvEquipmentInfoLayer::resolveControlSelector(eng::Ref*, const char*) {
    return nullptr;
}

void cvEquipmentInfoLayer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {
    SetToVisiblePos(this);
    // The sheet is loaded with the layout, ahead of the jade icons that ShowSocket creates later.
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(cvLoadCardResource::kSoulJadeSheet);
    RegisterGuide(0);
}

void cvEquipmentInfoLayer::onTouchEnded(eng::Touch*) {
    removeFromParent();
}

// The piece is looked up on each call and no pointer is kept, so a piece that has left the
// player's equipment is not reached through a stale pointer. Callers must be ready for null.
cvEquipItem* cvEquipmentInfoLayer::Equipment() const { return cvItemScreens::PlayerEquipment(mEquipmentId); }

eng::Node* cvEquipmentInfoLayer::GetNameLabel() const {
    if (mNameLabel) return mNameLabel;
    return mLabelName;
}

void cvEquipmentInfoLayer::ChangeWordsFont() {
    // A second call stops here, because mNameLabel is already set.
    if (!mLabelName || mNameLabel) return;
    eng::Node* parent = mLabelName->getParent();
    // Without the font the layout's own label keeps showing the name.
    eng::LabelBMFont* label = parent ? eng::LabelBMFont::create("", kNameFont) : nullptr;
    if (!label) return;
    label->setAnchorPoint(eng::Point(0.0f, 0.0f));
    // The new label goes under the same parent, so the old position can be copied without
    // conversion.
    label->setPosition(mLabelName->getPosition());
    parent->addChild(label);
    // This only takes the old label off the screen; the member keeps its own reference until the
    // destructor.
    mLabelName->removeFromParent();
    label->setScale(label->getScale() * 0.4f);
    eng::assignRetained(mNameLabel, label);
}

void cvEquipmentInfoLayer::ShowEquipInfo(int equipmentId) {
    // Stored first, because SetIsEquip, SetEquipAttrs and SetJob take no id and find the piece
    // through this field.
    mEquipmentId = equipmentId;
    SetIsEquip();
    cvEquipItem* equipment = Equipment();
    const EquipmentTable_s* record = equipment ? equipment->GetLocalInfo() : nullptr;
    // The name needs the table record but the level does not, so a piece without a record still
    // gets its level, and the name label keeps its previous text.
    if (record) {
        if (mNameLabel) {
            mNameLabel->setString(record->name);
        } else {
            cvItemScreens::SetText(mLabelName, record->name);
        }
    }
    if (equipment) {
        cvItemScreens::SetText(mLabelLevel, std::to_string(cvEquipmentRules::LevelIndex(equipment->getGrade(), equipment->getClass())));
    }
    SetEquipAttrs();
    SetJob();
}

// The sockets and the panel height are left as they are; a change to the jades also needs
// SetHunYuInfo, and a change in the number of open sockets needs SetHunYuPanelHeight too.
void cvEquipmentInfoLayer::RefreshPanel() { ShowEquipInfo(mEquipmentId); }

void cvEquipmentInfoLayer::SetIsEquip() {
    cvEquipItem* equipment = Equipment();
    // A host id of 1 or more means worn. A missing piece counts as not worn, so the take-on
    // caption shows.
    const bool worn = equipment && equipment->getHost_id() >= 1;
    cvItemScreens::Show(mSprTakeOn, !worn);
    cvItemScreens::Show(mSprTakeOff, worn);
}

void cvEquipmentInfoLayer::SetEquipAttrs() {
    eng::Label* names[2] = {mLableAttr_1, mLableAttr_2};
    eng::Label* values[2] = {mLabelValue_1, mLabelValue_2};
    // Both rows are hidden first, so a piece with one attribute or none does not keep rows from an
    // earlier call.
    for (int i = 0; i < 2; ++i) {
        cvItemScreens::Show(names[i], false);
        cvItemScreens::Show(values[i], false);
    }
    cvEquipItem* equipment = Equipment();
    if (!equipment) return;
    int shown = 0;
    for (const auto& attr : equipment->GetBaseAttrs()) {
        // Two rows exist, so a third attribute and those after it are not shown.
        if (shown == 2) break;
        cvItemScreens::SetText(names[shown], GetAttrLabelByTag(attr.first));
        cvItemScreens::SetText(values[shown], std::to_string(attr.second));
        cvItemScreens::Show(names[shown], true);
        cvItemScreens::Show(values[shown], true);
        ++shown;
    }
}

void cvEquipmentInfoLayer::SetJob() {
    cvEquipItem* equipment = Equipment();
    const EquipmentTable_s* record = equipment ? equipment->GetLocalInfo() : nullptr;
    const std::vector<int> jobs = record ? cvEquipmentRules::Jobs(record->require_pet_job) : std::vector<int>();
    // Marks are numbered from 1, so 0 matches none and hides all four. A job list of 3 and 1 gives
    // first = 3 and shows only mSprType[2].
    const int first = jobs.empty() ? 0 : jobs.front();
    for (int i = 0; i < kJobMarks; ++i) cvItemScreens::Show(mSprType[i], i + 1 == first);
}

std::string cvEquipmentInfoLayer::GetAttrLabelByTag(int attributeId) {
    return cvPetAttrLabel::TextOr(attributeId, cvPetAttrLabel::kUnknownEquipmentAttr);
}

void cvEquipmentInfoLayer::SetHunYuInfo() {
    cvEquipItem* equipment = Equipment();
    const int open = cvEquipmentRules::OpenSockets(equipment);
    for (int i = 0; i < kSockets; ++i) {
        eng::Node* cell = mS9Spr_grid[i];
        if (!cell) continue;
        // The old text or icon goes first, so repeated calls do not pile up content in a cell.
        cell->removeChildByTag(kSocketContentTag);
        cell->setVisible(i < open);
        // Closed cells are filled as well, but stay unseen because the cell itself is hidden.
        ShowSocket(cell, cvEquipmentRules::JadeAt(equipment, i));
    }
}

void cvEquipmentInfoLayer::ShowSocket(eng::Node* cell, int jade) {
    const eng::Size& size = cell->getContentSize();
    const eng::Point centre(size.width / 2.0f, size.height / 2.0f);
    // Jade 0 stands for an empty socket, which gets a text in place of an icon.
    if (jade == 0) {
        eng::Label* empty = eng::Label::create(UiText("UI_EQUIPMENT_INFO_UNINLAY"), kSocketFont, 60.0f);
        empty->setColor(eng::Color3B(255, 255, 255));
        empty->setPosition(centre);
        cell->addChild(empty, 0, kSocketContentTag);
        return;
    }
    const GoodsTable_s* goods = CXmlReader::GetInstance()->GetGoodsTable(jade);
    // A jade without a table record leaves the cell blank, without even the empty text.
    if (!goods) return;
    eng::Sprite* icon = cvLoadCardResource::CreateSprite(goods->resource + ".png");
    icon->setPosition(centre);
    const float iconWidth = icon->getContentSize().width;
    // The icon is fitted to the cell's width alone: a 120 wide cell and an 80 wide icon give a
    // scale of 1.5. The check avoids dividing by zero.
    if (iconWidth > 0.0f) icon->setScale(size.width / iconWidth);
    cell->addChild(icon, 0, kSocketContentTag);

    // The content size is the unscaled one, which is right here because the lines are children of
    // the icon and use its coordinates. Their offsets and font size are therefore scaled along
    // with the icon. For an 80 by 80 icon the name starts at x = 95, y = 55.
    const eng::Size& inner = icon->getContentSize();
    const float x = inner.width * 0.5f + 55.0f;
    const float y = inner.height * 0.5f + 15.0f;
    auto addLine = [icon](const std::string& text, float atX, float atY) {
        eng::Label* line = eng::Label::create(text, "", 25.0f);
        line->setAnchorPoint(eng::Point(0.0f, 0.0f));
        line->setColor(eng::Color3B(0, 0, 0));
        line->setPosition(atX, atY);
        icon->addChild(line);
    };
    addLine(goods->name, x, y);
    // Counting starts at 1 because the name takes the top line. With the name at y = 55, the first
    // effect is at 4 and the second at -47.
    int k = 1;
    for (const goodsEffect& effect : goods->effects) {
        addLine(Formatted("%s+%d", GetAttrLabelByTag(effect.id), effect.value), x, y - 51.0f * static_cast<float>(k));
        ++k;
    }
}

void cvEquipmentInfoLayer::SetHunYuPanelHeight() {
    // The cap keeps the backgrounds at five cells even if the rules report more open sockets.
    const int n = std::min(cvEquipmentRules::OpenSockets(Equipment()), kSockets);
    const float f = static_cast<float>(n);
    // Each open socket adds 80 to both backgrounds, and the groups move by half of that, 40. With
    // three open, the panel is 540 high and the socket background 240, the info group is at y =
    // -80, lift is 80, and the button groups are at 159.1 and 394.5. With five, lift is 0 and the
    // info group is at y = 0.
    if (mSpr9BgPanel) mSpr9BgPanel->setPreferredSize(eng::Size(408.0f, 80.0f * f + 300.0f));
    if (mSprite9_grid_bg) mSprite9_grid_bg->setPreferredSize(eng::Size(380.0f, 80.0f * f));
    if (mNodePanelInfo) mNodePanelInfo->setPosition(0.0f, 40.0f * f - 200.0f);
    const double lift = 200.0 - 40.0 * static_cast<double>(n);
    if (mNodeUnEquipBtns) mNodeUnEquipBtns->setPosition(-375.8f, static_cast<float>(lift + 79.1));
    if (mNodeEquipBtns) mNodeEquipBtns->setPosition(230.7f, static_cast<float>(474.5 - lift));
}

void cvEquipmentInfoLayer::OnBtnTakeOn(eng::Ref*) {
    cvEquipItem* equipment = Equipment();
    if (!equipment) return;
    // The same button does both jobs; the host id at the moment of the press decides which.
    const bool putOn = equipment->getHost_id() < 1;
    const EquipmentTable_s* record = equipment->GetLocalInfo();
    if (putOn && !record) {
        // Without its record the slot is unknown, and slot 0 would take equipment off.
        eng::log("[ERROR] equipment %d has no table record; it cannot be put on", mEquipmentId);
        return;
    }
    // The record is read only when putting on, where the check above has ensured it exists. Taking
    // off works without a record.
    const int slot = putOn ? record->type : 0;
    kxMainSys::OnRequestPetEquipment(mPetId, mEquipmentId, slot);
    // The hall is told which piece changes and in which direction, if there is one. The captions
    // of this popup are not updated here.
    if (kxSpiritHallPort* hall = kxSpiritHallPort::Get()) hall->SetAttrsChangeList(mEquipmentId, putOn);
}

void cvEquipmentInfoLayer::OnBtnLevelUp(eng::Ref*) {
    // This popup does not remove itself here, and RefreshPanel can later show the new level.
    cvEquipmentLevelUpLayer::CreateWithEid(mEquipmentId);
}

void cvEquipmentInfoLayer::OnBtnXiangQian(eng::Ref*) {
    cvEquipmentInlayLayer::CreateWithEid(mEquipmentId, mPetId);
}

void cvEquipmentInfoLayer::GuideLoop(int step) {
    cvGuideProcessChecker* checker = cvGuideProcessChecker::GetInst();
    GuideManager* guide = GuideManager::GetInst();
    switch (step) {
        case 0:
            // Nothing starts until process 1 is finished. Then the first unfinished one of 108007,
            // 108008 and 108015, in that order, picks the branch. With 108007 finished and 108008
            // not, the path is 1301, then 1302, which points at the level-up button.
            if (!checker->IsCheckIfProcessFinish(1)) break;
            if (!checker->IsCheckIfProcessFinish(108007)) {
                GuideLoop(1001);
            } else if (!checker->IsCheckIfProcessFinish(108008)) {
                GuideLoop(1301);
            } else if (!checker->IsCheckIfProcessFinish(108015)) {
                GuideLoop(1201);
            } else {
                GuideLoop(1401);
            }
            break;
        case 1001:
        case 1201:
        case 1301:
        case 1401:
            // The four entry steps share one rule: the follow-up, such as 1002 after 1001, is
            // handed to GuideStepLater and not run directly.
            GuideStepLater(step + 1);
            break;
        case 1002: guide->GreateGuide(this, mBtnTakeOn, eng::menuSelector(&cvEquipmentInfoLayer::OnBtnTakeOn), 1003); break;
        case 1202:
            guide->GreateGuide(this, mBtnOnXiangQian, eng::menuSelector(&cvEquipmentInfoLayer::OnBtnXiangQian), 1203);
            break;
        case 1302:
            guide->GreateGuide(this, mBtnOnLevelUp, eng::menuSelector(&cvEquipmentInfoLayer::OnBtnLevelUp), 1303);
            break;
        case 1402:
            retain();  // the closing may drop the last reference
            removeFromParent();
            guide->ExecuteGuide("cvShilingge40layer", 0);
            release();
            break;
        default: break;
    }
}
