/*
 * Serves scripted HTTP replies through an httplib server whose listening loop runs on a background
 * thread. Each GET or POST goes to Impl::handle, which records the request, looks up the reply by
 * path, waits out its delay and fills in the response. Handlers can run at the same time, so the
 * reply table, record and counters share one mutex. The same condition variable wakes
 * waitForRequests when a request is recorded and delayed handlers when the server is stopping.
 */
#include "peer/HttpServerPeer.h"

#include <httplib.h>

#include <algorithm>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

namespace testpeer {

struct HttpServerPeer::Impl {
    httplib::Server server;
    std::thread thread;
    int port = 0;

    mutable std::mutex mutex;
    mutable std::condition_variable changed;
    std::map<std::string, HttpReply> replies;
    std::vector<HttpRequestSeen> seen;
    int inProgress = 0;
    int maxInProgress = 0;
    bool stopping = false;
    size_t chunkedSent = 0;

    void handle(const httplib::Request& request, httplib::Response& response) {
        HttpReply reply;
        {
            std::lock_guard<std::mutex> lock(mutex);
            HttpRequestSeen r;
            r.method = request.method;
            r.path = request.path;
            r.target = request.target;
            r.body = request.body;
            r.contentType = request.get_header_value("Content-Type");
            // Raised on entry and lowered when handle returns, so a delay counts as in progress
            // but the later sending of a chunked body does not.
            r.concurrent = ++inProgress;
            maxInProgress = std::max(maxInProgress, inProgress);
            seen.push_back(r);
            auto it = replies.find(request.path);
            if (it == replies.end()) {
                reply.status = 404;
                reply.body = "not found";
            } else {
                // A copy, so serve can replace the entry while this reply is still being held or
                // sent.
                reply = it->second;
            }
        }
        // Comes before the delay, so a test can see a request whose reply is still held.
        changed.notify_all();
        if (reply.delay.count() > 0) {
            std::unique_lock<std::mutex> lock(mutex);
            // The wait releases the mutex, so other requests proceed. Their notifications wake it
            // too, but only stopping ends the delay early.
            changed.wait_for(lock, reply.delay, [this] { return stopping; });
        }
        response.status = reply.status;
        if (reply.chunked) {
            // The provider runs after handle has returned, so the body is kept alive by shared
            // ownership.
            auto body = std::make_shared<std::string>(std::move(reply.body));
            response.set_chunked_content_provider(reply.contentType, [this, body](size_t offset, httplib::DataSink& sink) {
                constexpr size_t kPiece = 16 * 1024;
                // Called again with a growing offset: a body of 40000 bytes goes out as 16384,
                // 16384 and 7232, then this branch ends the stream.
                if (offset >= body->size()) {
                    sink.done();
                    return true;
                }
                const size_t n = std::min(kPiece, body->size() - offset);
                if (!sink.write(body->data() + offset, n)) return false;  // the client went away
                std::lock_guard<std::mutex> lock(mutex);
                chunkedSent += n;
                return true;
            });
        } else {
            response.set_content(reply.body, reply.contentType.c_str());
        }
        std::lock_guard<std::mutex> lock(mutex);
        --inProgress;
    }
};

HttpServerPeer::HttpServerPeer() : impl_(std::make_unique<Impl>()) {
    Impl* impl = impl_.get();
    auto handler = [impl](const httplib::Request& request, httplib::Response& response) {
        impl->handle(request, response);
    };
    impl->server.Get(".*", handler);
    impl->server.Post(".*", handler);
    // One request per connection, so no worker is left waiting on an idle one.
    impl->server.set_keep_alive_max_count(1);
    impl->port = impl->server.bind_to_any_port("127.0.0.1");
    impl->thread = std::thread([impl] { impl->server.listen_after_bind(); });
    // Waits up to about a second for the loop to start, then goes on either way.
    for (int i = 0; i < 500 && !impl->server.is_running(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

HttpServerPeer::~HttpServerPeer() {
    {
        std::lock_guard<std::mutex> lock(impl_->mutex);
        // Set before stop so that delayed handlers return at once; otherwise the join would last
        // as long as their delays.
        impl_->stopping = true;
    }
    impl_->changed.notify_all();
    impl_->server.stop();
    if (impl_->thread.joinable()) impl_->thread.join();
}

int HttpServerPeer::port() const { return impl_->port; }

std::string HttpServerPeer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(impl_->port) + path;
}

void HttpServerPeer::serve(const std::string& path, HttpReply reply) {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    // Matched against the path without its query, so `path` must not contain one.
    impl_->replies[path] = std::move(reply);
}

std::vector<HttpRequestSeen> HttpServerPeer::requests() const {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    return impl_->seen;
}

int HttpServerPeer::maxConcurrent() const {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    return impl_->maxInProgress;
}

size_t HttpServerPeer::chunkedBytesSent() const {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    return impl_->chunkedSent;
}

bool HttpServerPeer::waitForRequests(size_t count, std::chrono::milliseconds timeout) const {
    std::unique_lock<std::mutex> lock(impl_->mutex);
    return impl_->changed.wait_for(lock, timeout, [&] { return impl_->seen.size() >= count; });
}

}  // namespace testpeer
