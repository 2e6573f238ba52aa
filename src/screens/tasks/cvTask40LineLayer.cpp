/*
 * Draws one task of the list and requests its reward. ShowTask is the entry point: it sets the
 * texts, has SetDataInfo tie the task to the claim button and switch the marks, and has ShowReward
 * rebuild the icons. A press on the button, or the tutorial calling OnBtnAward directly, reads the
 * task back from the button's user data and sends its id. The button is thus the row's only record
 * of which task it shows.
 */
#include "screens/tasks/cvTask40LineLayer.h"

#include <cstdio>

#include "base/table/GoodsTable_s.h"
#include "base/table/TasklistTable_s.h"
#include "core/kxMainSys.h"
#include "engine/Label.h"
#include "engine/LabelAtlas.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "screens/tasks/cvTaskRewardIcons.h"
#include "screens/tasks/cvTaskScreens.h"
#include "screens/tasks/cvTaskTexts.h"
#include "state/entity/kxTask.h"
#include "ui/widget/cvLoadCardResource.h"

KX_REGISTER_LOADER("cvTask40LineLayer", cvTask40LineLayerLoader)

namespace {

constexpr float kIconScale = 0.7f;
constexpr float kSmallFragmentScale = 0.575f;
constexpr float kSmallFragmentRingScale = 1.2f;
constexpr int kSmallFragmentSubType = 1;

// The format must take exactly one int. The buffer holds any int with a leading plus, and snprintf
// would cut a longer text instead of overrunning it.
std::string number(const char* format, int value) {
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

}  // namespace

cvTask40LineLayer* cvTask40LineLayer::create() { return cvTaskScreens::Create<cvTask40LineLayer>(); }

cvTask40LineLayer::~cvTask40LineLayer() {
    eng::releaseAndClear(mSprIsFinishIcon);
    eng::releaseAndClear(mLabTaskName);
    eng::releaseAndClear(mLabTaskDec);
    eng::releaseAndClear(mBtnAward);
    eng::releaseAndClear(mNodeLab);
    eng::releaseAndClear(mNodeSpr);
    eng::releaseAndClear(mSprNoGet);
    eng::releaseAndClear(mSprCanGet);
}

bool cvTask40LineLayer::init() { return kxCcbControl::init(); }

bool cvTask40LineLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    return BindRootNode(name, node) || KX_BIND(name, node, mSprIsFinishIcon) || KX_BIND(name, node, mLabTaskName) ||
           KX_BIND(name, node, mLabTaskDec) || KX_BIND(name, node, mBtnAward) || KX_BIND(name, node, mNodeLab) ||
           KX_BIND(name, node, mNodeSpr) || KX_BIND(name, node, mSprNoGet) || KX_BIND(name, node, mSprCanGet);
}

eng::MenuSelector cvTask40LineLayer::resolveMenuSelector(eng::Ref* target, const char* name) {
    if (target != this) return nullptr;
    KX_MENU_SELECTOR(name, "OnBtnAward", &cvTask40LineLayer::OnBtnAward);
    return nullptr;
}

eng::ControlSelector cvTask40LineLayer::resolveControlSelector(eng::Ref*, const char*) {
    return nullptr;
}

void cvTask40LineLayer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {
    cvLoadCardResource::LoadGoodsItemResource();
}

void cvTask40LineLayer::ShowTask(kxTask* task) {
    // A null task leaves the whole row as it was, whereas SetDataInfo given null disables the
    // button and shows the task as not claimable.
    if (!task) return;
    const TasklistTable_s* record = task->GetTaskLocalData();
    if (mSprIsFinishIcon) mSprIsFinishIcon->setVisible(task->getTaskState() == kCompletedState);
    if (record && mLabTaskName) mLabTaskName->setString(record->name);
    if (record && mLabTaskDec) mLabTaskDec->setString(record->description);
    SetDataInfo(task);
    ShowReward(task);
}

void cvTask40LineLayer::SetDataInfo(kxTask* task) {
    const bool claimable = task && task->getTaskState() == kCompletedState;
    if (mBtnAward) {
        // OnBtnAward casts this back to kxTask without a check, so nothing else may be stored as
        // the button's user data.
        mBtnAward->setUserData(task);
        mBtnAward->setEnabled(claimable);
    }
    if (mSprIsFinishIcon) mSprIsFinishIcon->setVisible(claimable);
    if (mSprCanGet) mSprCanGet->setVisible(claimable);
    if (mSprNoGet) mSprNoGet->setVisible(!claimable);
}

void cvTask40LineLayer::ShowReward(kxTask* task) {
    // Both holders are emptied before the checks below, so a task without a record shows no
    // rewards instead of those of the task before it.
    if (mNodeLab) mNodeLab->removeAllChildren();
    if (mNodeSpr) mNodeSpr->removeAllChildren();
    const TasklistTable_s* record = task ? task->GetTaskLocalData() : nullptr;
    if (!record || !mNodeLab || !mNodeSpr) return;
    const eng::Size labSize = mNodeLab->getContentSize();
    const eng::Size sprSize = mNodeSpr->getContentSize();
    int i = 0;
    for (const cvTaskReward& reward : cvTaskTexts::Rewards(record->bonus)) {
        // The position counts every reward in the text, including kinds skipped on the next line,
        // so a skipped reward leaves its place empty.
        const float n = static_cast<float>(i++);
        // The range test relies on kCurrency being the lowest and kEquipment the highest of the
        // drawable kinds.
        if (reward.kind < cvTaskRewardIcons::kCurrency || reward.kind > cvTaskRewardIcons::kEquipment) continue;
        // Stays 0 unless IconFrame sets it, and 0 lies outside the qualities 1 to 6 that have a
        // ring.
        int quality = 0;
        eng::Sprite* icon = cvTaskRewardIcons::CreateIcon(cvTaskRewardIcons::IconFrame(reward, &quality));
        const bool currency = reward.kind == cvTaskRewardIcons::kCurrency;
        eng::Node* holder = currency ? mNodeLab : mNodeSpr;
        const float w = holder->getContentSize().width;
        float x = 0.0f;
        // Spacing depends on the kind and the holder's width. With a width of 500, the second
        // reward (n = 1) lies at 94 - 20 = 74 for currency, 90 + 40 = 130 for a pet, 143 - 30 =
        // 113 for goods and 90 for equipment.
        switch (reward.kind) {
            case cvTaskRewardIcons::kCurrency: x = (w / 5.0f - 6.0f) * n - 20.0f; break;
            case cvTaskRewardIcons::kPet: x = (w / 5.0f - 10.0f) * n + 40.0f; break;
            case cvTaskRewardIcons::kGoods: x = (w / 4.0f + 18.0f) * n - 30.0f; break;
            default: x = (w / 5.0f - 10.0f) * n; break;
        }
        icon->setPosition(eng::Point(x, (currency ? labSize : sprSize).height / 2.0f));
        if (!currency) icon->setScale(kIconScale);
        holder->addChild(icon);
        eng::Sprite* ring = currency ? nullptr : cvTaskRewardIcons::SetBackBg(icon, quality);

        eng::LabelAtlas* count = cvTaskRewardIcons::CreateCountLabel(number(currency ? "+%d" : "%d", reward.count));
        if (reward.kind != cvTaskRewardIcons::kGoods) {
            if (count) {
                // These counts go into mNodeLab even when the icon is in mNodeSpr, using the
                // icon's x in the other holder.
                count->setPosition(eng::Point(x + 32.0f, labSize.height / 2.0f));
                mNodeLab->addChild(count);
            }
            // Only goods go on from here; their count is placed on the icon itself.
            continue;
        }
        const eng::Size iconSize = icon->getContentSize();
        // This is in the icon's unscaled space, as the count becomes its child: an icon 100 wide
        // puts the count at 74, which the 0.7 scale draws about 52 from the icon's left edge.
        float countX = iconSize.width - 26.0f;
        if (const GoodsTable_s* fragment = cvTaskRewardIcons::Fragment(reward)) {
            cvTaskRewardIcons::AddFragmentMark(icon);
            if (fragment->sub_type == kSmallFragmentSubType) {
                icon->setScale(kSmallFragmentScale);
                // Multiplying keeps the scale SetBackBg chose as the base; the ring is null when
                // the quality has none.
                if (ring) ring->setScale(ring->getScale() * kSmallFragmentRingScale);
                countX = iconSize.width - 38.0f;
            }
        }
        if (count) {
            count->setPosition(eng::Point(countX, 22.0f));
            icon->addChild(count, kCountLabelZ);
        }
    }
}

void cvTask40LineLayer::SetBackBg(eng::Sprite* icon, int quality) { cvTaskRewardIcons::SetBackBg(icon, quality); }

void cvTask40LineLayer::OnBtnAward(eng::Ref* sender) {
    eng::Node* button = dynamic_cast<eng::Node*>(sender);
    // A null sender, a sender that is not a node and a button without a task all end in null here,
    // and no request is sent.
    kxTask* task = button ? static_cast<kxTask*>(button->getUserData()) : nullptr;
    if (task) kxMainSys::OnRequestCltTaskQue(task->getTaskId(), 0);
}
