/*
 * Draws the tribute screen from the player's day count, last tribute time and tribute tasks.
 * Loading the layout brings in the art, then UpdataUI draws the button and days and ShowReward
 * picks the target and lays out its rewards. A timer repeats UpdataUI only, so the reward row
 * stays as it is until ShowReward runs again. ShowReward leaves the task list and target day count
 * in members, and ShowTip reads both, so it has to run after ShowReward.
 */
#include "screens/activities/cvTributeLayer.h"

#include <cstdio>

#include "base/table/GoodsTable_s.h"
#include "base/table/TasklistTable_s.h"
#include "core/kxMainSys.h"
#include "engine/Armature.h"
#include "engine/ArmatureAnimation.h"
#include "engine/ArmatureDataManager.h"
#include "engine/Array.h"
#include "engine/Label.h"
#include "engine/LabelAtlas.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "screens/activities/cvTributeLineLayer.h"
#include "screens/tasks/cvPlayerTasks.h"
#include "screens/tasks/cvServerClock.h"
#include "screens/tasks/cvTaskRewardIcons.h"
#include "screens/tasks/cvTaskScreens.h"
#include "screens/tasks/cvTaskTexts.h"
#include "screens/tasks/kxTaskLinksPort.h"
#include "state/entity/kxPlayer.h"
#include "state/entity/kxTask.h"
#include "ui/widget/cvLoadCardResource.h"

KX_REGISTER_LOADER("cvTributeLayer", cvTributeLayerLoader)

namespace {

constexpr const char* kSheets[2] = {"img/ui/huodonjiemian40/huodon40.plist", "img/ui/huodonjiemian40/huodon41.plist"};
constexpr int kDaysIndex = 1;  // the second number of the last entry of `require`
constexpr int kSmallFragmentSubType = 1;
// Used as a pair: 0.85 * 1.18 is about 1.003, so a ring that inherits the shrunken icon's scale
// keeps nearly its full size.
constexpr float kSmallFragmentScale = 0.85f;
constexpr float kSmallFragmentRingScale = 1.18f;

int accumulatedDays() {
    kxPlayer* player = cvPlayerTasks::Player();
    return player ? player->getContinuousTributeDays() : 0;
}

// Null for a missing list or an index past its end, so callers can ask for a second task that may
// not exist. The cast is unchecked: the array must hold only kxTask objects.
kxTask* taskAt(eng::Array* tasks, unsigned int index) {
    return tasks && index < tasks->count() ? static_cast<kxTask*>(tasks->objectAtIndex(index)) : nullptr;
}

// The day count a tribute task needs; false when its `require` has none.
bool targetDays(kxTask* task, int& days) {
    const TasklistTable_s* record = task ? task->GetTaskLocalData() : nullptr;
    // A null task or one without a table record also gives false, so after true the caller may use
    // the task's record without checking it.
    return record && cvTaskTexts::NumberOfLastPiece(record->require, kDaysIndex, days);
}

}  // namespace

cvTributeLayer* cvTributeLayer::create() { return cvTaskScreens::Create<cvTributeLayer>(); }

// Drops the references held on the bound nodes, the task list and the effect, then takes the art
// out of the shared caches.
cvTributeLayer::~cvTributeLayer() {
    eng::releaseAndClear(mBtnJinGong);
    eng::releaseAndClear(mLabDays);
    eng::releaseAndClear(mLabGetName);
    eng::releaseAndClear(mNodePos);
    eng::releaseAndClear(mNodeReward);
    eng::releaseAndClear(mTributeTasks);
    eng::releaseAndClear(mEffect);
    for (const char* sheet : kSheets) eng::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(sheet);
    eng::ArmatureDataManager::getInstance()->removeArmatureFileInfo(kEffectFile);
    cvLoadCardResource::RemoveHunYuItemResource();
    cvLoadCardResource::RemoveGoodsItemResource();
    cvLoadCardResource::RemoveEquipmentResource();
}

bool cvTributeLayer::init() {
    if (!kxCcbControl::init()) return false;
    setTouchEnabled(true);
    return true;
}

bool cvTributeLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    // The chain stops at the first name that matches. The destructor releases these members, so a
    // newly bound one needs a line in both places.
    return BindRootNode(name, node) || KX_BIND(name, node, mBtnJinGong) || KX_BIND(name, node, mLabDays) ||
           KX_BIND(name, node, mLabGetName) || KX_BIND(name, node, mNodePos) || KX_BIND(name, node, mNodeReward);
}

eng::MenuSelector cvTributeLayer::resolveMenuSelector(eng::Ref* target, const char* name) {
    if (target != this) return nullptr;
    KX_MENU_SELECTOR(name, "OnBtnClose", &cvTributeLayer::OnBtnClose);
    KX_MENU_SELECTOR(name, "OnBtnJinGong", &cvTributeLayer::OnBtnJinGong);
    return nullptr;
}

eng::ControlSelector cvTributeLayer::resolveControlSelector(eng::Ref*, const char*) {
    return nullptr;
}

void cvTributeLayer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {
    SetToVisiblePos(mRootNode);
    cvLoadCardResource::LoadEquipmentResource();
    cvLoadCardResource::LoadHunYuItemResource();
    cvLoadCardResource::LoadGoodsItemResource();
    cvLoadCardResource::LoadHeadResource();
    // The armature file has to be registered before UpdataUI, which creates the effect from it.
    // The icon sheets above are likewise loaded before ShowReward asks for their frames.
    eng::ArmatureDataManager::getInstance()->addArmatureFileInfo(kEffectFile);
    UpdataUI();
    ShowReward();
    schedule(eng::scheduleSelector(&cvTributeLayer::UpdateTime), kRedrawInterval);
}

void cvTributeLayer::UpdateTime(float) {
    UpdataUI();
}

void cvTributeLayer::UpdataUI() {
    // One effect for the screen's life (every redraw used to pile up another).
    if (!mEffect && mNodePos) {
        eng::Armature* effect = eng::Armature::create(kEffectArmature);
        const eng::Size& holder = mNodePos->getContentSize();
        effect->setPosition(eng::Point(holder.width / 2.0f, holder.height / 2.0f - kEffectDrop));
        // Stays hidden until ShowTip plays it.
        effect->setVisible(false);
        mNodePos->addChild(effect);
        // A reference of its own besides the parent's, so the pointer stays valid until the
        // destructor, even if the holder drops its children.
        eng::assignRetained(mEffect, effect);
    }
    const long long now = cvServerClock::Now();
    kxPlayer* player = cvPlayerTasks::Player();
    const long long last = player ? player->getLastTributeTime() : 0;
    // Paid while the time since the last tribute is shorter than the span from it to the next
    // tribute time. With last = 1000 and next = 5000, now = 4000 gives 3000 < 4000, so paid; at
    // 5000 the button opens again. A last time of 0 counts as never paid.
    const bool paidToday = last != 0 && now - last < cvServerClock::NextTributeTime(last) - last;
    cvTaskScreens::SetButton(mBtnJinGong, !paidToday, paidToday);
    ShowDays();
}

void cvTributeLayer::ShowDays() {
    if (mLabDays) mLabDays->setString(cvTaskScreens::FormatNumber("LEIJI_JINGGONG_DAYS", accumulatedDays()));
}

void cvTributeLayer::ShowReward() {
    // The old row goes first, so a repeated call doesn't stack icons. When no target is found
    // below, the row stays empty while the name and mTargetDays keep their earlier values.
    if (mNodeReward) mNodeReward->removeAllChildren();
    const int days = accumulatedDays();
    eng::assignRetained(mTributeTasks, cvPlayerTasks::OtherTasks(kTributeSubType));
    kxTask* first = taskAt(mTributeTasks, 0);
    int target = 0;
    if (!targetDays(first, target)) return;
    kxTask* second = taskAt(mTributeTasks, 1);
    // With targets of 7 and 15 days, day 6 shows the first and day 7 already moves on to the
    // second. Without a second task the first stays, even once it is reached.
    kxTask* chosen = days < target || !second ? first : second;
    if (!targetDays(chosen, target)) return;
    // Stored before the holder is checked, because ShowTip needs the number even when no icons can
    // be drawn.
    mTargetDays = target;
    const TasklistTable_s* record = chosen->GetTaskLocalData();
    if (mLabGetName) mLabGetName->setString(record->description);
    if (!mNodeReward) return;

    const eng::Size size = mNodeReward->getContentSize();
    int i = 0;
    for (const cvTaskReward& reward : cvTaskTexts::Rewards(record->bonus)) {
        // The width is split into six slots, and the index moves on before the kind is checked, so
        // a skipped reward leaves its slot empty. At width 600 the third reward starts at x = 200.
        const float x = size.width / 6.0f * static_cast<float>(i++);
        if (reward.kind < cvTaskRewardIcons::kCurrency || reward.kind > cvTaskRewardIcons::kEquipment) continue;
        int quality = 0;
        eng::Sprite* icon = cvTaskRewardIcons::CreateIcon(cvTaskRewardIcons::IconFrame(reward, &quality));
        icon->setPosition(eng::Point(x + 40.0f, size.height * 0.75f));
        mNodeReward->addChild(icon);
        // Currency gets no ring, so ring may be null from here on.
        eng::Sprite* ring = reward.kind == cvTaskRewardIcons::kCurrency ? nullptr : cvTaskRewardIcons::SetBackBg(icon, quality);
        if (const GoodsTable_s* fragment = cvTaskRewardIcons::Fragment(reward)) {
            if (fragment->sub_type == kSmallFragmentSubType) {
                icon->setScale(kSmallFragmentScale);
                // Multiplies the scale the ring already has instead of replacing it, so sizing
                // done by SetBackBg is kept.
                if (ring) ring->setScale(ring->getScale() * kSmallFragmentRingScale);
            }
            cvTaskRewardIcons::AddFragmentMark(icon);
        }
        // Room for any 32-bit int: at most 11 characters and the terminator.
        char text[16];
        std::snprintf(text, sizeof text, "%d", reward.count);
        if (eng::LabelAtlas* count = cvTaskRewardIcons::CreateCountLabel(text)) {
            count->setPosition(eng::Point(x, 2.0f * size.height / 5.0f + 40.0f));
            mNodeReward->addChild(count);
        }
    }
}

// Reads the day count afresh but uses the tasks and target of the last ShowReward, so the player's
// state must already include the new tribute.
void cvTributeLayer::ShowTip() {
    if (mEffect) {
        mEffect->setVisible(true);
        mEffect->getAnimation()->play(kEffectMovement);
    }
    const int days = accumulatedDays();
    ShowDays();
    // The target just reached shows its own reward.
    for (unsigned int i = 0; mTributeTasks && i < mTributeTasks->count(); ++i) {
        kxTask* task = taskAt(mTributeTasks, i);
        int target = 0;
        // Only an exact match counts: with a target of 7, day 7 opens the reward and day 8 does
        // not open it again.
        if (targetDays(task, target) && target == days) {
            kxTaskLinksPort::Reward(task);
            return;
        }
    }
    // Past the last target nothing is missing, so no popup opens. With a target of 15 and 9 days
    // done, the popup shows 6.
    if (mTargetDays - days <= 0) return;
    if (auto* popup = dynamic_cast<cvTributeLineLayer*>(cvTaskScreens::Open("cvTributeLineLayer"))) {
        popup->ShowDays(mTargetDays - days);
    }
}

void cvTributeLayer::OnBtnJinGong(eng::Ref*) {
    // Only sends the request; button, days and effect are not touched here.
    kxMainSys::OnRequestJinGong(0);
}

void cvTributeLayer::OnBtnClose(eng::Ref*) {
    removeFromParent();
}

void cvTributeLayer::SetBackBg(eng::Sprite* icon, int quality) { cvTaskRewardIcons::SetBackBg(icon, quality); }
