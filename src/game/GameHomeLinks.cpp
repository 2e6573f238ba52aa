/*
 * Passes the home screen's requests straight on to the friend system, the item popup, the UI
 * manager and the analytics facade, keeping no state between calls.
 */
#include "game/GameHomeLinks.h"

#include "core/cvDataeyesMgr.h"
#include "screens/bag/cvItemInfoPanel.h"
#include "screens/friends/FriendSystem.h"
#include "screens/shop/cvStore40Layer.h"
#include "ui/kxUIMgr.h"

namespace {
// The first argument of the friend request, which selects the accept action.
constexpr int kAcceptInvitation = 3;
}  // namespace

GameHomeLinks* GameHomeLinks::GetInst() {
    static GameHomeLinks links;
    return &links;
}

// The friend facade and the item popup are features the home screen does not link.
void GameHomeLinks::AcceptFriendInvitation(int roleId) {
    FriendSystem::OnRequestCltFriendQueById(kAcceptInvitation, roleId);
}

void GameHomeLinks::ShowItemInfo(int goodsId) { cvItemInfoPanel::Open(goodsId); }

// Looked up on each call, so the answer follows the screen as it opens and closes.
bool GameHomeLinks::IsShopOpen() { return kxUIMgr::FindUI<cvStore40Layer>() != nullptr; }

void GameHomeLinks::ReportRoleInfo(int level, int sex, int age) {
    cvDataeyesMgr::GetInstence()->SetRoleInfo(level, sex, age);
}

void GameHomeLinks::SubmitRoleRecord(const std::string& key, const std::string& record) {
    cvDataeyesMgr::GetInstence()->UcRoleSus(key, record);
}
