/*
 * Lets the player choose one pet from a three-column grid and hands its id to the callback on
 * closing. FillGrid filters the player's pets and stores a widget for each in mGrid, under the
 * pet's index in the player's array. mSelectedIndex holds the same kind of index, and the detail
 * panel and OnBtnClose read the pet back with it, so the array must not be reordered while the
 * grid is up. Taps and guide steps both run showSelTick first and ShowPetInMainCar second, since
 * the panel follows the new selection.
 */
#include "screens/pets/cvCardHeChengChoiseLayer.h"

#include <algorithm>

#include "base/table/PetTable_s.h"
#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/GuiScrollView.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "screens/cards/CardIndoObject.h"
#include "screens/cards/cvCardLineLayer.h"
#include "screens/cards/cvCardScreens.h"
#include "screens/cards/cvLittleCardLayer.h"
#include "screens/pets/cvPetScreens.h"
#include "state/entity/cvPet.h"
#include "state/entity/kxPlayer.h"
#include "ui/GuideManager.h"

KX_REGISTER_LOADER("cvCardHeChengChoiseLayer", cvCardHeChengChoiseLayerLoader)

namespace {
const char* const kClassName = "cvCardHeChengChoiseLayer";
}

cvCardHeChengChoiseLayer* cvCardHeChengChoiseLayer::create() {
    cvCardHeChengChoiseLayer* picker = new cvCardHeChengChoiseLayer;
    if (!picker->init()) {
        // Not autoreleased yet, so a failed picker is deleted directly.
        delete picker;
        return nullptr;
    }
    picker->autorelease();
    return picker;
}

cvCardHeChengChoiseLayer::~cvCardHeChengChoiseLayer() {
    // The grid, touch group and scroll view were retained by hand in onLayoutLoaded and are given
    // back here with the bound members.
    cvPetScreens::ReleaseAll(mCloseBtn, mCharactorListNode, mFixScreenNode, mRenButton, mGoldNode, mSoulNode, mEvilNode,
                             mCarMessage, mGrid, mTouchGroup, mScrollView);
}

bool cvCardHeChengChoiseLayer::init() {
    if (!kxCcbControl::init()) return false;
    setTouchPriority(0);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    return true;
}

bool cvCardHeChengChoiseLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    return BindRootNode(name, node) || KX_BIND(name, node, mCloseBtn) || KX_BIND(name, node, mCharactorListNode) ||
           KX_BIND(name, node, mFixScreenNode) || KX_BIND(name, node, mRenButton) || KX_BIND(name, node, mGoldNode) ||
           KX_BIND(name, node, mSoulNode) || KX_BIND(name, node, mEvilNode) || KX_BIND(name, node, mCarMessage);
}

eng::MenuSelector cvCardHeChengChoiseLayer::resolveMenuSelector(eng::Ref* target, const char* name) {
    if (target != this) return nullptr;
    KX_MENU_SELECTOR(name, "OnBtnClose", &cvCardHeChengChoiseLayer::OnBtnClose);
    KX_MENU_SELECTOR(name, "OnClickShowAll", &cvCardHeChengChoiseLayer::OnClickShowAll);
    return nullptr;
}

eng::ControlSelector cvCardHeChengChoiseLayer::resolveControlSelector(eng::Ref* target, const char* name) {
    if (target != this) return nullptr;
    KX_CONTROL_SELECTOR(name, "OnClickRenBtn", &cvCardHeChengChoiseLayer::OnClickRenBtn);
    KX_CONTROL_SELECTOR(name, "OnGoldCickBtn", &cvCardHeChengChoiseLayer::OnGoldCickBtn);
    KX_CONTROL_SELECTOR(name, "OnSoulClickBtn", &cvCardHeChengChoiseLayer::OnSoulClickBtn);
    KX_CONTROL_SELECTOR(name, "OnEvilClickBtn", &cvCardHeChengChoiseLayer::OnEvilClickBtn);
    return nullptr;
}

void cvCardHeChengChoiseLayer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {
    SetToVisiblePos(mRootNode);
    // Must exist before GridLoadData below, since FillGrid stores its widgets in it.
    mGrid = eng::Dictionary::create();
    mGrid->retain();
    if (mCharactorListNode) {
        mTouchGroup = eng::gui::TouchGroup::create();
        mTouchGroup->retain();
        // One below the layer's own priority, 0 giving -1, so the list is offered a touch before
        // the layer swallows it.
        mTouchGroup->setTouchPriority(getTouchPriority() - 1);
        mCharactorListNode->addChild(mTouchGroup);
        mScrollView = eng::gui::ScrollView::create();
        mScrollView->retain();
        mScrollView->setContentSize(mCharactorListNode->getContentSize());
        mScrollView->setPosition(eng::Point(50.0f, 0.0f));
        mScrollView->setTouchEnabled(true);
        mScrollView->setBounceEnabled(true);
        mScrollView->setInertiaScrollEnabled(true);
        mTouchGroup->addWidget(mScrollView);
    }
    GridLoadData(0);
    SetBtnState(0);
}

void cvCardHeChengChoiseLayer::LoadCcbFinish() { GuideManager::GetInst()->AddRegisterGuide(this, kClassName, 0); }

void cvCardHeChengChoiseLayer::removeFromParent() {
    cvPetScreens::CloseAndLeaveGuide(this, kClassName);
}

// Shows the mark of one tab and hides the other three; a number outside 0 to 3 hides all four.
void cvCardHeChengChoiseLayer::SetBtnState(int tab) {
    eng::Node* tabs[] = {mRenButton, mGoldNode, mSoulNode, mEvilNode};
    for (int i = 0; i < 4; ++i) {
        if (tabs[i]) cvCardScreens::Show(tabs[i]->getChildByTag(kTabMarkTag), i == tab);
    }
}

void cvCardHeChengChoiseLayer::OnClickRenBtn(eng::Ref*, unsigned int) {
    SetBtnState(0);
    GridLoadData(0);
}

void cvCardHeChengChoiseLayer::OnGoldCickBtn(eng::Ref*, unsigned int) {
    SetBtnState(1);
    GridLoadData(1);
}

void cvCardHeChengChoiseLayer::OnSoulClickBtn(eng::Ref*, unsigned int) {
    SetBtnState(2);
    GridLoadData(2);
}

void cvCardHeChengChoiseLayer::OnEvilClickBtn(eng::Ref*, unsigned int) {
    SetBtnState(3);
    GridLoadData(3);
}

void cvCardHeChengChoiseLayer::OnClickShowAll(eng::Ref*) {
    ShowAllData();
}

void cvCardHeChengChoiseLayer::GridLoadData(int tab) {
    // Tapping the tab already shown keeps its cards and selection. BZCallShowAll sets mShownTab to
    // -1 to get past the same kind of test in ShowAllData.
    if (tab == mShownTab) return;
    mShownTab = tab;
    // Tabs count from 0 and races from 1, so tab 3 lists race 4. Race 0 is left for "no filter",
    // which ShowAllData uses.
    FillGrid(tab + 1, kGridStep);
}

void cvCardHeChengChoiseLayer::ShowAllData() {
    SetBtnState(kAllTab);
    if (mShownTab == kAllTab) return;
    mShownTab = kAllTab;
    FillGrid(0, kAllColumnStep);
}

// Rebuilds the grid from the player's present pets. Without a player or a pet array it ends empty,
// with the panel hidden and nothing selected.
void cvCardHeChengChoiseLayer::FillGrid(int race, float columnStep) {
    // The widgets are held by both the scroll view and mGrid, so both are emptied.
    if (mScrollView) mScrollView->getInnerContainer()->removeAllChildren();
    if (mGrid) mGrid->removeAllObjects();
    // The old index has to go before the current pet is ticked below; if it were the same one,
    // showSelTick would take the call as a second tap and clear the selection.
    mSelectedIndex = -1;
    kxPlayer* player = cvPetScreens::Player();
    eng::Array* pets = player ? player->getPetsArray() : nullptr;
    if (!pets) {
        cvCardScreens::Show(mCarMessage, false);
        return;
    }
    // The array index travels with the pet because filtering shifts positions: pets 0, 4 and 7
    // fill cells 0, 1 and 2 but keep the keys 0, 4 and 7.
    std::vector<std::pair<int, cvPet*>> listed;  // (index in the player's array, pet)
    for (unsigned int i = 0; i < pets->count(); ++i) {
        cvPet* pet = dynamic_cast<cvPet*>(pets->objectAtIndex(i));
        const PetTable_s* record = cvCardScreens::PetRecordOf(pet);
        // A pet without a table record appears only when race is 0.
        if (!pet || (race != 0 && (!record || record->race != race))) continue;
        const bool current = pet->getPetThisId() == player->GetCurrentSelectedID();
        // A pet flagged as selected is listed only if it is the current one, and then without the
        // combine test. An unflagged pet is listed unless mShowType is 1 and it cannot be
        // combined.
        if (pet->IsSelected() ? current : (mShowType != 1 || pet->IsCanCombine())) {
            listed.push_back({static_cast<int>(i), pet});
        }
    }
    const float listHeight = mCharactorListNode ? mCharactorListNode->getContentSize().height : 0.0f;
    // The division drops the remainder and one step is added: 7 pets give 2 + 1 = 3 steps, and 6
    // pets give 3 as well. The list's own height is the minimum, so a few cards still start at the
    // top.
    const float height = std::max(static_cast<float>(static_cast<int>(listed.size()) / 3) * kGridStep + kGridStep, listHeight);
    int remembered = -1;
    if (mScrollView) {
        mScrollView->setInnerContainerSize(eng::Size(mScrollView->getContentSize().width, height));
        for (size_t k = 0; k < listed.size(); ++k) {
            eng::Node* card = cvPetScreens::ReadNode("cvLittleCardLayer");
            eng::gui::Layout* widget = eng::gui::Layout::create();
            // If the card layout cannot be read the widget stays empty but keeps its cell and key,
            // so the other pets do not move.
            if (auto* little = dynamic_cast<cvLittleCardLayer*>(card)) {
                widget->setContentSize(little->getContentSize());
                cvPetScreens::CentreAt(little, eng::Point(little->getContentSize().width / 2.0f,
                                                          little->getContentSize().height / 2.0f));
                little->ShowPet(listed[k].second);
                widget->addChild(little, 0, kCardTag);
            }
            widget->setTouchEnabled(true);
            widget->addTouchEventListener(this, eng::gui::touchEventSelector(&cvCardHeChengChoiseLayer::SelGridEvent));
            const int column = static_cast<int>(k % 3);
            const int row = static_cast<int>(k / 3);
            // Positions count from the bottom, so rows are laid downwards from the full height.
            // With three steps of height, row 0 sits two steps up and row 2 at 0; the fifth pet, k
            // = 4, goes to column 1 of row 1.
            widget->setPosition(eng::Point(static_cast<float>(column) * columnStep, height - (row * kGridStep + kGridStep)));
            mScrollView->addChild(widget);
            mGrid->setObject(widget, listed[k].first);
            if (listed[k].second->getPetThisId() == player->GetCurrentSelectedID()) remembered = listed[k].first;
        }
    }
    // Waits until the loop is done. If the filter left the current pet out, nothing is ticked and
    // the -1 passed on below hides the panel.
    if (auto* widget = dynamic_cast<eng::gui::Widget*>(remembered >= 0 ? mGrid->objectForKey(remembered) : nullptr)) {
        showSelTick(widget);
    }
    ShowPetInMainCar(mSelectedIndex);
}

// Accepts null, so a failed grid lookup can be passed straight in.
cvLittleCardLayer* cvCardHeChengChoiseLayer::CardOf(eng::Ref* widget) {
    auto* node = dynamic_cast<eng::Node*>(widget);
    return node ? dynamic_cast<cvLittleCardLayer*>(node->getChildByTag(kCardTag)) : nullptr;
}

// Searches the grid backwards, from widget to key, by comparing objects; -1 means the widget is
// not in it.
int cvCardHeChengChoiseLayer::KeyOf(eng::Ref* widget) const {
    if (!mGrid) return -1;
    for (long long key : mGrid->intKeys()) {
        if (mGrid->objectForKey(key) == widget) return static_cast<int>(key);
    }
    return -1;
}

// Works as a switch. With 4 selected, a tap on 7 unticks 4, ticks 7 and stores 7; a second tap on
// 7 unticks it and stores -1.
void cvCardHeChengChoiseLayer::showSelTick(eng::gui::Widget* widget) {
    if (!widget) return;
    // mGrid is read without a null test because an index of 0 or more was found in it by KeyOf.
    if (cvLittleCardLayer* previous = mSelectedIndex >= 0 ? CardOf(mGrid->objectForKey(mSelectedIndex)) : nullptr) {
        cvCardScreens::Show(previous->mSelectedPicture, false);
    }
    const int key = KeyOf(widget);
    if (key == mSelectedIndex) {
        mSelectedIndex = -1;
        return;
    }
    if (cvLittleCardLayer* card = CardOf(widget)) cvCardScreens::Show(card->mSelectedPicture, true);
    mSelectedIndex = key;
}

void cvCardHeChengChoiseLayer::SelGridEvent(eng::Ref* sender, eng::gui::TouchEventType type) {
    // Only a completed touch selects; its beginning, its moves and a cancelled one are ignored.
    if (type != eng::gui::TOUCH_EVENT_ENDED) return;
    showSelTick(dynamic_cast<eng::gui::Widget*>(sender));
    ShowPetInMainCar(mSelectedIndex);
}

// Fills the detail panel for a pet index. An index that leads to no pet hides the panel and also
// resets mSelectedIndex, so closing afterwards reports no choice.
void cvCardHeChengChoiseLayer::ShowPetInMainCar(int index) {
    kxPlayer* player = cvPetScreens::Player();
    eng::Array* pets = player ? player->getPetsArray() : nullptr;
    cvPet* pet = index >= 0 && pets && static_cast<unsigned int>(index) < pets->count()
                     ? dynamic_cast<cvPet*>(pets->objectAtIndex(static_cast<unsigned int>(index)))
                     : nullptr;
    if (!pet) {
        cvCardScreens::Show(mCarMessage, false);
        mSelectedIndex = -1;
        return;
    }
    cvCardScreens::Show(mCarMessage, true);
    // The panel gets a fresh record with just these four values, not the pet itself.
    CardIndoObject* record = CardIndoObject::create();
    record->setPetHp(pet->GetPetProperty(PET_ATTR_PROPERTY_HP));
    record->setPetId(pet->getPetBaseId());
    record->setPetLv(pet->GetPetProperty(PET_ATTR_PROPERTY_LV));
    record->setPetThisId(pet->getPetThisId());
    if (mCarMessage) mCarMessage->SetLineDataShow(record);
}

// Reopens the full list with petId as the current pet. Flags and current id must be set before
// ShowAllData, because FillGrid reads both: the pets flagged here disappear from the list, except
// petId itself.
void cvCardHeChengChoiseLayer::BZCallShowAll(int petId) {
    kxPlayer* player = cvPetScreens::Player();
    if (!player) return;
    player->ClearAllSelectedPet();
    if (eng::Array* pets = player->getPetsArray()) {
        for (eng::Ref* r : *pets) {
            auto* pet = dynamic_cast<cvPet*>(r);
            if (pet && pet->GetPetProperty(PET_ATTR_PROPERTY_WZ) > 0) pet->Selected();
        }
    }
    player->SetCurrentSelecteId(petId);
    // Forces the refill even if the full list is already on screen.
    mShownTab = -1;
    ShowAllData();
}

void cvCardHeChengChoiseLayer::OnBtnClose(eng::Ref*) {
    // The callback or the removal may drop the last other reference; this one keeps the picker
    // alive until the method ends.
    retain();
    kxPlayer* player = cvPetScreens::Player();
    // Flags are cleared before the callback runs, so it finds none left from this picker.
    if (player) player->ClearAllSelectedPet();
    eng::Array* pets = player ? player->getPetsArray() : nullptr;
    cvPet* pet = mSelectedIndex >= 0 && pets && static_cast<unsigned int>(mSelectedIndex) < pets->count()
                     ? dynamic_cast<cvPet*>(pets->objectAtIndex(static_cast<unsigned int>(mSelectedIndex)))
                     : nullptr;
    int petId = pet ? pet->getPetThisId() : 0;
    // Passes the address of a local, valid only during the call, so the callback has to copy the
    // id. Null tells it that no pet was chosen.
    executeCallBackFunc(pet ? &petId : nullptr);
    removeFromParent();
    release();
}

void cvCardHeChengChoiseLayer::tableCellTouched(eng::TableView*, eng::TableViewCell*) {
    retain();
    // The callback receives the number 1 here rather than a pet id, and the pets' flags are left
    // alone.
    int one = 1;
    executeCallBackFunc(&one);
    removeFromParent();
    release();
}

// The guide delivers the card, while the grid knows only its widget. FillGrid adds the card
// directly to the widget, so the parent is the one to select; from there it runs like a tap.
void cvCardHeChengChoiseLayer::GuideGridSel(eng::Ref* card) {
    auto* node = dynamic_cast<eng::Node*>(card);
    auto* widget = node ? dynamic_cast<eng::gui::Widget*>(node->getParent()) : nullptr;
    if (!widget) return;
    showSelTick(widget);
    ShowPetInMainCar(mSelectedIndex);
}

void cvCardHeChengChoiseLayer::GuideLoop(int step) {
    if (step != 3 && step != 4) return;
    // Step 3 points at key 0 and opens guide 5, step 4 at key 1 and opens guide 6. Keys are
    // indexes in the player's array, so if the shown filter leaves that pet out, no guide appears.
    const int key = step == 3 ? 0 : 1;
    cvLittleCardLayer* card = mGrid ? CardOf(mGrid->objectForKey(key)) : nullptr;
    if (!card) return;
    GuideManager::GetInst()->GreateGuide(this, card, eng::menuSelector(&cvCardHeChengChoiseLayer::GuideGridSel),
                                         step == 3 ? 5 : 6);
}
