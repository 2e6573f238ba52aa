#pragma once
// Stand-in for the channel game SDK's native interface: account login with the
// channel, payment, the floating menu and exit. There is no SDK on this
// machine: every call is recorded (in memory, the last kKeptCalls of them,
// never logged), and the SDK's answers are given by a test, which calls the
// callbacks the game handed over as the SDK would, or sets the session ticket
// the SDK would hold.
//
// Main thread only (on the phone the SDK calls back through the Java side;
// here the test calls back from its own code).
#include <cstddef>
#include <string>
#include <vector>

namespace platform {

class ChannelSdk {
public:
    // The most calls kept; a call beyond it drops the oldest.
    static constexpr size_t kKeptCalls = 10000;

    // A result of the SDK: a code (0 success; the SDK's negative codes
    // otherwise) and a message.
    using ResultCallback = void (*)(int code, const char* message);
    using PayCallback = void (*)(int code, const char* orderId, float amount, int payWayId, const char* payWayName);
    // A login with a game account (instead of a channel account): answers the
    // ticket the SDK takes for it.
    using GameUserLoginCallback = std::string (*)(const std::string& user, const std::string& password);

    struct InitSettings {
        bool debugMode = false;
        int logLevel = 0;
        int cpId = 0;
        int gameId = 0;
        int serverId = 0;
        std::string serverName;
        bool enablePayHistory = false;
        bool enableLogout = false;
    };
    struct PayOrder {
        bool allowContinuousPay = false;
        float amount = 0.0f;
        int serverId = 0;
        std::string roleId;
        std::string roleName;
        std::string grade;
        std::string customInfo;
        std::string notifyUrl;
        std::string transactionNumCP;
    };

    // --- the SDK's interface, as the game calls it
    static void setLogLevel(int level);
    static void setOrientation(int orientation);
    static void setLoginUISwitch(int on);
    static void setLogoutCallback(ResultCallback callback);
    static void initSDK(const InitSettings& settings, ResultCallback callback);
    static void login(bool enableGameAccount, const std::string& gameAccountTitle, ResultCallback callback,
                      GameUserLoginCallback gameUserLogin);
    // The session ticket of the last channel login (empty before one).
    static std::string getSid();
    static void createFloatButton(ResultCallback callback);
    static void showFloatButton(float x, float y, bool visible);
    static void destroyFloatButton();
    static void exitSDK(ResultCallback callback);
    static void submitExtendData(const std::string& key, const std::string& data);
    static void pay(const PayOrder& order, PayCallback callback);

    // --- the test's side
    // A copy of the calls made since the last Reset (the last kKeptCalls),
    // oldest first, as "name(arguments)"; tickets are not recorded.
    static std::vector<std::string> Calls();
    // The last settings and order given.
    static const InitSettings& LastInit();
    static const PayOrder& LastPay();
    // Sets the ticket getSid answers.
    static void SetSid(const std::string& sid);
    // The SDK's answers through the callbacks the game gave it; false when
    // the game gave none.
    static bool AnswerInit(int code, const char* message = "");
    static bool AnswerLogin(int code, const char* message = "");
    static bool AnswerLogout(int code, const char* message = "");
    static bool AnswerFloatMenu(int code, const char* message = "");
    static bool AnswerExit(int code, const char* message = "");
    static bool AnswerPay(int code, const char* orderId, float amount = 0.0f, int payWayId = 0,
                          const char* payWayName = "");
    // A game-account login through the SDK's window: the ticket the game answers
    // (empty when it gave no callback).
    static std::string AnswerGameUserLogin(const std::string& user, const std::string& password);
    // Forgets the calls, callbacks, settings and ticket.
    static void Reset();
};

}  // namespace platform
