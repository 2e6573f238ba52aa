/*
 * Drives the HTTP client against a local server and checks what comes back to the game. A request
 * built by the fixture carries a tag and the shared receiver; the client queues it, performs it
 * away from the main thread and hands the response over while a frame is stepped. The receiver
 * copies each response into a record, and the tests compare these records with what the server
 * saw. Nothing arrives unless frames are stepped, so a test sends first, then waits for a number
 * of callbacks, then looks.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "EngineFixture.h"
#include "engine/HttpClient.h"
#include "engine/HttpRequest.h"
#include "engine/HttpResponse.h"
#include "engine/testing/Frames.h"
#include "engine/testing/HttpTraffic.h"
#include "engine/testing/TempFolders.h"
#include "peer/HttpServerPeer.h"
#include "peer/RefusingPort.h"

namespace {

// What a callback saw.
struct Seen {
    // The values are copied out because the response does not outlive its frame, while the tests
    // read them many frames later.
    std::string tag;
    bool succeed = false;
    long code = 0;
    std::string body;
    std::string error;
    std::thread::id thread;
    // Kept apart from the body's size: a body streamed to a file is counted here although body
    // stays empty.
    unsigned long long length = 0;
    bool tooLarge = false;
    bool fileFailed = false;
};

// Counted by reference because a request holds its callback target, which must be able to outlive
// the code that made it.
class Receiver : public eng::Ref {
public:
    // The new object has only the pool's reference, so a caller that needs it beyond the current
    // frame must retain it.
    static Receiver* create() {
        Receiver* r = new Receiver;
        r->autorelease();
        return r;
    }
    void onResponse(eng::HttpClient* client, eng::HttpResponse* response) {
        EXPECT_EQ(client, eng::HttpClient::getInstance());
        Seen s;
        s.tag = response->getHttpRequest()->getTag();
        s.succeed = response->isSucceed();
        s.code = response->getResponseCode();
        // Copied as a range, so zero bytes in a body survive and no terminator is needed.
        s.body.assign(response->getResponseData().begin(), response->getResponseData().end());
        s.error = response->getErrorBuffer();
        // Taken inside the callback, so a test can tell which thread the client called from.
        s.thread = std::this_thread::get_id();
        s.length = response->getResponseDataLength();
        s.tooLarge = response->isTooLarge();
        s.fileFailed = response->isResponseFileFailed();
        seen.push_back(s);
    }
    std::vector<Seen> seen;
};

class HttpClientTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        receiver = Receiver::create();
        // The tests step frames, and each frame empties the pool; without this reference the
        // receiver could be gone before the first callback.
        receiver->retain();
    }
    void TearDown() override {
        EngineTest::TearDown();
        eng::releaseAndClear(receiver);
    }
    // The request returned belongs to the pool. It has to be sent, or retained, before the next
    // frame is stepped; once sent, the client holds it. Timeouts, limits and headers stay at their
    // defaults unless the test sets them.
    eng::HttpRequest* request(const std::string& url, const std::string& tag,
                              eng::HttpRequest::Type type = eng::HttpRequest::Type::Get) {
        eng::HttpRequest* r = eng::HttpRequest::create();
        r->setRequestType(type);
        r->setUrl(url);
        r->setTag(tag);
        r->setResponseCallback(receiver, eng::httpResponseSelector(&Receiver::onResponse));
        return r;
    }
    void send(eng::HttpRequest* r) { eng::HttpClient::getInstance()->send(r); }
    // n is the total since the test began, not a number of new callbacks, because seen is not
    // cleared in between. A false answer means they did not all come, so callers assert on it
    // before indexing seen.
    bool waitForCallbacks(size_t n) {
        return eng::testing::stepFramesUntil([&] { return receiver->seen.size() >= n; });
    }

    testpeer::HttpServerPeer server;
    Receiver* receiver = nullptr;
};

TEST_F(HttpClientTest, AGetBringsTheStatusAndBodyToTheCallbackOnTheMainThreadInAFrame) {
    server.serve("/list", {200, "<list/>"});
    // Has to exist before the request is sent in order to record it.
    eng::testing::HttpTraffic traffic;
    send(request(server.url("/list?a=1&b=2"), "GetList"));
    ASSERT_TRUE(server.waitForRequests(1));
    // Gives the answer time to arrive while no frame runs. An early callback from another thread
    // would show up in the next check.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_TRUE(receiver->seen.empty());  // nothing reaches the game between frames
    // A request counts as pending until its callback has run, not just until the server has
    // answered.
    EXPECT_EQ(eng::HttpClient::getInstance()->pendingCount(), 1u);
    ASSERT_TRUE(waitForCallbacks(1));
    const Seen& s = receiver->seen[0];
    EXPECT_EQ(s.tag, "GetList");
    EXPECT_TRUE(s.succeed);
    EXPECT_EQ(s.code, 200);
    EXPECT_EQ(s.body, "<list/>");
    EXPECT_EQ(s.error, "");
    EXPECT_EQ(s.thread, std::this_thread::get_id());
    EXPECT_EQ(eng::HttpClient::getInstance()->pendingCount(), 0u);
    EXPECT_EQ(server.requests()[0].method, "GET");
    // The page was registered as "/list", but the query must still travel with the request
    // unchanged.
    EXPECT_EQ(server.requests()[0].target, "/list?a=1&b=2");

    ASSERT_EQ(traffic.exchanges().size(), 1u);
    const eng::testing::HttpExchange& e = traffic.exchanges()[0];
    EXPECT_EQ(e.method, "GET");
    EXPECT_EQ(e.url, server.url("/list?a=1&b=2"));
    EXPECT_EQ(e.tag, "GetList");
    // The fixture sets no timeouts, so the defaults must be the ones recorded.
    EXPECT_EQ(e.connectTimeout, eng::HttpRequest::kDefaultConnectTimeout);
    EXPECT_EQ(e.readTimeout, eng::HttpRequest::kDefaultReadTimeout);
    EXPECT_TRUE(e.answered);
    EXPECT_TRUE(e.succeeded);
    EXPECT_EQ(e.code, 200);
    EXPECT_EQ(e.responseBody, "<list/>");
}

TEST_F(HttpClientTest, APostSendsItsBodyAndHeaders) {
    server.serve("/login", {200, "<ok/>"});
    eng::HttpRequest* form = request(server.url("/login"), "uc_tag_request", eng::HttpRequest::Type::Post);
    // The length is given by hand: "sid=abc" is 7 bytes and "&x=1" is 4, together 11.
    form->setRequestData("sid=abc&x=1", 11);
    send(form);
    const std::string json = "{\"order_id\":\"7\"}";
    eng::HttpRequest* typed = request(server.url("/login"), "pay", eng::HttpRequest::Type::Post);
    typed->setRequestData(json.data(), json.size());
    // Takes the place of the form type that a POST gets when no type is set, as the first request
    // shows.
    typed->setHeaders({"Content-Type: application/json"});
    send(typed);
    const std::string binary("a\0b", 3);  // the length counts, not a terminating zero
    eng::HttpRequest* raw = request(server.url("/login"), "raw", eng::HttpRequest::Type::Post);
    raw->setRequestData(binary.data(), binary.size());
    send(raw);
    ASSERT_TRUE(waitForCallbacks(3));

    std::vector<testpeer::HttpRequestSeen> got = server.requests();
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0].method, "POST");
    EXPECT_EQ(got[0].body, "sid=abc&x=1");
    EXPECT_EQ(got[0].contentType, "application/x-www-form-urlencoded");
    EXPECT_EQ(got[1].body, json);
    EXPECT_EQ(got[1].contentType, "application/json");
    EXPECT_EQ(got[2].body, binary);
    for (const Seen& s : receiver->seen) {
        EXPECT_TRUE(s.succeed) << s.tag;
        EXPECT_EQ(s.body, "<ok/>");
    }
}

// Two kinds of failure are told apart by the code. An error status keeps its code and body and
// still counts as failed; a request that got no HTTP answer reports code 0, an empty body and a
// reason.
TEST_F(HttpClientTest, EveryFailureReachesTheCallbackWithItsReason) {
    server.serve("/missing-page", {404, "no such page"});
    server.serve("/broken", {500, "oops"});
    server.serve("/slow", {200, "late", std::chrono::milliseconds(3000)});
    testpeer::RefusingPort refusing;
    // Cuts waiting to 300 ms, far below the 3000 ms the slow page takes, so that case ends as a
    // timeout and the test stays short.
    eng::testing::HttpTimeoutCap cap(300);

    struct Case {
        std::string url;
        long code;
        std::string body;
        std::string error;  // a part of the reason
    };
    const std::vector<Case> cases = {
        {server.url("/missing-page"), 404, "no such page", "HTTP status 404"},
        {server.url("/broken"), 500, "oops", "HTTP status 500"},
        {server.url("/slow"), 0, "", "imed out"},
        {"http://127.0.0.1:" + std::to_string(refusing.port()) + "/x", 0, "", "onnect"},
        {"file:///etc/hostname", 0, "", "rotocol"},
        {"not a url at all", 0, "", ""},
    };
    // Everything is queued before the first frame, and the index in the tag ties each callback to
    // its case.
    for (size_t i = 0; i < cases.size(); ++i) send(request(cases[i].url, "case" + std::to_string(i)));
    ASSERT_TRUE(waitForCallbacks(cases.size()));
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].url);
        const Seen& s = receiver->seen[i];
        EXPECT_EQ(s.tag, "case" + std::to_string(i));  // in the order they were sent
        EXPECT_FALSE(s.succeed);
        EXPECT_EQ(s.code, cases[i].code);
        EXPECT_EQ(s.body, cases[i].body);
        EXPECT_FALSE(s.error.empty());
        // The expected parts leave out the first letter of a word, "imed out" or "onnect", so they
        // match whether or not the message starts it with a capital.
        EXPECT_NE(s.error.find(cases[i].error), std::string::npos) << s.error;
    }
}

TEST_F(HttpClientTest, RequestsArePerformedOneAtATimeInTheOrderSent) {
    for (int i = 0; i < 4; ++i) {
        // The 20 ms delay keeps each request open long enough for a second one to overlap it,
        // which maxConcurrent would then report as 2.
        server.serve("/p" + std::to_string(i), {200, std::to_string(i), std::chrono::milliseconds(20)});
    }
    eng::testing::HttpTraffic traffic;
    for (int i = 0; i < 4; ++i) send(request(server.url("/p" + std::to_string(i)), std::to_string(i)));
    ASSERT_TRUE(waitForCallbacks(4));
    EXPECT_EQ(server.maxConcurrent(), 1);
    std::vector<testpeer::HttpRequestSeen> got = server.requests();
    ASSERT_EQ(got.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(got[i].path, "/p" + std::to_string(i));
        EXPECT_EQ(receiver->seen[i].body, std::to_string(i));
        // No frame runs between the sends, so none of the earlier requests has been answered: the
        // four sends find 0, 1, 2 and 3 waiting.
        EXPECT_EQ(traffic.exchanges()[i].unansweredAtSend, static_cast<size_t>(i));
    }
}

TEST_F(HttpClientTest, TheRequestKeepsItsTargetAliveUntilTheCallbackHasRun) {
    server.serve("/x", {200, "x"});
    const long before = eng::Ref::liveObjects();
    // Made with new and not with create, so the pool has no share in it and the reference counts
    // below are exact.
    Receiver* only = new Receiver;  // owned by this test alone
    eng::HttpRequest* r = eng::HttpRequest::create();
    r->setUrl(server.url("/x"));
    // Raises the count from 1 to 2; the release after sending brings it back to 1, held by the
    // request.
    r->setResponseCallback(only, eng::httpResponseSelector(&Receiver::onResponse));
    send(r);
    only->release();  // the request's reference is the last one
    eng::testing::stepFrames(1);  // the pool lets go of the request object; the client still holds it
    EXPECT_EQ(only->retainCount(), 1u);
    // Once nothing is pending the target may already be destroyed, so from here on it must not be
    // touched.
    ASSERT_TRUE(eng::testing::stepFramesUntil([&] { return eng::HttpClient::getInstance()->pendingCount() == 0; }));
    eng::testing::stepFrames(1);  // the response is autoreleased at the end of its frame
    EXPECT_EQ(eng::Ref::liveObjects(), before);  // the callback ran on a live target, then everything went
}

TEST_F(HttpClientTest, StoppingTheClientDropsWhatIsInFlightWithoutItsCallback) {
    server.serve("/slow", {200, "late", std::chrono::milliseconds(3000)});
    server.serve("/next", {200, "next"});
    const long before = eng::Ref::liveObjects();
    send(request(server.url("/slow"), "slow"));
    send(request(server.url("/next"), "next"));
    // Lets the pool give up its references to both requests, so the client's are the ones left to
    // be released.
    eng::testing::stepFrames(1);
    ASSERT_TRUE(server.waitForRequests(1));
    const auto start = std::chrono::steady_clock::now();
    eng::HttpClient::destroyInstance();
    // The slow answer takes 3000 ms. Stopping in under 2500 ms shows that the client breaks the
    // transfer off and does not wait for it.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(2500));
    // Frames are where callbacks are delivered, so a leftover one would turn up here.
    eng::testing::stepFrames(2);
    EXPECT_TRUE(receiver->seen.empty());
    EXPECT_EQ(eng::Ref::liveObjects(), before);  // both requests released
    EXPECT_EQ(server.requests().size(), 1u);     // the queued one never left
}

// A body may go straight into a file instead of memory, and no body passes
// its request's limit: a longer one is cut off, whether its length is
// declared up front or known only as it arrives.
TEST_F(HttpClientTest, ABodyIsStreamedToItsFileAndHeldToItsLimit) {
    eng::testing::TempFolders folders;
    std::string big(300 * 1024, '\0');
    // The pattern repeats every 251 bytes, a length that does not line up with power-of-two
    // buffers, so a lost, doubled or swapped block changes the content.
    for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 7 % 251);
    // 32 MiB, or 33554432 bytes. The bound on chunked bytes at the end is 2 * 307200 + 5000 +
    // 16777216 = 17396616, which reading this body to its end would pass.
    const std::string endless(32 * 1024 * 1024, 'x');
    server.serve("/big", {200, big});
    // The last argument sends the body in chunks, so its length is not declared and the limit has
    // to be applied while it arrives.
    server.serve("/big-chunked", {200, big, std::chrono::milliseconds(0), "application/zip", true});
    server.serve("/long", {200, std::string(5000, 'l')});
    server.serve("/long-chunked", {200, std::string(5000, 'l'), std::chrono::milliseconds(0), "text/plain", true});
    server.serve("/endless", {200, endless, std::chrono::milliseconds(0), "application/zip", true});
    server.serve("/gone", {404, "no such pack"});
    EXPECT_EQ(eng::HttpRequest::create()->getMaxResponseBytes(), eng::HttpRequest::kDefaultMaxResponseBytes);

    struct Case {
        const char* path;
        std::string file;  // relative to the writable folder; empty: in memory
        unsigned long long limit;
        bool succeed;
        bool tooLarge;
        bool fileFailed;
        // An error page counts too: "no such pack" gives 12 although its file is not kept. For
        // bodies over the limit this value is not compared.
        unsigned long long length;  // the body bytes reported
        std::string error;          // a part of the reason
    };
    const std::vector<Case> cases = {
        {"/big", "a.zip", 1024 * 1024, true, false, false, big.size(), ""},
        {"/big-chunked", "b.zip", big.size(), true, false, false, big.size(), ""},  // exactly at the limit
        {"/big", "c.zip", 0, true, false, false, big.size(), ""},                   // no limit
        {"/gone", "d.zip", 1024, false, false, false, 12, "HTTP status 404"},
        {"/long", "", 1000, false, true, false, 0, "longer than 1000 bytes"},  // refused by its declared length
        {"/long-chunked", "", 1000, false, true, false, 0, "longer than 1000 bytes"},
        {"/endless", "e.zip", 64 * 1024, false, true, false, 0, "longer than 65536 bytes"},
        {"/big", "missing-folder/f.zip", 1024 * 1024, false, false, true, 0, "cannot write"},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        eng::HttpRequest* r = request(server.url(cases[i].path), cases[i].path);
        if (!cases[i].file.empty()) r->setResponseFile(folders.writable() + cases[i].file);
        r->setMaxResponseBytes(cases[i].limit);
        send(r);
    }
    ASSERT_TRUE(waitForCallbacks(cases.size()));
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(std::string(c.path) + " " + c.file);
        const Seen& s = receiver->seen[i];
        EXPECT_EQ(s.succeed, c.succeed);
        EXPECT_EQ(s.tooLarge, c.tooLarge);
        EXPECT_EQ(s.fileFailed, c.fileFailed);
        EXPECT_NE(s.error.find(c.error), std::string::npos) << s.error;
        if (c.tooLarge) {
            // Where a transfer is cut depends on how the data arrives, so the count is held to a
            // bound and not to an exact number.
            EXPECT_LE(s.length, c.limit);
        } else {
            EXPECT_EQ(s.length, c.length);
        }
        if (c.file.empty()) {
            EXPECT_LE(s.body.size(), c.limit);
            continue;
        }
        EXPECT_TRUE(s.body.empty());  // never held in memory
        const std::string path = folders.writable() + c.file;
        if (c.succeed) {
            std::string written;
            ASSERT_TRUE(eng::testing::TempFolders::readFile(path, written));
            // Compared inside EXPECT_TRUE so that a mismatch does not print 300 KB of binary data.
            // The successful cases with a file all fetch the same content, big.
            EXPECT_TRUE(written == big);
        } else {
            EXPECT_FALSE(std::filesystem::exists(path));  // a failed request leaves no file
        }
    }
    // The endless body was cut off, not read to its end.
    EXPECT_LT(server.chunkedBytesSent(), 2 * big.size() + 5000 + endless.size() / 2);
    // A file that cannot be written is found before anything is fetched.
    size_t fetchedBig = 0;
    // Three cases ask for "/big", but the one whose folder is missing must fail before it
    // connects, which leaves 2.
    for (const testpeer::HttpRequestSeen& r : server.requests()) fetchedBig += r.path == "/big" ? 1 : 0;
    EXPECT_EQ(fetchedBig, 2u);
}

}  // namespace
