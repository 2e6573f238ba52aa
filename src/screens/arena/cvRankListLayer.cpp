/*
 * Shows the ranking in a table and follows it with the reward popup if one is due. The constructor
 * makes the data source, and onLayoutLoaded does the rest in order: it places the root, builds and
 * fills the table, writes the player's own rank, and schedules CheckShowReward. The table and the
 * data source are joined only in createRankListView and parted in the destructor.
 */
#include "screens/arena/cvRankListLayer.h"

#include <string>

#include "battle/view/BattleScreens.h"
#include "engine/CompositeActions.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Label.h"
#include "screens/arena/ArenaScreens.h"
#include "screens/arena/cvPvpRewardTipsLayer.h"
#include "screens/arena/cvRankDataSource.h"
#include "state/entity/cvRoleCache.h"
#include "state/entity/kxPlayer.h"
#include "ui/ScreenKit.h"

KX_REGISTER_LOADER("cvRankListLayer", cvRankListLayerLoader)

namespace {

constexpr float kRewardDelay = 0.01f;

}  // namespace

cvRankListLayer* cvRankListLayer::create() { return kxNewScreen<cvRankListLayer>(); }

cvRankListLayer::cvRankListLayer() : mDataSource(new cvRankDataSource) {}

cvRankListLayer::~cvRankListLayer() {
    // Detached before mDataSource is released: the table may still be alive as a child of
    // mScrollView and must not keep a pointer to a freed source.
    if (mTable) mTable->setDataSource(nullptr);
    kxReleaseMembers(mScrollView, mLabelRankNum, mDataSource);
}

bool cvRankListLayer::init() {
    if (!kxCcbControl::init()) return false;
    setTouchEnabled(true);
    return true;
}

bool cvRankListLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    return BindRootNode(name, node) || KX_BIND(name, node, mScrollView) || KX_BIND(name, node, mLabelRankNum);
}

eng::MenuSelector cvRankListLayer::resolveMenuSelector(eng::Ref*, const char*) {
    return nullptr;
}

eng::ControlSelector cvRankListLayer::resolveControlSelector(eng::Ref*, const char*) {
    return nullptr;
}

void cvRankListLayer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {
    SetToVisiblePos(mRootNode);
    createRankListView();
    UpdatePanel();
    eng::Node* delayed = mRootNode ? mRootNode : this;
    // The check runs from an action after the delay, so the reward popup is not opened in the
    // middle of this layer's own layout load.
    delayed->runAction(eng::Sequence::create(
        {eng::DelayTime::create(kRewardDelay),
         eng::CallFunc::create(this, eng::callfuncSelector(&cvRankListLayer::CheckShowReward))}));
}

void cvRankListLayer::onTouchEnded(eng::Touch*) {
    removeFromParent();
}

void cvRankListLayer::createRankListView() {
    if (!mScrollView) return;
    mTable = eng::TableView::create(mDataSource, mScrollView->getContentSize());
    mTable->setDelegate(this);
    mScrollView->addChild(mTable);
    // The entries have to be in place before reloadData, which takes the number of cells from the
    // data source.
    mDataSource->LoadPlayerData(0);
    mTable->reloadData();
}

void cvRankListLayer::UpdatePanel() {
    kxPlayer* player = ScreenKit::Player();
    cvRoleCache* own = player ? player->GetRoleCacheById(player->getRoleId()) : nullptr;
    // Without a cached summary of the player himself the label keeps its text.
    if (own && mLabelRankNum) mLabelRankNum->setString(std::to_string(own->getFightRank()));
}

void cvRankListLayer::CheckShowReward() {
    kxPlayer* player = ScreenKit::Player();
    // No player counts as id 0, and an id of 0 or less means no reward is pending.
    const int rewardId = player ? player->getArenaRewardId() : 0;
    if (rewardId <= 0) return;
    if (auto* popup = dynamic_cast<cvPvpRewardTipsLayer*>(battle_screens::OpenByName("cvPvpRewardTipsLayer"))) {
        popup->RefleshPanel(rewardId);
    }
}
