#pragma once
// What the response dispatcher hands to the friend facade: the refresh of the
// friend screens after a friend update, and the invitation, seek and find
// lists. The friend screens' library registers the answer at static
// initialisation; without one every call does nothing. Main thread, inside
// the message manager's per-frame pump.
namespace cl {
class CltUint32List;
}

class FriendReplyPort {
public:
    virtual ~FriendReplyPort() = default;

    virtual void RefreFriendUI() {}
    virtual void OnResponseCltUint32ListForInvite(const cl::CltUint32List&) {}
    virtual void OnResponseCltUint32ListForSeek(const cl::CltUint32List&) {}
    virtual void OnResponseCltUint32ListForFind(const cl::CltUint32List&) {}

    // Not owned; null restores the do-nothing answer.
    static void Register(FriendReplyPort* port);
    // The registered answer, or the do-nothing one; never null.
    static FriendReplyPort* Get();
};
