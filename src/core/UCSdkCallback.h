#pragma once
// The channel SDK's settings and state as the glue keeps them, and the
// callbacks the glue hands to the SDK. Main thread.
#include <string>

namespace UCSdk {

extern int s_loglevel;
extern int s_orientation;
extern int s_loginUISwitch;
extern bool s_debugMode;
extern bool s_enablePayHistory;
extern bool s_enableLogout;
extern int s_serverid;
extern std::string s_servername;
// The SDK has been set up / its login is done.
extern bool s_inited;
extern bool s_logined;
// The ticket the SDK's login gave (never logged).
extern std::string s_sid;

// Back to the start values (tests).
void Reset();

}  // namespace UCSdk

class UCSdkCallback {
public:
    // Result codes of the SDK.
    static constexpr int kSuccess = 0;
    static constexpr int kPayWindowClosed = -500;
    static constexpr int kLoginWindowClosed = -600;
    static constexpr int kExitConfirmed = -702;
    static constexpr int kExitCancelled = -703;

    static void init_callback(int code, const char* message);
    static void login_callback(int code, const char* message);
    static void logout_callback(int code, const char* message);
    static void pay_callback(int code, const char* orderId, float amount, int payWayId, const char* payWayName);
    static void exit_callback(int code, const char* message);
    static void floatMenu_callback(int code, const char* message);
    // A login with a game account: answered with the build's ticket setting.
    static std::string gameUserLogin_callback(const std::string& user, const std::string& password);
};
