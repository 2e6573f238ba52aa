#pragma once
// What the friend facade asks of the home screen: show the number of pending
// friend invitations on its friend button. The home screen registers the
// answer (it acts only while the home screen is open); without it nothing
// happens.
class kxFriendInvitePort {
public:
    virtual ~kxFriendInvitePort() = default;
    virtual void ShowOfflineNum() = 0;

    // Not owned; null removes it.
    static void Register(kxFriendInvitePort* port);
    static kxFriendInvitePort* Get();
    // Through the registered answer, when there is one.
    static void ShowPendingCount();
};
