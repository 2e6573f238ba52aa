/*
 * Shows a pet's skill beside its next level and starts the two actions on it. SetNowSkillInfo
 * stores the skill, pet and index and fills the labels from the skill table, following the
 * record's link to the next level. Extraction goes through a confirmation box to OnConfirmTQ,
 * which sends the request. Changing opens cvSkillChangeLayer and passes it the same three values,
 * so SetNowSkillInfo has to run before either button is of use.
 */
#include "screens/spirit/cvSkillInfoLayer.h"

#include "base/table/SkillTable_s.h"
#include "core/kxMainSys.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "screens/cards/cvCardScreens.h"
#include "screens/spirit/cvShilingSkillLineLayer.h"
#include "screens/spirit/cvSkillChangeLayer.h"
#include "screens/spirit/cvSpiritScreens.h"
#include "ui/ConfirmBox.h"
#include "ui/UiText.h"

KX_REGISTER_LOADER("cvSkillInfoLayer", cvSkillInfoLayerLoader)

cvSkillInfoLayer* cvSkillInfoLayer::create() { return kxNewScreen<cvSkillInfoLayer>(); }

cvSkillInfoLayer::~cvSkillInfoLayer() {
    for (eng::Sprite*& star : mSprStar) eng::releaseAndClear(star);
    kxReleaseMembers(mLabSillName, mLabLv, mLabNowNeedLv, mLabNowDec, mLabNextNeedLv, mLabNextDec, mLabLvName,
                     mBtnSkillTQ, mBtnSkillGH);
}

bool cvSkillInfoLayer::init() {
    if (!kxCcbControl::init()) return false;
    setTouchEnabled(true);
    return true;
}

bool cvSkillInfoLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    // A name that gives a star index is bound into that slot of the array; the others go down the
    // chain below, which stops at the first member that takes the node.
    const int i = cvSpiritScreens::NumberedMember(name, "mSprStar", kStars);
    if (i >= 0) return BindMember(name, name, node, mSprStar[i], __FILE__, __func__, __LINE__);
    return BindRootNode(name, node) || KX_BIND(name, node, mLabSillName) || KX_BIND(name, node, mLabLv) ||
           KX_BIND(name, node, mLabNowNeedLv) || KX_BIND(name, node, mLabNowDec) ||
           KX_BIND(name, node, mLabNextNeedLv) || KX_BIND(name, node, mLabNextDec) || KX_BIND(name, node, mLabLvName) ||
           KX_BIND(name, node, mBtnSkillTQ) || KX_BIND(name, node, mBtnSkillGH);
}

eng::MenuSelector cvSkillInfoLayer::resolveMenuSelector(eng::Ref* target, const char* name) {
    if (target != this) return nullptr;
    KX_MENU_SELECTOR(name, "OnBtnSkillTQ", &cvSkillInfoLayer::OnBtnSkillTQ);
    KX_MENU_SELECTOR(name, "OnBtnSkillGH", &cvSkillInfoLayer::OnBtnSkillGH);
    return nullptr;
}

eng::ControlSelector cvSkillInfoLayer::resolveControlSelector(eng::Ref*, const char*) {
    return nullptr;
}

void cvSkillInfoLayer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(cvShilingSkillLineLayer::kSkillSheet);
}

void cvSkillInfoLayer::onTouchEnded(eng::Touch*) {
    removeFromParent();
}

void cvSkillInfoLayer::SetNowSkillInfo(int skillId, int petId, int index) {
    // Clearing the stars ahead of the early return means a skill without a record shows none,
    // rather than those of the skill shown before.
    cvSpiritScreens::ShowStars(mSprStar, 0);
    // The three values are kept before the record is looked up, so both buttons act on the
    // requested skill even when the table has no entry for it.
    mSkillId = skillId;
    mPetId = petId;
    mSkillIndex = index;
    const SkillTable_s* skill = cvSpiritScreens::Skill(skillId);
    if (!skill) return;
    cvCardScreens::SetText(mLabSillName, skill->name);
    cvCardScreens::SetText(mLabLv, cvCardScreens::Number(skill->level));
    cvCardScreens::SetText(mLabNowNeedLv, UiFormatInt(UiText("SKILL_NEED_LV"), skill->level));
    cvCardScreens::SetText(mLabNowDec, skill->desc);
    cvSpiritScreens::Show(mLabNowDec, true);
    // The up field holds the id of the next level's record, and 0 marks the last level. A skill
    // with up 102 takes its next texts from record 102; one with up 0 hides the three next-level
    // labels. If the id is set but has no record, those labels are neither filled nor hidden.
    if (skill->up != 0) {
        if (const SkillTable_s* next = cvSpiritScreens::Skill(skill->up)) {
            cvCardScreens::SetText(mLabNextNeedLv, UiFormatInt(UiText("SKILL_NEED_LV"), next->need_lv));
            cvCardScreens::SetText(mLabNextDec, next->desc);
            cvSpiritScreens::Show(mLabNextDec, true);
        }
    } else {
        cvSpiritScreens::Show(mLabNextNeedLv, false);
        cvSpiritScreens::Show(mLabNextDec, false);
        cvSpiritScreens::Show(mLabLvName, false);
    }
    // This replaces the zero stars set at the top, and is reached only when the skill has a
    // record.
    cvSpiritScreens::ShowStars(mSprStar, skill->star);
}

void cvSkillInfoLayer::OnBtnSkillTQ(eng::Ref*) {
    // Nothing is sent from here; the request waits for the answer delivered to OnConfirmTQ. The
    // cast turns the handler into the box's general callback type, which is valid because the
    // target passed with it is this same object.
    ConfirmBox::ShowConfirm(UiText("SKILL_TIQU_ERROR"), UiText("UI_Game_ExitYes"), UiText("UI_Game_ExitNo"), this,
                            static_cast<ConfirmBox::ConfirmCallback>(&cvSkillInfoLayer::OnConfirmTQ), nullptr);
}

void cvSkillInfoLayer::OnConfirmTQ(bool yes, eng::Ref*) {
    // The skill is named by its pet and its index, not by mSkillId. A refusal does nothing, and
    // the popup stays open either way until something else removes it.
    if (yes) kxMainSys::OnRequestPetSkillTQ(mPetId, mSkillIndex);
}

void cvSkillInfoLayer::OnBtnSkillGH(eng::Ref*) {
    if (cvSkillChangeLayer* change = cvSpiritScreens::Open<cvSkillChangeLayer>(cvSkillChangeLayer::kClassName)) {
        // The values are handed over after opening, since the change screen starts with zeros. The
        // skill id is only its starting value there, until a book is picked.
        change->SetPetSkillInfo(mSkillId, mPetId, mSkillIndex);
    }
}
