/*
 * Sends the player's friend requests and passes the id lists that come back to the screens or to
 * the player's data. The request methods differ in the form they build and share sendOrUnmask for
 * sending. Replies look their screen up on arrival, so a closed one is passed over, while
 * invitations are kept in the player and do not depend on an open screen.
 */
#include "screens/friends/FriendSystem.h"

#include <algorithm>

#include "engine/Array.h"
#include "network/MessageBuilder.h"
#include "network/Packet.h"
#include "network/kxMsgMgr.h"
#include "protos/CltInfoResult.pb.h"
#include "screens/friends/cvAddFriendLayer.h"
#include "screens/friends/cvChatFindLayer.h"
#include "screens/friends/cvChatLayer.h"
#include "screens/friends/cvFriendScreens.h"
#include "state/entity/kxPlayer.h"
#include "ui/kxFriendInvitePort.h"
#include "ui/kxLoadingControl.h"
#include "ui/kxUIMgr.h"

namespace {

// Sends the request `build` makes; whether it went. A request that did not
// go leaves no loading mask waiting for an answer that will not come.
template <class Build>
bool sendOrUnmask(Build&& build) {
    const bool sent = kxMsgMgr::SendRequest(build);
    if (!sent) kxLoadingControl::RemoveMask();
    return sent;
}

// The role ids of the found-player popups open now.
std::vector<int> openFoundPopups() {
    std::vector<int> roleIds;
    // The open popups themselves are the record of what is shown, so no separate list has to
    // follow each closing. Children of other types fail the cast and are skipped.
    for (eng::Ref* child : *kxUIMgr::GetUILayer()->getChildren()) {
        if (cvAddFriendLayer* popup = dynamic_cast<cvAddFriendLayer*>(child)) roleIds.push_back(popup->getRoleId());
    }
    return roleIds;
}

bool contains(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

}  // namespace

bool FriendSystem::OnRequestCltFriendQueById(int subCmd, int roleId) {
    return sendOrUnmask([&](Packet* p) { return MessageBuilder::RequestCltFriendQueById(p, subCmd, roleId); });
}

bool FriendSystem::OnRequestCltFriendQueByName(int subCmd, const char* name) {
    return sendOrUnmask([&](Packet* p) { return MessageBuilder::RequestCltFriendQueByName(p, subCmd, name); });
}

bool FriendSystem::OnRequestCltFriendQueByRoleIdList(int subCmd, const std::vector<int>& roleIds) {
    return sendOrUnmask([&](Packet* p) { return MessageBuilder::RequestCltFriendQueByRoleIdList(p, subCmd, roleIds); });
}

bool FriendSystem::OnResponseCltUint32ListForFind(const cl::CltUint32List& list) {
    // Starting from the popups already open makes the limit and the duplicate test hold across
    // replies. With 3 open and 4 new ids in the reply, two more open and the loop stops at 5.
    std::vector<int> shown = openFoundPopups();
    for (uint32_t id : list.role_id_list()) {
        if (shown.size() >= static_cast<size_t>(kMaxFoundPopups)) break;
        const int roleId = static_cast<int>(id);
        if (contains(shown, roleId)) continue;
        OpenFindLayer(roleId);
        // Recorded whether or not the popup could be opened, so an id repeated in the reply is not
        // tried again.
        shown.push_back(roleId);
    }
    return true;
}

void FriendSystem::OpenFindLayer(int roleId) {
    // ShowData also stores the role id by which openFoundPopups later recognises this popup.
    if (cvAddFriendLayer* popup = cvFriendScreens::Open<cvAddFriendLayer>("cvAddFriendLayer")) popup->ShowData(roleId);
}

bool FriendSystem::OnResponseCltUint32ListForSeek(const cl::CltUint32List& list) {
    std::vector<int> roleIds;
    for (uint32_t roleId : list.role_id_list()) roleIds.push_back(static_cast<int>(roleId));
    if (cvChatFindLayer* finder = kxUIMgr::FindUI<cvChatFindLayer>()) {
        // The list must be stored first, since UpdateSeekFriends draws from the stored ids.
        finder->setVecSeekFriends(roleIds);
        finder->UpdateSeekFriends();
    }
    return true;
}

bool FriendSystem::OnResponseCltUint32ListForInvite(const cl::CltUint32List& list) {
    // Without a logged-in player the ids are dropped, but the count is still refreshed.
    if (kxPlayer* player = cvFriendScreens::Player()) {
        for (uint32_t id : list.role_id_list()) {
            const int roleId = static_cast<int>(id);
            if (!player->HasOffline(roleId)) player->AddOffline(roleId);
        }
    }
    RefreshOffLine();
    return true;
}

void FriendSystem::RefreFriendUI() {
    if (cvChatLayer* friends = kxUIMgr::FindUI<cvChatLayer>()) friends->RefreshFriendList();
}

void FriendSystem::RefreshOffLine() { kxFriendInvitePort::ShowPendingCount(); }
