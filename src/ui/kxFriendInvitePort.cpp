/*
 * Keeps the registered answer in a file-local pointer, which ShowPendingCount tests on every call,
 * so registration may come and go.
 */
#include "ui/kxFriendInvitePort.h"

namespace {

kxFriendInvitePort* g_friendInvitePort = nullptr;

}  // namespace

void kxFriendInvitePort::Register(kxFriendInvitePort* port) { g_friendInvitePort = port; }

kxFriendInvitePort* kxFriendInvitePort::Get() { return g_friendInvitePort; }

void kxFriendInvitePort::ShowPendingCount() {
    if (g_friendInvitePort) g_friendInvitePort->ShowOfflineNum();
}
