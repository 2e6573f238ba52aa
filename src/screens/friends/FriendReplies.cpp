// The friend facade's part of the response dispatch: the friend screens'
// refresh and the invitation, seek and find lists go to their FriendSystem
// responses. Registered at static initialisation; main thread.
#include "network/FriendReplyPort.h"
#include "screens/friends/FriendSystem.h"

namespace {

class FriendReplies : public FriendReplyPort {
public:
    FriendReplies() { FriendReplyPort::Register(this); }
    ~FriendReplies() override {
        if (FriendReplyPort::Get() == this) FriendReplyPort::Register(nullptr);
    }

    void RefreFriendUI() override { FriendSystem::RefreFriendUI(); }
    void OnResponseCltUint32ListForInvite(const cl::CltUint32List& list) override {
        FriendSystem::OnResponseCltUint32ListForInvite(list);
    }
    void OnResponseCltUint32ListForSeek(const cl::CltUint32List& list) override {
        FriendSystem::OnResponseCltUint32ListForSeek(list);
    }
    void OnResponseCltUint32ListForFind(const cl::CltUint32List& list) override {
        FriendSystem::OnResponseCltUint32ListForFind(list);
    }
};

FriendReplies g_friendReplies;

}  // namespace
