#pragma once
// Records the HTTP traffic of the engine's client while it lives: every
// request as it was sent and, once its callback is due, what came back.
// Main thread only, as the client's observer is.
//
//   eng::testing::HttpTraffic traffic;
//   ... send, step frames ...
//   EXPECT_EQ(traffic.exchanges()[0].url, "http://127.0.0.1:4711/list");
#include <string>
#include <vector>

#include "engine/HttpClient.h"

namespace eng {
namespace testing {

struct HttpExchange {
    std::string method;  // "GET" or "POST"
    std::string url;
    std::string tag;
    std::string body;
    std::vector<std::string> headers;
    int connectTimeout = 0;  // seconds, as the request asked
    int readTimeout = 0;
    std::string responseFile;            // where the body was to be streamed; empty: kept in memory
    unsigned long long maxResponseBytes = 0;
    // Requests sent earlier whose callbacks had not run when this one was sent.
    size_t unansweredAtSend = 0;

    bool answered = false;
    bool succeeded = false;
    long code = 0;
    std::string responseBody;            // empty for a body streamed to a file
    unsigned long long responseLength = 0;
    bool tooLarge = false;
    std::string error;
};

class HttpTraffic : public HttpClient::Observer {
public:
    HttpTraffic();
    ~HttpTraffic() override;
    HttpTraffic(const HttpTraffic&) = delete;
    HttpTraffic& operator=(const HttpTraffic&) = delete;

    // In the order the requests were sent.
    const std::vector<HttpExchange>& exchanges() const { return exchanges_; }
    size_t answered() const;
    void clear() { exchanges_.clear(); }

    void requestSent(const HttpRequest& request) override;
    void responseDelivered(const HttpResponse& response) override;

private:
    std::vector<HttpExchange> exchanges_;
    std::vector<const HttpRequest*> requests_;  // parallel to exchanges_, for matching replies
};

// Cuts every HTTP time-out to at most `milliseconds` while it lives.
class HttpTimeoutCap {
public:
    explicit HttpTimeoutCap(long milliseconds) { HttpClient::setTimeoutCapForTesting(milliseconds); }
    ~HttpTimeoutCap() { HttpClient::setTimeoutCapForTesting(0); }
    HttpTimeoutCap(const HttpTimeoutCap&) = delete;
    HttpTimeoutCap& operator=(const HttpTimeoutCap&) = delete;
};

}  // namespace testing
}  // namespace eng
