#include "game/GameTaskLinks.h"

#include "screens/home/cvRewardTipLayer.h"
#include "screens/raid/cvLiangCheLayer.h"
#include "ui/kxUIMgr.h"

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
    auto* popup = dynamic_cast<cvRewardTipLayer*>(kxUIMgr::OpenByClassName("cvRewardTipLayer"));
    if (popup) popup->ShowReward(task);
}

void GameTaskLinks::CloseTaskReward() {
    if (cvRewardTipLayer* popup = kxUIMgr::FindUI<cvRewardTipLayer>()) popup->removeFromParent();
}
