/*
 * Lets the player choose two pets and up to two pills, prices the pair and sends the fusion.
 * Opening a picker notes the slot in mSide, and the later UpdateSelectPet or UpdateSelectItem call
 * reads it to know where the pick belongs. A new pet or lock recomputes mCost, which OnBtnOk
 * checks against the player's gold. OnBtnOk stores the kept pet's growths before it sends the
 * request; ShowAni compares the newest pet with them to choose the animation, and OnResultMovement
 * then empties the slots and reveals the comparison, so this order has to stand.
 */
#include "screens/pets/cvRongLingLayer.h"

#include <cstdint>
#include <vector>

#include "base/table/PetTable_s.h"
#include "core/kxMainSys.h"
#include "engine/Armature.h"
#include "engine/ArmatureDataManager.h"
#include "engine/CompositeActions.h"
#include "engine/Control.h"
#include "engine/GuiWidget.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "screens/cards/cvCardScreens.h"
#include "screens/pets/cvChooseShiLingLayer.h"
#include "screens/pets/cvDanyaoChooseLayer.h"
#include "screens/pets/cvFusionComparisonPort.h"
#include "screens/pets/cvPetFusionRules.h"
#include "screens/pets/cvPetScreens.h"
#include "state/entity/cvBag.h"
#include "state/entity/cvGoodsItem.h"
#include "state/entity/cvPet.h"
#include "state/entity/kxPlayer.h"
#include "ui/GuideManager.h"
#include "ui/cvDialogCreater.h"
#include "ui/cvGuideProcessChecker.h"
#include "ui/kxLoadingControl.h"
#include "ui/widget/cvLoadCardResource.h"
#include "ui/widget/cvMoneyLineLayer.h"

KX_REGISTER_LOADER("cvRongLingLayer", cvRongLingLayerLoader)

std::map<int, int> cvRongLingLayer::mPetCZValue;

namespace {

// The tutorial registration in onLayoutLoaded and its removal in removeFromParent both use this
// name, so the two stay paired only while they share it.
const char* const kClassName = "cvRongLingLayer";
// GuideLoop starts the tutorial only while this task is current, and tags the same task as
// processed at step 1022.
constexpr int kFusionGuideTask = 108010;

}  // namespace

// Two-step construction: a screen whose init fails is deleted by hand, because it is not yet in
// the autorelease pool. A returned screen is autoreleased, so the caller has to add it to a parent
// or retain it to keep it.
cvRongLingLayer* cvRongLingLayer::create() {
    cvRongLingLayer* screen = new cvRongLingLayer;
    if (!screen->init()) {
        delete screen;
        return nullptr;
    }
    screen->autorelease();
    return screen;
}

cvRongLingLayer::~cvRongLingLayer() {
    // The list has to match the members bound in assignLayoutMember, plus mComparison, which
    // ShowAni retains itself. A newly bound member needs an entry in both places.
    cvPetScreens::ReleaseAll(mIconPetMain, mIconPetAssistance, mIconPetMainBk, mIconPetAssistanceBk, mSprItemMain,
                             mSprItemAssistance, mLabItemMain, mLabItemAssistance, mSprLockLeft, mSprLockRight,
                             mSprRemoveItem_1, mSprRemoveItem_2, mBtnRemoveItem_1, mBtnRemoveItem_2, mNodeInfoMain,
                             mNodeInfoAssistance, mTextLiLiang, mTextNG, mTextLingLi, mTextLiLiangCZ, mTextLingLiCZ,
                             mTextNLCZ, mTextLiLiangAssistance, mTextNGAssistance, mTextLingLiAssistance,
                             mTextLiLiangCZAssistance, mTextLingLiCZAssistance, mTextNLCZAssistance, mTextFailPercent,
                             mTextCost, mBtnOk, mBtnClose, mBtnLockLeft, mBtnLockRight, mBtnPetMain, mBtnPetAssistance,
                             mCcbMoneyLine, mNodePos, mComparison);
    // Undoes the addArmatureFileInfo of onLayoutLoaded. The shared caches are emptied only after
    // the screen has let go of its own sprites.
    eng::ArmatureDataManager::getInstance()->removeArmatureFileInfo(kResultArmatureFile);
    eng::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kSpriteSheet);
}

// Offers the node to one member after another; the || chain stops at the first that accepts it.
// False tells the loader that the name is not one of this screen's members, or that the target is
// another object.
bool cvRongLingLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    return BindRootNode(name, node) || KX_BIND(name, node, mIconPetMain) || KX_BIND(name, node, mIconPetAssistance) ||
           KX_BIND(name, node, mIconPetMainBk) || KX_BIND(name, node, mIconPetAssistanceBk) ||
           KX_BIND(name, node, mSprItemMain) || KX_BIND(name, node, mSprItemAssistance) ||
           KX_BIND(name, node, mLabItemMain) || KX_BIND(name, node, mLabItemAssistance) ||
           KX_BIND(name, node, mSprLockLeft) || KX_BIND(name, node, mSprLockRight) ||
           KX_BIND(name, node, mSprRemoveItem_1) || KX_BIND(name, node, mSprRemoveItem_2) ||
           KX_BIND(name, node, mBtnRemoveItem_1) || KX_BIND(name, node, mBtnRemoveItem_2) ||
           KX_BIND(name, node, mNodeInfoMain) || KX_BIND(name, node, mNodeInfoAssistance) ||
           KX_BIND(name, node, mTextLiLiang) || KX_BIND(name, node, mTextNG) || KX_BIND(name, node, mTextLingLi) ||
           KX_BIND(name, node, mTextLiLiangCZ) || KX_BIND(name, node, mTextLingLiCZ) ||
           KX_BIND(name, node, mTextNLCZ) || KX_BIND(name, node, mTextLiLiangAssistance) ||
           KX_BIND(name, node, mTextNGAssistance) || KX_BIND(name, node, mTextLingLiAssistance) ||
           KX_BIND(name, node, mTextLiLiangCZAssistance) || KX_BIND(name, node, mTextLingLiCZAssistance) ||
           KX_BIND(name, node, mTextNLCZAssistance) || KX_BIND(name, node, mTextFailPercent) ||
           KX_BIND(name, node, mTextCost) || KX_BIND(name, node, mBtnOk) || KX_BIND(name, node, mBtnClose) ||
           KX_BIND(name, node, mBtnLockLeft) || KX_BIND(name, node, mBtnLockRight) ||
           KX_BIND(name, node, mBtnPetMain) || KX_BIND(name, node, mBtnPetAssistance) ||
           KX_BIND(name, node, mCcbMoneyLine) || KX_BIND(name, node, mNodePos);
}

// Handlers for menu items, which take only the sender. The pet and pill buttons take an event as
// well and are resolved in resolveControlSelector, so a handler has to be listed in the resolver
// that fits its signature.
eng::MenuSelector cvRongLingLayer::resolveMenuSelector(eng::Ref* target, const char* name) {
    if (target != this) return nullptr;
    KX_MENU_SELECTOR(name, "OnBtnClose", &cvRongLingLayer::OnBtnClose);
    KX_MENU_SELECTOR(name, "OnBtnAdd", &cvRongLingLayer::OnBtnAdd);
    KX_MENU_SELECTOR(name, "OnBtnOk", &cvRongLingLayer::OnBtnOk);
    KX_MENU_SELECTOR(name, "OnBtnTakeDownLeft", &cvRongLingLayer::OnBtnTakeDownLeft);
    KX_MENU_SELECTOR(name, "OnBtnTakeDownRight", &cvRongLingLayer::OnBtnTakeDownRight);
    KX_MENU_SELECTOR(name, "OnBtnLockLeft", &cvRongLingLayer::OnBtnLockLeft);
    KX_MENU_SELECTOR(name, "OnBtnLockRight", &cvRongLingLayer::OnBtnLockRight);
    return nullptr;
}

eng::ControlSelector cvRongLingLayer::resolveControlSelector(eng::Ref* target, const char* name) {
    if (target != this) return nullptr;
    KX_CONTROL_SELECTOR(name, "OnBtnPetMain", &cvRongLingLayer::OnBtnPetMain);
    KX_CONTROL_SELECTOR(name, "OnBtnPetAssistance", &cvRongLingLayer::OnBtnPetAssistance);
    KX_CONTROL_SELECTOR(name, "OnBtnItemMain", &cvRongLingLayer::OnBtnItemMain);
    KX_CONTROL_SELECTOR(name, "OnBtnItemAssistance", &cvRongLingLayer::OnBtnItemAssistance);
    return nullptr;
}

// Runs once the members are bound, since every step here works on them. The result armature's data
// is loaded now so that ShowAni can create it when the reply comes. SetRemoveBtn is called
// separately because ResetScreen zeroes the pill ids without touching the remove buttons.
void cvRongLingLayer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {
    SetToVisiblePos(mRootNode);
    cvLoadCardResource::LoadBigCarListResource();
    eng::ArmatureDataManager::getInstance()->addArmatureFileInfo(kResultArmatureFile);
    ResetScreen();
    SetLockStatic(LOCK_NONE);
    GuideManager::GetInst()->AddRegisterGuide(this, kClassName, 0);
    SetRemoveBtn();
}

// Overridden so that closing by this call also drops the tutorial registration made in
// onLayoutLoaded.
void cvRongLingLayer::removeFromParent() {
    cvPetScreens::CloseAndLeaveGuide(this, kClassName);
}

// Does not give reserved pills back: it just forgets their ids. That suits its two callers, the
// first load, when no pill is set, and the end of a fusion, which has used the pills up.
void cvRongLingLayer::ResetScreen() {
    UpdateMyMoney();
    mPetCZValue.clear();
    for (eng::Node* n : {static_cast<eng::Node*>(mIconPetMain), static_cast<eng::Node*>(mIconPetAssistance),
                         static_cast<eng::Node*>(mSprItemMain), static_cast<eng::Node*>(mSprItemAssistance)}) {
        cvCardScreens::Show(n, false);
    }
    // The empty-slot backgrounds and pill labels are the counterpart of the icons hidden above; in
    // each slot one of the two shows at a time.
    for (eng::Node* n : {static_cast<eng::Node*>(mIconPetMainBk), static_cast<eng::Node*>(mIconPetAssistanceBk),
                         static_cast<eng::Node*>(mLabItemMain), static_cast<eng::Node*>(mLabItemAssistance)}) {
        cvCardScreens::Show(n, true);
    }
    mMainPetId = 0;
    mAssistantPetId = 0;
    mMainPill = 0;
    mAssistantPill = 0;
    for (eng::Label* label : {mTextLiLiang, mTextNG, mTextLingLi, mTextLiLiangCZ, mTextLingLiCZ, mTextNLCZ,
                              mTextLiLiangAssistance, mTextNGAssistance, mTextLingLiAssistance, mTextLiLiangCZAssistance,
                              mTextLingLiCZAssistance, mTextNLCZAssistance}) {
        cvCardScreens::SetText(label, "");
    }
    // Has to come after the ids are zeroed: with no pets chosen it takes the empty branch and
    // writes "0" for both rate and cost.
    RecomputeCost();
}

// An id of 0 means an empty side, which gives rate 0 and cost 0. With the same pet on both sides,
// or an id that finds no pet, the labels and mCost keep their last values.
void cvRongLingLayer::RecomputeCost() {
    if (mMainPetId == 0 || mAssistantPetId == 0) {
        cvCardScreens::SetText(mTextFailPercent, "0");
        cvCardScreens::SetText(mTextCost, "0");
        mCost = 0;
        return;
    }
    cvPet* mainPet = cvPetScreens::Pet(mMainPetId);
    cvPet* assistantPet = cvPetScreens::Pet(mAssistantPetId);
    if (mMainPetId == mAssistantPetId || !mainPet || !assistantPet) return;
    cvCardScreens::SetText(mTextFailPercent,
                           cvCardScreens::Number(cvPetFusionRules::SuccessRate(cvPetFusionRules::StarOf(mainPet),
                                                                               cvPetFusionRules::StarOf(assistantPet))));
    // The price goes by the level of the pet KeptPet chooses, whichever side is locked; the lock
    // enters only as a yes or no. SetLockStatic therefore has to call this again after each
    // change.
    const cvPet* kept = cvPetFusionRules::KeptPet(mainPet, assistantPet);
    mCost = cvPetFusionRules::FusionScreenCost(kept->GetPetProperty(PET_ATTR_PROPERTY_LV), mLock != LOCK_NONE);
    cvCardScreens::SetText(mTextCost, cvCardScreens::Number(mCost));
}

// The pet must not be null, as its attributes are read without a check; UpdateSelectPet makes sure
// of that. Without a table record the portrait keeps its earlier frame, but the numbers are still
// filled in.
void cvRongLingLayer::ShowPet(cvPet* pet, bool mainSide) {
    eng::Sprite* portrait = mainSide ? mIconPetMain : mIconPetAssistance;
    const PetTable_s* record = cvCardScreens::PetRecordOf(pet);
    if (record) cvCardScreens::SetFrame(portrait, cvLoadCardResource::GetCarPortraitHalfImageByID(record->res_portrait));
    cvCardScreens::Show(portrait, true);
    cvCardScreens::Show(mainSide ? mIconPetMainBk : mIconPetAssistanceBk, false);
    auto number = [pet](PET_ATTR_PROPERTY id) { return cvCardScreens::Number(pet->GetPetProperty(id)); };
    // Growths are stored times 1000 and shown with one decimal, so 1500 reads "1.5", while the
    // three plain attributes are shown as they are.
    auto growth = [pet](PET_ATTR_PROPERTY id) { return cvPetScreens::Growth(pet->GetPetProperty(id)); };
    cvCardScreens::SetText(mainSide ? mTextLiLiang : mTextLiLiangAssistance, number(PET_ATTR_PROPERTY_BL));
    cvCardScreens::SetText(mainSide ? mTextNG : mTextNGAssistance, number(PET_ATTR_PROPERTY_NX));
    cvCardScreens::SetText(mainSide ? mTextLingLi : mTextLingLiAssistance, number(PET_ATTR_PROPERTY_LQ));
    cvCardScreens::SetText(mainSide ? mTextLiLiangCZ : mTextLiLiangCZAssistance, growth(PET_ATTR_PROPERTY_BLCZ));
    cvCardScreens::SetText(mainSide ? mTextLingLiCZ : mTextLingLiCZAssistance, growth(PET_ATTR_PROPERTY_LQCZ));
    cvCardScreens::SetText(mainSide ? mTextNLCZ : mTextNLCZAssistance, growth(PET_ATTR_PROPERTY_NXCZ));
}

// The other side's pet is hidden from the list so that one pet cannot be picked for both sides.
// With that side still empty the hidden id is 0, which this screen uses for no pet.
void cvRongLingLayer::OpenPetPicker(int side, int hiddenPetId) {
    if (auto* picker = dynamic_cast<cvChooseShiLingLayer*>(cvPetScreens::OpenScreen("cvChooseShiLingLayer"))) {
        picker->SetPingBiList(std::vector<int>{hiddenPetId});
    }
    // Kept until the pick comes back, as the picker reports only an id and not the slot it was
    // opened for.
    mSide = side;
}

void cvRongLingLayer::OpenPillPicker(int side, int subType) {
    if (auto* picker = dynamic_cast<cvDanyaoChooseLayer*>(cvPetScreens::OpenScreen("cvDanyaoChooseLayer"))) {
        picker->ShowListByType(0, subType);
    }
    mSide = side;
}

void cvRongLingLayer::OnBtnPetMain(eng::Ref*, unsigned int) {
    OpenPetPicker(SIDE_MAIN_PET, mAssistantPetId);
}

void cvRongLingLayer::OnBtnPetAssistance(eng::Ref*, unsigned int) {
    OpenPetPicker(SIDE_ASSISTANT_PET, mMainPetId);
}

void cvRongLingLayer::OnBtnItemMain(eng::Ref*, unsigned int) {
    // The two pill slots list different sub-types: 2 for the main side here, 1 for the assistant
    // side.
    OpenPillPicker(SIDE_MAIN_PILL, 2);
}

void cvRongLingLayer::OnBtnItemAssistance(eng::Ref*, unsigned int) {
    OpenPillPicker(SIDE_ASSISTANT_PILL, 1);
}

// An unknown id returns before anything is written, so the earlier choice, its portrait and the
// cost stay together. Any mSide other than SIDE_MAIN_PET counts as the assistant side.
void cvRongLingLayer::UpdateSelectPet(int petId) {
    cvPet* pet = cvPetScreens::Pet(petId);
    if (!pet) return;
    const bool mainSide = mSide == SIDE_MAIN_PET;
    ShowPet(pet, mainSide);
    (mainSide ? mMainPetId : mAssistantPetId) = petId;
    RecomputeCost();
}

// Returns the one pill the picker took from the count, for example from 4 back to 5. It does
// nothing for id 0, without a bag, or when the bag has no such item. Only the local item changes;
// no request is sent. Call it once per reserved pill, then overwrite or zero the stored id, or the
// count grows by one too many.
void cvRongLingLayer::GiveBackPill(int goodsId) {
    cvBag* bag = cvPetScreens::Bag();
    if (cvGoodsItem* pill = goodsId != 0 && bag ? bag->getGoodsItemById(4, goodsId) : nullptr) {
        pill->SetCount(pill->GetCount() + 1);
    }
}

void cvRongLingLayer::UpdateSelectItem(int goodsId) {
    const bool mainSide = mSide == SIDE_MAIN_PILL;
    // A reference to the slot itself, so the assignment further down stores the new id in the
    // right member.
    int& pill = mainSide ? mMainPill : mAssistantPill;
    // Must run before the slot is overwritten, while the old id is still known. With 3 of a pill,
    // the first pick leaves 2; picking the same pill again leaves 1, and the return here makes it
    // 2, so exactly one stays reserved.
    GiveBackPill(pill);
    eng::Sprite* icon = mainSide ? mSprItemMain : mSprItemAssistance;
    cvBag* bag = cvPetScreens::Bag();
    if (cvGoodsItem* item = bag ? bag->getGoodsItemById(4, goodsId) : nullptr) {
        cvCardScreens::SetFrame(icon, item->GetItemIconStr());
    }
    cvCardScreens::Show(icon, true);
    cvCardScreens::Show(mainSide ? mLabItemMain : mLabItemAssistance, false);
    pill = goodsId;
    SetRemoveBtn();
}

void cvRongLingLayer::SetRemoveBtn() {
    cvCardScreens::Show(mBtnRemoveItem_1, mMainPill != 0);
    cvCardScreens::Show(mSprRemoveItem_1, mMainPill != 0);
    cvCardScreens::Show(mBtnRemoveItem_2, mAssistantPill != 0);
    cvCardScreens::Show(mSprRemoveItem_2, mAssistantPill != 0);
}

// The early return keeps an empty slot from touching the bag. The id is zeroed after the return so
// that a later close does not give the same pill back again, and before SetRemoveBtn, which reads
// it.
void cvRongLingLayer::OnBtnTakeDownLeft(eng::Ref*) {
    if (mMainPill == 0) return;
    GiveBackPill(mMainPill);
    cvCardScreens::Show(mSprItemMain, false);
    cvCardScreens::Show(mLabItemMain, true);
    mMainPill = 0;
    SetRemoveBtn();
}

void cvRongLingLayer::OnBtnTakeDownRight(eng::Ref*) {
    if (mAssistantPill == 0) return;
    GiveBackPill(mAssistantPill);
    cvCardScreens::Show(mSprItemAssistance, false);
    cvCardScreens::Show(mLabItemAssistance, true);
    mAssistantPill = 0;
    SetRemoveBtn();
}

// A side can be locked only while it holds a pet; otherwise a toast explains why and the lock
// stays as it was.
void cvRongLingLayer::OnBtnLockLeft(eng::Ref*) {
    if (mMainPetId != 0) {
        SetLockStatic(LOCK_MAIN);
    } else {
        cvPetScreens::Toast("UI_TEXT_RONGLING_LOCK_TIPS_ONE");
    }
}

void cvRongLingLayer::OnBtnLockRight(eng::Ref*) {
    if (mAssistantPetId != 0) {
        SetLockStatic(LOCK_ASSISTANT);
    } else {
        cvPetScreens::Toast("UI_TEXT_RONGLING_LOCK_TIPS_ONE");
    }
}

// Keeps at most one side locked, since mLock holds a single value. From no lock, LOCK_MAIN gives
// 1, and LOCK_MAIN again gives 0; from LOCK_MAIN, LOCK_ASSISTANT moves the lock straight to 2.
// Passing LOCK_NONE ends in no lock whatever came before, which is how ShowAni and onLayoutLoaded
// use it.
void cvRongLingLayer::SetLockStatic(int type) {
    mLock = mLock != LOCK_NONE && type == mLock ? LOCK_NONE : type;
    const eng::Color3B grey(kGreyLevel, kGreyLevel, kGreyLevel);
    auto look = [](eng::MenuItemImage* button, bool selected) {
        if (!button) return;
        if (selected) {
            button->selected();
        } else {
            button->unselected();
        }
    };
    look(mBtnLockLeft, mLock == LOCK_MAIN);
    look(mBtnLockRight, mLock == LOCK_ASSISTANT);
    cvCardScreens::Show(mSprLockLeft, mLock == LOCK_MAIN);
    cvCardScreens::Show(mSprLockRight, mLock == LOCK_ASSISTANT);
    if (mIconPetMain) mIconPetMain->setColor(mLock == LOCK_MAIN ? grey : eng::Color3B::white());
    if (mIconPetAssistance) mIconPetAssistance->setColor(mLock == LOCK_ASSISTANT ? grey : eng::Color3B::white());
    // A lock is part of the price, so the cost has to follow each change.
    RecomputeCost();
}

void cvRongLingLayer::OnBtnOk(eng::Ref*) {
    PlayEffect(kOkSound);
    kxPlayer* player = cvPetScreens::Player();
    cvPet* mainPet = cvPetScreens::Pet(mMainPetId);
    cvPet* assistantPet = cvPetScreens::Pet(mAssistantPetId);
    // Tests the ids rather than the pets, and skips id 0, so that two empty sides are not reported
    // as the same card.
    if (mMainPetId != 0 && mMainPetId == mAssistantPetId) {
        cvPetScreens::Toast("RET_PET_FUSE_Same_Card");
        return;
    }
    // With a side empty mCost is 0, so the gold is compared with 0 here and the missing pet gets
    // its own toast below.
    if (!player || !cvPetFusionRules::IsFusionScreenGoldEnough(player->getGold(), mCost)) {
        cvPetScreens::Toast("RET_PET_FUSE_Money_Not_Enough");
        return;
    }
    if (!mainPet || !assistantPet) {
        cvPetScreens::Toast("RET_PET_FUSE_NO_Select_Pet");
        return;
    }
    // A lock decides which pet's growths serve as the "before" values; without one KeptPet
    // chooses, as it does for the price.
    const cvPet* kept = mLock == LOCK_MAIN        ? mainPet
                        : mLock == LOCK_ASSISTANT ? assistantPet
                                                  : cvPetFusionRules::KeptPet(mainPet, assistantPet);
    // The values must be copied before the request goes out, because CompareCZValue subtracts them
    // from the newest pet once the reply is in. Clearing first drops what an earlier fusion left.
    mPetCZValue.clear();
    for (PET_ATTR_PROPERTY id : {PET_ATTR_PROPERTY_BLCZ, PET_ATTR_PROPERTY_LQCZ, PET_ATTR_PROPERTY_NXCZ}) {
        mPetCZValue[id] = kept->GetPetProperty(id);
    }
    mComparePetBaseId = kept->getPetBaseId();
    mComparePetLv = kept->GetPetProperty(PET_ATTR_PROPERTY_LV);
    kxMainSys::OnRequestPetXJ(mMainPetId, mAssistantPetId, mMainPill, mAssistantPill, mLock);
    kxLoadingControl::CreateMask();
}

// The pills go back before the screen closes, as removeFromParent does not return them. Zeroing
// the ids afterwards keeps them from being returned twice.
void cvRongLingLayer::OnBtnClose(eng::Ref*) {
    GiveBackPill(mMainPill);
    GiveBackPill(mAssistantPill);
    mMainPill = 0;
    mAssistantPill = 0;
    removeFromParent();
}

void cvRongLingLayer::OnBtnAdd(eng::Ref*) {}

// A positive result means the growth rose: 1500 now against 1200 stored gives 300. An attribute
// with no stored value counts as 0 before, so the pet's whole value comes back; this is the case
// once ResetScreen has cleared the map.
int cvRongLingLayer::CompareCZValue(int attr) const {
    kxPlayer* player = cvPetScreens::Player();
    cvPet* pet = player ? player->GetPetById(player->getNewPetId()) : nullptr;
    if (!pet) return 0;
    auto stored = mPetCZValue.find(attr);
    const int before = stored == mPetCZValue.end() ? 0 : stored->second;
    return pet->GetPetProperty(static_cast<PET_ATTR_PROPERTY>(attr)) - before;
}

eng::Armature* cvRongLingLayer::GetResultArmature() const {
    return mNodePos ? dynamic_cast<eng::Armature*>(mNodePos->getChildByTag(kResultTag)) : nullptr;
}

void cvRongLingLayer::ShowAni() {
    SetLockStatic(LOCK_NONE);
    // Takes an earlier comparison off its parent while the screen still holds a reference, then
    // gives that reference up.
    if (mComparison) mComparison->removeFromParent();
    eng::releaseAndClear(mComparison);
    if (eng::Node* comparison = cvPetScreens::OpenScreen("cvRoleInfoMainLayer")) {
        eng::assignRetained(mComparison, comparison);
        // The comparison is filled in now, while the stored growths are still there; the
        // ResetScreen after the animation clears them. It stays hidden until OnResultMovement
        // shows it.
        if (cvFusionComparisonPort* port = cvFusionComparisonPort::Get()) port->UpdateUI(comparison);
        comparison->setVisible(false);
    }
    if (!mNodePos) return;
    // A result still standing under the same tag is removed first, so that GetResultArmature finds
    // the new one.
    if (eng::Node* old = mNodePos->getChildByTag(kResultTag)) old->removeFromParent();
    eng::Armature* armature = eng::Armature::create(kResultArmature);
    if (!armature) return;
    mNodePos->addChild(armature, 0, kResultTag);
    bool grown = false;
    // One risen growth is enough: differences of 0, 40 and 0 play "Animation1", while none above 0
    // plays "Animation2".
    for (int id : {PET_ATTR_PROPERTY_BLCZ, PET_ATTR_PROPERTY_LQCZ, PET_ATTR_PROPERTY_NXCZ}) grown = grown || CompareCZValue(id) > 0;
    eng::gui::TouchGroup* blocker = eng::gui::TouchGroup::create();
    eng::gui::Layout* cover = eng::gui::Layout::create();
    cover->setContentSize(getContentSize());
    // Shifts the cover by half the screen's size so that it is centred on the armature's origin: a
    // 640 by 960 screen puts its corner at (-320, -480).
    cover->setPosition(eng::Point(-getContentSize().width / 2.0f, -getContentSize().height / 2.0f));
    cover->setTouchEnabled(true);
    blocker->addWidget(cover);
    // As a child of the armature, the touch cover disappears with it when OnResultMovement removes
    // the armature.
    armature->addChild(blocker);
    blocker->setTouchPriority(getTouchPriority() - 128);
    // Set before play, so that the callback is in place when the animation starts.
    armature->getAnimation()->setMovementEventCallFunc(this, eng::movementEventSelector(&cvRongLingLayer::OnResultMovement));
    armature->getAnimation()->play(grown ? "Animation1" : "Animation2");
}

// Other movement events, such as the start, are ignored. A looping animation counts as finished
// after its first pass, because LoopComplete is accepted too.
void cvRongLingLayer::OnResultMovement(eng::Armature* armature, eng::MovementEventType type, const std::string&) {
    if (type != eng::MovementEventType::Complete && type != eng::MovementEventType::LoopComplete) return;
    // Holds the screen until the matching release at the end, so that nothing called in between
    // can destroy it while its members are still in use.
    retain();
    if (armature) {
        // Unhooked before removal so that this handler cannot run a second time for the same
        // result.
        armature->getAnimation()->setMovementEventCallFunc(nullptr, nullptr);
        armature->removeFromParent();
    }
    ResetScreen();
    cvCardScreens::Show(mComparison, true);
    mMainPill = 0;
    mAssistantPill = 0;
    release();
}

void cvRongLingLayer::UpdateMyMoney() {
    if (mCcbMoneyLine) mCcbMoneyLine->RefreshUI();
}

// Waits as an action on the root node, then goes on with the given step.
void cvRongLingLayer::GuideWait(int next) {
    cvPetScreens::AfterGuideWait(mRootNode, [this, next]() { GuideLoop(next); });
}

// The dialog hands back the step number that was packed into its pointer argument; the value is an
// integer and must not be dereferenced.
void cvRongLingLayer::OnGuideDialogEnd(void* step) { GuideLoop(static_cast<int>(reinterpret_cast<intptr_t>(step))); }

// The guide wants a menu handler, but the pet buttons' own handlers also take an event. The guide
// therefore gets this empty one, and the following step, 1004 or 1012, opens the picker.
void cvRongLingLayer::OnGuideNothing(eng::Ref*) {}

// Steps 1001 to 1004 lead to the main pet, 1011 and 1012 to the assistant, 1021 and 1022 to the OK
// button, 1201 and 1401 out of the screen. No case here leads to 1011 or 1021, so those are
// entered by a call from outside.
void cvRongLingLayer::GuideLoop(int step) {
    GuideManager* guide = GuideManager::GetInst();
    cvGuideProcessChecker* checker = cvGuideProcessChecker::GetInst();
    switch (step) {
        case 0:
            if (mGuideFlag) GuideLoop(1201);
            if (checker->IsGuideTaskCurrent(kFusionGuideTask)) {
                GuideLoop(1001);
                // Remembers that the tutorial ran here, so that a later step 0 points at the close
                // button.
                mGuideFlag = true;
            }
            break;
        case 1001: GuideWait(1002); break;
        case 1002:
            cvDialogCreater::CreateDialogs(this, 114001, reinterpret_cast<void*>(static_cast<intptr_t>(1003)),
                                           static_cast<CallBackFuncModule::CallBackFunc>(&cvRongLingLayer::OnGuideDialogEnd));
            break;
        case 1003: guide->GreateGuide(this, mBtnPetMain, eng::menuSelector(&cvRongLingLayer::OnGuideNothing), 1004); break;
        case 1004:
            OnBtnPetMain(mBtnPetMain, 0);
            guide->ExecuteGuide("cvChooseShiLingLayer", 3);
            break;
        case 1011:
            guide->GreateGuide(this, mBtnPetAssistance, eng::menuSelector(&cvRongLingLayer::OnGuideNothing), 1012);
            break;
        case 1012:
            OnBtnPetAssistance(mBtnPetAssistance, 0);
            guide->ExecuteGuide("cvChooseShiLingLayer", 5);
            break;
        case 1021: guide->GreateGuide(this, mBtnOk, eng::menuSelector(&cvRongLingLayer::OnBtnOk), 1022); break;
        case 1022: checker->AddProcessTag(kFusionGuideTask); break;
        case 1201: guide->GreateGuide(this, mBtnClose, eng::menuSelector(&cvRongLingLayer::OnBtnClose), 1401); break;
        case 1401: guide->ExecuteGuide("cvBaseMainViewLayer", 100); break;
        default: break;
    }
}
