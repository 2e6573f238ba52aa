#include "game/GamePlayerServices.h"

#include "ai/Astar.h"
#include "battle/view/kxGameMap.h"
#include "screens/arena/cvPvpLayer.h"
#include "screens/bag/cvBag40Layer.h"
#include "screens/bag/cvBagLayer.h"
#include "screens/cards/cvCardInfoMainLayer.h"
#include "screens/home/cvBaseMainViewLayer.h"
#include "screens/home/cvMainScrollLayer.h"
#include "ui/kxUIMgr.h"

GamePlayerServices* GamePlayerServices::GetInst() {
    static GamePlayerServices services;
    return &services;
}

bool GamePlayerServices::FindPath(const eng::Point& from, const eng::Point& to, std::vector<eng::Point>& path) {
    path.clear();
    kxGameMap* map = kxGameMap::GetCurrGameMap();
    ai::Astar* astar = map ? map->getAStar() : nullptr;
    std::vector<ai::Point> found;
    if (!astar || !astar->FindPath(ai::Point(from.x, from.y), ai::Point(to.x, to.y), found)) return false;
    for (const ai::Point& p : found) path.emplace_back(p.x, p.y);
    return true;
}

void GamePlayerServices::ShowSynthesisResult(int label, int value) {
    if (cvBag40Layer* bag = kxUIMgr::FindUI<cvBag40Layer>()) bag->GetHechengRS(label, value);
}

void GamePlayerServices::RefreshCardInfo() {
    if (cvCardInfoMainLayer* cards = kxUIMgr::FindUI<cvCardInfoMainLayer>()) cards->UpdateData();
}

void GamePlayerServices::RefreshBagScreens() {
    if (cvBagLayer* bag = kxUIMgr::FindUI<cvBagLayer>()) bag->UpdateData();
    // The town sits in the open home screen's scroll view.
    cvBaseMainViewLayer* home = kxUIMgr::FindUI<cvBaseMainViewLayer>();
    if (cvMainScrollLayer* town = home ? home->GetTown() : nullptr) town->IsBagFull();
}

void GamePlayerServices::CheckCompletedTasks() {
    if (cvBaseMainViewLayer* home = kxUIMgr::FindUI<cvBaseMainViewLayer>()) home->CheckTaksIsComplete();
}

void GamePlayerServices::RefreshTimedMarks(int64_t serverTime) {
    long now = static_cast<long>(serverTime);
    if (cvBaseMainViewLayer* home = kxUIMgr::FindUI<cvBaseMainViewLayer>()) {
        home->CheckActivityTip(now);
        home->IsStoreChouKaFree(now);
    }
    if (cvPvpLayer* arena = kxUIMgr::FindUI<cvPvpLayer>()) arena->UpdataCoolingTime(now);
}

void GamePlayerServices::ShowSpiritHallTip(bool on) {
    if (cvBaseMainViewLayer* home = kxUIMgr::FindUI<cvBaseMainViewLayer>()) home->SetShlinggeTipsTag(on);
}

void GamePlayerServices::ShowStoreTip(bool on) {
    if (cvBaseMainViewLayer* home = kxUIMgr::FindUI<cvBaseMainViewLayer>()) home->SetStoreTipsTag(on);
}

void GamePlayerServices::ShowBagCategoryTips(const std::array<bool, 6>& on) {
    cvBag40Layer* bag = kxUIMgr::FindUI<cvBag40Layer>();
    if (!bag) return;
    for (int category = 1; category <= 6; ++category) bag->SetCommontips(category, on[static_cast<size_t>(category - 1)]);
}
