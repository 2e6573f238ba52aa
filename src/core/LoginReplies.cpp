// The login facade's part of the response dispatch: each login, role and
// registration reply or result goes to its cvLoginSys response. Registered at
// static initialisation; main thread.
#include "core/cvLoginSys.h"
#include "network/LoginReplyPort.h"

namespace {

class LoginReplies : public LoginReplyPort {
public:
    LoginReplies() { LoginReplyPort::Register(this); }
    ~LoginReplies() override {
        if (LoginReplyPort::Get() == this) LoginReplyPort::Register(nullptr);
    }

    // Every parsed reply is a successful one.
    void loginResponse(int64_t cltId, int cltState, int svrTime, int ranKey, int version) override {
        cvLoginSys::loginResponse(true, cltId, cltState, svrTime, ranKey, version);
    }
    void acquireCharacterListResponse(eng::Array* roleIds) override {
        cvLoginSys::acquireCharacterListResponse(roleIds);
    }
    void acquireCharacterListResultResponse(int result) override {
        cvLoginSys::acquireCharacterListResultResponse(result);
    }
    void createCharacterResponse(int roleId) override { cvLoginSys::createCharacterResponse(true, roleId); }
    void createCharacterResultResponse(int result) override { cvLoginSys::createCharacterResultResponse(result); }
    void selectCharacterResponse(bool ok) override { cvLoginSys::selectCharacterResponse(ok); }
    void registerResponse(bool ok, int result) override { cvLoginSys::registerResponse(ok, result); }
    bool IsQuickStarting() override { return cvLoginSys::m_Quit_start; }
    void InitAccoutAndDoQuitStart() override { cvLoginSys::InitAccoutAndDoQuitStart(); }
};

LoginReplies g_loginReplies;

}  // namespace
