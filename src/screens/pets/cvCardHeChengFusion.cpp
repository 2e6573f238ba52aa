// The workshop's fusion page: the two pet slots with their labels, the
// consumables grid and its choice, the rate and cost of the pair, the fusion
// request, and the result display (which nothing enters yet).
#include <cstdio>

#include "base/table/GoodsTable_s.h"
#include "core/kxMainSys.h"
#include "engine/Armature.h"
#include "engine/ArmatureAnimation.h"
#include "engine/ArmatureDataManager.h"
#include "engine/Bone.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "engine/TableViewCell.h"
#include "engine/Touch.h"
#include "screens/cards/cvCardHeChengChoiseLineLayer.h"
#include "screens/cards/cvCardScreens.h"
#include "screens/pets/cvCardHeChengLayer.h"
#include "screens/pets/cvDanYaoDataSource.h"
#include "screens/pets/cvItemSoltLayer.h"
#include "screens/pets/cvPetFusionRules.h"
#include "screens/pets/cvPetScreens.h"
#include "screens/pets/cvShilingHeChengDataSource.h"
#include "state/entity/cvBag.h"
#include "state/entity/cvGoodsItem.h"
#include "state/entity/cvPet.h"
#include "state/entity/kxPlayer.h"
#include "ui/kxUIMgr.h"
#include "ui/widget/cvMoneyLine2Layer.h"

namespace {

// Goods of sub type 4 fill the mBaoDiId slot and those of sub type 5 the mShengLingId slot. Both
// choosing methods ignore goods of a different sub type.
constexpr int kFirstSubType = 4;
constexpr int kSecondSubType = 5;

}  // namespace

void cvCardHeChengLayer::InitBaoDiDangTable() {
    cvDanYaoDataSource* source = cvDanYaoDataSource::create();
    eng::assignRetained(mPillSource, source);
    if (mSlotIcon) source->SetSlotDisplayerFrame(mSlotIcon->displayFrame());
    eng::TableView* table = kxCcbControl::AddTableViewTo(mScrollViewLayer, source);
    eng::assignRetained(mPillTable, table);
    if (table) {
        table->setDelegate(this);
        table->reloadData();
    }
}

// --- the pet slots

void cvCardHeChengLayer::RefreshCurrentlySelectPetArray(int id) {
    kxPlayer* player = cvPetScreens::Player();
    if (!player) return;
    // Old marks go first; without the clear, a pet taken out of a slot earlier would stay marked
    // in the picker. A slot whose id finds no pet adds no mark.
    player->ClearAllSelectedPet();
    if (cvPet* first = cvPetScreens::Pet(mFirstPetId)) first->Selected();
    if (cvPet* second = cvPetScreens::Pet(mSecondPetId)) second->Selected();
    player->SetCurrentSelecteId(id);
}

void cvCardHeChengLayer::OnBtnSrc(eng::Ref*) {
    // The picker answers with a bare pet id, so this number is how OnSelectXJPet knows which slot
    // to fill: 1 is the first, and other values go to the second.
    mPickerTarget = 1;
    RefreshCurrentlySelectPetArray(mFirstPetId);
    cvPetScreens::OpenScreen("cvChooseShiLingLayer");
}

void cvCardHeChengLayer::OnBtnDst(eng::Ref*) {
    mPickerTarget = 2;
    RefreshCurrentlySelectPetArray(mSecondPetId);
    cvPetScreens::OpenScreen("cvChooseShiLingLayer");
}

void cvCardHeChengLayer::OnSelectXJPet(int petId) {
    if (mPickerTarget == 1) {
        ChangeBtnSrc(petId);
    } else {
        ChangeBtnDst(petId);
    }
}

// Serves both slots. The references bind to the first or the second set of members, so writing
// slotId changes mFirstPetId or mSecondPetId itself. A usable new pet fills the slot, and anything
// else empties it.
void cvCardHeChengLayer::ChangeFusionSlot(bool first, int petId) {
    eng::MenuItemImage* button = first ? mBtnSrc : mBtnDst;
    int& slotId = first ? mFirstPetId : mSecondPetId;
    const std::vector<eng::Label*>& labels = first ? mFirstLabels : mSecondLabels;
    if (button) {
        if (eng::Node* card = button->getChildByTag(kPetCardTag)) card->removeFromParent();
    }
    cvPet* pet = cvPetScreens::Pet(petId);
    // Choosing the pet already in the slot takes it out: with 12 in the slot, picking 12 gives -1,
    // while picking 15 replaces it. The comparison needs the old slotId, so it stands before the
    // assignment.
    if (petId < 1 || petId == slotId || !pet) {
        // -1 marks an empty slot, because ids from 0 up count as filled in ChangeHechengState. It
        // is set before that call so the button follows the new state.
        slotId = -1;
        ChangeHechengState();
        for (eng::Label* label : labels) cvCardScreens::Show(label, false);
        return;
    }
    slotId = petId;
    if (auto* card = dynamic_cast<cvCardHeChengChoiseLineLayer*>(
            kxCcbControl::ReadCcbNode(cvCardHeChengChoiseLineLayer::kLayoutFile))) {
        card->ShowCar(pet);
        card->setPosition(eng::Point(static_cast<float>(kCardX), static_cast<float>(kCardY)));
        if (button) button->addChild(card, 0, kPetCardTag);
    }
    for (eng::Label* label : labels) cvCardScreens::Show(label, true);
    ShowPetAttr(labels, pet);
    ChangeHechengState();
    // The first pet's growths are kept as the baseline for the result display. They are copied now
    // because the pet may have changed by the time ShowXJResult compares, and their order must
    // match its growths array.
    if (first) {
        mOldGrowths[0] = pet->GetPetProperty(PET_ATTR_PROPERTY_BLCZ);
        mOldGrowths[1] = pet->GetPetProperty(PET_ATTR_PROPERTY_NXCZ);
        mOldGrowths[2] = pet->GetPetProperty(PET_ATTR_PROPERTY_LQCZ);
    }
    cvCardScreens::Show(first ? mLabelSelShiling_1 : mLabelSelShiling_2, false);
}

void cvCardHeChengLayer::ChangeBtnSrc(int petId) { ChangeFusionSlot(true, petId); }

void cvCardHeChengLayer::ChangeBtnDst(int petId) { ChangeFusionSlot(false, petId); }

// Labels 0 to 2 take plain values and 3 to 5 the growths, in the order onLayoutLoaded collected
// them. A shorter list, as when the layout lacks mShiLingNode, leaves the labels unwritten.
void cvCardHeChengLayer::ShowPetAttr(const std::vector<eng::Label*>& labels, cvPet* pet) {
    if (!pet || labels.size() < 6) return;
    cvCardScreens::SetText(labels[0], cvCardScreens::Number(pet->GetPetProperty(PET_ATTR_PROPERTY_BL)));
    cvCardScreens::SetText(labels[1], cvCardScreens::Number(pet->GetPetProperty(PET_ATTR_PROPERTY_NX)));
    cvCardScreens::SetText(labels[2], cvCardScreens::Number(pet->GetPetProperty(PET_ATTR_PROPERTY_LQ)));
    cvCardScreens::SetText(labels[3], cvPetScreens::Growth(pet->GetPetProperty(PET_ATTR_PROPERTY_BLCZ)));
    cvCardScreens::SetText(labels[4], cvPetScreens::Growth(pet->GetPetProperty(PET_ATTR_PROPERTY_NXCZ)));
    cvCardScreens::SetText(labels[5], cvPetScreens::Growth(pet->GetPetProperty(PET_ATTR_PROPERTY_LQCZ)));
}

// --- rate, cost and the request

void cvCardHeChengLayer::CountCombineMoner(cvPet* first, cvPet* second) {
    mFusionCost = cvPetFusionRules::WorkshopFusionCost(first, second);
    cvCardScreens::SetText(mXJMoney, cvCardScreens::Number(mFusionCost));
}

bool cvCardHeChengLayer::IsMoneyEnough() const {
    kxPlayer* player = cvPetScreens::Player();
    return player && cvPetFusionRules::IsWorkshopGoldEnough(player->getGold(), mFusionCost);
}

// Both slots must be filled, with different ids that each still find a pet. The lookups matter
// because a pet can disappear while its id stays in the slot.
bool cvCardHeChengLayer::IsFusionPairValid() const {
    return mFirstPetId >= 0 && mSecondPetId >= 0 && mFirstPetId != mSecondPetId && cvPetScreens::Pet(mFirstPetId) &&
           cvPetScreens::Pet(mSecondPetId);
}

// Brings the rate, cost and button in line with the slots, so it must run after a change to
// either. An incomplete pair hides the figures and disables the button; a valid pair gets new
// figures and an enabled button if the gold suffices.
void cvCardHeChengLayer::ChangeHechengState() {
    if (mFirstPetId >= 0 && mSecondPetId >= 0) {
        if (!IsFusionPairValid()) {
            // One pet twice, or one the player no longer has: the figures of
            // the last pair stay, but that pair cannot be sent.
            if (mBtnXianJi) mBtnXianJi->setEnabled(false);
            cvCardScreens::Show(mXJOKDisableSprite, true);
            return;
        }
        cvPet* first = cvPetScreens::Pet(mFirstPetId);
        cvPet* second = cvPetScreens::Pet(mSecondPetId);
        const int rate = cvPetFusionRules::SuccessRate(cvPetFusionRules::StarOf(first), cvPetFusionRules::StarOf(second));
        cvCardScreens::SetText(mXJProbobility, cvCardScreens::Number(rate));
        cvCardScreens::Show(mXJProbobility, true);
        CountCombineMoner(first, second);
        cvCardScreens::Show(mXJMoney, true);
        // IsMoneyEnough reads mFusionCost, which CountCombineMoner has just set; asked earlier, it
        // would judge the previous pair's cost.
        const bool enough = IsMoneyEnough();
        if (mBtnXianJi) mBtnXianJi->setEnabled(enough);
        cvCardScreens::Show(mXJOKDisableSprite, !enough);
        return;
    }
    cvCardScreens::Show(mXJProbobility, false);
    cvCardScreens::Show(mXJMoney, false);
    if (mBtnXianJi) mBtnXianJi->setEnabled(false);
    cvCardScreens::Show(mXJOKDisableSprite, true);
}

void cvCardHeChengLayer::OnBtnXianJi(eng::Ref*) {
    kxPlayer* player = cvPetScreens::Player();
    if (!player) return;
    if (!IsFusionPairValid()) {
        // A fusion that went through removed the second pet while the page stayed.
        ChangeHechengState();
        return;
    }
    // Raises the hold that ReleasePetUpdateHold lowers when the fusion page is left or closed. It
    // goes up before the request, so it is in force when the answer arrives.
    player->setCurrentPetUpdateSate(1);
    mResultPetId = mFirstPetId;
    // mShengLingId comes before mBaoDiId in this call. An id of 0 means no consumable of that
    // kind, the value the two clear buttons and OnXJResult put back.
    kxMainSys::OnRequestPetXJ(mFirstPetId, mSecondPetId, mShengLingId, mBaoDiId, 0);
}

// --- the consumables

void cvCardHeChengLayer::OnClickBDD(eng::Ref*) {
    // The source's mode tells which kind the grid lists: 0 after this button, 1 after OnClickSLD.
    // If the wanted kind is already listed nothing is reloaded; otherwise the mode must change
    // before reloadData.
    if (!mPillSource || mPillSource->GetMode() != 1) return;
    if (mBDDMenuItem) mBDDMenuItem->selected();
    if (mSLDMenuItem) mSLDMenuItem->unselected();
    mPillSource->SetMode(0);
    if (mPillTable) mPillTable->reloadData();
}

void cvCardHeChengLayer::OnClickSLD(eng::Ref*) {
    if (!mPillSource || mPillSource->GetMode() == 1) return;
    if (mSLDMenuItem) mSLDMenuItem->selected();
    if (mBDDMenuItem) mBDDMenuItem->unselected();
    mPillSource->SetMode(1);
    if (mPillTable) mPillTable->reloadData();
}

void cvCardHeChengLayer::OnClickBaodiBtn(eng::Ref*) {
    // Icon, id and the source's selection record one choice and are cleared together. An id left
    // behind would still be sent by OnBtnXianJi with nothing on screen to show for it.
    cvCardScreens::Show(mbaodidanIcon, false);
    mBaoDiId = 0;
    if (mPillSource) mPillSource->UnSelectBDD();
}

void cvCardHeChengLayer::OnClickShenglingBtn(eng::Ref*) {
    cvCardScreens::Show(mshenglingshiIcon, false);
    mShengLingId = 0;
    if (mPillSource) mPillSource->UnSelectSLD();
}

// Puts a chosen consumable in its slot. The record's sub type picks the slot, not the grid's mode,
// so one call serves both kinds. An id not found in the bag, or an item without a record, changes
// nothing.
void cvCardHeChengLayer::ShowSelectdDanYao(int id) {
    cvBag* bag = cvPetScreens::Bag();
    cvGoodsItem* item = bag ? bag->getGoodsItemById(1, id) : nullptr;
    const GoodsTable_s* record = item ? item->GetGoodsLocalData() : nullptr;
    if (!record) return;
    if (record->sub_type == kFirstSubType) {
        cvCardScreens::SetFrame(mbaodidanIcon, item->GetItemIconStr());
        cvCardScreens::Show(mbaodidanIcon, true);
        mBaoDiId = id;
    } else if (record->sub_type == kSecondSubType) {
        cvCardScreens::SetFrame(mshenglingshiIcon, item->GetItemIconStr());
        cvCardScreens::Show(mshenglingshiIcon, true);
        mShengLingId = id;
    }
}

void cvCardHeChengLayer::DanyaoTableCellTouched(eng::TableView* table, eng::TableViewCell* cell) {
    if (!mPillSource || !cell) return;
    auto* slot = dynamic_cast<cvItemSoltLayer*>(
        ItemUnderOffset(table, cell, cvDanYaoDataSource::kSlotTag, cvDanYaoDataSource::GetListCount()));
    if (!slot) return;
    // Turns row and slot into a position in the source's flat list. If a row held 4 slots, slot 2
    // of row 2, both counted from 0, would give 2 * 4 + 2 = 10.
    const int index = static_cast<int>(cell->getIdx()) * cvDanYaoDataSource::GetListCount() + (slot->getTag() - cvDanYaoDataSource::kSlotTag);
    const int id = mPillSource->GetGoodsIDbyIndex(index);
    const int mode = mPillSource->GetMode();
    cvItemSoltLayer* selected = mPillSource->GetSelectedSlot(mode);
    if (selected && mPillSource->GetSelectedId(mode) == id) return;
    if (mode == 0) {
        mPillSource->SelectBDD(slot);
    } else {
        mPillSource->SelectSLD(slot);
    }
    ShowSelectdDanYao(id);
}

eng::Node* cvCardHeChengLayer::GetGuideDanYao() const {
    eng::TableViewCell* cell = mPillTable ? mPillTable->cellAtIndex(0) : nullptr;
    return cell ? cell->getChildByTag(cvDanYaoDataSource::kSlotTag) : nullptr;
}

void cvCardHeChengLayer::GuideClickDanYaoCallFunc(eng::Ref* slot) {
    auto* item = dynamic_cast<cvItemSoltLayer*>(slot);
    if (!item || !mPillSource) return;
    mPillSource->SelectSLD(item);
    ShowSelectdDanYao(item->GetItemID());
}

void cvCardHeChengLayer::OnSelectBaGuaShiTou(eng::Ref*, int* id) {
    cvBag* bag = cvPetScreens::Bag();
    cvGoodsItem* item = id && bag ? bag->getGoodsItemById(1, *id) : nullptr;
    const GoodsTable_s* record = item ? item->GetGoodsLocalData() : nullptr;
    if (!record) return;
    if (record->sub_type == kFirstSubType) {
        mBaoDiItem = item;
        mBaoDiId = *id;
        cvCardScreens::Show(mbaodidanIcon, true);
    } else if (record->sub_type == kSecondSubType) {
        mShengLingItem = item;
        mShengLingId = *id;
        cvCardScreens::Show(mshenglingshiIcon, true);
    }
}

void cvCardHeChengLayer::OnFYSResult(bool) {}

void cvCardHeChengLayer::SetFYSReSultPetID(int) {}

// --- the result display

void cvCardHeChengLayer::OnXJResult(bool, int resultPetId) {
    // Clears the finished fusion: the choices first, then the source, then the table that reads
    // it, then the slots. mOldGrowths is left alone, because ShowHeChengPet still compares the
    // result with it.
    mResultPetId = resultPetId;
    mBaoDiItem = nullptr;
    mShengLingItem = nullptr;
    mBaoDiId = 0;
    mShengLingId = 0;
    cvCardScreens::Show(mbaodidanIcon, false);
    cvCardScreens::Show(mshenglingshiIcon, false);
    if (mStatusBar) mStatusBar->UpdatePanel();
    if (mPillSource) mPillSource->UpdateData();
    if (mPillTable) mPillTable->reloadData();
    for (eng::MenuItemImage* button : {mBtnSrc, mBtnDst}) {
        if (eng::Node* card = button ? button->getChildByTag(kPetCardTag) : nullptr) card->removeFromParent();
    }
    mFirstPetId = -1;
    mSecondPetId = -1;
    ShowHeChengPet();
    ChangeHechengState();
}

void cvCardHeChengLayer::ShowNewCardWindow() { ShowHeChengPet(); }

void cvCardHeChengLayer::RemoveResultDisplay() {
    // The member's own reference keeps the armature alive through removeFromParent.
    // releaseAndClear then gives it up and leaves null, so a second call finds nothing to remove.
    if (mResultArmature) mResultArmature->removeFromParent();
    eng::releaseAndClear(mResultArmature);
}

// Lays a window-sized touch layer over the page and starts the result animation. mCardEnded goes
// back to false first, so TouchEventCallFunc ignores taps until the new animation reports
// OnCardEnd.
void cvCardHeChengLayer::ShowHeChengPet() {
    mCardEnded = false;
    if (mResultOverlay) mResultOverlay->removeFromParent();
    TouchEventLayer* overlay = TouchEventLayer::create();
    eng::assignRetained(mResultOverlay, overlay);
    overlay->setContentSize(eng::Director::getInstance()->getWinSize());
    // Converts the window's corner to page coordinates, so the overlay covers the window even when
    // the page is not at the origin.
    overlay->setPosition(convertToNodeSpace(eng::Point(0.0f, 0.0f)));
    addChild(overlay);
    ShowXJResult(cvPetScreens::Pet(mResultPetId));
    overlay->setTouchPriority(getTouchPriority() - 128);
    overlay->setTouchEnabled(true);
    overlay->RegisterTouchEvent(this, static_cast<TouchEventLayer::TouchCallback>(&cvCardHeChengLayer::TouchEventCallFunc));
}

void cvCardHeChengLayer::ShowXJResult(cvPet* pet) {
    eng::ArmatureDataManager::getInstance()->addArmatureFileInfo(kResultArmatureFile);
    RemoveResultDisplay();
    eng::Armature* armature = eng::Armature::create(kResultArmature);
    if (!armature) return;
    eng::assignRetained(mResultArmature, armature);
    armature->getAnimation()->setFrameEventCallFunc(this, eng::frameEventSelector(&cvCardHeChengLayer::onFrameEvent));
    eng::Layer* attributes = eng::Layer::create();
    attributes->setContentSize(eng::Size(540.0f, 360.0f));
    eng::Bone* shuxing = armature->getBone("shuxing");
    // Copies the frame the bone shows now, because the new layer replaces that display when
    // OnShowAttr arrives. At 270, 180 the copy is centred in the 540 by 360 layer.
    if (auto* shown = dynamic_cast<eng::Sprite*>(shuxing ? shuxing->getDisplayRenderNode() : nullptr)) {
        eng::Sprite* copy = shown->displayFrame() ? eng::Sprite::createWithSpriteFrame(shown->displayFrame()) : eng::Sprite::create();
        copy->setContentSize(shown->getContentSize());
        copy->setPosition(eng::Point(270.0f, 180.0f));
        attributes->addChild(copy);
    }
    auto label = [attributes](const std::string& text, float x, float y, bool blue) {
        eng::Label* l = eng::Label::create(text, "Arial", 25);
        l->setAnchorPoint(eng::Point(0.0f, 1.0f));
        l->setPosition(eng::Point(x, y));
        if (blue) l->setColor(eng::Color3B(0, 0, 255));
        attributes->addChild(l);
        return l;
    };
    if (pet) {
        label(cvCardScreens::Number(pet->GetPetProperty(PET_ATTR_PROPERTY_BL)), 370, 305, false);
        label(cvCardScreens::Number(pet->GetPetProperty(PET_ATTR_PROPERTY_NX)), 370, 263, false);
        label(cvCardScreens::Number(pet->GetPetProperty(PET_ATTR_PROPERTY_LQ)), 370, 218, false);
        // Same order as mOldGrowths, which the loop subtracts entry by entry. The change goes into
        // a second, empty label at x 430, which ShowUpOrDownText fills.
        const PET_ATTR_PROPERTY growths[3] = {PET_ATTR_PROPERTY_BLCZ, PET_ATTR_PROPERTY_NXCZ, PET_ATTR_PROPERTY_LQCZ};
        const float rows[3] = {173, 128, 83};
        for (int i = 0; i < 3; ++i) {
            label(cvPetScreens::Growth(pet->GetPetProperty(growths[i])), 370, rows[i], true);
            ShowUpOrDownText(pet->GetPetProperty(growths[i]) - mOldGrowths[i], label("", 430, rows[i], false));
        }
    }
    if (shuxing) {
        attributes->setAnchorPoint(eng::Point(1.0f, 1.0f));
        attributes->setPosition(eng::Point(-270.0f, -180.0f));
        while (shuxing->getDisplayCount() < 1) shuxing->addDisplay(eng::Node::create(), -1);
        // onFrameEvent switches this bone to display 1, so the layer must sit at exactly that
        // index. A bone without displays first gets an empty node for index 0.
        shuxing->addDisplay(attributes, 1);
    }
    // The card lives in mResultLayer, made once in onLayoutLoaded and reused for later results. It
    // goes to index 2, which OnCreateCard selects, with empty nodes filling the gaps below.
    if (eng::Bone* pai = armature->getBone("pai")) {
        if (auto* card = dynamic_cast<cvCardHeChengChoiseLineLayer*>(mResultLayer ? mResultLayer->getChildByTag(kResultCardTag) : nullptr)) {
            card->ShowCar(pet);
        }
        if (mResultLayer) {
            while (pai->getDisplayCount() < 2) pai->addDisplay(eng::Node::create(), -1);
            pai->addDisplay(mResultLayer, 2);
        }
    }
    const eng::Size& size = mRootNode ? mRootNode->getContentSize() : getContentSize();
    armature->setPosition(eng::Point(size.width / 2.0f, size.height / 2.0f));
    addChild(armature);
    // Starts last, since its frame events switch to displays that must already be in place.
    armature->getAnimation()->play("Animation1");
}

void cvCardHeChengLayer::onFrameEvent(eng::Bone* bone, const std::string& event, float, float) {
    if (event == "OnCreateCard" && bone) bone->changeDisplayWithIndex(2, true);
    if (event == "OnShowAttr" && bone) bone->changeDisplayWithIndex(1, true);
    if (event == "OnCardEnd") mCardEnded = true;
}

void cvCardHeChengLayer::ShowUpOrDownText(int change, eng::Label* label) {
    if (!label) return;
    // Growths are whole thousandths. A change of 250 goes through mUpFormat as 0.25 in green, and
    // -250 through mDownFormat as 0.25 in red, so the number itself carries no minus. No change
    // shows dashes in the label's present colour.
    if (change == 0) {
        label->setString("- -");
    } else if (change > 0) {
        label->setString(cvPetScreens::FormatFloat(mUpFormat, change / 1000.0));
        label->setColor(eng::Color3B(0, 255, 0));
    } else {
        label->setString(cvPetScreens::FormatFloat(mDownFormat, -change / 1000.0));
        label->setColor(eng::Color3B(255, 0, 0));
    }
}

bool cvCardHeChengLayer::TouchEventCallFunc(eng::Touch* touch, TouchEventLayer::EventType type) {
    if (!mCardEnded || type != TouchEventLayer::TOUCH_EVENT_ENDED) return true;
    // Keeps the page alive until the matching release, since the calls in between could drop the
    // last other reference to it.
    retain();
    if (mResultOverlay) {
        mResultOverlay->UnregisterTouchEvent(this, static_cast<TouchEventLayer::TouchCallback>(&cvCardHeChengLayer::TouchEventCallFunc));
        mResultOverlay->removeFromParent();
        eng::releaseAndClear(mResultOverlay);
    }
    eng::Bone* shuxing = mResultArmature ? mResultArmature->getBone("shuxing") : nullptr;
    eng::Node* display = shuxing ? shuxing->getDisplayRenderNode() : nullptr;
    bool onAttributes = false;
    // The hit test must come before RemoveResultDisplay, which takes this display away with the
    // armature. The point is in the display's own coordinates, so it is tested against 0 and the
    // size, edges included.
    if (display && touch) {
        const eng::Point at = display->convertToNodeSpace(touch->getLocation());
        const eng::Size& size = display->getContentSize();
        onAttributes = at.x >= 0.0f && at.y >= 0.0f && at.x <= size.width && at.y <= size.height;
    }
    RemoveResultDisplay();
    // A tap on the attributes opens the result pet's detail page. ChangeStatic does not touch the
    // menu items, so they are switched by hand, and the pet id reaches the list source ahead of
    // the page change.
    if (onAttributes) {
        if (mXJMenu) mXJMenu->unselected();
        if (mShilingListMenu) mShilingListMenu->selected();
        if (mPetListSource) mPetListSource->SetCurrentPetId(mResultPetId);
        ChangeStatic(PAGE_DETAIL);
        ShowDetailNode(2);
    }
    GuideLoop(6);
    release();
    return true;
}
