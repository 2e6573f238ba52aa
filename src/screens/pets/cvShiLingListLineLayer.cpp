/*
 * Displays one pet as a row built from a layout. Named nodes are bound into members by
 * assignLayoutMember, and onLayoutLoaded then hides the marks, while stars, race and job icons are
 * found by tag under the root. Callers fill the row through ShowPet and the single setters, and
 * set the marks separately. Rows are reused for other pets, so each mark has to be set or cleared
 * on every refill.
 */
#include "screens/pets/cvShiLingListLineLayer.h"

#include "base/table/PetTable_s.h"
#include "engine/CompositeActions.h"
#include "engine/IntervalActions.h"
#include "engine/Label.h"
#include "engine/RGBAProtocol.h"
#include "engine/Sprite.h"
#include "screens/cards/cvCardScreens.h"
#include "screens/pets/cvPetScreens.h"
#include "state/entity/cvPet.h"
#include "ui/UiText.h"
#include "ui/widget/cvLoadCardResource.h"

// The same name stands in kClassName, and the data sources pass it to ReadNode to build rows, so
// the two must stay equal.
KX_REGISTER_LOADER("cvShiLingListLineLayer", cvShiLingListLineLayerLoader)

cvShiLingListLineLayer* cvShiLingListLineLayer::create() { return kxNewScreen<cvShiLingListLineLayer>(); }

// Mirrors assignLayoutMember: each member bound there by name is released here, so a new binding
// needs an entry in both.
cvShiLingListLineLayer::~cvShiLingListLineLayer() {
    for (int i = 0; i < kKinds; ++i) kxReleaseMembers(mSprJobBox[i], mSprJobBg[i]);
    kxReleaseMembers(mLayerIconArea, mNameLabel, mLvLabel, mJobLabel, mHeadIcon, mCanNotSelectd, mHadSelectedLabel,
                     mDisableItem, mSelectedIcon);
}

bool cvShiLingListLineLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    // Numbered names are tried first and give an array index; a negative result means the name
    // belongs to another group.
    int i = cvPetScreens::NumberedMember(name, "mSpr_job_box_", kKinds);
    if (i >= 0) return BindMember(name, name, node, mSprJobBox[i], __FILE__, __func__, __LINE__);
    i = cvPetScreens::NumberedMember(name, "mSpr_job_bg_", kKinds);
    if (i >= 0) return BindMember(name, name, node, mSprJobBg[i], __FILE__, __func__, __LINE__);
    // The chain stops at the first binding that accepts the name, and returns false when none
    // does.
    return BindRootNode(name, node) || KX_BIND(name, node, mLayerIconArea) || KX_BIND(name, node, mNameLabel) ||
           KX_BIND(name, node, mLvLabel) || KX_BIND(name, node, mJobLabel) || KX_BIND(name, node, mHeadIcon) ||
           KX_BIND(name, node, mCanNotSelectd) || KX_BIND(name, node, mHadSelectedLabel) ||
           KX_BIND(name, node, mDisableItem) || KX_BIND(name, node, mSelectedIcon);
}

eng::MenuSelector cvShiLingListLineLayer::resolveMenuSelector(eng::Ref* target, const char* name) {
    if (target != this) return nullptr;
    KX_MENU_SELECTOR(name, "OnCanNotSelected", &cvShiLingListLineLayer::OnCanNotSelected);
    return nullptr;
}

eng::ControlSelector cvShiLingListLineLayer::resolveControlSelector(eng::Ref*, const char*) {
    return nullptr;
}

void cvShiLingListLineLayer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {
    cvPetScreens::Show(mDisableItem, false);
    cvPetScreens::Show(mHadSelectedLabel, false);
    cvPetScreens::Show(mCanNotSelectd, false);
    // ShowHeadIcon needs its frame in the cache, so the head images are loaded before a caller can
    // fill the row.
    cvLoadCardResource::LoadHeadResource();
}

void cvShiLingListLineLayer::ShowHeadIcon(const std::string& frameName) { cvCardScreens::SetFrame(mHeadIcon, frameName); }

void cvShiLingListLineLayer::ShowStar(int n) {
    if (!mRootNode) return;
    // Stars fill from the left tag upward: n = 3 shows tags 1101 to 1103 and hides 1104 and 1105.
    // Zero hides all five, and values above 5 show all five.
    for (int k = 1; k <= kStars; ++k) {
        cvPetScreens::Show(mRootNode->getChildByTag(kStarTag + k - 1), n >= k);
    }
}

void cvShiLingListLineLayer::ShowOneOf(int first, int index) {
    if (!mRootNode) return;
    // The whole group is hidden first because a reused row may still show the icon of its last
    // pet. Race 3 arrives as index 2, so of tags 12001 to 12004 only 12003 ends up visible.
    for (int k = 0; k < kKinds; ++k) cvPetScreens::Show(mRootNode->getChildByTag(first + k), false);
    cvPetScreens::Show(mRootNode->getChildByTag(first + index), true);
}

void cvShiLingListLineLayer::ShowRace(int r) { ShowOneOf(kRaceTag, r); }

void cvShiLingListLineLayer::ShowJob(int j) { ShowOneOf(kJobTag, j); }

void cvShiLingListLineLayer::ShowPet(int petId, const std::string& name, int level, int) {
    // Kept so that GetPetId can tell which pet the row stands for.
    mPetId = petId;
    cvCardScreens::SetText(mNameLabel, name);
    cvCardScreens::SetText(mLvLabel, cvCardScreens::Number(level));
}

void cvShiLingListLineLayer::ShowPet(cvPet* pet) {
    const PetTable_s* record = cvCardScreens::PetRecordOf(pet);
    // Returning before any setter leaves the row's content and stored pet id as they were.
    if (!record) return;
    ShowHeadIcon(cvLoadCardResource::GetSmallHeadImageByID(record->res_portrait));
    ShowStar(record->star);
    ShowRace(record->race - 1);
    ShowPet(pet->getPetThisId(), record->name, pet->GetPetProperty(PET_ATTR_PROPERTY_LV), record->job);
    ShowJob(record->job - 1);
    SetBoxColor(record->race);
}

// Takes the table race itself, 1 to 4, unlike ShowRace, which takes race - 1. Race 0 hides every
// frame and background.
void cvShiLingListLineLayer::SetBoxColor(int race) {
    for (int i = 0; i < kKinds; ++i) {
        cvPetScreens::Show(mSprJobBox[i], i + 1 == race);
        cvPetScreens::Show(mSprJobBg[i], i + 1 == race);
    }
}

// Shares mDisableItem with SetOnFireList, so whichever is called last decides whether the cover
// shows. Clear both before setting one.
void cvShiLingListLineLayer::SetHadSelected(bool flag) {
    cvPetScreens::Show(mDisableItem, flag);
    cvPetScreens::Show(mHadSelectedLabel, flag);
}

void cvShiLingListLineLayer::SetOnFireList(bool flag) {
    cvPetScreens::Show(mDisableItem, flag);
    // Runs for false as well, so a cleared row already has the dimmed opacity when SetHadSelected
    // later shows the cover. The cast is needed because the member is a plain node.
    if (auto* rgba = dynamic_cast<eng::RGBAProtocol*>(mDisableItem)) rgba->setOpacity(kOnFireOpacity);
    cvPetScreens::Show(mCanNotSelectd, flag);
}

void cvShiLingListLineLayer::SetOnFireListWithLabel(bool flag) {
    // Removing the old caption first prevents a second one on repeated calls, and clears it when a
    // reused row gets a pet outside the line-up.
    if (mRootNode && mRootNode->getChildByTag(kCaptionTag)) mRootNode->removeChildByTag(kCaptionTag);
    // Stored before the early return, so IsOnFireList reflects the last request even without a
    // root node.
    mOnFireWithLabel = flag;
    if (!flag || !mRootNode) return;
    eng::Label* caption = eng::Label::create(UiText("UI_Shiling_Line_ShangZhen"), "", 20.0f);
    caption->setColor(eng::Color3B(255, 0, 0));
    if (mHeadIcon) caption->setPosition(mHeadIcon->getPosition());
    mRootNode->addChild(caption, 0, kCaptionTag);
    // One blink lasts three seconds: one fading out, one fading in and one fully visible.
    caption->runAction(eng::RepeatForever::create(eng::Sequence::create(
        {eng::FadeOut::create(1.0f), eng::FadeIn::create(1.0f), eng::DelayTime::create(1.0f)})));
}
