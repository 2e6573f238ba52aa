#pragma once
// The friend facade: sends the friend request (message 1140) and takes the
// three role-id list replies. All static, main thread.
#include <vector>

namespace cl {
class CltUint32List;
}

class FriendSystem {
public:
    // The request of a FRIEND_TYPE with a role id (left out when 0). True.
    static bool OnRequestCltFriendQueById(int subCmd, int roleId);
    // The request of a FRIEND_TYPE with a role name. True.
    static bool OnRequestCltFriendQueByName(int subCmd, const char* name);
    // The request of a FRIEND_TYPE with a role list (left out when empty). True.
    static bool OnRequestCltFriendQueByRoleIdList(int subCmd, const std::vector<int>& roleIds);

    // The roles found (message 1144): one found-player popup for each, in order. True.
    static bool OnResponseCltUint32ListForFind(const cl::CltUint32List& list);
    // The players who invited the player (message 1142). True.
    static bool OnResponseCltUint32ListForInvite(const cl::CltUint32List& list);
    // The recommended players (message 1143), handed in order to the open
    // friend finder, which redraws them. True.
    static bool OnResponseCltUint32ListForSeek(const cl::CltUint32List& list);
    // Opens the found-player popup of a role; nothing when it cannot be opened.
    static void OpenFindLayer(int roleId);
    // Refreshes the open friend list.
    static void RefreFriendUI();
};
