// The workshop's detail page: the pet's panel, the four tabs, the anima
// level-up, and the equipment grid with its popup and its drag onto a slot.
#include "base/table/CXmlReader.h"
#include "base/table/GoodsTable_s.h"
#include "base/table/PetLevelTable_s.h"
#include "base/table/PetTable_s.h"
#include "base/table/SkillTable_s.h"
#include "core/kxMainSys.h"
#include "engine/Array.h"
#include "engine/FileUtils.h"
#include "engine/GuiPageView.h"
#include "engine/GuiWidget.h"
#include "engine/Integer.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "engine/TableViewCell.h"
#include "network/MessageBuilder.h"
#include "network/Packet.h"
#include "network/kxMsgMgr.h"
#include "screens/cards/cvCardScreens.h"
#include "screens/pets/cvCardHeChengLayer.h"
#include "screens/pets/cvGoodsDetailLayer.h"
#include "screens/pets/cvGrabTableView.h"
#include "screens/pets/cvItemSoltLayer.h"
#include "screens/pets/cvPetFusionRules.h"
#include "screens/pets/cvPetScreens.h"
#include "screens/pets/cvShiLingGeEquipMentDataSource.h"
#include "screens/pets/cvShilingHeChengDataSource.h"
#include "state/entity/cvBag.h"
#include "state/entity/cvGoodsItem.h"
#include "state/entity/cvPet.h"
#include "state/entity/kxPlayer.h"
#include "ui/UiText.h"
#include "ui/kxUILayer.h"
#include "ui/kxUIMgr.h"
#include "ui/widget/cvLoadCardResource.h"

namespace {

// Labels in each of the three attribute columns. InitAttrPages creates this many and ShowAttr
// fills this many, so each number must match the count of property ids written in the same row of
// kColumns in ShowAttr. Rows there are padded with zeros up to seven, and a larger number here
// would read that padding as a property id.
constexpr int kAttrColumnLabels[3] = {7, 5, 4};

// The slot's child icon, above it at its centre.
constexpr int kSlotIconTag = 1;

// The bag's pet equipment goods item of a unique id, or null.
cvGoodsItem* equipmentGoods(int uniqueId) {
    // The lookup is repeated on each call, because the drag code remembers just the item's unique
    // id. An id that no longer resolves comes back as null, and callers test for that.
    cvBag* bag = cvPetScreens::Bag();
    return bag ? bag->getGoodsItemById(2, uniqueId) : nullptr;
}

}  // namespace

// The pet is resolved again from the list's current id on each call and no pointer is kept.
// Without a list source, or when the id finds no pet, the result is null and callers leave
// quietly.
cvPet* cvCardHeChengLayer::DetailPet() const {
    return mPetListSource ? cvPetScreens::Pet(mPetListSource->GetCurrentPetId()) : nullptr;
}

// A column outside 0 to 2 gives null instead of reading past the array.
eng::Node* cvCardHeChengLayer::GetAttrColumn(int column) const {
    return column >= 0 && column < 3 ? mAttrColumns[column] : nullptr;
}

// Builds the parts the layout doesn't contain: popup, attribute pages, equipment grid and drag
// sprite. ShowDetailNode(2) has to come after them, since it hides or shows these very nodes to
// reach the starting state.
void cvCardHeChengLayer::InitPetDetaiNode() {
    if (auto* popup = dynamic_cast<cvGoodsDetailLayer*>(cvPetScreens::ReadNode("cvGoodsDetailLayer"))) {
        eng::assignRetained(mItemPopup, popup);
        // The anchor is the top left corner, so the popup hangs down and to the right of its
        // position. GetViewPosition does its arithmetic on that basis; changing one means changing
        // the other.
        popup->setAnchorPoint(eng::Point(0.0f, 1.0f));
        popup->setVisible(false);
        addChild(popup);
    }
    InitAttrPages();
    if (mEquipmentScrollerNode) {
        // The layer keeps its own reference because it goes on writing to the source later: the
        // current item, the selected slot and the shown flag.
        mEquipmentSource = cvShiLingGeEquipMentDataSource::create();
        mEquipmentSource->retain();
        cvGrabTableView* grid = cvGrabTableView::create(mEquipmentSource, mEquipmentScrollerNode->getContentSize());
        eng::assignRetained(mEquipmentGrid, grid);
        grid->setDirection(eng::ScrollViewDirection::Vertical);
        grid->setVerticalFillOrder(eng::TableViewFillOrder::TopDown);
        grid->setPosition(eng::Point(0.0f, 0.0f));
        grid->setAnchorPoint(eng::Point(0.0f, 0.0f));
        grid->setScaleX(mEquipmentScrollerNode->getScaleX());
        grid->setScaleY(mEquipmentScrollerNode->getScaleY());
        mEquipmentScrollerNode->addChild(grid);
        // The layer is both the delegate and the grid's owner, and both are set before the first
        // reload.
        grid->setDelegate(this);
        grid->SetOwner(this);
        grid->reloadData();
    }
    // The medicine picture when the resources have it, else an empty sprite
    // that takes the dragged item's icon.
    eng::Sprite* drag = eng::FileUtils::getInstance()->isFileExist(kDragPicture) ? eng::Sprite::create(kDragPicture) : nullptr;
    if (!drag) drag = eng::Sprite::create();
    // The drag sprite is a child of the layer, not of the grid, so it can travel out of the grid
    // to the slots. It stays hidden until IsGragIem gives it an icon.
    eng::assignRetained(mDragSprite, drag);
    drag->setVisible(false);
    addChild(drag);
    ShowDetailNode(2);
    cvCardScreens::Show(mItemNodeCCB, false);
    cvCardScreens::Show(mSlotIcon, false);
    // Fixed dimensions make long descriptions wrap at 500 wide instead of running on in one line.
    if (mDescLabel) mDescLabel->setDimensions(eng::Size(500, 400));
    if (mRaceDescLabel) mRaceDescLabel->setDimensions(eng::Size(500, 70));
    if (mJobDescLabel) mJobDescLabel->setDimensions(eng::Size(500, 70));
}

// Makes the label columns first, then the two pages that hold them. When the layout lacks the
// attribute nodes the method stops after the columns, which are retained, so ShowAttr can still
// write into them without a page view.
void cvCardHeChengLayer::InitAttrPages() {
    for (int c = 0; c < 3; ++c) {
        eng::Node* column = eng::Node::create();
        float y = 0.0f;
        for (int i = 0; i < kAttrColumnLabels[c]; ++i) {
            // Font and alignment are borrowed from the description label so that the generated
            // text matches the layout. Without that label the font name is empty.
            eng::Label* label = eng::Label::create("0", mDescLabel ? mDescLabel->getFontName() : "", kAttrFontSize);
            if (mDescLabel) {
                label->setHorizontalAlignment(mDescLabel->getHorizontalAlignment());
                label->setVerticalAlignment(mDescLabel->getVerticalAlignment());
            }
            label->setAnchorPoint(eng::Point(0.0f, 1.0f));
            label->setPosition(eng::Point(0.0f, y));
            // Each label starts below the one before it with a gap of 10. With labels 24 high the
            // positions run 0, -34, -68 and so on, down from the column's origin.
            y -= label->getContentSize().height + 10.0f;
            // The tag is the label's row within its column. ShowAttr finds the label again by the
            // same sum, so the order of creation is the order of the properties.
            column->addChild(label, 0, kAttrLabelTag + i);
        }
        eng::assignRetained(mAttrColumns[c], column);
    }
    if (!mAttrNode || !mAttrPageScrollNode) return;
    const eng::Size area = mAttrPageScrollNode->getContentSize();
    // The page is 30 taller than the scroll area. Headings and columns are placed from this height
    // downwards, so they keep their distance from the top edge when the area's size changes.
    const float h = area.height + 30.0f;
    eng::gui::TouchGroup* group = eng::gui::TouchGroup::create();
    eng::assignRetained(mAttrTouchGroup, group);
    eng::gui::PageView* pages = eng::gui::PageView::create();
    eng::assignRetained(mAttrPageView, pages);
    pages->setAnchorPoint(eng::Point(0.5f, 0.5f));
    pages->setPosition(mAttrPageScrollNode->getPosition());
    pages->setContentSize(eng::Size(area.width, h));
    // Makes a new sprite with the same frame as a layout sprite, which leaves the original where
    // it is. A missing model or frame gives an empty sprite, so the page can be built either way.
    auto picture = [](eng::Sprite* model, const eng::Point& at) {
        eng::Sprite* sprite = model && model->displayFrame() ? eng::Sprite::createWithSpriteFrame(model->displayFrame())
                                                             : eng::Sprite::create();
        sprite->setAnchorPoint(eng::Point(0.0f, 1.0f));
        sprite->setPosition(at);
        return sprite;
    };
    eng::gui::Layout* first = eng::gui::Layout::create();
    first->addChild(picture(mBaseAttrSprite, eng::Point(20.0f, h - 20.0f)));
    // The column starts 38 below the top of its heading picture, which sits at h - 20. The second
    // page uses the same offsets for two columns side by side, at x 130 and 370.
    mAttrColumns[0]->setPosition(eng::Point(130.0f, h - 58.0f));
    first->addChild(mAttrColumns[0]);
    eng::gui::Layout* second = eng::gui::Layout::create();
    second->addChild(picture(mFightingAttrSprite, eng::Point(20.0f, h - 20.0f)));
    mAttrColumns[1]->setPosition(eng::Point(130.0f, h - 58.0f));
    second->addChild(mAttrColumns[1]);
    mAttrColumns[2]->setPosition(eng::Point(370.0f, h - 58.0f));
    second->addChild(mAttrColumns[2]);
    second->addChild(picture(mArmAttr, eng::Point(270.0f, h - 20.0f)));
    pages->addPage(first);
    pages->addPage(second);
    pages->addEventListenerPageView(this, eng::gui::pageViewEventSelector(&cvCardHeChengLayer::OnAttrPageTurned));
    // Touch stays off for both the pages and their group until ShowDetailNode opens the attribute
    // tab. Otherwise they could take touches meant for another tab.
    pages->setTouchEnabled(false);
    group->setTouchEnabled(false);
    group->addWidget(pages);
    mAttrNode->addChild(group);
    // Page 0 is showing at first, so there is nothing to the left to turn to.
    cvCardScreens::Show(mAttrLeftPageMenu, false);
}

void cvCardHeChengLayer::OnAttrPageTurned(eng::Ref* sender, eng::gui::PageViewEventType) {
    auto* pages = dynamic_cast<eng::gui::PageView*>(sender);
    if (!pages) return;
    // Sets the arrows after a page turn, including one made by swiping: page 0 shows just the
    // right arrow, page 1 just the left one.
    const bool firstPage = pages->getCurPageIndex() == 0;
    cvCardScreens::Show(mAttrLeftPageMenu, !firstPage);
    cvCardScreens::Show(mAttrRihgtMenu, firstPage);
}

// The arrows are switched at once instead of waiting for the page event at the end of the scroll.
// OnAttrPageTurned then arrives at the same result.
void cvCardHeChengLayer::OnAttrLeftPageClick(eng::Ref*) {
    if (mAttrPageView) mAttrPageView->scrollToPage(0);
    cvCardScreens::Show(mAttrLeftPageMenu, false);
    cvCardScreens::Show(mAttrRihgtMenu, true);
}

void cvCardHeChengLayer::OnAttrRihgtClick(eng::Ref*) {
    if (mAttrPageView) mAttrPageView->scrollToPage(1);
    cvCardScreens::Show(mAttrLeftPageMenu, true);
    cvCardScreens::Show(mAttrRihgtMenu, false);
}

void cvCardHeChengLayer::ShowPetDetailNode(bool show) {
    cvCardScreens::Show(mShilingDetailNode, show);
    cvCardScreens::Show(mEquipmentGrid, show);
    cvCardScreens::Show(mItemPopup, false);
    // Touch is switched off in both cases. When the panel opens for a pet, ShowDetailNode(2)
    // switches it on again; when it closes, the hidden pages must not keep taking touches.
    if (mAttrTouchGroup) mAttrTouchGroup->setTouchEnabled(false);
    // For a pet that is found, the refresh ends on the attribute tab and so hides the equipment
    // grid shown a few lines above.
    if (show) RefreshPetDetailPanel();
    // The worn items are refreshed even when the panel closes, because the same call also fills
    // the slots outside the detail page.
    RefreshUpEquipmentInfoPanel();
}

// Without a pet the panel keeps its former contents. A pet without a table record still gets its
// level and attributes, but an empty name, race and job 0 and no stars.
void cvCardHeChengLayer::RefreshPetDetailPanel() {
    cvPet* pet = DetailPet();
    if (!pet) return;
    const PetTable_s* record = cvCardScreens::PetRecordOf(pet);
    cvCardScreens::SetText(mPetNameLabel, record ? record->name : std::string());
    cvCardScreens::SetText(mPetLVLabel, "Lv" + cvCardScreens::Number(pet->GetPetProperty(PET_ATTR_PROPERTY_LV)));
    cvCardScreens::SetText(mDetailRaceLabel, cvLoadCardResource::GetRaceText(record ? record->race : 0));
    cvCardScreens::SetText(mDetailJobLabel, cvLoadCardResource::GetJobText(record ? record->job : 0));
    cvCardScreens::SetText(mDetailFightingCapacityLabel, cvCardScreens::Number(pet->FreshFightingCapacity()));
    if (record) cvCardScreens::SetFrame(mPortrait, cvLoadCardResource::GetCarPortraitHalfImageByID(record->res_portrait));
    cvCardScreens::ShowStarChildren(mAttrMenuNode, kStarMarkTag, record ? record->star : 0);
    // Each refresh returns to the attribute tab, whichever tab was open before.
    ShowDetailNode(2);
    ShowAttr(pet);
    ShowPetBeiJing(pet);
    ShowPetSkill(pet);
    // Skill numbers count from 1 here, so this selects the pet's first skill.
    ShowSkillDetail(1);
    ShowAnima(pet->getPetThisId());
}

void cvCardHeChengLayer::OnBackgroundClick(eng::Ref*) { ShowDetailNode(0); }
void cvCardHeChengLayer::OnEquipmentClick(eng::Ref*) { ShowDetailNode(1); }
void cvCardHeChengLayer::OnAttrClick(eng::Ref*) { ShowDetailNode(2); }
void cvCardHeChengLayer::OnSkillClick(eng::Ref*) { ShowDetailNode(3); }

void cvCardHeChengLayer::ShowDetailNode(int tab) {
    // The position in this array is the tab number: 0 background, 1 equipment, 2 attributes, 3
    // skills. The four click handlers and the switch below rely on the same order.
    eng::MenuItemImage* tabs[] = {mZBackMenu, mZEquipmentMenu, mZAttrMenu, mZSkillMenu};
    for (int i = 0; i < 4; ++i) {
        if (!tabs[i]) continue;
        if (i == tab) {
            tabs[i]->selected();
        } else {
            tabs[i]->unselected();
        }
    }
    // Everything is hidden first and the switch then shows what the tab needs, so the result
    // doesn't depend on the tab open before. The item popup is in the list too, so changing tabs
    // closes it.
    for (eng::Node* n : {static_cast<eng::Node*>(mEquipmentGrid), mEquipMentNode, mSkillNode, mAttrNode, mBeiJingNode,
                         static_cast<eng::Node*>(mItemPopup)}) {
        cvCardScreens::Show(n, false);
    }
    if (mAttrTouchGroup) {
        mAttrTouchGroup->setTouchEnabled(false);
        mAttrTouchGroup->setVisible(false);
    }
    // mEquipmentNode and mEquipMentNode are two different nodes that differ in one capital. This
    // one stays visible on each tab except skills, while mEquipMentNode belongs to the equipment
    // tab alone.
    cvCardScreens::Show(mEquipmentNode, true);
    switch (tab) {
        case 1:
            if (mEquipmentGrid) {
                mEquipmentGrid->setVisible(true);
                mEquipmentGrid->setTouchEnabled(true);
            }
            cvCardScreens::Show(mEquipMentNode, true);
            // The grid's contents are put off until the equipment tab is first opened. The flag
            // must be set before the reload, since the reload is what asks the source for its
            // cells. Later visits skip this block.
            if (!mEquipmentShownOnce && mEquipmentSource && mEquipmentGrid) {
                mEquipmentShownOnce = true;
                mEquipmentSource->SetShown(true);
                mEquipmentGrid->reloadData();
            }
            break;
        case 2:
            if (mAttrPageView) {
                mAttrPageView->setVisible(true);
                mAttrPageView->setTouchEnabled(true);
            }
            if (mAttrTouchGroup) {
                mAttrTouchGroup->setVisible(true);
                mAttrTouchGroup->setTouchEnabled(true);
            }
            cvCardScreens::Show(mAttrNode, true);
            kxUILayer::ReSortModalLayer();
            break;
        case 3:
            cvCardScreens::Show(mSkillNode, true);
            cvCardScreens::Show(mEquipmentNode, false);
            break;
        default: cvCardScreens::Show(mBeiJingNode, true); break;
    }
}

void cvCardHeChengLayer::ShowPetBeiJing(cvPet* pet) {
    const PetTable_s* record = cvCardScreens::PetRecordOf(pet);
    if (!record) return;
    cvCardScreens::SetText(mDescLabel, record->desc);
    static const char* const kRaces[] = {"RACE_DESC_HUMAN", "RACE_DESC_GOD", "RACE_DESC_GHOST", "RACE_DESC_DEMON"};
    static const char* const kJobs[] = {"JOB_DESC_WZ", "JOB_DESC_DW", "JOB_DESC_KX", "JOB_DESC_YZ"};
    // Races and jobs are numbered from 1, so the index is one lower: race 3 reads entry 2,
    // RACE_DESC_GHOST. Values outside 1 to 4 fall back to the first entry, which keeps the index
    // inside the array.
    cvCardScreens::SetText(mRaceDescLabel, UiText(record->race >= 1 && record->race <= 4 ? kRaces[record->race - 1] : kRaces[0]));
    cvCardScreens::SetText(mJobDescLabel, UiText(record->job >= 1 && record->job <= 4 ? kJobs[record->job - 1] : kJobs[0]));
}

void cvCardHeChengLayer::ShowAttr(cvPet* pet) {
    if (!pet) return;
    // One row per column, in display order from the top. Rows two and three hold five and four
    // ids; the rest is zero filled and not read, because the loop stops at kAttrColumnLabels.
    static const int kColumns[3][7] = {
        {PET_ATTR_PROPERTY_HP, PET_ATTR_PROPERTY_BL, PET_ATTR_PROPERTY_LQ, PET_ATTR_PROPERTY_NX, PET_ATTR_PROPERTY_BLCZ,
         PET_ATTR_PROPERTY_LQCZ, PET_ATTR_PROPERTY_NXCZ},
        {PET_ATTR_PROPERTY_MZ, PET_ATTR_PROPERTY_WGQD, PET_ATTR_PROPERTY_WGBJ, PET_ATTR_PROPERTY_NGQD, PET_ATTR_PROPERTY_NBZ},
        {PET_ATTR_PROPERTY_WFHJ, PET_ATTR_PROPERTY_NFKX, PET_ATTR_PROPERTY_GD, PET_ATTR_PROPERTY_SB},
    };
    for (int c = 0; c < 3; ++c) {
        if (!mAttrColumns[c]) continue;
        for (int i = 0; i < kAttrColumnLabels[c]; ++i) {
            const int id = kColumns[c][i];
            const int value = pet->GetPetProperty(static_cast<PET_ATTR_PROPERTY>(id));
            // These three properties are growth rates and go through the growth formatter; the
            // others are printed as plain numbers.
            const bool growth = id == PET_ATTR_PROPERTY_BLCZ || id == PET_ATTR_PROPERTY_LQCZ || id == PET_ATTR_PROPERTY_NXCZ;
            cvCardScreens::SetText(dynamic_cast<eng::Label*>(mAttrColumns[c]->getChildByTag(kAttrLabelTag + i)),
                                   growth ? cvPetScreens::Growth(value) : cvCardScreens::Number(value));
        }
    }
}

void cvCardHeChengLayer::ShowPetSkill(cvPet* pet) {
    eng::Array* skills = pet ? pet->getPetSkills() : nullptr;
    if (!skills || !mSkillNode) return;
    // The smaller of the pet's skill count and the icons in the layout, so neither the array nor
    // the icon tags are overrun. With no skills the loop doesn't run.
    const unsigned int shown = skills->count() < kSkillIcons ? skills->count() : kSkillIcons;
    for (unsigned int i = 0; i < shown; ++i) {
        auto* id = dynamic_cast<eng::Integer*>(skills->objectAtIndex(i));
        const SkillTable_s* record = id ? CXmlReader::GetInstance()->GetSkillMapTable(id->getValue()) : nullptr;
        eng::SpriteFrame* frame = record ? cvLoadCardResource::GetSpriteFrame(std::to_string(record->id) + ".png") : nullptr;
        auto* icon = dynamic_cast<eng::Sprite*>(mSkillNode->getChildByTag(kSkillIconTag + static_cast<int>(i)));
        if (icon && frame) icon->setDisplayFrame(frame);
    }
}

// Here n counts from 1 while the array counts from 0: n = 1 reads entry 0. Testing n < 1 first
// also keeps the unsigned comparison from seeing a negative number.
void cvCardHeChengLayer::ShowSkillDetail(int n) {
    cvPet* pet = DetailPet();
    eng::Array* skills = pet ? pet->getPetSkills() : nullptr;
    if (n < 1 || !skills || static_cast<unsigned int>(n) > skills->count()) return;
    auto* id = dynamic_cast<eng::Integer*>(skills->objectAtIndex(static_cast<unsigned int>(n - 1)));
    const SkillTable_s* record = id ? CXmlReader::GetInstance()->GetSkillMapTable(id->getValue()) : nullptr;
    if (!record) return;
    cvCardScreens::SetText(mIsTianfuLabel, UiText(record->type == 1 ? "SKILL_TYPE_1" : record->type == 2 ? "SKILL_TYPE_2" : "SKILL_TYPE_0"));
    cvCardScreens::SetText(mSkillDetail, record->desc);
    cvCardScreens::SetText(mSkillName, record->name);
    if (eng::SpriteFrame* frame = cvLoadCardResource::GetSpriteFrame(std::to_string(record->id) + ".png")) {
        if (mDetailSkillSolt) mDetailSkillSolt->setDisplayFrame(frame);
    }
    cvCardScreens::Show(mSkillDetail1, false);
    cvCardScreens::Show(mSkillDetail2, false);
    // Stored from 0, unlike n, and reached just when a skill record was found. A rejected number
    // leaves both the text and the selection as they were.
    mSelectedSkillIndex = n - 1;
}

void cvCardHeChengLayer::OnClickSkill1(eng::Ref*) { ShowSkillDetail(0); }
void cvCardHeChengLayer::OnClickSkill2(eng::Ref*) { ShowSkillDetail(1); }
void cvCardHeChengLayer::OnClickSkill3(eng::Ref*) { ShowSkillDetail(2); }
void cvCardHeChengLayer::OnClickSkill4(eng::Ref*) { ShowSkillDetail(3); }
void cvCardHeChengLayer::OnClickSkill5(eng::Ref*) { ShowSkillDetail(4); }
void cvCardHeChengLayer::OnClickSkill6(eng::Ref*) { ShowSkillDetail(5); }
void cvCardHeChengLayer::OnWeaponClick(eng::Ref*) {}
void cvCardHeChengLayer::OnClothesClick(eng::Ref*) {}
void cvCardHeChengLayer::OnShoesClick(eng::Ref*) {}

// --- worn items

void cvCardHeChengLayer::SetPetSlotIcon(eng::Sprite* slot, const cvGoodsItem* item) {
    if (!slot) return;
    // No item means an empty slot. All children of the slot are removed, not just the icon, so
    // anything else attached to it goes as well.
    if (!item) {
        slot->removeAllChildren();
        return;
    }
    // An icon made by an earlier refresh is found by its tag and reused, so repeated refreshes
    // don't stack sprites in the slot.
    auto* icon = dynamic_cast<eng::Sprite*>(slot->getChildByTag(kSlotIconTag));
    if (!icon) {
        icon = eng::Sprite::create();
        const eng::Size& size = slot->getContentSize();
        icon->setPosition(eng::Point(size.width / 2.0f, size.height / 2.0f));
        slot->addChild(icon, 1, kSlotIconTag);
    }
    cvCardScreens::SetFrame(icon, item->GetItemIconStr());
}

void cvCardHeChengLayer::RefreshUpEquipmentInfoPanel() {
    cvBag* bag = cvPetScreens::Bag();
    eng::Array* goods = bag ? bag->GetGoodsItemArrayByType(2) : nullptr;
    eng::Sprite* listSlots[] = {mWeaponSlot, mclothesSlot, mShoesSlot};
    eng::Sprite* detailSlots[] = {mZEquipmentSlot, mZClothesSlot, mZShoesSlot};
    // k is both the equipment sub type and the slot's place in the two arrays plus one: 1 weapon,
    // 2 clothes, 3 shoes. The list and detail slots therefore have to stay in this order.
    for (int k = 1; k <= 3; ++k) {
        const cvGoodsItem* worn = nullptr;
        // A shown pet id of 0 means no pet, and then nothing is matched. Without this test, goods
        // whose host id is 0 would count as worn.
        if (goods && mShownPetId != 0) {
            for (eng::Ref* r : *goods) {
                const auto* item = dynamic_cast<cvGoodsItem*>(r);
                const GoodsTable_s* record = item ? item->GetGoodsLocalData() : nullptr;
                if (record && record->sub_type == k && item->GetHostId() == mShownPetId) {
                    worn = item;
                    break;
                }
            }
        }
        // Both sets of slots get the same item, and null clears them, so a piece taken off
        // disappears from both.
        SetPetSlotIcon(listSlots[k - 1], worn);
        SetPetSlotIcon(detailSlots[k - 1], worn);
    }
    // This method gives up its reference to the array here, after the last slot is filled. The
    // worn pointers come from that array and must not be used below this line.
    if (goods) goods->release();
}

// --- the equipment grid

eng::Point cvCardHeChengLayer::GetViewPosition(const eng::Size& size, const eng::Point& point) const {
    // Keeps a box hung from its top left corner on the screen. With a 300 by 400 box at (900, 100)
    // and a root 1024 wide, 100 - 400 is below 0, so y becomes 500, and 900 + 300 passes 1024, so
    // x becomes 600. The box then opens up and to the left of the point.
    eng::Point at = point;
    if (point.y - size.height < 0.0f) at.y = point.y + size.height;
    if (mRootNode && point.x + size.width > mRootNode->getContentSize().width) at.x = point.x - size.width;
    return at;
}

void cvCardHeChengLayer::EquipmentTable(eng::TableView* table, eng::TableViewCell* cell) {
    // Hidden before the slot is looked up, so a tap that hits no slot closes an open popup.
    cvCardScreens::Show(mItemPopup, false);
    auto* slot = dynamic_cast<cvItemSoltLayer*>(ItemUnderOffset(table, cell, cvShiLingGeEquipMentDataSource::kSlotTag,
                                                                cvShiLingGeEquipMentDataSource::kSlotsPerRow));
    if (!slot || !mEquipmentSource || !mItemPopup) return;
    mEquipmentSource->SetCurrentItemId(slot->GetItemID());
    mEquipmentSource->SetSelectedSlot(slot);
    mItemPopup->ShowEquipMent(slot->GetItemID(), 0, false);
    const eng::Point world = cvPetScreens::WorldPosition(slot);
    // The size comes from the popup's root node when it has one, and from the popup itself
    // otherwise.
    const eng::Size size = mItemPopup->mRootNode ? mItemPopup->mRootNode->getContentSize() : mItemPopup->getContentSize();
    // The fitting is done in world coordinates, and just the result is converted to the layer's
    // space. The other way round, the bottom edge test against 0 would no longer refer to the
    // screen.
    mItemPopup->setPosition(convertToNodeSpace(GetViewPosition(size, world)));
    mItemPopup->setVisible(true);
}

// Decides whether a drag may begin on this cell. False leaves the source and the sprite untouched;
// true means the item's id is stored and the sprite shown and handed to the view.
bool cvCardHeChengLayer::IsGragIem(cvGrabTableView* view, eng::TableViewCell* cell) {
    auto* slot = dynamic_cast<cvItemSoltLayer*>(ItemUnderOffset(view, cell, cvShiLingGeEquipMentDataSource::kSlotTag,
                                                                cvShiLingGeEquipMentDataSource::kSlotsPerRow));
    const cvGoodsItem* item = slot ? equipmentGoods(slot->GetItemID()) : nullptr;
    if (!item || !mDragSprite || !mEquipmentSource) return false;
    // EquipmentMoveEnd reads this id back to learn what was dragged, so it must be set before the
    // drag starts.
    mEquipmentSource->SetCurrentItemId(item->GetUniqueId());
    cvCardScreens::SetFrame(mDragSprite, item->GetItemIconStr());
    mDragSprite->setVisible(true);
    view->SetDragNode(mDragSprite);
    return true;
}

void cvCardHeChengLayer::EquipmentMoveEnd(const eng::Point& point) {
    // The view lets go of the sprite first, whatever the drop leads to.
    if (mEquipmentGrid) mEquipmentGrid->SetDragNode(nullptr);
    const cvGoodsItem* item = mEquipmentSource ? equipmentGoods(mEquipmentSource->GetCurrentItemId()) : nullptr;
    const GoodsTable_s* record = item ? item->GetGoodsLocalData() : nullptr;
    // The item's sub type alone picks the slot it may land on. Dropping a weapon over the shoes
    // slot finds no hit, and an item of another sub type has no target at all.
    eng::Sprite* target = nullptr;
    if (record && record->sub_type == 1) target = mWeaponSlot;
    if (record && record->sub_type == 2) target = mclothesSlot;
    if (record && record->sub_type == 3) target = mShoesSlot;
    if (target && mclothesSlot) {
        const eng::Point centre = cvPetScreens::WorldPosition(target);
        // The clothes slot's size serves as the hit area for all three slots, which is why that
        // slot is required even for a weapon. For a slot centred at (200, 300) and 80 by 80 in
        // size, x must lie between 160 and 240 and y between 260 and 340, edges excluded.
        const eng::Size& size = mclothesSlot->getContentSize();
        const bool inside = point.x > centre.x - size.width / 2.0f && point.x < centre.x + size.width / 2.0f &&
                            point.y > centre.y - size.height / 2.0f && point.y < centre.y + size.height / 2.0f;
        // Just a request is sent. The slot icons aren't changed here; they follow the bag's
        // contents when RefreshUpEquipmentInfoPanel next runs.
        if (inside) kxMainSys::OnRequestPetEquipment(mShownPetId, item->GetUniqueId(), record->sub_type);
    }
    // Reached for hits and misses alike, so the dragged picture doesn't stay on the screen.
    cvCardScreens::Show(mDragSprite, false);
}

// --- the anima level-up

int cvCardHeChengLayer::GetLevelUpReqExp(int petBaseId, int level, int targetLevel) {
    // An unknown cost is returned as 0, which a caller can't tell from a real 0. ShowAnima and
    // SendLevelUp call LevelUpCost directly because they need that difference.
    int cost = 0;
    return cvPetFusionRules::LevelUpCost(petBaseId, level, targetLevel, cost) ? cost : 0;
}

void cvCardHeChengLayer::ShowAnima(int petId) {
    cvPet* pet = cvPetScreens::Pet(petId);
    if (!pet) return;
    const int level = pet->GetPetProperty(PET_ATTR_PROPERTY_LV);
    struct Step {
        int levels;
        eng::Label* label;
        eng::MenuItemImage* button;
    };
    // One pass for the one-level button and one for the five-level button. At level 12 they show
    // the cost of reaching 13 and 17.
    for (const Step& step : {Step{1, mS1XYLingQiLabel, mUpLv1Menu}, Step{5, mS2XYLingQiLabel, mUp5LvMenu}}) {
        int cost = 0;
        const bool known = cvPetFusionRules::LevelUpCost(pet->getPetBaseId(), level, level + step.levels, cost);
        cvCardScreens::SetText(step.label, known ? cvCardScreens::Number(cost) : "0");
        // A step whose cost can't be worked out shows 0 and its button is disabled, so the 0 isn't
        // taken for a free level-up.
        if (step.button) step.button->setEnabled(known);
    }
    kxPlayer* player = cvPetScreens::Player();
    cvCardScreens::SetText(mLiqiLabel, cvCardScreens::Number(player ? player->getAnima() : 0));
}

// Shared by both level-up buttons. With checkAnima set, an unknown cost ends the call silently and
// too little anima ends it with a message; having exactly the cost is enough.
void cvCardHeChengLayer::SendLevelUp(int levels, bool checkAnima) {
    cvPet* pet = DetailPet();
    kxPlayer* player = cvPetScreens::Player();
    if (!pet || !player) return;
    const int level = pet->GetPetProperty(PET_ATTR_PROPERTY_LV);
    if (checkAnima) {
        int cost = 0;
        if (!cvPetFusionRules::LevelUpCost(pet->getPetBaseId(), level, level + levels, cost)) return;
        if (cost > player->getAnima()) {
            cvPetScreens::Toast("RET_PET_LEVEL_UP_ANIMA_NOT_ENOUGH");
            return;
        }
    }
    const int petId = pet->getPetThisId();
    // The request carries the level to reach, not the number of levels to add: from level 12 with
    // 5 levels it sends 17. The pet's own level isn't changed here.
    kxMsgMgr::SendRequest(
        [&](Packet* packet) { return MessageBuilder::CreatePetLevelUpRequest(packet, petId, level + levels); });
}

void cvCardHeChengLayer::OnUpLv1Click(eng::Ref*) {
    SendLevelUp(1, true);
}

void cvCardHeChengLayer::OnUp5LvClick(eng::Ref*) {
    SendLevelUp(5, false);
}
