/*
 * Lets the player spend cultivation points on nine skills and sends the raises only on
 * confirmation. Each skill carries two levels on the player object: getSkillNewCurLV is the
 * baseline and getSkillCurLV the level being edited, and OnBtnOK sends the difference. ShowPanel
 * redraws from the baseline, JdUpdate from the edited values, and XiDianUpdate reloads the points
 * and zeroes the icons. Because the edits live on the player and not on this panel, OnBtnClose has
 * to put them back before it leaves. GuideLoop leads a new player through the same buttons.
 */
#include "screens/cultivation/cvPersonXiulianLayer.h"

#include <string>
#include <vector>

#include "core/kxMainSys.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "screens/cultivation/cvXiulianItemLayer.h"
#include "state/entity/kxPlayer.h"
#include "state/entity/kxSkill.h"
#include "ui/ConfirmBox.h"
#include "ui/GuideManager.h"
#include "ui/ScreenKit.h"
#include "ui/UiText.h"
#include "ui/cvGuideProcessChecker.h"
#include "ui/kxUIMgr.h"

KX_REGISTER_LOADER("cvPersonXiulianLayer", cvPersonXiulianLayerLoader)

namespace {

// Position is meaning here: index i belongs to skill type i + 1, and the lock table follows the
// same order. GuideLoop also relies on it by taking index 8 as the rage icon.
const char* const kIconMembers[cvPersonXiulianLayer::kSkillCount] = {
    "ccbLife", "ccbPuHurt", "ccbPuKang", "ccbSkillHurt", "ccbSkillKang", "ccbShanbi", "ccbGedang", "ccbXixue",
    "ccbNuqi"};
const char* const kLockMembers[cvPersonXiulianLayer::kSkillCount] = {
    "mSprLock1", "mSprLock2", "mSprLock3", "mSprLock4", "mSprLock5",
    "mSprLock6", "mSprLock7", "mSprLock8", "mSprLock9"};

}  // namespace

cvPersonXiulianLayer* cvPersonXiulianLayer::create() { return kxNewScreen<cvPersonXiulianLayer>(); }

cvPersonXiulianLayer::~cvPersonXiulianLayer() {
    eng::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kSheet);
    kxReleaseMembers(mLabxiulianPoint, mBtnClosed, mBtnOK);
    for (int i = 0; i < kSkillCount; ++i) kxReleaseMembers(mIcons[i], mLocks[i]);
}

bool cvPersonXiulianLayer::init() {
    if (!kxCcbControl::init()) return false;
    setTouchEnabled(true);
    return true;
}

bool cvPersonXiulianLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    if (BindRootNode(name, node) || KX_BIND(name, node, mLabxiulianPoint) || KX_BIND(name, node, mBtnClosed) ||
        KX_BIND(name, node, mBtnOK)) {
        return true;
    }
    for (int i = 0; i < kSkillCount; ++i) {
        // One index serves both tables, so an icon and its lock always share a slot.
        if (KX_BIND_MEMBER(name, kIconMembers[i], node, mIcons[i]) ||
            KX_BIND_MEMBER(name, kLockMembers[i], node, mLocks[i])) {
            return true;
        }
    }
    return false;
}

eng::MenuSelector cvPersonXiulianLayer::resolveMenuSelector(eng::Ref* target, const char* name) {
    if (target != this) return nullptr;
    KX_MENU_SELECTOR(name, "OnBtnOK", &cvPersonXiulianLayer::OnBtnOK);
    KX_MENU_SELECTOR(name, "OnBtnReset", &cvPersonXiulianLayer::OnBtnReset);
    KX_MENU_SELECTOR(name, "OnBtnXidian", &cvPersonXiulianLayer::OnBtnXidian);
    KX_MENU_SELECTOR(name, "OnBtnClose", &cvPersonXiulianLayer::OnBtnClose);
    KX_MENU_SELECTOR(name, "OnBtnGoGuan1", &cvPersonXiulianLayer::OnBtnGoGuan);
    KX_MENU_SELECTOR(name, "OnBtnGoGuan2", &cvPersonXiulianLayer::OnBtnGoGuan);
    KX_MENU_SELECTOR(name, "OnBtnGoChengjiu", &cvPersonXiulianLayer::OnBtnGoChengjiu);
    KX_MENU_SELECTOR(name, "OnBtnGoPlayerInfo", &cvPersonXiulianLayer::OnBtnGoPlayerInfo);
    return nullptr;
}

eng::ControlSelector cvPersonXiulianLayer::resolveControlSelector(eng::Ref*, const char*) {
    return nullptr;
}

void cvPersonXiulianLayer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {
    SetToVisiblePos(mRootNode);
    // The sheet is loaded before ShowPanel so that its frames are available when the icons are
    // filled.
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
    ShowPanel(1);
    RegisterGuide(GUIDE_STEP_OPENED);
}

void cvPersonXiulianLayer::IsShowLock(int index, bool show) {
    if (eng::Sprite* lock = GetLock(index)) lock->setVisible(show);
}

void cvPersonXiulianLayer::ChangeXiuLianPoint(int points) {
    if (mLabxiulianPoint) mLabxiulianPoint->setString(std::to_string(points));
}

// Mode 1 is the full load: it gives each icon its index, sets the locks and moves the edited
// levels back to the baseline. Mode 2 only redraws the icons, as the reset button needs. Any other
// mode refreshes the points and stops.
void cvPersonXiulianLayer::ShowPanel(int mode) {
    kxPlayer* player = ScreenKit::Player();
    if (!player) return;
    mPoints = player->getXiulianPoint();
    ChangeXiuLianPoint(mPoints);
    if (mode != 1 && mode != 2) return;
    for (int index = 0; index < kSkillCount; ++index) {
        cvXiulianItemLayer* icon = mIcons[index];
        kxSkill* skill = player->GetSkillByType(index + 1);
        if (icon && mode == 1) icon->SetDataInfo(index);
        // The edited open state falls back to the stored one in both modes, so an unlock that was
        // only pending is forgotten.
        if (skill) skill->setSkillSetOpenType(skill->getSkillOpenType());
        // A skill the player does not have counts as locked, the same as one whose open type is 0.
        const bool open = skill && skill->getSkillOpenType() != 0;
        if (open) {
            if (icon) icon->ShowJDLv(skill->getSkillNewCurLV());
            if (mode == 1) {
                // This drops unsent raises: with a baseline of 5 and an edited level of 8, the
                // edited level becomes 5 again and OnBtnOK would find nothing to send.
                skill->setSkillCurLV(skill->getSkillNewCurLV());
                IsShowLock(index, false);
            } else if (icon) {
                icon->ShowLv();
            }
        } else {
            if (icon) icon->ShowJDLv(0);
            if (mode == 1) IsShowLock(index, true);
        }
        if (icon) icon->SetNameIsVisble();
    }
}

void cvPersonXiulianLayer::JdUpdate() {
    kxPlayer* player = ScreenKit::Player();
    if (!player) return;
    for (int index = 0; index < kSkillCount; ++index) {
        const kxSkill* skill = player->GetSkillByType(index + 1);
        // The edited open state and level are used here, unlike in ShowPanel, so pending changes
        // show before they are confirmed. A locked skill gets its lock back but its icon's level
        // is left alone.
        if (skill && skill->getSkillSetOpenType() != 0) {
            IsShowLock(index, false);
            if (mIcons[index]) mIcons[index]->ShowJDLv(skill->getSkillCurLV());
        } else {
            IsShowLock(index, true);
        }
    }
}

void cvPersonXiulianLayer::XiDianUpdate() {
    kxPlayer* player = ScreenKit::Player();
    if (!player) return;
    mPoints = player->getXiulianPoint();
    // The player's spendable points are set to the same total as the label, so that spending
    // starts again from the full amount.
    player->setXlPoint(mPoints);
    ChangeXiuLianPoint(mPoints);
    for (cvXiulianItemLayer* icon : mIcons) {
        if (icon) icon->setSkillToZero();
    }
}

void cvPersonXiulianLayer::OnBtnOK(eng::Ref*) {
    kxPlayer* player = ScreenKit::Player();
    if (!player) return;
    std::vector<int> ids;
    std::vector<int> levels;
    for (int type = 1; type <= kSkillCount; ++type) {
        const kxSkill* skill = player->GetSkillByType(type);
        if (!skill || skill->getSkillSetOpenType() == 0) continue;
        // The request carries increments, not final levels: a baseline of 5 and an edited level of
        // 8 sends 3. Skills without a raise are left out, and both vectors grow together so that
        // an id and its raise share an index.
        const int raised = skill->getSkillCurLV() - skill->getSkillNewCurLV();
        if (raised <= 0) continue;
        ids.push_back(skill->getSkillSysId());
        levels.push_back(raised);
    }
    // With no raise at all the player gets a message and no request goes out.
    if (ids.empty()) {
        kxUIMgr::EchoMessage(UiText(kNothingRaisedKey));
        return;
    }
    kxMainSys::OnRequestCltXiulianJD(ids, levels);
}

void cvPersonXiulianLayer::OnBtnReset(eng::Ref*) {
    // The spendable points are restored before the redraw, so the icons never read the reduced
    // amount.
    if (kxPlayer* player = ScreenKit::Player()) player->setXlPoint(player->getXiulianPoint());
    ShowPanel(2);
}

void cvPersonXiulianLayer::OnBtnXidian(eng::Ref*) {
    // Nothing is sent yet; the request waits for a yes in InitSkillDot.
    ConfirmBox::ShowConfirm(UiText(kWashKey), UiText("UI_Game_ExitYes"), UiText("UI_Game_ExitNo"), this,
                            static_cast<ConfirmBox::ConfirmCallback>(&cvPersonXiulianLayer::InitSkillDot), nullptr);
}

void cvPersonXiulianLayer::InitSkillDot(bool yes, eng::Ref*) {
    if (yes) kxMainSys::OnRequestCltXiulianXD();
}

void cvPersonXiulianLayer::OnBtnClose(eng::Ref*) {
    // The skills outlive the panel, so raises that were never confirmed are undone here, together
    // with the points spent on them. Removal comes last because it may destroy this object.
    ShowPanel(1);
    if (kxPlayer* player = ScreenKit::Player()) player->setXlPoint(player->getXiulianPoint());
    removeFromParent();
}

void cvPersonXiulianLayer::OpenByClassName(const char* className) {
    kxUIMgr::OpenByClassName(className);
}

void cvPersonXiulianLayer::OnBtnGoGuan(eng::Ref*) {
    OpenByClassName("kxWorldMapLayer");
}

void cvPersonXiulianLayer::OnBtnGoChengjiu(eng::Ref*) {
    OpenByClassName("cvChengjiu40Layer");
}

void cvPersonXiulianLayer::OnBtnGoPlayerInfo(eng::Ref*) {
    OpenByClassName("cvPersonInfoLayer");
}

// Each step names the one that follows, so the tour moves on through the guide manager and not
// through a loop here. It begins only while kGuideTask is the current task, and ends at
// kGuideDone, which has no case of its own.
void cvPersonXiulianLayer::GuideLoop(int step) {
    GuideManager* guide = GuideManager::GetInst();
    switch (step) {
        case GUIDE_STEP_OPENED: {
            cvGuideProcessChecker* checker = cvGuideProcessChecker::GetInst();
            if (checker->IsGuideTaskCurrent(kGuideTask)) {
                // Called directly, so the delay starts at once when the task is the current one.
                GuideLoop(GUIDE_STEP_DELAY);
            }
            break;
        }
        case GUIDE_STEP_DELAY:
            GuideStepLater(kGuideShowRage);
            break;
        case kGuideShowRage:
            // Pointing at the rage icon only: the next step taps it.
            guide->GreateGuide(this, mIcons[8], nullptr, kGuideConfirm);
            break;
        case kGuideConfirm:
            // The code presses the rage icon itself by passing a touch-down to its handler, so a
            // raise is pending before the guide points at the OK button.
            if (cvXiulianItemLayer* rage = mIcons[8]) rage->OnBtnTouch(rage->mBtnTouch, eng::kControlEventTouchDown);
            guide->GreateGuide(this, mBtnOK, eng::menuSelector(&cvPersonXiulianLayer::OnBtnOK), kGuideClose);
            break;
        case kGuideClose:
            guide->GreateGuide(this, mBtnClosed, eng::menuSelector(&cvPersonXiulianLayer::OnBtnClose), kGuideDone);
            break;
        default:
            break;
    }
}
