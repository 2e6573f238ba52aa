/*
 * Raises a skill's pending level by a tap and keeps the unlock tree, the points and the screen's
 * locks in step with it. OnBtnTouch stores the tapped index and runs ShowErrorTip, which rebuilds
 * the level snapshot from the player's skills, hands the tap to TapLifeOrRage or TapTreeSkill and
 * then has the screen redraw. Both go through TakeStep and PayStep, which take the points before
 * the caller stores the new level. Pending levels, open flags and points sit in the shared player
 * object, while each icon has its own snapshot, index and hold time. The same touch starts the
 * timer that opens the skill tip.
 */
#include "screens/cultivation/cvXiulianItemLayer.h"

#include <cstdint>
#include <string>

#include "base/table/CXmlReader.h"
#include "base/table/RoleSkillTable_s.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "screens/cultivation/cvPersonXiulianLayer.h"
#include "screens/cultivation/cvXiulianCost.h"
#include "screens/cultivation/cvXiulianTipLayer.h"
#include "state/entity/kxPlayer.h"
#include "state/entity/kxSkill.h"
#include "ui/ScreenKit.h"
#include "ui/UiText.h"
#include "ui/kxUIMgr.h"

KX_REGISTER_LOADER("cvXiulianItemLayer", cvXiulianItemLayerLoader)

namespace {

// The seven skills of the unlock tree below life (indexes 1 to 7): the skill
// whose level opens the icon, the level it needs, and the tip of a closed icon.
struct TreeSkill {
    int prerequisiteType;
    int prerequisiteLevel;
    const char* tipKey;
};
// Rows go by index (0 to 8), but prerequisiteType is a skill type (1 to 9): row 6, block, names
// type 6, which is dodge at index 5. The same levels are written out again in ShowLv and in
// TapTreeSkill's switch, and kLifeGateLevel repeats life's 3, so a change to the tree has to reach
// all of them.
const TreeSkill kTree[cvXiulianItemLayer::kSkillCount] = {
    {0, 0, nullptr},                  // life
    {1, 3, "XIULIAN_TIP_PUSHANG"},    // normal damage: life 3
    {2, 1, "XIULIAN_TIP_PUKANG"},     // normal resistance: normal damage 1
    {2, 3, "XIULIAN_TIP_JISHANG"},    // skill damage: normal damage 3
    {4, 1, "XIULIAN_TIP_JIKANG"},     // skill resistance: skill damage 1
    {1, 3, "XIULIAN_TIP_SHANBI"},     // dodge: life 3
    {6, 3, "XIULIAN_TIP_GEDANG"},     // block: dodge 3
    {7, 3, "XIULIAN_TIP_XIXUE"},      // life steal: block 3
    {0, 0, nullptr},                  // rage
};

// Tests the flag that SetOpen writes during taps; confirm in ShowLv tests getSkillOpenType
// instead.
bool isOpen(const kxSkill* skill) { return skill && skill->getSkillSetOpenType() != 0; }

void toast(const char* key) { kxUIMgr::EchoMessage(UiText(key)); }

void setFrame(eng::Sprite* sprite, const char* frameName) {
    if (!sprite || !frameName) return;
    if (eng::SpriteFrame* frame = eng::SpriteFrameCache::getInstance()->spriteFrameByName(frameName)) {
        sprite->setDisplayFrame(frame);
    }
}

const RoleSkillTable_s* recordOf(const kxSkill* skill) {
    const RoleSkillTable_s* record = CXmlReader::GetInstance()->GetRoleSkillMapTable(skill->getSkillSysId());
    if (!record) eng::log("[ERROR] role skill %d has no record: the tap is refused", skill->getSkillSysId());
    return record;
}

}  // namespace

cvXiulianItemLayer* cvXiulianItemLayer::create() { return kxNewScreen<cvXiulianItemLayer>(); }

cvXiulianItemLayer::~cvXiulianItemLayer() { kxReleaseMembers(mLabLv, mShuxingIcon, mShuxingIconName, mBtnTouch); }

bool cvXiulianItemLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    return BindRootNode(name, node) || KX_BIND(name, node, mLabLv) || KX_BIND(name, node, mShuxingIcon) ||
           KX_BIND(name, node, mShuxingIconName) || KX_BIND(name, node, mBtnTouch);
}

eng::MenuSelector cvXiulianItemLayer::resolveMenuSelector(eng::Ref*, const char*) {
    return nullptr;
}

eng::ControlSelector cvXiulianItemLayer::resolveControlSelector(eng::Ref*, const char*) {
    return nullptr;
}

void cvXiulianItemLayer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {
    if (mBtnTouch) {
        mBtnTouch->addTargetWithActionForControlEvents(this, eng::controlSelector(&cvXiulianItemLayer::OnBtnTouch),
                                                       eng::kControlEventTouchDown);
    }
}

const char* cvXiulianItemLayer::IconFrame(int index) {
    static const char* const kFrames[kSkillCount] = {"40195205.png", "40195212.png", "40195209.png",
                                                     "40195208.png", "40195207.png", "40195211.png",
                                                     "40195210.png", "40195204.png", "40195206.png"};
    return index >= 0 && index < kSkillCount ? kFrames[index] : nullptr;
}

const char* cvXiulianItemLayer::NameFrame(int index) {
    static const char* const kFrames[kSkillCount] = {"40195222.png", "40195221.png", "40195220.png",
                                                     "40195225.png", "40195224.png", "40195223.png",
                                                     "40195227.png", "40195226.png", "40195219.png"};
    return index >= 0 && index < kSkillCount ? kFrames[index] : nullptr;
}

void cvXiulianItemLayer::SetDataInfo(int index) {
    // The index itself is packed into the pointer value, so nothing is allocated or owned;
    // OnBtnTouch casts it back the same way.
    if (mBtnTouch) mBtnTouch->setUserData(reinterpret_cast<void*>(static_cast<intptr_t>(index)));
    SetIcon(index);
}

void cvXiulianItemLayer::SetIcon(int index) {
    setFrame(mShuxingIcon, IconFrame(index));
    setFrame(mShuxingIconName, NameFrame(index));
    ScreenKit::SetNumber(mLabLv, GetSnapshot(index + 1));
}

void cvXiulianItemLayer::ShowJDLv(int level) { ScreenKit::SetNumber(mLabLv, level); }

void cvXiulianItemLayer::SetNameIsVisble() {
    if (mShuxingIconName) mShuxingIconName->setVisible(false);
}

// ShowLv does not write the label, so the 0 stays on it whatever confirmed level is read.
void cvXiulianItemLayer::setSkillToZero() {
    ScreenKit::SetNumber(mLabLv, 0);
    ShowLv();
}

void cvXiulianItemLayer::ShowLock(cvPersonXiulianLayer* screen, int index, bool show) {
    if (screen) screen->IsShowLock(index, show);
}

void cvXiulianItemLayer::SetOpen(kxPlayer* player, int type, bool open) {
    if (kxSkill* skill = player->GetSkillByType(type)) skill->setSkillSetOpenType(open ? 1 : 0);
}

// Locks are worked out from the confirmed level of each prerequisite; the open flags are not
// written. A skill that confirm rejects leaves the locks depending on it as they were. Without a
// screen the levels are still reset, since ShowLock ignores a null screen.
void cvXiulianItemLayer::ShowLv() {
    kxPlayer* player = ScreenKit::Player();
    if (!player) return;
    cvPersonXiulianLayer* screen = kxUIMgr::FindUI<cvPersonXiulianLayer>();
    // Reads the confirmed level of a type into the snapshot and back into the
    // pending level; whether the player has the skill.
    auto confirm = [&](int type, bool needsOpen) -> kxSkill* {
        kxSkill* skill = player->GetSkillByType(type);
        if (!skill || (needsOpen && skill->getSkillOpenType() == 0)) {
            mSnapshot[type] = 0;
            return nullptr;
        }
        mSnapshot[type] = skill->getSkillNewCurLV();
        skill->setSkillCurLV(skill->getSkillNewCurLV());
        return skill;
    };
    // In this order: life, rage, normal damage, skill resistance, block, life
    // steal, dodge, skill damage, normal resistance.
    if (kxSkill* life = confirm(1, true)) {
        ShowLock(screen, 0, false);
        const bool low = life->getSkillNewCurLV() <= 2;
        ShowLock(screen, 1, low);
        ShowLock(screen, 5, low);
    }
    ShowLock(screen, 8, false);
    confirm(9, true);
    if (kxSkill* normalDamage = confirm(2, false)) {
        ShowLock(screen, 2, normalDamage->getSkillNewCurLV() < 1);
        ShowLock(screen, 3, normalDamage->getSkillNewCurLV() < 3);
    }
    confirm(5, false);
    if (kxSkill* block = confirm(7, false)) ShowLock(screen, 7, block->getSkillNewCurLV() < 3);
    confirm(8, false);
    if (kxSkill* dodge = confirm(6, false)) ShowLock(screen, 6, dodge->getSkillNewCurLV() < 3);
    if (kxSkill* skillDamage = confirm(4, false)) ShowLock(screen, 4, skillDamage->getSkillNewCurLV() < 1);
    confirm(3, false);
}

// mIndex has to be set first, as both the timer and the tap rule read it. The timer starts before
// the rule runs, so a hold can open the tip even when the tap is refused.
void cvXiulianItemLayer::OnBtnTouch(eng::Ref* sender, unsigned int) {
    const eng::Node* button = dynamic_cast<const eng::Node*>(sender);
    const int index = button ? static_cast<int>(reinterpret_cast<intptr_t>(button->getUserData())) : -1;
    if (index < 0 || index >= kSkillCount) return;
    mIndex = index;
    schedule(eng::scheduleSelector(&cvXiulianItemLayer::OnScheduleTouchTime), kHoldTick);
    ShowErrorTip();
}

// Each 0.1 s tick adds 0.3, so the limit of 2.0 is passed on the seventh (6 * 0.3 = 1.8, 7 * 0.3 =
// 2.1), after about 0.7 s. A tick that finds the button released clears the sum, so separate short
// presses do not add up.
void cvXiulianItemLayer::OnScheduleTouchTime(float) {
    if (!mBtnTouch || !mBtnTouch->isHighlighted()) {
        mHoldTime = 0.0f;
        return;
    }
    mHoldTime = static_cast<float>(static_cast<double>(mHoldTime) + kHoldStep);
    if (mHoldTime < kHoldToTip) return;
    mHoldTime = 0.0f;
    // Stopping the timer keeps one long hold from opening the tip repeatedly; the next touch-down
    // schedules it anew.
    unscheduleAllSelectors();
    cvXiulianTipLayer* tip = dynamic_cast<cvXiulianTipLayer*>(
        kxUIMgr::OpenByClassName("cvXiulianTipLayer"));
    if (!tip) return;
    kxPlayer* player = ScreenKit::Player();
    const kxSkill* skill = player ? player->GetSkillByType(mIndex + 1) : nullptr;
    tip->ShowInfo(mIndex, GetSnapshot(mIndex + 1), skill ? skill->getSkillNeedPoint() : 0);
}

void cvXiulianItemLayer::ShowErrorTip() {
    kxPlayer* player = ScreenKit::Player();
    if (!player) return;
    if (player->getLevel() <= kClosedPlayerLevel) {
        toast(kNotOpenKey);
        return;
    }
    cvPersonXiulianLayer* screen = kxUIMgr::FindUI<cvPersonXiulianLayer>();
    int points = player->getXlPoint();
    const int tapped = mIndex + 1;
    // Every skill's pending level as it stands; closed skills show their lock.
    for (int type = 1; type <= kSkillCount; ++type) {
        // Other icons raise levels on the same player without touching this icon's snapshot, so it
        // is rebuilt on every tap. A closed skill counts as 0 and cannot meet a prerequisite, even
        // if it still holds a pending level.
        const kxSkill* skill = player->GetSkillByType(type);
        if (!isOpen(skill)) {
            ShowLock(screen, type - 1, true);
            mSnapshot[type] = 0;
        } else {
            mSnapshot[type] = skill->getSkillCurLV();
            if (type == tapped) ShowLock(screen, type - 1, false);
        }
    }
    // Runs before the life gate because a paid life step updates mSnapshot[1]: a tap from 2 to 3
    // passes the gate in the same call. Only a refused step ends the rule here; a closed skill
    // goes on to the redraw.
    if (mIndex == kLifeIndex || mIndex == kRageIndex) {
        if (!TapLifeOrRage(player, screen, points)) return;
    }
    // The life gate: below its level every skill of the tree stays closed.
    if (mSnapshot[1] < kLifeGateLevel) {
        for (int index = 1; index <= 7; ++index) ShowLock(screen, index, true);
        for (int type = 2; type <= 8; ++type) SetOpen(player, type, false);
        // A tap on life or rage gets no tip here and falls through to the redraw, so a life step
        // from 0 to 1 still shows.
        if (mIndex >= 1 && mIndex <= 7) {
            toast(kTree[mIndex].tipKey);
            return;
        }
    } else if (mIndex >= 1 && mIndex <= 7) {
        if (!TapTreeSkill(player, screen, points)) return;
    }
    if (screen) {
        // PayStep has already taken the price off points through the reference; JdUpdate then
        // draws the pending levels stored by the tap.
        screen->ChangeXiuLianPoint(points);
        screen->JdUpdate();
    }
}

bool cvXiulianItemLayer::TapLifeOrRage(kxPlayer* player, cvPersonXiulianLayer* screen, int& points) {
    const int type = mIndex + 1;
    const bool life = mIndex == kLifeIndex;
    kxSkill* skill = player->GetSkillByType(type);
    if (!isOpen(skill)) {
        // A closed life or rage skill is reported, and the rule goes on.
        if (life) ShowLock(screen, 0, true);
        mSnapshot[type] = 0;
        toast(kNotOpenKey);
        return true;
    }
    if (life) ShowLock(screen, 0, false);
    int level = 0;
    if (!TakeStep(player, skill, points, level)) return false;
    if (life) {
        // Both flags are written on each paid life step: a new level of 2 keeps them closed, 3
        // opens them.
        const bool open = level >= kLifeGateLevel;
        SetOpen(player, 2, open);
        SetOpen(player, 6, open);
        ShowLock(screen, 1, !open);
        ShowLock(screen, 5, !open);
    }
    // Stored only after TakeStep, since PayStep prices the step from the skill's current pending
    // level; storing it earlier would charge for the following step.
    skill->setSkillCurLV(level);
    return true;
}

bool cvXiulianItemLayer::TapTreeSkill(kxPlayer* player, cvPersonXiulianLayer* screen, int& points) {
    const int type = mIndex + 1;
    const TreeSkill& tree = kTree[mIndex];
    // Compares pending levels, so raises not yet confirmed already count. Tapping block with dodge
    // pending at 2 closes and locks it (2 < 3); with dodge at 3 the tap goes on.
    if (mSnapshot[tree.prerequisiteType] < tree.prerequisiteLevel) {
        SetOpen(player, type, false);
        ShowLock(screen, mIndex, true);
        toast(tree.tipKey);
        return false;
    }
    kxSkill* skill = player->GetSkillByType(type);
    if (!skill) {
        mSnapshot[type] = 0;
        toast(kNotOpenKey);
        return false;
    }
    // Opened before payment: a step refused for its price or the maximum level leaves the skill
    // unlocked at its old level.
    skill->setSkillSetOpenType(1);
    ShowLock(screen, mIndex, false);
    int level = 0;
    if (!TakeStep(player, skill, points, level)) return false;
    // The skills this one opens, from its new level.
    switch (mIndex) {
        // A step from 0 to 1 opens type 3 and leaves type 4 closed; the step from 2 to 3 opens
        // type 4 as well.
        case 1:  // normal damage: normal resistance from 1, skill damage from 3
            SetOpen(player, 3, level >= 1);
            ShowLock(screen, 2, level < 1);
            SetOpen(player, 4, level >= 3);
            ShowLock(screen, 3, level < 3);
            break;
        case 3:  // skill damage: skill resistance from 1
            SetOpen(player, 5, level >= 1);
            ShowLock(screen, 4, level < 1);
            break;
        case 5:  // dodge: block from 3
            SetOpen(player, 7, level >= 3);
            ShowLock(screen, 6, level < 3);
            break;
        case 6:  // block: life steal from 3
            SetOpen(player, 8, level >= 3);
            ShowLock(screen, 7, level < 3);
            break;
        default:
            break;
    }
    skill->setSkillCurLV(level);
    return true;
}

bool cvXiulianItemLayer::TakeStep(kxPlayer* player, kxSkill* skill, int& points, int& level) {
    const RoleSkillTable_s* record = recordOf(skill);
    if (!record) return false;
    // With max_level 10, pending 9 gives 10 and is allowed; pending 10 gives 11 and is refused
    // before any points are taken.
    level = skill->getSkillCurLV() + 1;
    if (level > record->max_level) {
        toast(kExceedKey);
        return false;
    }
    if (!PayStep(player, skill, points)) return false;
    const int type = skill->getSkillType();
    // The snapshot gets the new level ahead of the skill itself, so the life gate in ShowErrorTip
    // already sees it.
    if (type >= 1 && type <= kSkillCount) mSnapshot[type] = level;
    return true;
}

bool cvXiulianItemLayer::PayStep(kxPlayer* player, kxSkill* skill, int& points) {
    const RoleSkillTable_s* record = CXmlReader::GetInstance()->GetRoleSkillMapTable(skill->getSkillSysId());
    const cvXiulianCost::Price price =
        record ? cvXiulianCost::StepPrice(*record, skill->getSkillCurLV()) : cvXiulianCost::Price();
    if (price.total > points) {
        toast(kNotEnoughKey);
        return false;
    }
    // With 40 points a price of 40 leaves 0, while 41 is refused above with nothing changed. The
    // caller's count and the player's change together, so the label and the next tap agree.
    points -= price.total;
    player->setXlPoint(points);
    skill->setSkillNeedPoint(price.last);
    return true;
}
