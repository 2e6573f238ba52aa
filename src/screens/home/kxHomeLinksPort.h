#pragma once
// What the home screen and its popups ask of the features beside them: the
// friend system (accepting an invitation), the item information popup (its
// fill), the shop screen (whether it is open) and the analytics and channel
// SDK facade (the role's report). The game registers the answers; without
// them nothing happens and the questions answer false.
#include <string>

class kxHomeLinksPort {
public:
    virtual ~kxHomeLinksPort() = default;

    // Accepts the friend invitation of a role (the friend request of kind 3).
    virtual void AcceptFriendInvitation(int roleId) = 0;
    // Opens the item information popup and shows the goods of that id in it.
    virtual void ShowItemInfo(int goodsId) = 0;
    // Whether the shop screen (cvStore40Layer) is open.
    virtual bool IsShopOpen() = 0;
    // The role's level, sex and age for the analytics kit.
    virtual void ReportRoleInfo(int level, int sex, int age) = 0;
    // An extended-data record for the channel SDK under a key.
    virtual void SubmitRoleRecord(const std::string& key, const std::string& record) = 0;

    // Not owned; null removes it.
    static void Register(kxHomeLinksPort* port);
    static kxHomeLinksPort* Get();

    // Through the registered answers, when there are any.
    static void AcceptFriend(int roleId);
    static void ItemInfo(int goodsId);
    static bool ShopOpen();
    static void RoleInfo(int level, int sex, int age);
    static void RoleRecord(const std::string& key, const std::string& record);
};
