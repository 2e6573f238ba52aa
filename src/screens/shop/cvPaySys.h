#pragma once
// The currency purchase's payment order: an HTTP POST of the player's actor
// id and the amount to the payment order server, whose reply text goes to the
// analytics hook. Nothing in the game places an order yet.
#include <string>

#include "engine/Ref.h"

namespace eng {
class HttpClient;
class HttpResponse;
}  // namespace eng

class cvPaySys : public eng::Ref {
public:
    static constexpr const char* kOrderPath = "/mvpay/mvlinkstring.php";
    static constexpr const char* kRequestTag = "POST test1";

    // Main thread. The singleton, created on first use.
    static cvPaySys* inst();
    // Main thread. Drops the singleton (shut-down and test reset).
    static void DestroyInst();

    // The order server's address ("http://host:port"), a setting; empty
    // (the default) leaves ordering off.
    static void SetOrderServer(const std::string& address) { sOrderServer = address; }
    static const std::string& GetOrderServer() { return sOrderServer; }

    // Main thread. Posts "uid=<actor id>&money=<amount>" to the order server;
    // false, with a log line, when there is no player or no server set (nothing
    // is sent then).
    bool OnRequestAlipay(int amount);
    // Main thread. The order's reply: a success hands the body to the analytics
    // hook; a failure is logged with its reason. Whether it succeeded is kept.
    void AlipayOkResponseCallback(eng::HttpClient* client, eng::HttpResponse* response);

    // The outcome of the last reply: 0 none yet, 1 succeeded, -1 failed.
    int GetLastResult() const { return mLastResult; }
    const std::string& GetLastReply() const { return mLastReply; }

private:
    cvPaySys() = default;

    static cvPaySys* sInst;
    static std::string sOrderServer;
    int mLastResult = 0;
    std::string mLastReply;
};
