// The game core's answer to what the player's state asks of it: the login
// facade's selected role and server-time offset, the main-scene facade's
// stamina-recovery request and the analytics facade's currency report.
// Registered at static initialisation; main thread.
#include "core/cvDataeyesMgr.h"
#include "core/cvLoginSys.h"
#include "core/kxMainSys.h"
#include "state/entity/kxPlayerSessionPort.h"

namespace {

class PlayerSession : public kxPlayerSessionPort {
public:
    PlayerSession() { kxPlayerSessionPort::Register(this); }
    ~PlayerSession() override {
        if (kxPlayerSessionPort::Get() == this) kxPlayerSessionPort::Register(nullptr);
    }

    int SelectedRoleId() override { return cvLoginSys::mSelRoleId; }
    int64_t ServerTimeOffset() override { return cvLoginSys::GetTimeServerCutSysTime(); }
    void RequestRecoverStamina(int serverTime) override { kxMainSys::OnRequestRecoverTili(serverTime); }
    void ReportCoinNum(int64_t amount, const std::string& currency) override {
        cvDataeyesMgr::GetInstence()->setCoinNum(amount, currency);
    }
};

PlayerSession g_playerSession;

}  // namespace
