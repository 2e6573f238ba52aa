#include "screens/home/kxHomeLinksPort.h"

namespace {
kxHomeLinksPort* g_homeLinks = nullptr;
}  // namespace

void kxHomeLinksPort::Register(kxHomeLinksPort* port) { g_homeLinks = port; }

kxHomeLinksPort* kxHomeLinksPort::Get() { return g_homeLinks; }

void kxHomeLinksPort::AcceptFriend(int roleId) {
    if (g_homeLinks) g_homeLinks->AcceptFriendInvitation(roleId);
}

void kxHomeLinksPort::ItemInfo(int goodsId) {
    if (g_homeLinks) g_homeLinks->ShowItemInfo(goodsId);
}

bool kxHomeLinksPort::ShopOpen() { return g_homeLinks && g_homeLinks->IsShopOpen(); }

void kxHomeLinksPort::RoleInfo(int level, int sex, int age) {
    if (g_homeLinks) g_homeLinks->ReportRoleInfo(level, sex, age);
}

void kxHomeLinksPort::RoleRecord(const std::string& key, const std::string& record) {
    if (g_homeLinks) g_homeLinks->SubmitRoleRecord(key, record);
}
