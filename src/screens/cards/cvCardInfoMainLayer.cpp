/*
 * Fills the pet detail screen from two sources: the pet and skill tables, and the player's own
 * pet, looked up by the id kept in mPetThisId. The layout has to be loaded first, because
 * onLayoutLoaded takes the level suffix from a label and builds the scroll view that later calls
 * need. SetLineDataShow then keeps the pet id, fills the skill slots, rebuilds and lays out the
 * attribute labels, and opens the first skill. UpdateData repeats this for the kept pet without
 * going back to the first skill. The page button cycles the three pages, and the skill buttons
 * pass a slot index to ShowSkill.
 */
#include "screens/cards/cvCardInfoMainLayer.h"

#include <cstdio>

#include "base/table/CXmlReader.h"
#include "base/table/PetTable_s.h"
#include "base/table/SkillTable_s.h"
#include "engine/Array.h"
#include "engine/Integer.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"
#include "screens/cards/CardIndoObject.h"
#include "screens/cards/cvCardLineLayer.h"
#include "screens/cards/cvCardScreens.h"
#include "state/entity/cvPet.h"
#include "ui/UiText.h"

KX_REGISTER_LOADER("cvCardInfoMainLayer", cvCardInfoMainLayerLoader)

namespace {

// Layout names by slot, with slot 1 at index 0. The spelling changes from Icon to icon at the
// third entry, so the names cannot be built from the slot number alone.
const char* const kSkillIconNames[cvCardInfoMainLayer::kSkillSlots] = {"mSkill1Icon", "mSkill2Icon", "mSkill3icon",
                                                                       "mSkill4icon", "mSkill5icon"};
const char* const kSkillLevelNames[cvCardInfoMainLayer::kSkillSlots] = {"mSkill1", "mSkill2", "mSkill3", "mSkill4",
                                                                        "mSkill5"};

// The attribute labels of the layout by member name.
const struct {
    const char* name;
    // A pointer to member, so one constant table serves any screen object: this->*label reaches
    // that object's own field. Binding and releasing both walk the table, so a label added here is
    // covered in both places.
    eng::Label* cvCardInfoMainLayer::*label;
} kInfoLabels[] = {
    {"mCardInfo_hp", &cvCardInfoMainLayer::mCardInfo_hp},
    {"mCardInfo_ArmorGrow", &cvCardInfoMainLayer::mCardInfo_ArmorGrow},
    {"mCardInfo_innerGrow", &cvCardInfoMainLayer::mCardInfo_innerGrow},
    {"mCardInfo_dexterousGrow", &cvCardInfoMainLayer::mCardInfo_dexterousGrow},
    {"mCardInfo_armPower", &cvCardInfoMainLayer::mCardInfo_armPower},
    {"mCardInfo_inner", &cvCardInfoMainLayer::mCardInfo_inner},
    {"mCardInfo_dexterous", &cvCardInfoMainLayer::mCardInfo_dexterous},
    {"mCardInfo_outPower", &cvCardInfoMainLayer::mCardInfo_outPower},
    {"mCardInfo_innerPower", &cvCardInfoMainLayer::mCardInfo_innerPower},
    {"mCardInfo_out_armor", &cvCardInfoMainLayer::mCardInfo_out_armor},
    {"mCardInfo_innerResistance", &cvCardInfoMainLayer::mCardInfo_innerResistance},
    {"mCardInfo_outCrit", &cvCardInfoMainLayer::mCardInfo_outCrit},
    {"mCardInfo_begin_speed", &cvCardInfoMainLayer::mCardInfo_begin_speed},
    {"mCardInfo_innerCrit", &cvCardInfoMainLayer::mCardInfo_innerCrit},
    {"mCardInfo_parry", &cvCardInfoMainLayer::mCardInfo_parry},
    {"mCardInfo_hitRate", &cvCardInfoMainLayer::mCardInfo_hitRate},
    {"mCardInfo_dodge", &cvCardInfoMainLayer::mCardInfo_dodge},
    {"mCardInfo_suckblood", &cvCardInfoMainLayer::mCardInfo_suckblood},
    {"mCardInfo_treatmentEffect", &cvCardInfoMainLayer::mCardInfo_treatmentEffect},
    {"mCardInfo_armorBreakPoint", &cvCardInfoMainLayer::mCardInfo_armorBreakPoint},
};

// One line of the attribute list: its text key, its attribute, and whether
// the value is a growth in thousandths.
struct AttributeLine {
    const char* key;
    PET_ATTR_PROPERTY id;
    // Selects the format in valueText: 1500 becomes "1.5" when true and "1500" when false.
    bool growth;
};

// The order of the rows is the order of the lines on screen, from top to bottom. A row may be left
// out for a given pet, see CreateLabelTTFAndAddToArray.
const AttributeLine kAttributeLines[] = {
    {"UI_TEXT_PET_ATTR_PROPERTY_HP", PET_ATTR_PROPERTY_HP, false},
    {"UI_TEXT_PET_ATTR_PROPERTY_BLCZ", PET_ATTR_PROPERTY_BLCZ, true},
    {"UI_TEXT_PET_ATTR_PROPERTY_LQCZ", PET_ATTR_PROPERTY_LQCZ, true},
    {"UI_TEXT_PET_ATTR_PROPERTY_NXCZ", PET_ATTR_PROPERTY_NXCZ, true},
    {"UI_TEXT_PET_ATTR_PROPERTY_XS", PET_ATTR_PROPERTY_XS, false},
    {"UI_TEXT_PET_ATTR_PROPERTY_BL", PET_ATTR_PROPERTY_BL, false},
    {"UI_TEXT_PET_ATTR_PROPERTY_LQ", PET_ATTR_PROPERTY_LQ, false},
    {"UI_TEXT_PET_ATTR_PROPERTY_NX", PET_ATTR_PROPERTY_NX, false},
    {"UI_TEXT_PET_ATTR_PROPERTY_WGQD", PET_ATTR_PROPERTY_WGQD, false},
    {"UI_TEXT_PET_ATTR_PROPERTY_WGBJ", PET_ATTR_PROPERTY_WGBJ, false},
    {"UI_TEXT_PET_ATTR_PROPERTY_WFHJ", PET_ATTR_PROPERTY_WFHJ, false},
    {"UI_TEXT_PET_ATTR_PROPERTY_NGQD", PET_ATTR_PROPERTY_NGQD, false},
    {"UI_TEXT_PET_ATTR_PROPERTY_NFKX", PET_ATTR_PROPERTY_NFKX, false},
    {"UI_TEXT_PET_ATTR_PROPERTY_NBZ", PET_ATTR_PROPERTY_NBZ, false},
    {"UI_TEXT_PET_ATTR_PROPERTY_GD", PET_ATTR_PROPERTY_GD, false},
    {"UI_TEXT_PET_ATTR_PROPERTY_MZ", PET_ATTR_PROPERTY_MZ, false},
    {"UI_TEXT_PET_ATTR_PROPERTY_SB", PET_ATTR_PROPERTY_SB, false},
};

// Formats one attribute of the pet, which must not be null. The first character of the result
// matters to CreateLabelTTFAndAddToArray, which drops text that starts with 0, so padding or a
// prefix added here would change which lines appear.
std::string valueText(const cvPet* pet, const AttributeLine& line) {
    char text[64];
    int value = pet->GetPetProperty(line.id);
    if (line.growth) {
        // Dividing by 1000.0 keeps the fraction, and the format rounds to one decimal: 1260 gives
        // "1.3", 960 gives "1.0" and 940 gives "0.9".
        std::snprintf(text, sizeof text, "%.1f", static_cast<double>(value) / 1000.0);
    } else {
        std::snprintf(text, sizeof text, "%d", value);
    }
    return text;
}

// The skill id at an index of the pet's skill list, or 0.
int skillIdAt(const cvPet* pet, unsigned int index) {
    eng::Array* skills = pet ? pet->getPetSkills() : nullptr;
    // An entry that is not an Integer gives a null pointer here and so ends as id 0, just like a
    // missing pet or list. Callers compare the index with skillCount first.
    eng::Integer* id = skills ? dynamic_cast<eng::Integer*>(skills->objectAtIndex(index)) : nullptr;
    return id ? id->getValue() : 0;
}

// A missing pet or list counts as no skills, so callers can hide all slots or refuse an index
// without a check of their own.
unsigned int skillCount(const cvPet* pet) {
    eng::Array* skills = pet ? pet->getPetSkills() : nullptr;
    return skills ? skills->count() : 0;
}

// The result can be null for an id the table lacks, so each caller tests it before reading a
// field.
const SkillTable_s* skillRecord(int id) { return CXmlReader::GetInstance()->GetSkillMapTable(id); }

}  // namespace

// Construction has two steps because init can fail, in which case the half-built screen is deleted
// and null is returned. On success the screen is autoreleased, so the caller has to add it to a
// parent or retain it to keep it.
cvCardInfoMainLayer* cvCardInfoMainLayer::create() {
    cvCardInfoMainLayer* screen = new cvCardInfoMainLayer;
    if (!screen->init()) {
        delete screen;
        return nullptr;
    }
    screen->autorelease();
    return screen;
}

cvCardInfoMainLayer::~cvCardInfoMainLayer() {
    // The scroll view holds this screen as its delegate and could outlive it if something else
    // keeps the node tree. The link is cut first, while mAttributeScrollNode, released further
    // down, still keeps its child alive. The scroll view itself is not released here because the
    // screen took no reference of its own.
    if (mAttributeScrollView) mAttributeScrollView->setDelegate(nullptr);
    eng::releaseAndClear(mAttributeLines);
    eng::releaseAndClear(mCarNode);
    eng::releaseAndClear(mNodeAttribute);
    eng::releaseAndClear(mTextDesc);
    for (const auto& info : kInfoLabels) eng::releaseAndClear(this->*info.label);
    eng::releaseAndClear(mSkillNode);
    eng::releaseAndClear(mSkillLvLabel);
    eng::releaseAndClear(mSkillName);
    eng::releaseAndClear(mRquestLv);
    eng::releaseAndClear(mDesc);
    eng::releaseAndClear(mNextDesc);
    eng::releaseAndClear(mNextRquestLv);
    eng::releaseAndClear(mNextLevLabel);
    eng::releaseAndClear(mNextLevNeedLabel);
    for (eng::Sprite*& icon : mSkillIcon) eng::releaseAndClear(icon);
    for (eng::Label*& level : mSkillLevel) eng::releaseAndClear(level);
    eng::releaseAndClear(mEquipmentNode);
    eng::releaseAndClear(mEquipmentName);
    eng::releaseAndClear(mEquipmentReuestLv);
    eng::releaseAndClear(mEquipmentRequestRace);
    eng::releaseAndClear(mEquipmentHp);
    eng::releaseAndClear(mEquipmentDisc);
    eng::releaseAndClear(mWeaponIcon);
    eng::releaseAndClear(mArmorIcon);
    eng::releaseAndClear(mShooesIcon);
    eng::releaseAndClear(mShowEquipmentIcon);
    eng::releaseAndClear(mControlNode);
    eng::releaseAndClear(mAttributeScrollNode);
    eng::releaseAndClear(mTextNode);
    eng::releaseAndClear(mDescNode);
}

bool cvCardInfoMainLayer::init() {
    if (!kxCcbControl::init()) return false;
    // The array is created autoreleased, so it is retained to last beyond the current frame. It
    // has to exist before any pet is shown, as InitAttributeView uses it without a null check.
    mAttributeLines = eng::Array::create();
    mAttributeLines->retain();
    setTouchEnabled(true);
    return true;
}

// Called with a name from the layout and the node that carries it. The label table is tried first,
// then the skill slots, then the single members; the first match ends the search, and false means
// that this screen has no member of that name.
bool cvCardInfoMainLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    for (const auto& info : kInfoLabels) {
        if (KX_BIND_MEMBER(name, info.name, node, this->*info.label)) return true;
    }
    for (int i = 0; i < kSkillSlots; ++i) {
        if (KX_BIND_MEMBER(name, kSkillIconNames[i], node, mSkillIcon[i]) ||
            KX_BIND_MEMBER(name, kSkillLevelNames[i], node, mSkillLevel[i])) {
            return true;
        }
    }
    return BindRootNode(name, node) || KX_BIND(name, node, mCarNode) || KX_BIND(name, node, mNodeAttribute) ||
           KX_BIND(name, node, mTextDesc) || KX_BIND(name, node, mSkillNode) || KX_BIND(name, node, mSkillLvLabel) ||
           KX_BIND(name, node, mSkillName) || KX_BIND(name, node, mRquestLv) || KX_BIND(name, node, mDesc) ||
           KX_BIND(name, node, mNextDesc) || KX_BIND(name, node, mNextRquestLv) || KX_BIND(name, node, mNextLevLabel) ||
           KX_BIND(name, node, mNextLevNeedLabel) || KX_BIND(name, node, mEquipmentNode) ||
           KX_BIND(name, node, mEquipmentName) || KX_BIND(name, node, mEquipmentReuestLv) ||
           KX_BIND(name, node, mEquipmentRequestRace) || KX_BIND(name, node, mEquipmentHp) ||
           KX_BIND(name, node, mEquipmentDisc) || KX_BIND(name, node, mWeaponIcon) || KX_BIND(name, node, mArmorIcon) ||
           KX_BIND(name, node, mShooesIcon) || KX_BIND(name, node, mShowEquipmentIcon) ||
           KX_BIND(name, node, mControlNode) || KX_BIND(name, node, mAttributeScrollNode) ||
           KX_BIND(name, node, mTextNode) || KX_BIND(name, node, mDescNode);
}

// Maps a handler name in the layout to a method. Names in kIgnored resolve to an empty handler, so
// they count as known but their buttons do nothing; other names give null.
eng::MenuSelector cvCardInfoMainLayer::resolveMenuSelector(eng::Ref* target, const char* name) {
    if (target != this) return nullptr;
    KX_MENU_SELECTOR(name, "OnBtnClose", &cvCardInfoMainLayer::OnBtnClose);
    KX_MENU_SELECTOR(name, "OnRoleValueBtn", &cvCardInfoMainLayer::OnRoleValueBtn);
    static const char* const kIgnored[] = {"OnBtnCheck",       "OnBtnUserItem",    "OnBtnLevelUp",
                                           "OnSkillResetClick", "OnSkillUpClick",   "OnSkillSmeltMenu",
                                           "OnSkillCoverMenu", "OnClickChange",    "OnEquipmentLock",
                                           "OnclickStrengthed"};
    for (const char* ignored : kIgnored) KX_MENU_SELECTOR(name, ignored, &cvCardInfoMainLayer::OnIgnoredMenu);
    return nullptr;
}

// The counterpart of resolveMenuSelector for control events. The skill button names mix Btn and
// btn, so they are listed one by one as the layout spells them.
eng::ControlSelector cvCardInfoMainLayer::resolveControlSelector(eng::Ref* target, const char* name) {
    if (target != this) return nullptr;
    KX_CONTROL_SELECTOR(name, "OnClickSkill1Btn", &cvCardInfoMainLayer::OnClickSkill1Btn);
    KX_CONTROL_SELECTOR(name, "OnClickSkill2btn", &cvCardInfoMainLayer::OnClickSkill2btn);
    KX_CONTROL_SELECTOR(name, "OnClickSkill3Btn", &cvCardInfoMainLayer::OnClickSkill3Btn);
    KX_CONTROL_SELECTOR(name, "OnClickSkill4btn", &cvCardInfoMainLayer::OnClickSkill4btn);
    KX_CONTROL_SELECTOR(name, "OnClickSkill5btn", &cvCardInfoMainLayer::OnClickSkill5btn);
    for (const char* ignored : {"OnClickWeapon", "OnClickArmor", "OnClickShooes"}) {
        KX_CONTROL_SELECTOR(name, ignored, &cvCardInfoMainLayer::OnIgnoredControl);
    }
    return nullptr;
}

// Prepares the bound nodes before any pet is shown. The visible page set here must agree with the
// initial mPageFlag of 0, or the first press of the page button would seem to skip or repeat a
// page.
void cvCardInfoMainLayer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {
    if (mControlNode) SetToVisiblePos(mControlNode);
    if (mTextDesc) {
        const eng::Size& size = mTextDesc->getContentSize();
        // Wraps the description 3 points short of the label's width: a label 200 wide gets lines
        // of at most 197.
        mTextDesc->setDimensions(eng::Size(size.width - 3.0f, size.height));
    }
    cvCardScreens::Show(mNodeAttribute, true);
    cvCardScreens::Show(mEquipmentNode, false);
    cvCardScreens::Show(mSkillNode, false);
    cvCardScreens::Show(mTextNode, false);
    if (mSkillLvLabel) {
        // The text the layout puts in this label serves as the suffix for every level shown. It
        // must be read before ShowSkill writes to the label, and the label is then cleared so the
        // bare suffix does not show before a skill is chosen.
        mLevelSuffix = mSkillLvLabel->getString();
        mSkillLvLabel->setString("");
    }
    CreateAttributeScrollerView();
}

void cvCardInfoMainLayer::SetLineDataShow(CardIndoObject* record) {
    // Goes first because it stores mPetThisId, which ShowSkill reads to find the pet. Showing
    // index 0 at the end also resets the slot remembered from an earlier pet.
    UpdataSkillLev(record);
    SetNodeAttribut(record);
    ShowSkill(0);
}

void cvCardInfoMainLayer::UpdateData() {
    // The record is built afresh from the player's pet, so changed values are picked up. The
    // attribute list is laid out again as well, which returns it to its top.
    CardIndoObject* record = CardIndoObject::createFromPet(cvCardScreens::PlayerPet(mPetThisId));
    if (!record) return;
    SetNodeAttribut(record);
    UpdataSkillLev(record);
    ShowSkill(mShownSkill);
}

void cvCardInfoMainLayer::UpdataSkillLev(CardIndoObject* record) {
    if (!record) return;
    mPetThisId = record->getPetThisId();
    const cvPet* pet = cvCardScreens::PlayerPet(mPetThisId);
    // Zero when the player does not have the pet, which hides all the slots below. With 3 skills,
    // slots 1 to 3 are shown and slots 4 and 5 are hidden.
    const unsigned int n = skillCount(pet);
    for (int i = 1; i <= kSkillSlots; ++i) {
        const bool shown = n >= static_cast<unsigned int>(i);
        cvCardScreens::Show(mSkillIcon[i - 1], shown);
        cvCardScreens::Show(mSkillLevel[i - 1], shown);
        if (!shown) continue;
        if (const SkillTable_s* skill = skillRecord(skillIdAt(pet, static_cast<unsigned int>(i - 1)))) {
            cvCardScreens::SetText(mSkillLevel[i - 1], cvCardScreens::Number(skill->level));
        }
    }
}

std::string cvCardInfoMainLayer::WithSuffix(int value) const { return cvCardScreens::Number(value) + mLevelSuffix; }

void cvCardInfoMainLayer::ShowSkill(int index) {
    const cvPet* pet = cvCardScreens::PlayerPet(mPetThisId);
    if (!pet || index < 0 || static_cast<unsigned int>(index) >= skillCount(pet)) return;
    // Kept once the index is known to be valid and before the table lookup, so UpdateData comes
    // back to this slot even if its skill has no table record yet.
    mShownSkill = index;
    const SkillTable_s* skill = skillRecord(skillIdAt(pet, static_cast<unsigned int>(index)));
    if (!skill) return;
    cvCardScreens::SetText(mSkillName, skill->name);
    cvCardScreens::SetText(mRquestLv, WithSuffix(skill->need_lv));
    cvCardScreens::SetText(mSkillLvLabel, WithSuffix(skill->level));
    cvCardScreens::SetText(mDesc, skill->desc);
    // Star k is the child of mSkillNode with tag 1000 + k, so the layout's tags and kSkillStarTag
    // have to agree.
    cvCardScreens::ShowStarChildren(mSkillNode, kSkillStarTag, skill->star);
    // A next level the table lacks is shown as no next level.
    const SkillTable_s* next = skill->up != 0 ? skillRecord(skill->up) : nullptr;
    // Both texts are emptied and both captions hidden when there is no next level, so nothing of
    // the skill shown before remains.
    cvCardScreens::SetText(mNextDesc, next ? next->desc : std::string());
    cvCardScreens::SetText(mNextRquestLv, next ? WithSuffix(next->need_lv) : std::string());
    cvCardScreens::Show(mNextLevNeedLabel, next != nullptr);
    cvCardScreens::Show(mNextLevLabel, next != nullptr);
}

// The record carries two ids: getPetId finds the table entry with the description, and
// getPetThisId finds the player's own pet with the attribute values. If that pet is gone, the list
// is emptied and the empty list is laid out.
void cvCardInfoMainLayer::SetNodeAttribut(CardIndoObject* record) {
    if (!record) return;
    if (const PetTable_s* pet = cvCardScreens::PetRecord(record->getPetId())) {
        cvCardScreens::SetText(mTextDesc, pet->desc);
    }
    if (mCarNode) mCarNode->SetLineDataShow(record);
    InitAttributeView(cvCardScreens::PlayerPet(record->getPetThisId()));
    AttributeScrollverViewLoadData();
}

// Despite its name this changes the state: each call moves on by one page, 0 to 1 to 2 and back to
// 0, since (2 + 1) % 3 is 0. Use GetPageFlag to read the page without turning it.
int cvCardInfoMainLayer::GetCurrentFlage() {
    mPageFlag = (mPageFlag + 1) % 3;
    return mPageFlag;
}

// Only switches marks on. A count of 2 shows the children tagged 1001 and 1002 and leaves 1003 as
// it was.
void cvCardInfoMainLayer::SetEquipment(int count) {
    if (!mEquipmentNode) return;
    for (int k = 1; k <= 3; ++k) {
        if (count >= k) cvCardScreens::Show(mEquipmentNode->getChildByTag(kEquipmentSlotTag + k), true);
    }
}

void cvCardInfoMainLayer::ShowEquipment(int) {}

void cvCardInfoMainLayer::InitAttributeView(const cvPet* pet) {
    // Cleared before the null check, so lines of the previous pet do not stay when there is no pet
    // now.
    mAttributeLines->removeAllObjects();
    if (!pet) return;
    for (const AttributeLine& line : kAttributeLines) CreateLabelTTFAndAddToArray(line.key, valueText(pet, line));
}

void cvCardInfoMainLayer::CreateLabelTTFAndAddToArray(const char* key, const std::string& valueText) {
    // A zero value (and a growth below 1.0) has no line.
    if (!key || valueText.empty() || valueText[0] == '0') return;
    eng::Label* line = eng::Label::create();
    // Font and alignment are copied from a label of the layout, so the list follows the layout's
    // style. Without that label the line keeps the defaults of a new label.
    if (const eng::Label* style = mCardInfo_ArmorGrow) {
        line->setFontName(style->getFontName());
        line->setFontSize(style->getFontSize());
        line->setVerticalAlignment(style->getVerticalAlignment());
        line->setHorizontalAlignment(style->getHorizontalAlignment());
    }
    line->setString(cvCardScreens::FormatText(UiText(key), valueText));
    mAttributeLines->addObject(line);
}

void cvCardInfoMainLayer::AttributeScrollverViewLoadData() {
    if (!mAttributeScrollView || !mAttributeScrollNode) return;
    eng::Node* container = mAttributeScrollView->getContainer();
    container->removeAllChildren();
    eng::Node* holder = eng::Node::create();
    container->addChild(holder, 0, kAttributeNodeTag);
    int y = 0;
    for (eng::Ref* object : *mAttributeLines) {
        eng::Node* line = static_cast<eng::Node*>(object);
        // A node can have only one parent, so a line still attached to an earlier holder is
        // detached before it is added again. Passing false keeps its running actions.
        if (line->getParent()) line->removeFromParentAndCleanup(false);
        line->setAnchorPoint(eng::Point(0.0f, 0.0f));
        holder->addChild(line);
        // The cast drops the fraction towards zero, so each line starts on a whole point.
        y = static_cast<int>(static_cast<float>(y) - line->getContentSize().height);
        line->setPosition(kLineX, static_cast<float>(y));
        y -= kLineGap;
    }
    const eng::Size& area = mAttributeScrollNode->getContentSize();
    const float height = static_cast<float>(30 - y);
    container->setContentSize(eng::Size(area.width, height));
    holder->setAnchorPoint(eng::Point(0.0f, 0.0f));
    holder->setPosition(0.0f, static_cast<float>(20 - y));
    // Aligns the top of the container with the top of the view, so the list opens at its first
    // line. With an area 400 high, a container of 600 gets offset -200 and one of 90 gets 310.
    mAttributeScrollView->setContentOffset(eng::Point(0.0f, area.height - height), false);
    // A list shorter than the view does not scroll; a longer one does again.
    mAttributeScrollView->setTouchEnabled(height >= mAttributeScrollView->getViewSize().height);
}

void cvCardInfoMainLayer::CreateAttributeScrollerView() {
    // Runs its body once: a second call finds the scroll view and returns, so no second view is
    // stacked on the node.
    if (!mAttributeScrollNode || mAttributeScrollView) return;
    const eng::Size size = mAttributeScrollNode->getContentSize();
    eng::Layer* container = eng::Layer::create();
    container->setContentSize(size);
    mAttributeScrollView = eng::ScrollView::create(size, container);
    mAttributeScrollNode->addChild(mAttributeScrollView);
    mAttributeScrollView->setDirection(eng::ScrollViewDirection::Vertical);
    mAttributeScrollView->setTouchEnabled(true);
    mAttributeScrollView->setBounceable(true);
    mAttributeScrollView->setAnchorPoint(eng::Point(0.0f, 0.0f));
    mAttributeScrollView->setPosition(0.0f, 0.0f);
    mAttributeScrollView->setDelegate(this);
}

// Holds the list within its limits while a finger drags it. Movement that is not a drag is left
// alone, and content that fits the view is skipped because it has no range to scroll in.
void cvCardInfoMainLayer::scrollViewDidScroll(eng::ScrollView* view) {
    if (view != mAttributeScrollView || !view->isDragging()) return;
    if (view->getContainer()->getContentSize().height <= view->getViewSize().height) return;
    const eng::Point offset = view->getContentOffset();
    const float low = view->minContainerOffset().y;
    const float high = view->maxContainerOffset().y;
    const float y = offset.y < low ? low : (offset.y > high ? high : offset.y);
    // Written only if the clamp changed something. Should setting the offset call this method
    // again, the second pass finds the value in range and stops there.
    if (y != offset.y) view->setContentOffset(eng::Point(offset.x, y), false);
}

void cvCardInfoMainLayer::OnBtnClose(eng::Ref*) {
    // This may drop the last reference to the screen, so no member may be touched after it.
    removeFromParent();
}

void cvCardInfoMainLayer::OnRoleValueBtn(eng::Ref*) {
    const int flag = GetCurrentFlage();
    cvCardScreens::Show(mNodeAttribute, flag == 0);
    cvCardScreens::Show(mSkillNode, flag == 1);
    cvCardScreens::Show(mEquipmentNode, flag == 2);
}

void cvCardInfoMainLayer::OnIgnoredMenu(eng::Ref*) {}

// Buttons count from 1 and ShowSkill from 0, here and in the four handlers below. A button beyond
// the pet's skills changes nothing, as ShowSkill checks the index.
void cvCardInfoMainLayer::OnClickSkill1Btn(eng::Ref*, unsigned int) {
    ShowSkill(0);
}

void cvCardInfoMainLayer::OnClickSkill2btn(eng::Ref*, unsigned int) {
    ShowSkill(1);
}

void cvCardInfoMainLayer::OnClickSkill3Btn(eng::Ref*, unsigned int) {
    ShowSkill(2);
}

void cvCardInfoMainLayer::OnClickSkill4btn(eng::Ref*, unsigned int) {
    ShowSkill(3);
}

void cvCardInfoMainLayer::OnClickSkill5btn(eng::Ref*, unsigned int) {
    ShowSkill(4);
}

void cvCardInfoMainLayer::OnIgnoredControl(eng::Ref*, unsigned int) {}
