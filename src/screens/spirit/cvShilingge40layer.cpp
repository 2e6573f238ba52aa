/*
 * Builds the spirit hall from its loaded layout and keeps its parts in step with one shown pet,
 * whose id is mCurPetId. Loading creates the labels, pet list, skill list and LingQi bar first and
 * fills them afterwards, since the drawing methods skip parts that don't exist yet. A touch in the
 * pet list stores a new id and calls ShowMainPet, whose helpers look the pet up again by that id.
 * The buttons swap the equipment and skill panes, open popups for the shown pet or close the
 * screen. Nodes bound from the layout are released in the destructor.
 */
#include "screens/spirit/cvShilingge40layer.h"

#include <algorithm>
#include <cstdint>

#include "base/table/PetTable_s.h"
#include "base/table/SkillTable_s.h"
#include "engine/Array.h"
#include "engine/ClippingNode.h"
#include "engine/GuiListView.h"
#include "engine/Integer.h"
#include "engine/Label.h"
#include "engine/LabelAtlas.h"
#include "engine/LabelBMFont.h"
#include "engine/LayerColor.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TableViewCell.h"
#include "screens/bag/cvItemScreens.h"
#include "screens/cards/cvCardScreens.h"
#include "screens/equipment/kxSpiritHallPort.h"
#include "screens/spirit/cvSL40ViewDataSource.h"
#include "screens/spirit/cvShilingDetilInfoLayer.h"
#include "screens/spirit/cvShilingLevelUpLayer.h"
#include "screens/spirit/cvShilingSkillLineLayer.h"
#include "screens/spirit/cvSpiritScreens.h"
#include "state/entity/cvPet.h"
#include "state/entity/kxPlayer.h"
#include "ui/kxUILayer.h"
#include "ui/kxUIMgr.h"
#include "ui/widget/cvLoadCardResource.h"
#include "ui/widget/cvPetAttrLabel.h"
#include "ui/widget/cvPortraitLineLayer.h"

KX_REGISTER_LOADER("cvShilingge40layer", cvShilingge40layerLoader)

namespace {

// The index is the slot number under which assignLayoutMember stores the sprite in mSprGrid, so
// changing the order here would bind sprites to the wrong slots.
const char* const kGridNames[cvShilingge40layer::kSlots] = {"mSprHelmetGrid", "mSprGloveGrid", "mSprArmorGrid",
                                                            "mSprDesolationGrid", "mSprShoseGrid"};

// The equipment popup's call to the open hall after a put-on or take-off request.
class SpiritHallPort : public kxSpiritHallPort {
public:
    void SetAttrsChangeList(int equipmentId, bool putOn) override {
        // The hall is looked up on every call, so no pointer to a closed screen is kept; if none
        // is found, the call does nothing.
        if (cvShilingge40layer* hall = kxUIMgr::FindUI<cvShilingge40layer>()) hall->SetAttrsChangeList(equipmentId, putOn);
    }
};

SpiritHallPort g_spiritHallPort;
// The comma expression registers the port during static initialisation and then yields true; the
// constant exists only for that effect. The port is defined above it, so it is constructed first.
const bool g_spiritHallPortRegistered = (kxSpiritHallPort::Register(&g_spiritHallPort), true);

// Puts `replacement` where `placeholder` is (anchor 0.5, 0.5) and takes the placeholder out.
void ReplaceLabel(eng::Label* placeholder, eng::Node* replacement) {
    if (!placeholder || !replacement || !placeholder->getParent()) return;
    replacement->setAnchorPoint(eng::Point(0.5f, 0.5f));
    replacement->setPosition(placeholder->getPosition());
    // The placeholder still has to be in the tree here, because both its position and its parent
    // are taken from it. Removing it first would lose the parent.
    placeholder->getParent()->addChild(replacement);
    placeholder->removeFromParent();
}

}  // namespace

std::string Shilingge_GetAttrLabelStr(int id) { return cvPetAttrLabel::Text(id); }

cvShilingge40layer* cvShilingge40layer::create() { return kxNewScreen<cvShilingge40layer>(); }

// Empties the skill rows, then gives up the references to bound layout nodes and to the retained
// data source, panel cache and guide target. The pet table, skill list and replacement labels are
// not released here: they belong to their parent nodes.
cvShilingge40layer::~cvShilingge40layer() {
    if (mSkillListView) {
        for (eng::Ref* r : *mSkillListView->getItems()) static_cast<eng::Node*>(r)->removeAllChildren();
    }
    for (int i = 0; i < kStars; ++i) eng::releaseAndClear(mSprStar[i]);
    for (int i = 0; i < kSlots; ++i) eng::releaseAndClear(mSprGrid[i]);
    for (int i = 0; i < kJobs; ++i) eng::releaseAndClear(mSprJob[i]);
    kxReleaseMembers(mShilingScollerNode, mNodeItemPage, mNodeItemInfo, mNodeSkillList, mNodeGridTouch, mNodeSpellList,
                     mNodeSkillDesc, mNodeSpellDesc, mSprMainPetImg, mSprLingQITiao, mSprTianFuIcon, mLabelPetName,
                     mLabelZhandouli, mLabelPetLevel, mLabelTianFuDesc, mBtnClosed, mBtnLevelUp, mBtnOneKeyEquip);
    eng::releaseAndClear(mPetDataSource);
    eng::releaseAndClear(mItemPanelCache);
    eng::releaseAndClear(mGuideTarget);
    eng::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kHallSheet);
}

bool cvShilingge40layer::init() {
    if (!kxCcbControl::init()) return false;
    setTouchEnabled(true);
    return true;
}

// Binds one named layout node to its member. Numbered stars and jobs are tried first, then the
// slot names, then the single members; the chain stops at the first match, and an unknown name
// gives false. A new bound member also needs its release in the destructor.
bool cvShilingge40layer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    int i = cvSpiritScreens::NumberedMember(name, "mSprStar", kStars);
    if (i >= 0) return BindMember(name, name, node, mSprStar[i], __FILE__, __func__, __LINE__);
    i = cvSpiritScreens::NumberedMember(name, "mSpr_Job_", kJobs);
    if (i >= 0) return BindMember(name, name, node, mSprJob[i], __FILE__, __func__, __LINE__);
    for (int slot = 0; slot < kSlots; ++slot) {
        if (BindMember(name, kGridNames[slot], node, mSprGrid[slot], __FILE__, __func__, __LINE__)) return true;
    }
    return BindRootNode(name, node) || KX_BIND(name, node, mShilingScollerNode) || KX_BIND(name, node, mNodeItemPage) ||
           KX_BIND(name, node, mNodeItemInfo) || KX_BIND(name, node, mNodeSkillList) ||
           KX_BIND(name, node, mNodeGridTouch) || KX_BIND(name, node, mNodeSpellList) ||
           KX_BIND(name, node, mNodeSkillDesc) || KX_BIND(name, node, mNodeSpellDesc) ||
           KX_BIND(name, node, mSprMainPetImg) || KX_BIND(name, node, mSprLingQITiao) ||
           KX_BIND(name, node, mSprTianFuIcon) || KX_BIND(name, node, mLabelPetName) ||
           KX_BIND(name, node, mLabelZhandouli) || KX_BIND(name, node, mLabelPetLevel) ||
           KX_BIND(name, node, mLabelTianFuDesc) || KX_BIND(name, node, mBtnClosed) ||
           KX_BIND(name, node, mBtnLevelUp) || KX_BIND(name, node, mBtnOneKeyEquip);
}

eng::MenuSelector cvShilingge40layer::resolveMenuSelector(eng::Ref* target, const char* name) {
    if (target != this) return nullptr;
    KX_MENU_SELECTOR(name, "OnBtnClosed", &cvShilingge40layer::OnBtnClosed);
    KX_MENU_SELECTOR(name, "OnBtnLevelUp", &cvShilingge40layer::OnBtnLevelUp);
    KX_MENU_SELECTOR(name, "OnBtnPetDetilInfo", &cvShilingge40layer::OnBtnPetDetilInfo);
    KX_MENU_SELECTOR(name, "OnBtnEquip", &cvShilingge40layer::OnBtnEquip);
    KX_MENU_SELECTOR(name, "OnBtnSpellLevelUp", &cvShilingge40layer::OnBtnSpellLevelUp);
    KX_MENU_SELECTOR(name, "OnBtnSpell", &cvShilingge40layer::OnBtnSpell);
    KX_MENU_SELECTOR(name, "OnBtnSkill", &cvShilingge40layer::OnBtnSkill);
    KX_MENU_SELECTOR(name, "OnBtnOneKeyEquip", &cvShilingge40layer::OnBtnOneKeyEquip);
    KX_MENU_SELECTOR(name, "OnBtnEquipPageLeft", &cvShilingge40layer::OnBtnEquipPageLeft);
    KX_MENU_SELECTOR(name, "OnBtnEquipPageRight", &cvShilingge40layer::OnBtnEquipPageRight);
    return nullptr;
}

eng::ControlSelector cvShilingge40layer::resolveControlSelector(eng::Ref*, const char*) {
    return nullptr;
}

// The order matters. InitPanel must set mCurPetId before anything is drawn, and the Create methods
// must run before ShowMainPet, which would otherwise find no labels, no LingQi mask and no skill
// list to fill.
void cvShilingge40layer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {
    if (mRootNode) SetToVisiblePos(mRootNode);
    cvLoadCardResource::LoadBigCarListResource();
    cvLoadCardResource::LoadEquipmentResource();
    cvLoadCardResource::LoadSkillIcon();
    RegisterGuide(0);
    InitPanel();
    CreateLabels();
    CreatePetTableView();
    CreateItemPageView();
    CreateSkillList();
    CreatePetEquipmentGridsTouchLayout();
    CreatePetLingQiLine();
    ShowItemPageView();
    // mDisplayInfo is still DISPLAY_NONE, so this call is not dropped as a repeat, and it takes
    // the skill pane out of the tree.
    ChangeDisplayInfo(DISPLAY_EQUIPMENT);
    ShowMainPet();
    cvSpiritScreens::Show(mNodeItemInfo, true);
    cvSpiritScreens::Show(mNodeSkillList, true);
    cvSpiritScreens::Show(mBtnOneKeyEquip, false);
}

// Swaps the layout's text labels for image-font labels at the same place. If a placeholder is
// missing, its replacement stays null and ShowMainPet leaves that value out.
void cvShilingge40layer::CreateLabels() {
    if (mLabelZhandouli) {
        // The digit image is cut into cells of 26 by 39 starting at '0', so '7' is drawn from the
        // eighth cell.
        mZhanDouLiAtlas = eng::LabelAtlas::create("0", kPowerDigits, 26, 39, '0');
        ReplaceLabel(mLabelZhandouli, mZhanDouLiAtlas);
    }
    if (mLabelPetName) {
        mPetNameFont = eng::LabelBMFont::create("", kNameFont);
        ReplaceLabel(mLabelPetName, mPetNameFont);
    }
    if (mLabelPetLevel) {
        mPetLevelAtlas = eng::LabelAtlas::create("0", kLevelDigits, 22, 27, '0');
        ReplaceLabel(mLabelPetLevel, mPetLevelAtlas);
    }
}

void cvShilingge40layer::CreatePetTableView() {
    mPetDataSource = cvSL40ViewDataSource::create();
    // The screen holds its own reference until the destructor releases it. The data is set before
    // the table is created, so the table never asks an unfilled source.
    mPetDataSource->retain();
    mPetDataSource->SetPetsData();
    mPetTableView = AddTableViewTo(mShilingScollerNode, mPetDataSource);
    if (mPetTableView) {
        mPetTableView->setDelegate(this);
        mPetTableView->reloadData();
    }
}

void cvShilingge40layer::CreateSkillList() {
    if (!mNodeSpellList) return;
    eng::gui::TouchGroup* group = eng::gui::TouchGroup::create();
    mNodeSpellList->addChild(group);
    mSkillListView = eng::gui::ListView::create();
    mSkillListView->setContentSize(mNodeSpellList->getContentSize());
    mSkillListView->setDirection(eng::gui::SCROLLVIEW_DIR_VERTICAL);
    mSkillListView->setBounceEnabled(true);
    // The model is the empty row that pushBackDefaultItem copies in SetSkillLines; its 500 by 130
    // size sets the space each skill takes.
    eng::gui::Layout* model = eng::gui::Layout::create();
    model->setContentSize(eng::Size(500.0f, 130.0f));
    mSkillListView->setItemModel(model);
    group->addWidget(mSkillListView);
}

// Puts the bar under a clip whose mask hides rather than shows, because the clip is inverted: the
// bar is visible only where the mask doesn't cover it. Moving the mask to the right therefore
// uncovers the bar from the left. An existing clip makes a second call do nothing.
void cvShilingge40layer::CreatePetLingQiLine() {
    if (!mSprLingQITiao || !mSprLingQITiao->getParent() || mLingQiClip) return;
    eng::Node* parent = mSprLingQITiao->getParent();
    const eng::Size& size = mSprLingQITiao->getContentSize();
    mLingQiMask = eng::LayerColor::create(eng::Color4B(0, 0, 0, 255), size.width, size.height);
    mLingQiMask->setPosition(mSprLingQITiao->getPosition());
    mLingQiClip = eng::ClippingNode::create(mLingQiMask);
    mLingQiClip->setInverted(true);
    parent->addChild(mLingQiClip);
    // A node can have only one parent, so the sprite leaves the old one first. The extra reference
    // keeps it alive in between.
    mSprLingQITiao->retain();
    mSprLingQITiao->removeFromParentAndCleanup(false);
    mLingQiClip->addChild(mSprLingQITiao);
    mSprLingQITiao->release();
}

void cvShilingge40layer::UpdateLingQiLine(int value) {
    if (!mSprLingQITiao || !mLingQiMask) return;
    const int span = cvSpiritScreens::LevelSpan(cvCardScreens::PlayerPet(mCurPetId));
    // Without a span (no level record, or a star outside 1 to 5) nothing is known: the bar is empty.
    float ratio = span > 0 ? static_cast<float>(value) / static_cast<float>(span) : 0.0f;
    // A value above the span shows a full bar, and a negative one an empty bar, so the mask never
    // leaves the range between the bar's two ends.
    ratio = std::max(0.0f, std::min(ratio, 1.0f));
    const eng::Point& bar = mSprLingQITiao->getPosition();
    const eng::Size& size = mSprLingQITiao->getContentSize();
    // The bar is placed by its centre and the mask by its lower left corner. With a bar 100 wide
    // at x 300, a value of 50 and a span of 200, the ratio is 0.25 and the mask starts at 300 - 50
    // + 25 = 275, leaving the left 25 visible.
    mLingQiMask->setPosition(bar.x - size.width * 0.5f + size.width * ratio, bar.y - size.height * 0.5f);
}

// The sprite's position is relative to its parent, so the parent does the conversion. Without a
// parent the raw position is returned, and without a sprite the default point.
eng::Point cvShilingge40layer::GetShilingFullImgWPos() const {
    if (!mSprMainPetImg) return eng::Point();
    eng::Node* parent = mSprMainPetImg->getParent();
    return parent ? parent->convertToWorldSpace(mSprMainPetImg->getPosition()) : mSprMainPetImg->getPosition();
}

void cvShilingge40layer::InitPanel() {
    kxPlayer* player = cvItemScreens::Player();
    eng::Array* pets = player ? player->getPetsArray() : nullptr;
    cvPet* first = pets && pets->count() > 0 ? static_cast<cvPet*>(pets->objectAtIndex(0)) : nullptr;
    // 0 stands for no pet.
    mCurPetId = first ? first->getPetThisId() : 0;
}

// Callers set mCurPetId first, as the helpers called here read it instead of taking a pet.
void cvShilingge40layer::ShowMainPet() {
    cvPet* pet = cvCardScreens::PlayerPet(mCurPetId);
    const PetTable_s* record = cvCardScreens::PetRecordOf(pet);
    if (!pet) return;
    // Without a table record the portrait, stars and name keep what they showed before, while the
    // values that come from the pet itself are still refreshed.
    if (record) {
        cvCardScreens::SetFrame(mSprMainPetImg, cvLoadCardResource::GetCarPortraitHalfImageByID(record->res_portrait));
        cvSpiritScreens::ShowStars(mSprStar, record->star);
        if (mPetNameFont) mPetNameFont->setString(record->name);
    }
    if (mZhanDouLiAtlas) mZhanDouLiAtlas->setString(std::to_string(pet->GetPetProperty(PET_ATTR_PROPERTY_POWER)));
    if (mPetLevelAtlas) mPetLevelAtlas->setString(std::to_string(pet->GetPetProperty(PET_ATTR_PROPERTY_LV)));
    RefleshEquipmentsGrid();
    UpdateLingQiLine(pet->GetPetProperty(PET_ATTR_PROPERTY_ANIMA));
    SetPetLinesHighLine();
    UpdateTianFuInfo();
    setJob();
    SetSkillLines();
}

void cvShilingge40layer::ReloadPetTable() {
    if (!mPetTableView) return;
    // Reloading can move the list, so the offset is copied beforehand and put back afterwards.
    const eng::Point offset = mPetTableView->getContentOffset();
    mPetTableView->reloadData();
    mPetTableView->setContentOffset(offset);
}

// The offset is saved before the first reload. SetPetsData then orders the pets again, and the
// second reload builds the cells from that order. ShowMainPet is not called, so a caller that
// changed the shown pet's values must call it as well.
void cvShilingge40layer::RefleshPanel() {
    const eng::Point offset = mPetTableView ? mPetTableView->getContentOffset() : eng::Point();
    if (mPetTableView) mPetTableView->reloadData();
    RefleshEquipmentsGrid();
    ShowItemPageView();
    if (mPetDataSource) mPetDataSource->SetPetsData();
    if (mPetTableView) {
        mPetTableView->reloadData();
        mPetTableView->setContentOffset(offset);
    }
}

// Redraws the shown pet and the list cells after a level change. Unlike RefleshPanel it neither
// calls SetPetsData nor redraws the equipment pages.
void cvShilingge40layer::LevelUpRefleshPetPanel() {
    ShowMainPet();
    ReloadPetTable();
}

void cvShilingge40layer::tableCellTouched(eng::TableView*, eng::TableViewCell* cell) {
    if (!cell) return;
    // The cell's user data is the pet id itself, not an address. It must be stored before
    // ShowMainPet, which draws whatever pet mCurPetId names.
    mCurPetId = static_cast<int>(reinterpret_cast<intptr_t>(cell->getUserData()));
    ShowMainPet();
    if (mDisplayInfo == DISPLAY_EQUIPMENT) {
        ShowItemPageView();
    } else if (mDisplayInfo == DISPLAY_SKILL) {
        SetSkillLines();
    }
}

// Goes over the cells in use and compares each id with mCurPetId, so the former pet loses its
// highlight in the same pass that gives it to the new one.
void cvShilingge40layer::SetPetLinesHighLine() {
    if (!mPetTableView) return;
    for (eng::Ref* r : *mPetTableView->getCellsInUse()) {
        auto* cell = static_cast<eng::TableViewCell*>(r);
        auto* portrait = dynamic_cast<cvPortraitLineLayer*>(cell->getChildByTag(kPortraitTag));
        if (portrait) portrait->SetSelected(static_cast<int>(reinterpret_cast<intptr_t>(cell->getUserData())) == mCurPetId);
    }
}

void cvShilingge40layer::UpdateTianFuInfo() {
    cvPet* pet = cvCardScreens::PlayerPet(mCurPetId);
    eng::Array* inborn = pet ? pet->getPetUltimateSkills() : nullptr;
    // Only the first inborn skill is shown. An empty list, or an entry that is not an Integer,
    // counts as no talent.
    auto* first = inborn && inborn->count() > 0 ? dynamic_cast<eng::Integer*>(inborn->objectAtIndex(0)) : nullptr;
    const SkillTable_s* talent = first ? cvSpiritScreens::Skill(first->getValue()) : nullptr;
    // A pet without an inborn skill has no talent to show.
    cvSpiritScreens::Show(mLabelTianFuDesc, talent != nullptr);
    cvSpiritScreens::Show(mSprTianFuIcon, talent != nullptr);
    if (!talent) return;
    cvCardScreens::SetText(mLabelTianFuDesc, talent->desc);
    cvCardScreens::SetFrame(mSprTianFuIcon, talent->resource + ".png");
}

void cvShilingge40layer::setJob() {
    const PetTable_s* record = cvCardScreens::PetRecordOf(cvCardScreens::PlayerPet(mCurPetId));
    const int job = record ? record->job : 0;
    // Jobs count from 1 and the sprites from 0: job 3 shows mSprJob[2] and hides the others.
    // Without a record the job is 0, which hides them all.
    for (int i = 0; i < kJobs; ++i) cvSpiritScreens::Show(mSprJob[i], job == i + 1);
}

// Swaps the two panes by taking one out of the tree and adding the other to the root. A repeated
// tag or one that names neither pane changes nothing.
void cvShilingge40layer::ChangeDisplayInfo(int tag) {
    if (tag == mDisplayInfo || (tag != DISPLAY_EQUIPMENT && tag != DISPLAY_SKILL)) return;
    mDisplayInfo = tag;
    eng::Node* hidden = tag == DISPLAY_EQUIPMENT ? mNodeSkillList : mNodeItemInfo;
    eng::Node* shown = tag == DISPLAY_EQUIPMENT ? mNodeItemInfo : mNodeSkillList;
    if (hidden) {
        hidden->setVisible(false);
        // Taken out without cleanup so the pane can be added again later; the reference held by
        // its member keeps it alive meanwhile.
        hidden->removeFromParentAndCleanup(false);
    }
    if (shown && mRootNode && shown->getParent() != mRootNode) {
        shown->removeFromParentAndCleanup(false);
        mRootNode->addChild(shown, 1000, 0);
        shown->setVisible(true);
        kxUILayer::ReSortModalLayer();
    }
}

// 1 shows the spell description and 2 the skill description; any other value would hide both.
void cvShilingge40layer::ChangeSkillOrSpell() {
    cvSpiritScreens::Show(mNodeSpellDesc, mSkillOrSpell == 1);
    cvSpiritScreens::Show(mNodeSkillDesc, mSkillOrSpell == 2);
}

// Rebuilds the rows from the shown pet's skills. The old rows go first, so a pet without skills
// ends with an empty list.
void cvShilingge40layer::SetSkillLines() {
    if (!mSkillListView) return;
    for (eng::Ref* r : *mSkillListView->getItems()) static_cast<eng::Node*>(r)->removeAllChildren();
    mSkillListView->removeAllItems();
    cvPet* pet = cvCardScreens::PlayerPet(mCurPetId);
    eng::Array* skills = pet ? pet->getPetSkills() : nullptr;
    if (!skills) return;
    // One item is added per skill before any is filled, so item i belongs to skill i. If the
    // second of three skills can't be shown, its item stays blank and the third still lands in
    // item 2.
    for (unsigned int i = 0; i < skills->count(); ++i) mSkillListView->pushBackDefaultItem();
    for (unsigned int i = 0; i < skills->count(); ++i) {
        auto* id = dynamic_cast<eng::Integer*>(skills->objectAtIndex(i));
        eng::gui::Layout* item = mSkillListView->getItem(i);
        if (!id || !item) continue;
        item->removeAllChildren();
        auto* row = cvSpiritScreens::Read<cvShilingSkillLineLayer>(cvShilingSkillLineLayer::kClassName);
        if (!row) continue;
        row->SetSkillInfo(id->getValue(), mCurPetId, static_cast<int>(i));
        const eng::Size& size = row->getContentSize();
        // Half the row's own size: a row of 500 by 130 goes to (250, 65), which fills the item
        // exactly when the row is anchored at its centre.
        row->setPosition(size.width * 0.5f, size.height * 0.5f);
        item->addChild(row, 0, kSkillRowTag);
        item->addTouchEventListener(this, eng::gui::touchEventSelector(&cvShilingge40layer::OnSkillItemTouch));
        item->setTouchEnabled(true);
    }
}

// The touch belongs to the whole list item, so the point where it ended decides which button of
// the row was meant. An end outside both buttons does nothing.
void cvShilingge40layer::OnSkillItemTouch(eng::Ref* sender, eng::gui::TouchEventType type) {
    if (type != eng::gui::TOUCH_EVENT_ENDED) return;
    auto* item = dynamic_cast<eng::gui::Layout*>(sender);
    auto* row = item ? dynamic_cast<cvShilingSkillLineLayer*>(item->getChildByTag(kSkillRowTag)) : nullptr;
    if (!row) return;
    const eng::Point end = item->getTouchEndPos();
    auto inside = [&end](const eng::Node* button) {
        if (!button || !button->getParent()) return false;
        // The touch end is compared in world space, so the button's centre is converted through
        // its parent. A button of 60 by 40 centred at (400, 300) takes x 370 to 430 and y 280 to
        // 320, edges included.
        const eng::Point centre = button->getParent()->convertToWorldSpace(button->getPosition());
        const eng::Size& size = button->getContentSize();
        return end.x >= centre.x - size.width * 0.5f && end.x <= centre.x + size.width * 0.5f &&
               end.y >= centre.y - size.height * 0.5f && end.y <= centre.y + size.height * 0.5f;
    };
    // The information button is tested first, so it wins if the two areas overlap.
    if (inside(row->mBtnInfo)) {
        row->ShowGhInfo(0);
    } else if (inside(row->mBtnAdd)) {
        row->ShowGhInfo(1);
    }
}

void cvShilingge40layer::OnBtnClosed(eng::Ref*) {
    // This may drop the last reference to the screen, so no member should be used after it.
    removeFromParent();
}

void cvShilingge40layer::OnBtnLevelUp(eng::Ref*) {
    // With no pet shown (a player without pets) there is nothing to level.
    if (!cvCardScreens::PlayerPet(mCurPetId)) return;
    cvShilingLevelUpLayer::CreateWithEid(mCurPetId);
}

void cvShilingge40layer::OnBtnPetDetilInfo(eng::Ref*) {
    if (!cvCardScreens::PlayerPet(mCurPetId)) return;
    cvShilingDetilInfoLayer::CreateWithEid(mCurPetId, true);
}

void cvShilingge40layer::OnBtnEquip(eng::Ref*) {
    ChangeDisplayInfo(DISPLAY_EQUIPMENT);
}

// Only switches to the skill pane and levels nothing itself. Pressing it again while that pane is
// shown has no effect.
void cvShilingge40layer::OnBtnSpellLevelUp(eng::Ref*) {
    ChangeDisplayInfo(DISPLAY_SKILL);
}

void cvShilingge40layer::OnBtnSpell(eng::Ref*) {
    // Set before the call, because ChangeSkillOrSpell takes no argument and reads only this
    // member.
    mSkillOrSpell = 1;
    ChangeSkillOrSpell();
}

void cvShilingge40layer::OnBtnSkill(eng::Ref*) {
    mSkillOrSpell = 2;
    ChangeSkillOrSpell();
}
