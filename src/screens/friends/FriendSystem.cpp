#include "screens/friends/FriendSystem.h"

#include "core/utils/PlaceholderCalls.h"
#include "network/MessageBuilder.h"
#include "network/Packet.h"
#include "network/kxMsgMgr.h"
#include "protos/CltInfoResult.pb.h"
#include "screens/friends/cvAddFriendLayer.h"
#include "screens/friends/cvChatFindLayer.h"
#include "screens/friends/cvChatLayer.h"
#include "ui/cvCcbMgr.h"
#include "ui/kxUIMgr.h"

namespace {

// Sends the packet when it was built.
void sendBuilt(bool built, const Packet& packet) {
    if (built) kxMsgMgr::SendPacket(&packet);
}

}  // namespace

bool FriendSystem::OnRequestCltFriendQueById(int subCmd, int roleId) {
    Packet packet;
    sendBuilt(MessageBuilder::RequestCltFriendQueById(&packet, subCmd, roleId), packet);
    return true;
}

bool FriendSystem::OnRequestCltFriendQueByName(int subCmd, const char* name) {
    Packet packet;
    sendBuilt(MessageBuilder::RequestCltFriendQueByName(&packet, subCmd, name), packet);
    return true;
}

bool FriendSystem::OnRequestCltFriendQueByRoleIdList(int subCmd, const std::vector<int>& roleIds) {
    Packet packet;
    sendBuilt(MessageBuilder::RequestCltFriendQueByRoleIdList(&packet, subCmd, roleIds), packet);
    return true;
}

bool FriendSystem::OnResponseCltUint32ListForFind(const cl::CltUint32List& list) {
    for (uint32_t roleId : list.role_id_list()) OpenFindLayer(static_cast<int>(roleId));
    return true;
}

// The pending invitations are kept by the player's collections and shown on
// the home screen's friend button.
bool FriendSystem::OnResponseCltUint32ListForInvite(const cl::CltUint32List& list) {
    (void)list;
    RecordPlaceholderCall("FriendSystem::OnResponseCltUint32ListForInvite");
    return true;
}

bool FriendSystem::OnResponseCltUint32ListForSeek(const cl::CltUint32List& list) {
    std::vector<int> roleIds;
    for (uint32_t roleId : list.role_id_list()) roleIds.push_back(static_cast<int>(roleId));
    if (cvChatFindLayer* finder = kxUIMgr::FindUI<cvChatFindLayer>()) {
        finder->setVecSeekFriends(roleIds);
        finder->UpdateSeekFriends();
    }
    return true;
}

void FriendSystem::OpenFindLayer(int roleId) {
    const char* path = cvCcbMgr::mCcbMgr ? cvCcbMgr::mCcbMgr->GetPath("cvAddFriendLayer") : nullptr;
    cvAddFriendLayer* popup = dynamic_cast<cvAddFriendLayer*>(kxUIMgr::CreateUI(path, kxUIMgr::LAYOUT_CENTER));
    if (popup) popup->ShowData(roleId);
}

void FriendSystem::RefreFriendUI() {
    if (cvChatLayer* friends = kxUIMgr::FindUI<cvChatLayer>()) friends->RefreshFriendList();
}
