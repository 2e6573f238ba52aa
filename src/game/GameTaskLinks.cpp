#include "game/GameTaskLinks.h"

#include "battle/view/cvBattleSys.h"
#include "screens/home/cvRewardTipLayer.h"
#include "screens/raid/cvLiangCheLayer.h"
#include "ui/cvCcbMgr.h"
#include "ui/kxUIMgr.h"

namespace {

eng::Node* openByClassName(const char* className) {
    const char* path = cvCcbMgr::mCcbMgr ? cvCcbMgr::mCcbMgr->GetPath(className) : nullptr;
    return path ? kxUIMgr::CreateUI(path, kxUIMgr::LAYOUT_CENTER) : nullptr;
}

}  // namespace

GameTaskLinks* GameTaskLinks::GetInst() {
    static GameTaskLinks links;
    return &links;
}

void GameTaskLinks::OpenRaid(int mode) {
    // The screen builds the raid's caches as it opens.
    if (cvLiangCheLayer* raid = cvLiangCheLayer::OpenLayer()) raid->SwitchBattleMode(mode);
}

// The battle facade is a feature the task screens do not link.
void GameTaskLinks::RequestBattleStart(int zoneId) { cvBattleSys::RequestBattleStart(zoneId); }

void GameTaskLinks::ShowTaskReward(kxTask* task) {
    if (!task) return;
    if (auto* popup = dynamic_cast<cvRewardTipLayer*>(openByClassName("cvRewardTipLayer"))) popup->ShowReward(task);
}

void GameTaskLinks::CloseTaskReward() {
    if (cvRewardTipLayer* popup = kxUIMgr::FindUI<cvRewardTipLayer>()) popup->removeFromParent();
}
