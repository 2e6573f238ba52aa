/*
 * Runs the pet workshop screen, which is built from a layout and shows one of three pages: fusion,
 * pet list or detail. Nodes and button handlers are bound by name, then onLayoutLoaded reads
 * formats from the layout, builds the tables and opens the fusion page. From then on mPageState
 * decides which page is visible and whose code a table touch reaches, and ChangeStatic moves it.
 * The list page works through the pet list source, which keeps the current pet and its selected
 * row. GuideLoop steers the tutorial across the same pages by step number.
 */
#include "screens/pets/cvCardHeChengLayer.h"

#include <cstdint>

#include "base/table/PetTable_s.h"
#include "engine/Armature.h"
#include "engine/CompositeActions.h"
#include "engine/GuiWidget.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TableViewCell.h"
#include "screens/cards/cvCardHeChengChoiseLineLayer.h"
#include "screens/cards/cvCardScreens.h"
#include "screens/pets/cvDanYaoDataSource.h"
#include "screens/pets/cvGoodsDetailLayer.h"
#include "screens/pets/cvItemSoltLayer.h"
#include "screens/pets/cvPetScreens.h"
#include "screens/pets/cvShiLingGeEquipMentDataSource.h"
#include "screens/pets/cvShiLingListLineLayer.h"
#include "screens/pets/cvShilingHeChengDataSource.h"
#include "state/entity/cvPet.h"
#include "state/entity/kxPlayer.h"
#include "state/mgr/cvIconMgr.h"
#include "ui/GuideManager.h"
#include "ui/cvDialogCreater.h"
#include "ui/cvGuideProcessChecker.h"
#include "ui/kxUILayer.h"
#include "ui/widget/cvLoadCardResource.h"
#include "ui/widget/cvMoneyLine2Layer.h"

KX_REGISTER_LOADER("cvCardHeChengLayer", cvCardHeChengLayerLoader)

namespace {

const char* const kClassName = "cvCardHeChengLayer";

}  // namespace

cvCardHeChengLayer* cvCardHeChengLayer::create() {
    cvCardHeChengLayer* screen = new cvCardHeChengLayer;
    // A failed init deletes the object here, before autorelease has a claim on it. On success the
    // caller owns no reference and must retain the screen or add it to a parent.
    if (!screen->init()) {
        delete screen;
        return nullptr;
    }
    screen->autorelease();
    return screen;
}

// CV_HECHENG_MEMBERS expands here to release the layout members and in assignLayoutMember to bind
// them, so a member added to that list gets both. Objects made in code are released by the
// ReleaseAll call, where a new one has to be added.
cvCardHeChengLayer::~cvCardHeChengLayer() {
#define CV_HECHENG_RELEASE(T, name) eng::releaseAndClear(name);
    CV_HECHENG_MEMBERS(CV_HECHENG_RELEASE)
#undef CV_HECHENG_RELEASE
    cvPetScreens::ReleaseAll(mPetListTable, mPetListSource, mPillTable, mPillSource, mEquipmentGrid, mEquipmentSource,
                             mDragSprite, mItemPopup, mAttrPageView, mAttrTouchGroup, mResultLayer, mResultArmature,
                             mResultOverlay);
    for (eng::Node*& column : mAttrColumns) eng::releaseAndClear(column);
}

bool cvCardHeChengLayer::init() {
    if (!kxCcbControl::init()) return false;
    cvIconMgr::GetInstance()->LoadResource();
    setTouchPriority(0);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    return true;
}

bool cvCardHeChengLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    // A name meant for another object is left alone. True means the node was taken, and the
    // expanded list stops at the first member that fits.
    if (target != this) return false;
    if (BindRootNode(name, node)) return true;
#define CV_HECHENG_BIND(T, member) \
    if (KX_BIND(name, node, member)) return true;
    CV_HECHENG_MEMBERS(CV_HECHENG_BIND)
#undef CV_HECHENG_BIND
    return false;
}

eng::MenuSelector cvCardHeChengLayer::resolveMenuSelector(eng::Ref* target, const char* name) {
    // The strings are matched with names given by the layout, so even a spelling such as
    // OnAttrRihgtClick can only change on both sides at once. An unknown name falls through to
    // null.
    if (target != this) return nullptr;
    KX_MENU_SELECTOR(name, "OnBtnClose", &cvCardHeChengLayer::OnBtnClose);
    KX_MENU_SELECTOR(name, "OnBtnPage1", &cvCardHeChengLayer::OnBtnPage1);
    KX_MENU_SELECTOR(name, "OnBtnPage2", &cvCardHeChengLayer::OnBtnPage2);
    KX_MENU_SELECTOR(name, "OnClickAllMenu", &cvCardHeChengLayer::OnClickAllMenu);
    KX_MENU_SELECTOR(name, "OnClickGodMenu", &cvCardHeChengLayer::OnClickGodMenu);
    KX_MENU_SELECTOR(name, "OnClickHumanMenu", &cvCardHeChengLayer::OnClickHumanMenu);
    KX_MENU_SELECTOR(name, "OnClickDemonMenu", &cvCardHeChengLayer::OnClickDemonMenu);
    KX_MENU_SELECTOR(name, "OnClickGhostMenu", &cvCardHeChengLayer::OnClickGhostMenu);
    KX_MENU_SELECTOR(name, "OnDetailClick", &cvCardHeChengLayer::OnDetailClick);
    KX_MENU_SELECTOR(name, "OnReturnListClick", &cvCardHeChengLayer::OnReturnListClick);
    KX_MENU_SELECTOR(name, "OnBackgroundClick", &cvCardHeChengLayer::OnBackgroundClick);
    KX_MENU_SELECTOR(name, "OnEquipmentClick", &cvCardHeChengLayer::OnEquipmentClick);
    KX_MENU_SELECTOR(name, "OnAttrClick", &cvCardHeChengLayer::OnAttrClick);
    KX_MENU_SELECTOR(name, "OnSkillClick", &cvCardHeChengLayer::OnSkillClick);
    KX_MENU_SELECTOR(name, "OnAttrLeftPageClick", &cvCardHeChengLayer::OnAttrLeftPageClick);
    KX_MENU_SELECTOR(name, "OnAttrRihgtClick", &cvCardHeChengLayer::OnAttrRihgtClick);
    KX_MENU_SELECTOR(name, "OnClickSkill1", &cvCardHeChengLayer::OnClickSkill1);
    KX_MENU_SELECTOR(name, "OnClickSkill2", &cvCardHeChengLayer::OnClickSkill2);
    KX_MENU_SELECTOR(name, "OnClickSkill3", &cvCardHeChengLayer::OnClickSkill3);
    KX_MENU_SELECTOR(name, "OnClickSkill4", &cvCardHeChengLayer::OnClickSkill4);
    KX_MENU_SELECTOR(name, "OnClickSkill5", &cvCardHeChengLayer::OnClickSkill5);
    KX_MENU_SELECTOR(name, "OnClickSkill6", &cvCardHeChengLayer::OnClickSkill6);
    KX_MENU_SELECTOR(name, "OnUpLv1Click", &cvCardHeChengLayer::OnUpLv1Click);
    KX_MENU_SELECTOR(name, "OnUp5LvClick", &cvCardHeChengLayer::OnUp5LvClick);
    KX_MENU_SELECTOR(name, "OnWeaponClick", &cvCardHeChengLayer::OnWeaponClick);
    KX_MENU_SELECTOR(name, "OnClothesClick", &cvCardHeChengLayer::OnClothesClick);
    KX_MENU_SELECTOR(name, "OnShoesClick", &cvCardHeChengLayer::OnShoesClick);
    KX_MENU_SELECTOR(name, "OnBtnSrc", &cvCardHeChengLayer::OnBtnSrc);
    KX_MENU_SELECTOR(name, "OnBtnDst", &cvCardHeChengLayer::OnBtnDst);
    KX_MENU_SELECTOR(name, "OnBtnXianJi", &cvCardHeChengLayer::OnBtnXianJi);
    KX_MENU_SELECTOR(name, "OnClickBDD", &cvCardHeChengLayer::OnClickBDD);
    KX_MENU_SELECTOR(name, "OnClickSLD", &cvCardHeChengLayer::OnClickSLD);
    KX_MENU_SELECTOR(name, "OnClickBaodiBtn", &cvCardHeChengLayer::OnClickBaodiBtn);
    KX_MENU_SELECTOR(name, "OnClickShenglingBtn", &cvCardHeChengLayer::OnClickShenglingBtn);
    return nullptr;
}

eng::ControlSelector cvCardHeChengLayer::resolveControlSelector(eng::Ref*, const char*) {
    return nullptr;
}

void cvCardHeChengLayer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {
    SetToVisiblePos(mRootNode);
    cvLoadCardResource::LoadSmallCarListResource();
    cvLoadCardResource::LoadGoodsItemResource();
    if (mShiLingNode) {
        // The formats for growth changes are the texts of two labels in the layout;
        // ShowUpOrDownText later writes its numbers through them.
        if (auto* up = dynamic_cast<eng::Label*>(mShiLingNode->getChildByTag(kUpFormatTag))) mUpFormat = up->getString();
        if (auto* down = dynamic_cast<eng::Label*>(mShiLingNode->getChildByTag(kDownFormatTag))) {
            mDownFormat = down->getString();
        }
        // Six consecutive tags per slot give the order ShowPetAttr relies on: offsets 0 to 2 are
        // plain values, 3 to 5 growths. A missing label is stored as null, not skipped, so the
        // later ones keep their index.
        for (int i = 0; i < 6; ++i) {
            mFirstLabels.push_back(dynamic_cast<eng::Label*>(mShiLingNode->getChildByTag(kFirstLabelsTag + i)));
            mSecondLabels.push_back(dynamic_cast<eng::Label*>(mShiLingNode->getChildByTag(kSecondLabelsTag + i)));
        }
    }
    cvCardScreens::Show(mHeChengNode, true);
    for (eng::Node* n : {static_cast<eng::Node*>(mXJOKDisableSprite), static_cast<eng::Node*>(mListMenu),
                         static_cast<eng::Node*>(mbaodidanIcon), static_cast<eng::Node*>(mshenglingshiIcon),
                         static_cast<eng::Node*>(mShilingLeft), static_cast<eng::Node*>(mShiling), mTemp}) {
        cvCardScreens::Show(n, false);
    }
    if (mStatusBar) mStatusBar->UpdatePanel();
    if (mXJMenu) mXJMenu->selected();
    eng::Layer* resultLayer = eng::Layer::create();
    // This layer is not added to the page, so the retained member is what keeps it and its card
    // alive until ShowXJResult hangs it in the armature.
    eng::assignRetained(mResultLayer, resultLayer);
    if (eng::Node* card = kxCcbControl::ReadCcbNode(cvCardHeChengChoiseLineLayer::kLayoutFile)) {
        resultLayer->addChild(card, 0, kResultCardTag);
    }
    InitBaoDiDangTable();
    InitShilingTable();
    InitPetDetaiNode();
    ChangeHechengState();
    for (eng::Label* label : mFirstLabels) cvCardScreens::Show(label, false);
    for (eng::Label* label : mSecondLabels) cvCardScreens::Show(label, false);
    ChangeStatic(PAGE_FUSION);
    cvCardScreens::Show(mEquipmentDetailCCB, false);
    if (mBDDMenuItem) mBDDMenuItem->selected();
    // The label's first text is the format for the pet count. It has to be read before the list
    // page opens, because ShowShilingList then overwrites it with the finished count.
    if (mShiLingCountLabel) mCountFormat = mShiLingCountLabel->getString();
}

void cvCardHeChengLayer::LoadCcbFinish() {
    GuideManager::GetInst()->AddRegisterGuide(this, kClassName, -1);
    kxUILayer::ReSortModalLayer();
}

void cvCardHeChengLayer::removeFromParent() {
    cvPetScreens::CloseAndLeaveGuide(this, kClassName);
    // Closing straight from the fusion page does not pass through ChangeStatic, so the hold raised
    // in OnBtnXianJi has to be dropped here too.
    ReleasePetUpdateHold();
}

void cvCardHeChengLayer::ReleasePetUpdateHold() {
    if (kxPlayer* player = cvPetScreens::Player()) player->setCurrentPetUpdateSate(0);
}

bool cvCardHeChengLayer::onTouchBegan(eng::Touch*) {
    cvCardScreens::Show(mItemPopup, false);
    return true;
}

void cvCardHeChengLayer::scrollViewDidScroll(eng::ScrollView*) {
    cvCardScreens::Show(mItemPopup, false);
}

void cvCardHeChengLayer::tableCellTouched(eng::TableView* table, eng::TableViewCell* cell) {
    // This page is the delegate of more than one table, so the open page, not the table, decides
    // who handles the touch.
    switch (mPageState) {
        case PAGE_FUSION: DanyaoTableCellTouched(table, cell); break;
        case PAGE_LIST: ShilingTableCellTouched(table, cell); break;
        case PAGE_DETAIL: EquipmentTable(table, cell); break;
        default: break;
    }
}

// Finds which of several items in one row was touched. The table reports only the row, so its
// horizontal offset is compared with each item's width. An item at x 150 that is 100 wide takes
// offsets above 100 and below 200; exactly 100 or 200 misses it. Hidden items are passed over, so
// they cannot be chosen, and a touch that hits no item gives null.
eng::Node* cvCardHeChengLayer::ItemUnderOffset(eng::TableView* table, eng::TableViewCell* cell, int firstTag, int count) {
    if (!table || !cell) return nullptr;
    const float offset = static_cast<float>(table->GetItemOffSet());
    for (int i = 0; i < count; ++i) {
        eng::Node* item = cell->getChildByTag(firstTag + i);
        if (!item || !item->isVisible()) continue;
        const float half = item->getContentSize().width / 2.0f;
        if (item->getPositionX() - half < offset && offset < item->getPositionX() + half) return item;
    }
    return nullptr;
}

// --- pages

void cvCardHeChengLayer::OnBtnClose(eng::Ref*) {
    removeFromParent();
}

void cvCardHeChengLayer::OnBtnPage1(eng::Ref*) {
    // The two menu items act as tabs, but ChangeStatic leaves them alone, so each handler has to
    // set both.
    if (mXJMenu) mXJMenu->selected();
    if (mShilingListMenu) mShilingListMenu->unselected();
    ChangeStatic(PAGE_FUSION);
}

void cvCardHeChengLayer::OnBtnPage2(eng::Ref*) {
    if (mXJMenu) mXJMenu->unselected();
    if (mShilingListMenu) mShilingListMenu->selected();
    ChangeStatic(PAGE_LIST);
}

void cvCardHeChengLayer::ChangeStatic(int state) {
    if (state == mPageState) return;
    if (mAttrPageView) mAttrPageView->setTouchEnabled(false);
    if (mAttrTouchGroup) mAttrTouchGroup->setTouchEnabled(false);
    // Compares the old state, so it must stand ahead of the assignment. Leaving the fusion page
    // ends the hold on pet updates.
    if (mPageState == PAGE_FUSION) ReleasePetUpdateHold();
    mPageState = state;
    cvCardScreens::Show(mStatusBar, false);
    // The other pages are hidden before the new one is shown. A state that is neither fusion nor
    // list falls to the detail page, and the status bar comes back only with the fusion page.
    if (state == PAGE_FUSION) {
        ShowShilingList(false);
        ShowPetDetailNode(false);
        ShowHeCheng(true);
        cvCardScreens::Show(mStatusBar, true);
    } else {
        ShowHeCheng(false);
        ShowShilingList(state == PAGE_LIST);
        ShowPetDetailNode(state != PAGE_LIST);
    }
}

void cvCardHeChengLayer::ShowHeCheng(bool show) {
    cvCardScreens::Show(mHeChengNode, show);
    cvCardScreens::Show(mPillTable, show);
}

void cvCardHeChengLayer::OnClickAllMenu(eng::Ref*) { ShowShilingListByType(1); }
void cvCardHeChengLayer::OnClickGodMenu(eng::Ref*) { ShowShilingListByType(2); }
void cvCardHeChengLayer::OnClickHumanMenu(eng::Ref*) { ShowShilingListByType(3); }
void cvCardHeChengLayer::OnClickDemonMenu(eng::Ref*) { ShowShilingListByType(4); }
void cvCardHeChengLayer::OnClickGhostMenu(eng::Ref*) { ShowShilingListByType(5); }

void cvCardHeChengLayer::OnDetailClick(eng::Ref*) {
    ChangeStatic(PAGE_DETAIL);
}

void cvCardHeChengLayer::OnReturnListClick(eng::Ref*) {
    ChangeStatic(PAGE_LIST);
}

// --- the pet list

void cvCardHeChengLayer::InitShilingTable() {
    cvShilingHeChengDataSource* source = cvShilingHeChengDataSource::create();
    eng::assignRetained(mPetListSource, source);
    source->ReloadData(cvShilingHeChengDataSource::FILTER_NONE);
    eng::TableView* table = kxCcbControl::AddTableViewTo(mShilingScollerNode, source);
    eng::assignRetained(mPetListTable, table);
    if (table) table->setDelegate(this);
}

void cvCardHeChengLayer::ShowShilingList(bool show) {
    cvCardScreens::Show(mShilingListNode, show);
    cvCardScreens::Show(mPetListTable, show);
    if (show) {
        // The source is refilled before the table is rebuilt from it, and the selection is read
        // last, once both agree. Reloading on each opening lets the list follow pets that a fusion
        // used up.
        if (mPetListSource) mPetListSource->ReloadData(cvShilingHeChengDataSource::FILTER_ALL);
        if (mPetListTable) mPetListTable->reloadData();
        kxPlayer* player = cvPetScreens::Player();
        cvCardScreens::SetText(mShiLingCountLabel, cvPetScreens::FormatInt(mCountFormat, player ? player->GetPetCount() : 0));
        ShowFistSelectedPet();
    }
    RefreshUpEquipmentInfoPanel();
}

void cvCardHeChengLayer::ShowShilingListByType(int type) {
    if (mPetListSource) mPetListSource->ReloadData(type);
    if (mPetListTable) mPetListTable->reloadData();
    ShowFistSelectedPet();
}

void cvCardHeChengLayer::ShowFistSelectedPet() {
    // 0 stands for no pet, the value mShownPetId also takes when the panel is empty. Without a
    // selected cell the source's stored id is ignored, even if it still holds one.
    const bool selected = mPetListSource && mPetListSource->GetSelectedCell();
    ShilingListShowSelectedPet(selected ? mPetListSource->GetCurrentPetId() : 0);
}

void cvCardHeChengLayer::ShilingTableCellTouched(eng::TableView* table, eng::TableViewCell* cell) {
    // The row object carries the pet id, so no index arithmetic is needed. Id and cell are stored
    // together, because ShowFistSelectedPet uses the id only while a cell is set.
    auto* item = dynamic_cast<cvShiLingListLineLayer*>(
        ItemUnderOffset(table, cell, cvShilingHeChengDataSource::kRowTag, cvShilingHeChengDataSource::GetListCount()));
    if (!item || !mPetListSource) return;
    mPetListSource->SetCurrentPetId(item->GetPetId());
    mPetListSource->SetSelectedCell(item);
    ShilingListShowSelectedPet(item->GetPetId());
}

// Fills the list page's panel for one pet. When the id finds no pet, the fields are hidden,
// mShownPetId becomes 0 and the detail button is disabled, so it cannot open an empty detail page.
void cvCardHeChengLayer::ShilingListShowSelectedPet(int petId) {
    cvPet* pet = cvPetScreens::Pet(petId);
    for (eng::Node* n : {static_cast<eng::Node*>(mRaceLabel), static_cast<eng::Node*>(mJobLabel),
                         static_cast<eng::Node*>(mFightingCapacityLabel), static_cast<eng::Node*>(mShilingPicture),
                         static_cast<eng::Node*>(mListNameLable), static_cast<eng::Node*>(mListLvLable)}) {
        cvCardScreens::Show(n, pet != nullptr);
    }
    if (mDetailMenu) mDetailMenu->setEnabled(pet != nullptr);
    if (!pet) {
        mShownPetId = 0;
        return;
    }
    mShownPetId = petId;
    // Without a table record the name is empty, race and job are looked up as 0 and the portrait
    // keeps its old frame, while level and capacity still come from the pet.
    const PetTable_s* record = cvCardScreens::PetRecordOf(pet);
    cvCardScreens::SetText(mListNameLable, record ? record->name : std::string());
    cvCardScreens::SetText(mListLvLable, "Lv" + cvCardScreens::Number(pet->GetPetProperty(PET_ATTR_PROPERTY_LV)));
    cvCardScreens::SetText(mRaceLabel, cvLoadCardResource::GetRaceText(record ? record->race : 0));
    cvCardScreens::SetText(mJobLabel, cvLoadCardResource::GetJobText(record ? record->job : 0));
    cvCardScreens::SetText(mFightingCapacityLabel, cvCardScreens::Number(pet->FreshFightingCapacity()));
    if (record) cvCardScreens::SetFrame(mShilingPicture, cvLoadCardResource::GetCarPortraitHalfImageByID(record->res_portrait));
    RefreshUpEquipmentInfoPanel();
}

// --- the tutorial

void cvCardHeChengLayer::OnGuideDialogEnd(void* step) { GuideLoop(static_cast<int>(reinterpret_cast<intptr_t>(step))); }

void cvCardHeChengLayer::OnGuideDanYao(eng::Ref* slot) { GuideClickDanYaoCallFunc(slot); }

// Carries out one tutorial step. Steps form chains: 1 to 8 through the fusion page, 20 to 24
// through the list and detail pages, and those from 40 up, which lead into 1 or 5. Most actions
// are given the number of the step to run next; a number with no case, such as 0, does nothing.
void cvCardHeChengLayer::GuideLoop(int step) {
    GuideManager* guide = GuideManager::GetInst();
    auto point = [this, guide](eng::Node* target, void (cvCardHeChengLayer::*handler)(eng::Ref*), int next) {
        guide->GreateGuide(this, target, eng::menuSelector(handler), next);
    };
    auto dialog = [this](int id, int next) {
        // The next step travels as a number stored in a pointer, which must not be followed as an
        // address. dialog(38, 7) hands over 7, and OnGuideDialogEnd turns it back into
        // GuideLoop(7).
        cvDialogCreater::CreateDialogs(this, id, reinterpret_cast<void*>(static_cast<intptr_t>(next)),
                                       static_cast<CallBackFuncModule::CallBackFunc>(&cvCardHeChengLayer::OnGuideDialogEnd));
    };
    switch (step) {
        case 1: point(mBtnSrc, &cvCardHeChengLayer::OnBtnSrc, 2); break;
        case 2: guide->ExecuteGuide("cvChooseShiLingLayer", 3); break;
        case 3: point(mBtnDst, &cvCardHeChengLayer::OnBtnDst, 4); break;
        case 4: guide->ExecuteGuide("cvChooseShiLingLayer", 5); break;
        case 5:
            cvGuideProcessChecker::GetInst()->AddProcessTag(108010);
            // The next step is 0 because the chain pauses for the fusion. TouchEventCallFunc takes
            // it up again at step 6 when the result display is closed.
            point(mBtnXianJi, &cvCardHeChengLayer::OnBtnXianJi, 0);
            break;
        case 6: dialog(38, 7); break;
        case 7:
            if (cvGuideProcessChecker::GetInst()->IsCheckIfProcessFinish(1)) point(mBtnClose, &cvCardHeChengLayer::OnBtnClose, 8);
            break;
        case 8: guide->ExecuteGuide("cvBaseMainViewLayer", 81); break;
        case 20: point(mShilingListMenu, &cvCardHeChengLayer::OnBtnPage2, 21); break;
        case 21: point(mDetailMenu, &cvCardHeChengLayer::OnDetailClick, 22); break;
        case 22: point(mUpLv1Menu, &cvCardHeChengLayer::OnUpLv1Click, 23); break;
        case 23: point(mBtnClose, &cvCardHeChengLayer::OnBtnClose, 24); break;
        case 24:
            cvGuideProcessChecker::GetInst()->AddProcessTag(108006);
            guide->ExecuteGuide("cvBaseMainViewLayer", 4);
            break;
        case 40:
            cvPetScreens::AfterGuideWait(this, [this]() { GuideLoop(41); });
            break;
        case 41: dialog(36, 1); break;
        case 42: dialog(37, 43); break;
        case 43: point(GetGuideDanYao(), &cvCardHeChengLayer::OnGuideDanYao, 44); break;
        case 44: point(mSLDMenuItem, &cvCardHeChengLayer::OnClickSLD, 45); break;
        // The slot is looked up again here, since OnClickSLD in step 44 reloads the table and the
        // cell used in step 43 may be gone or reused.
        case 45: point(GetGuideDanYao(), &cvCardHeChengLayer::OnGuideDanYao, 5); break;
        default: break;
    }
}
