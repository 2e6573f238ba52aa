/*
 * Fills a before-and-after panel for three growth attributes of one pet and shows the sign of each
 * change through text, sprite frame and colour. The opener calls in through a port object that
 * registers itself during static initialization, so a plain node pointer is enough to fill the
 * panel. UpdateUI takes the old numbers from the record behind cvFusionRecordPort and the new ones
 * from the live pet, so it has to run after the layout has bound the labels and while that record
 * is still kept. Closing removes the panel and then runs the guide of cvRongLingLayer.
 */
#include "screens/spirit/cvRoleInfoMainLayer.h"

#include <cstdio>

#include "engine/CompositeActions.h"
#include "engine/EaseActions.h"
#include "engine/IntervalActions.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "screens/bag/cvItemScreens.h"
#include "screens/cards/cvCardScreens.h"
#include "screens/pets/cvFusionComparisonPort.h"
#include "screens/spirit/cvFusionRecordPort.h"
#include "screens/spirit/cvRoleInfoLayer.h"
#include "screens/spirit/cvShilingDetilInfoLayer.h"
#include "screens/spirit/cvSpiritScreens.h"
#include "state/entity/cvPet.h"
#include "state/entity/kxPlayer.h"
#include "ui/GuideManager.h"
#include "ui/widget/cvPortraitLineLayer.h"

KX_REGISTER_LOADER("cvRoleInfoMainLayer", cvRoleInfoMainLayerLoader)

namespace {

// The four name tables and kRowAttribute share one row index, so a row added or moved in one must
// change in all five. NX stands before LQ here although its attribute id is the higher one (4
// against 3).
const char* const kPreNames[cvRoleInfoMainLayer::kRows] = {"mLabel_BL_pre_value", "mLabel_NX_pre_value",
                                                           "mLabel_LQ_pre_value"};
const char* const kCurNames[cvRoleInfoMainLayer::kRows] = {"mLabel_BL_cur_value", "mLabel_NX_cur_value",
                                                           "mLabel_LQ_cur_value"};
const char* const kChangeLabelNames[cvRoleInfoMainLayer::kRows] = {"mLabel_bl_change_tag", "mLabel_nx_change_tag",
                                                                   "mLabel_lq_change_tag"};
const char* const kChangeSpriteNames[cvRoleInfoMainLayer::kRows] = {"mSpr_bl_change_tag", "mSpr_nx_change_tag",
                                                                    "mSpr_lq_change_tag"};

// The fusion screen fills the comparison it opened through this port.
class ComparisonPort : public cvFusionComparisonPort {
public:
    void UpdateUI(eng::Node* comparison) override {
        // The cast turns a null pointer or a node of another class into a call without effect.
        if (auto* screen = dynamic_cast<cvRoleInfoMainLayer*>(comparison)) screen->UpdateUI();
    }
};

ComparisonPort g_comparisonPort;
// The comma expression makes the Register call part of a static initializer and yields true. The
// port object has static storage, so the registered pointer does not dangle while the program
// runs.
const bool g_comparisonPortRegistered = (cvFusionComparisonPort::Register(&g_comparisonPort), true);

}  // namespace

const int cvRoleInfoMainLayer::kRowAttribute[kRows] = {PET_ATTR_PROPERTY_BLCZ, PET_ATTR_PROPERTY_NXCZ,
                                                       PET_ATTR_PROPERTY_LQCZ};

cvRoleInfoMainLayer* cvRoleInfoMainLayer::create() { return kxNewScreen<cvRoleInfoMainLayer>(); }

cvRoleInfoMainLayer::~cvRoleInfoMainLayer() {
    // Binding leaves a reference on each member, so a field added to assignLayoutMember needs its
    // release here as well.
    for (int i = 0; i < kRows; ++i) kxReleaseMembers(mPreValue[i], mCurValue[i], mChangeLabel[i], mChangeSprite[i]);
    kxReleaseMembers(mCcbRole, mCcbInfo, mPrePetHeadIcon, mCurPetHeadIcon);
}

bool cvRoleInfoMainLayer::init() {
    if (!kxCcbControl::init()) return false;
    setTouchEnabled(true);
    return true;
}

bool cvRoleInfoMainLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    for (int i = 0; i < kRows; ++i) {
        // The || chain stops at the first member that takes the name, so one node fills one field.
        if (BindMember(name, kPreNames[i], node, mPreValue[i], __FILE__, __func__, __LINE__) ||
            BindMember(name, kCurNames[i], node, mCurValue[i], __FILE__, __func__, __LINE__) ||
            BindMember(name, kChangeLabelNames[i], node, mChangeLabel[i], __FILE__, __func__, __LINE__) ||
            BindMember(name, kChangeSpriteNames[i], node, mChangeSprite[i], __FILE__, __func__, __LINE__)) {
            return true;
        }
    }
    return BindRootNode(name, node) || KX_BIND(name, node, mCcbRole) || KX_BIND(name, node, mCcbInfo) ||
           KX_BIND(name, node, mPrePetHeadIcon) || KX_BIND(name, node, mCurPetHeadIcon);
}

eng::MenuSelector cvRoleInfoMainLayer::resolveMenuSelector(eng::Ref* target, const char* name) {
    if (target != this) return nullptr;
    KX_MENU_SELECTOR(name, "OnBtnClosed", &cvRoleInfoMainLayer::OnBtnClosed);
    return nullptr;
}

eng::ControlSelector cvRoleInfoMainLayer::resolveControlSelector(eng::Ref*, const char*) {
    return nullptr;
}

void cvRoleInfoMainLayer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {
    SetToVisiblePos(this);
    if (!mRootNode) return;
    // It ends at 1.1, as the panel's pop was made.
    mRootNode->setScale(0.0f);
    // The panel grows from nothing to 1.1 in 0.3 seconds, fast at first because of the ease-out,
    // and the second step holds that size for 0.1 seconds.
    mRootNode->runAction(eng::Sequence::create(
        {eng::EaseOut::create(eng::ScaleTo::create(0.3f, 1.1f), 3.0f), eng::ScaleTo::create(0.1f, 1.1f)}));
}

std::string cvRoleInfoMainLayer::ChangeText(float d) {
    // The exact comparison works because d comes from an integer difference, so it is zero only
    // when both values are equal. A change of 300 arrives as 0.3 and gives "(    0.3)", -300 gives
    // "(    -0.3)", and 40 still takes this second form although it prints as 0.0.
    if (d == 0.0f) return "(--0)";
    char text[64];
    std::snprintf(text, sizeof text, "(    %.1f)", static_cast<double>(d));
    return text;
}

void cvRoleInfoMainLayer::UpdateUI() {
    cvFusionRecordPort* fusion = cvFusionRecordPort::Get();
    cvFusionRecordPort::Kept kept;
    kxPlayer* player = cvItemScreens::Player();
    cvPet* pet = player ? cvCardScreens::PlayerPet(player->getNewPetId()) : nullptr;
    // Everything is checked before the first write, so a missing record or pet leaves the panel as
    // it was.
    if (!fusion || !fusion->GetKept(kept) || !pet) return;
    if (mPrePetHeadIcon) mPrePetHeadIcon->ShowPetInfoBySysId(kept.petTableId, kept.level);
    if (mCurPetHeadIcon) mCurPetHeadIcon->ShowPetInfo(pet->getPetThisId());
    for (int i = 0; i < kRows; ++i) {
        const int id = kRowAttribute[i];
        const int now = pet->GetPetProperty(static_cast<PET_ATTR_PROPERTY>(id));
        // An attribute absent from the record counts as 0, which makes the whole present value
        // appear as a rise.
        const int before = kept.growth.count(id) ? kept.growth.at(id) : 0;
        cvCardScreens::SetText(mCurValue[i], cvSpiritScreens::Growth(now));
        cvCardScreens::SetText(mPreValue[i], cvSpiritScreens::Growth(before));
        const float d = static_cast<float>(now - before) / 1000.0f;
        cvCardScreens::SetText(mChangeLabel[i], ChangeText(d));
        if (d == 0.0f) {
            // Sprite and colour are set in both branches, because a second UpdateUI would
            // otherwise keep the look of the previous comparison.
            cvSpiritScreens::Show(mChangeSprite[i], false);
            if (mChangeLabel[i]) mChangeLabel[i]->setColor(eng::Color3B(0, 0, 0));
            continue;
        }
        cvSpiritScreens::Show(mChangeSprite[i], true);
        cvCardScreens::SetFrame(mChangeSprite[i], d > 0.0f ? kUpFrame : kDownFrame);
        if (mChangeLabel[i]) mChangeLabel[i]->setColor(d > 0.0f ? eng::Color3B(0, 255, 0) : eng::Color3B(255, 0, 0));
    }
}

void cvRoleInfoMainLayer::OnBtnClosed(eng::Ref*) {
    removeFromParent();
    // Nothing here may touch a member, since the removal above can drop the last reference to this
    // screen.
    GuideManager::GetInst()->ExecuteGuide("cvRongLingLayer", 0);
}
