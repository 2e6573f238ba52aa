#pragma once
// What the response dispatcher hands to the login facade: the login, role
// list, role creation, role login and registration replies and results, and
// the quick start a refused login restarts. The game core registers the
// answer at static initialisation; without one every call does nothing and
// answers false. Main thread, inside the message manager's per-frame pump.
#include <cstdint>

namespace eng {
class Array;
}

class LoginReplyPort {
public:
    virtual ~LoginReplyPort() = default;

    // A parsed login reply.
    virtual void loginResponse(int64_t /*cltId*/, int /*cltState*/, int /*svrTime*/, int /*ranKey*/,
                               int /*version*/) {}
    // Takes the role ids, engine integer objects in the reply's order.
    virtual void acquireCharacterListResponse(eng::Array*) {}
    virtual void acquireCharacterListResultResponse(int) {}
    virtual void createCharacterResponse(int /*roleId*/) {}
    virtual void createCharacterResultResponse(int) {}
    virtual void selectCharacterResponse(bool) {}
    virtual void registerResponse(bool /*ok*/, int /*result*/) {}
    // Whether a quick start is in progress.
    virtual bool IsQuickStarting() { return false; }
    virtual void InitAccoutAndDoQuitStart() {}

    // Not owned; null restores the do-nothing answer.
    static void Register(LoginReplyPort* port);
    // The registered answer, or the do-nothing one; never null.
    static LoginReplyPort* Get();
};
