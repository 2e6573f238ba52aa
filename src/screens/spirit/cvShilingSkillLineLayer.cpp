/*
 * Fills one skill row from the skill table and acts on the ids it was filled with. SetSkillInfo
 * stores the skill, pet and index, and ShowGhInfo later hands those three to the information popup
 * or to the upgrade request, so a row has to be filled before its actions mean anything. The row
 * changes no skill or gold itself; after an upgrade it shows new values only when SetSkillInfo is
 * called again.
 */
#include "screens/spirit/cvShilingSkillLineLayer.h"

#include "base/table/SkillTable_s.h"
#include "core/kxMainSys.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "screens/bag/cvItemScreens.h"
#include "screens/cards/cvCardScreens.h"
#include "screens/spirit/cvSkillInfoLayer.h"
#include "screens/spirit/cvSpiritScreens.h"
#include "state/entity/cvPet.h"
#include "state/entity/kxPlayer.h"
#include "ui/UiText.h"
#include "ui/kxUIMgr.h"

KX_REGISTER_LOADER("cvShilingSkillLineLayer", cvShilingSkillLineLayerLoader)

cvShilingSkillLineLayer* cvShilingSkillLineLayer::create() { return kxNewScreen<cvShilingSkillLineLayer>(); }

cvShilingSkillLineLayer::~cvShilingSkillLineLayer() {
    for (eng::Sprite*& star : mSprStar) eng::releaseAndClear(star);
    kxReleaseMembers(mLabelName, mLabelLevel, mLevelMoney, mSprIcon, mBtnAdd, mBtnInfo);
}

bool cvShilingSkillLineLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    // Names the helper recognises as numbered stars give an index into mSprStar; a negative result
    // sends the name on to the single members.
    const int i = cvSpiritScreens::NumberedMember(name, "mSprStar", kStars);
    if (i >= 0) return BindMember(name, name, node, mSprStar[i], __FILE__, __func__, __LINE__);
    return BindRootNode(name, node) || KX_BIND(name, node, mLabelName) || KX_BIND(name, node, mLabelLevel) ||
           KX_BIND(name, node, mLevelMoney) || KX_BIND(name, node, mSprIcon) || KX_BIND(name, node, mBtnAdd) ||
           KX_BIND(name, node, mBtnInfo);
}

eng::MenuSelector cvShilingSkillLineLayer::resolveMenuSelector(eng::Ref*, const char*) {
    return nullptr;
}

eng::ControlSelector cvShilingSkillLineLayer::resolveControlSelector(eng::Ref*, const char*) {
    return nullptr;
}

void cvShilingSkillLineLayer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSkillSheet);
    if (mBtnInfo) mBtnInfo->setEnabled(false);
    if (mBtnAdd) mBtnAdd->setEnabled(false);
}

void cvShilingSkillLineLayer::SetSkillInfo(int skillId, int petId, int index) {
    // The stars are reset before the lookup, so a recycled row does not keep the star count of its
    // former skill when the new id has no record.
    cvSpiritScreens::ShowStars(mSprStar, 0);
    mSkillId = skillId;
    if (const SkillTable_s* skill = cvSpiritScreens::Skill(skillId)) {
        cvCardScreens::SetText(mLabelName, skill->name);
        cvCardScreens::SetText(mLabelLevel, cvCardScreens::Number(skill->level));
        cvCardScreens::SetText(mLevelMoney, cvCardScreens::Number(skill->need_gold));
        cvCardScreens::SetFrame(mSprIcon, skill->resource + ".png");
        cvSpiritScreens::ShowStars(mSprStar, skill->star);
    }
    // Stored even without a record; TryUpgrade repeats the lookup and stops there.
    mPetId = petId;
    mSkillIndex = index;
}

void cvShilingSkillLineLayer::ShowGhInfo(int action) {
    if (action == 1) {
        TryUpgrade();
        return;
    }
    if (action != 0) return;
    if (cvSkillInfoLayer* popup = cvSpiritScreens::Open<cvSkillInfoLayer>(cvSkillInfoLayer::kClassName)) {
        popup->SetNowSkillInfo(mSkillId, mPetId, mSkillIndex);
    }
}

void cvShilingSkillLineLayer::TryUpgrade() {
    const SkillTable_s* skill = cvSpiritScreens::Skill(mSkillId);
    // An up value of 0 marks the last level, so there is nothing to request.
    if (!skill || skill->up == 0) return;
    const SkillTable_s* next = cvSpiritScreens::Skill(skill->up);
    if (!next) return;
    cvPet* pet = cvCardScreens::PlayerPet(mPetId);
    // A missing pet counts as level 0 and so fails any positive level requirement.
    const int level = pet ? pet->GetPetProperty(PET_ATTR_PROPERTY_LV) : 0;
    // The level requirement comes from the next skill record, while the price below comes from the
    // current one, the same need_gold the row displays.
    if (level < next->need_lv) {
        kxUIMgr::EchoMessage(UiText("RET_PET_SKILL_LEVEL"));
        return;
    }
    kxPlayer* player = cvItemScreens::Player();
    // Gold equal to the price is enough. A missing player gets the same message as too little
    // gold.
    if (!player || player->getGold() < skill->need_gold) {
        kxUIMgr::EchoMessage(UiText("RET_TRADE_MARKET_GOLD"));
        return;
    }
    kxMainSys::OnRequestPetSkillUP(mSkillId, mPetId, mSkillIndex);
}
