/*
 * Runs the reveal of one drawn pet in two stages. CreateChouKaLayerAndShowAni opens the screen,
 * hands it the ids and starts the card animation, while the rest of the content stays hidden and
 * the background fades in. The end of the card's movement then calls OnCardMovement, which brings
 * up the content and the light ring. Stars, name and status panel are filled at the start, while
 * still out of sight, so they are ready at the reveal. Confirming takes the screen out of the
 * scene first and lets GuideLoop choose the next tutorial step afterwards.
 */
#include "screens/spirit/cvChouKaLayer.h"

#include "base/table/PetTable_s.h"
#include "engine/Armature.h"
#include "engine/ArmatureAnimation.h"
#include "engine/IntervalActions.h"
#include "engine/Label.h"
#include "engine/LabelBMFont.h"
#include "engine/LayerColor.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "screens/cards/cvCardScreens.h"
#include "screens/spirit/cvChouKaScreens.h"
#include "screens/spirit/cvShilingDetilInfoLayer.h"
#include "screens/spirit/cvSpiritScreens.h"
#include "state/entity/cvPet.h"
#include "ui/GuideManager.h"
#include "ui/cvGuideProcessChecker.h"
#include "ui/kxArmatureFileUse.h"

KX_REGISTER_LOADER("cvChouKaLayer", cvChouKaLayerLoader)

cvChouKaLayer* cvChouKaLayer::create() { return kxNewScreen<cvChouKaLayer>(); }

cvChouKaLayer* cvChouKaLayer::CreateChouKaLayerAndShowAni(const std::vector<int32_t>& petIds) {
    if (petIds.empty()) return nullptr;
    cvChouKaLayer* screen = cvSpiritScreens::Open<cvChouKaLayer>(kClassName);
    if (!screen) return nullptr;
    // Has to come before ShowChouKaResult, which returns at once on an empty list.
    screen->mPetIds.insert(screen->mPetIds.end(), petIds.begin(), petIds.end());
    screen->ShowChouKaResult();
    return screen;
}

// Gives back the references held by the members and, last, the two armature file uses taken in
// onLayoutLoaded; each Use there needs its Release here.
cvChouKaLayer::~cvChouKaLayer() {
    for (eng::Sprite*& star : mSprStar) eng::releaseAndClear(star);
    kxReleaseMembers(mNodeAni, mNodeGuangQuan, mNodeContent, mNodeDescPanel, mSprBg, mSprname, mLabelDesc,
                     mCCB_pet_info_panel, mNameLabel, mCardArmature);
    kxArmatureFileUse::Release(cvChouKaScreens::kCardFile);
    kxArmatureFileUse::Release(cvChouKaScreens::kRingFile);
}

bool cvChouKaLayer::init() {
    if (!kxCcbControl::init()) return false;
    setTouchEnabled(true);
    return true;
}

bool cvChouKaLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    // The stars share one numbered prefix and go into the array by index. A negative index means
    // the name is not a star, and it falls through to the single members below; a name that
    // matches none of them gives false.
    const int i = cvSpiritScreens::NumberedMember(name, "mSprStar_", kStars);
    if (i >= 0) return BindMember(name, name, node, mSprStar[i], __FILE__, __func__, __LINE__);
    return BindRootNode(name, node) || KX_BIND(name, node, mNodeAni) || KX_BIND(name, node, mNodeGuangQuan) ||
           KX_BIND(name, node, mNodeContent) || KX_BIND(name, node, mNodeDescPanel) || KX_BIND(name, node, mSprBg) ||
           KX_BIND(name, node, mSprname) || KX_BIND(name, node, mLabelDesc) || KX_BIND(name, node, mCCB_pet_info_panel);
}

eng::MenuSelector cvChouKaLayer::resolveMenuSelector(eng::Ref* target, const char* name) {
    if (target != this) return nullptr;
    KX_MENU_SELECTOR(name, "OnBtnConfirm", &cvChouKaLayer::OnBtnConfirm);
    KX_MENU_SELECTOR(name, "OnBtnXiaLa", &cvChouKaLayer::OnBtnXiaLa);
    KX_MENU_SELECTOR(name, "OnBtnTianFu", &cvChouKaLayer::OnBtnTianFu);
    return nullptr;
}

eng::ControlSelector cvChouKaLayer::resolveControlSelector(eng::Ref*, const char*) {
    return nullptr;
}

void cvChouKaLayer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {
    if (mRootNode) SetToVisiblePos(mRootNode);
    if (mCCB_pet_info_panel) {
        mCCB_pet_info_panel->setTouchEnabled(false);
        mCCB_pet_info_panel->setIsAttachToChouKa(true);
    }
    // The card and ring armatures are later created by name alone, so their files are taken here,
    // before ShowChoukaAni can run.
    kxArmatureFileUse::Use(cvChouKaScreens::kCardFile);
    kxArmatureFileUse::Use(cvChouKaScreens::kRingFile);
    // The label takes over the place of mSprname and is null when that sprite is missing, hence
    // the check before the name is set.
    eng::assignRetained(mNameLabel, cvChouKaScreens::ReplaceWithNameLabel(mSprname));
    RegisterGuide(-1);
}

void cvChouKaLayer::ShowChouKaResult() {
    if (mPetIds.empty()) return;
    // The shop sends one pet; of a longer list the first is shown.
    ShowChoukaAni();
    // Hidden until OnCardMovement sees the end of the card animation.
    cvSpiritScreens::Show(mNodeContent, false);
    if (mSprBg) {
        // Starts fully transparent, so the fade runs from 0 to 200 of 255, about 78 percent, in
        // 0.2 seconds.
        mSprBg->setOpacity(0);
        mSprBg->runAction(eng::FadeTo::create(kFadeSeconds, kBackgroundOpacity));
    }
    // Emptied last, because ShowChoukaAni reads the first id. From here on GetPetIds() is empty,
    // and a second call of this method does nothing.
    mPetIds.clear();
}

void cvChouKaLayer::ShowChoukaAni() {
    eng::Armature* armature = eng::Armature::create("kapaidong");
    // The member's own reference keeps the armature alive for GetCardArmature, even if mNodeAni is
    // null and the overlay gets no parent.
    eng::assignRetained(mCardArmature, armature);
    cvChouKaScreens::AddOverlay(this, mNodeAni, armature);
    cvChouKaScreens::Play(armature, "Animation1");
    // Playback and callback are set up before the pet is looked up, so the early return below
    // still leaves a card that turns and then reveals the content.
    armature->getAnimation()->setMovementEventCallFunc(this, eng::movementEventSelector(&cvChouKaLayer::OnCardMovement));
    armature->setScale(kCardScale);
    // The drawn id names one pet of the player, not a table row. It leads to the pet, then to its
    // record, and the record's id is looked up once more in the table. A miss at any step travels
    // on as null to the single check below. The later use of pet relies on PetRecordOf giving no
    // record for a null pet.
    cvPet* pet = mPetIds.empty() ? nullptr : cvCardScreens::PlayerPet(mPetIds.front());
    const PetTable_s* own = cvCardScreens::PetRecordOf(pet);
    const PetTable_s* record = own ? cvCardScreens::PetRecord(own->id) : nullptr;
    if (!record) {
        // A pet the player does not have yet: the card turns without a face.
        eng::log("[WARN] the drawn pet %d is not among the player's pets", mPetIds.empty() ? 0 : mPetIds.front());
        return;
    }
    cvChouKaScreens::ShowPortrait(armature, record);
    cvSpiritScreens::ShowStars(mSprStar, record->star);
    // The panel is given the id of the player's own pet, while portrait, stars and name come from
    // the table record.
    if (mCCB_pet_info_panel) mCCB_pet_info_panel->RefreshUI(pet->getPetThisId());
    if (mNameLabel) mNameLabel->setString(record->name);
}

void cvChouKaLayer::OnCardMovement(eng::Armature*, eng::MovementEventType type, const std::string&) {
    // Other movement events, such as the start, must not trigger the reveal.
    if (!cvChouKaScreens::IsEnd(type)) return;
    cvSpiritScreens::Show(mSprBg, true);
    cvSpiritScreens::Show(mNodeContent, true);
    if (mNodeDescPanel) {
        // ScaleTo starts from the current scale, so zero is set first to make the panel grow from
        // nothing to full size.
        mNodeDescPanel->setScale(0.0f);
        mNodeDescPanel->runAction(eng::ScaleTo::create(kFadeSeconds, 1.0f));
    }
    cvChouKaScreens::AddLightRing(mNodeGuangQuan);
}

void cvChouKaLayer::OnBtnConfirm(eng::Ref*) {
    retain();  // the closing may drop the last reference
    removeFromParent();
    // Runs after the removal, so the guide starts with this screen already out of the scene; it is
    // still a call on this object, so the release has to stay last.
    GuideLoop(0);
    release();
}

// Step 0 is the entry and picks the step to run by calling itself. If the check for 1 fails,
// nothing happens. If it passes and 108002 does not, step 1001 runs guide 1005 on the shop, so
// step and guide number differ there; if both pass, step 1201 runs guide 1201.
void cvChouKaLayer::GuideLoop(int step) {
    cvGuideProcessChecker* checker = cvGuideProcessChecker::GetInst();
    switch (step) {
        case 0:
            if (checker->IsCheckIfProcessFinish(1)) GuideLoop(checker->IsCheckIfProcessFinish(108002) ? 1201 : 1001);
            break;
        case 1001: GuideManager::GetInst()->ExecuteGuide("cvStore40Layer", 1005); break;
        case 1201: GuideManager::GetInst()->ExecuteGuide("cvStore40Layer", 1201); break;
        default: break;
    }
}
