#pragma once
// The engine's HTTP client: requests are performed over libcurl, one at a
// time in the order they were sent, on one worker thread of the client's
// own; each response is handed to its request's callback on the main thread,
// at the start of the frame after it arrived (the director calls
// dispatchResponses before the scheduler step).
//
// Only http and https addresses are fetched, and redirects are not followed:
// an address given by a server reply cannot make the client read local files
// or go elsewhere. A reply's body is held to the request's byte limit, and a
// request may have it streamed to a file instead of kept in memory.
//
// Threads: send, dispatchResponses, destroyInstance and the observer run on
// the main thread; the worker only touches its own copies of the requests'
// data, handed over under one lock.
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace eng {

class HttpRequest;
class HttpResponse;

class HttpClient {
public:
    // Watches the traffic on the main thread (test support records it).
    class Observer {
    public:
        virtual ~Observer() = default;
        // A request was handed to the client.
        virtual void requestSent(const HttpRequest& request) = 0;
        // A response is about to reach its callback.
        virtual void responseDelivered(const HttpResponse& response) = 0;
    };

    // Main thread. Created, with its worker, on first use.
    static HttpClient* getInstance();
    // Main thread. Stops the worker: the exchange in progress is cut off and
    // the requests not yet called back are dropped without their callbacks.
    static void destroyInstance();
    // Main thread. Calls the callbacks of the requests that have finished, in
    // the order they finished. Nothing when there is no client.
    static void dispatchResponses();

    // Main thread. Queues the request (retained until its callback has run).
    // A null request is ignored.
    void send(HttpRequest* request);
    // Main thread. Requests sent whose callbacks have not run yet.
    size_t pendingCount() const;

    // Main thread. One observer at a time; null removes it.
    static void setObserver(Observer* observer);
    // Test hook: every time-out is cut to at most `milliseconds` (0 or less: off),
    // so tests can show a time-out without waiting for the real one.
    static void setTimeoutCapForTesting(long milliseconds);

private:
    // One request as the worker sees it: plain copies, no engine objects.
    struct Job {
        HttpRequest* request = nullptr;  // only carried back to the main thread
        bool post = false;
        std::string url;
        std::string body;
        std::vector<std::string> headers;
        long connectTimeoutMs = 0;
        long readTimeoutMs = 0;
        std::string responseFile;
        unsigned long long maxResponseBytes = 0;
    };
    struct Result {
        HttpRequest* request = nullptr;
        bool succeed = false;
        long code = 0;
        std::vector<char> data;
        unsigned long long length = 0;
        bool tooLarge = false;
        bool fileFailed = false;
        std::string error;
    };

    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Worker thread.
    void run();
    Result perform(const Job& job);

    std::thread worker_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> queue_;         // guarded by mutex_
    std::vector<Result> finished_;  // guarded by mutex_
    bool stopping_ = false;         // guarded by mutex_
    std::atomic<bool> abort_{false};  // read by the transfer in progress
    size_t pending_ = 0;            // main thread only
};

}  // namespace eng
