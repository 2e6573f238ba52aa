#pragma once
// What the player's state asks of the game core above it: the session the
// login and main-scene facades keep (the selected role, the server-time
// offset, the timed stamina-recovery request) and the analytics facade's
// currency report. The game core registers the answer at static
// initialisation; without one every call does nothing and answers 0.
#include <cstdint>
#include <string>

class kxPlayerSessionPort {
public:
    virtual ~kxPlayerSessionPort() = default;

    // The role chosen at login (the login facade's selected role id).
    virtual int SelectedRoleId() { return 0; }
    // Server time minus local time, in seconds, as the login reply gave it.
    virtual int64_t ServerTimeOffset() { return 0; }
    // Sends the timed stamina-recovery request with the server time.
    virtual void RequestRecoverStamina(int /*serverTime*/) {}
    // Reports the player's amount of a currency to the analytics kit.
    virtual void ReportCoinNum(int64_t /*amount*/, const std::string& /*currency*/) {}

    // Not owned; null restores the do-nothing answer.
    static void Register(kxPlayerSessionPort* port);
    // The registered answer, or the do-nothing one; never null.
    static kxPlayerSessionPort* Get();
};
