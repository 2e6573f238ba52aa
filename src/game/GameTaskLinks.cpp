#include "game/GameTaskLinks.h"

#include "game/GameStages.h"
#include "screens/home/cvRewardTipLayer.h"
#include "screens/raid/cvLiangCheLayer.h"
#include "ui/cvCcbMgr.h"
#include "ui/kxUIMgr.h"

namespace {

eng::Node* openByClassName(const char* className) {
    const char* path = cvCcbMgr::PathOf(className);
    return path ? GameStages::OpenLayout(path) : nullptr;
}

}  // namespace

GameTaskLinks* GameTaskLinks::GetInst() {
    static GameTaskLinks links;
    return &links;
}

// One answer serves the raid and the home screen's reward popup, features the
// task screens do not link (the raid links the pet screens, the shop the home screen).

void GameTaskLinks::OpenRaid(int mode) {
    // The screen builds the raid's caches as it opens.
    if (cvLiangCheLayer* raid = cvLiangCheLayer::OpenLayer()) raid->SwitchBattleMode(mode);
}

void GameTaskLinks::ShowTaskReward(kxTask* task) {
    if (!task) return;
    if (auto* popup = dynamic_cast<cvRewardTipLayer*>(openByClassName("cvRewardTipLayer"))) popup->ShowReward(task);
}

void GameTaskLinks::CloseTaskReward() {
    if (cvRewardTipLayer* popup = kxUIMgr::FindUI<cvRewardTipLayer>()) popup->removeFromParent();
}
