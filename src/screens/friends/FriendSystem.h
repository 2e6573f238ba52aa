#pragma once
// The friend facade, all static, main thread.
//
// Live part: the friend request (message 1140, CltFriendQue with a
// FRIEND_TYPE), the three role-id list replies the response dispatch hands
// over (1142 invitations, 1143 recommendations, 1144 players found), and the
// refresh of the friend screens and of the home screen's friend button. The
// friend data lives in the logged-in player.
//
// Server-framework part: operations written for the framework's friend
// messages (FriendSystemFramework.cpp). Their requests send nothing; nothing
// calls their responses.
#include <string>
#include <vector>

namespace cl {
class CltUint32List;
}
namespace eng {
class Array;
}
namespace solvane {
class AddBlackResponse;
class AddFriendResponse;
class DeleteBlackResponse;
class DeleteFriendResponse;
class FindCharacterResponse;
class GetAroundListResponse;
class GetBlackListResponse;
class GetCharacterCommonInfoResponse;
class GetContactsListResponse;
class GetFriendListResponse;
class SavePersonalRemarkResponse;
}  // namespace solvane
class FriendObject;

// The lists of the server-framework friend operations.
enum RelationShipType {
    RELATION_SHIP_FRIENDS = 0,
    RELATION_SHIP_AROUND = 1,
    RELATION_SHIP_BLACK = 2,
    RELATION_SHIP_CONTACTS = 3,
};

class FriendSystem {
public:
    // A search reply opens found-player popups until this many are open.
    static constexpr int kMaxFoundPopups = 5;

    // --- live requests. Each answers whether the frame was handed to the
    // connection; when it was not (an invalid form, no connection) the
    // loading mask is removed.
    // A FRIEND_TYPE with a role id (left out when 0).
    static bool OnRequestCltFriendQueById(int subCmd, int roleId);
    // A FRIEND_TYPE with a role name.
    static bool OnRequestCltFriendQueByName(int subCmd, const char* name);
    // A FRIEND_TYPE with a role list (left out when empty).
    static bool OnRequestCltFriendQueByRoleIdList(int subCmd, const std::vector<int>& roleIds);

    // --- live replies. Each answers true.
    // The players found (1144): one found-player popup per id, in order; an
    // id repeated in the reply, or already shown by an open popup, opens no
    // second one, and no more than kMaxFoundPopups popups are open at once.
    static bool OnResponseCltUint32ListForFind(const cl::CltUint32List& list);
    // Opens the found-player popup of a role; nothing when it cannot be opened.
    static void OpenFindLayer(int roleId);
    // The recommended players (1143), handed in order to the open friend
    // finder, which redraws them; nothing when the finder is closed.
    static bool OnResponseCltUint32ListForSeek(const cl::CltUint32List& list);
    // The players who invited the player (1142): each id not yet pending
    // joins the pending invitations; then the home screen's count.
    static bool OnResponseCltUint32ListForInvite(const cl::CltUint32List& list);
    // Refreshes the open friend list (after a friend update or player summaries).
    static void RefreFriendUI();
    // Shows the pending invitations on the open home screen's friend button.
    static void RefreshOffLine();

    // --- server-framework requests: each builds an empty packet and sends
    // nothing; true.
    static bool GetFriendListRequest(int pageIndex, int pageSize);
    static bool GetAroundListRequest(int pageIndex, int pageSize);
    static bool GetBlackListRequest(int pageIndex, int pageSize);
    static bool GetContactsListRequest(int pageIndex, int pageSize);
    static bool AddFriendRequest(int roleId);
    static bool DeleteFriendRequest(int roleId);
    static bool AddBlackRequest(int roleId);
    static bool DeleteBlackRequest(int roleId);
    static bool CharacterCommonInfoRequest(int roleId);
    static bool SavePersonalRemarkRequest(const std::string& remark);
    // An empty name: the toast "UI_Friend_PleaseInput" and false.
    static bool FindCharacterRequest(const std::string& name);
    // The request of the list of that type; true for any other type.
    static bool GetRelationPlayerList(RelationShipType type, int pageIndex, int pageSize);

    // --- server-framework responses. A result other than 0 shows the
    // message's error text as a toast and answers false.
    // One FriendObject per entry, in order, to GetRelationPlayerResponse.
    static bool GetFriendListResponse(const solvane::GetFriendListResponse& response);
    static bool GetAroundListResponse(const solvane::GetAroundListResponse& response);
    static bool GetBlackListResponse(const solvane::GetBlackListResponse& response);
    static bool GetContactsListResponse(const solvane::GetContactsListResponse& response);
    // Success shows "UI_Friend_AddFriendOK", "UI_Friend_DeleteFriendOK", "UI_Friend_DeleteBalckOK".
    static bool AddFriendResponse(const solvane::AddFriendResponse& response);
    static bool DeleteFriendResponse(const solvane::DeleteFriendResponse& response);
    static bool DeleteBlackResponse(const solvane::DeleteBlackResponse& response);
    static bool AddBlackResponse(const solvane::AddBlackResponse& response);
    // Success stores the remark as the player's personal remark.
    static bool SavePersonalRemarkResponse(const solvane::SavePersonalRemarkResponse& response);
    // Success hands the player found (or none) to FindCharacterResponse(FriendObject*).
    static bool FindCharacterResponse(const solvane::FindCharacterResponse& response);
    // An array of the record, or an empty one with the toast
    // "UI_Friend_CannotFindPlayer"; then GetRelationPlayerResponse(array, 0, 1).
    static void FindCharacterResponse(FriendObject* found);
    // Does nothing.
    static void GetRelationPlayerResponse(eng::Array* players, int currentPage, int pageCount);
    // True; nothing else.
    static bool OnGetCharacterCommonInfoResponse(const solvane::GetCharacterCommonInfoResponse& response);
};
