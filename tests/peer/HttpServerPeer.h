#pragma once
// A small HTTP server for tests: a real listener on 127.0.0.1 at a free port,
// served by cpp-httplib on threads of its own. It answers each path with the
// reply a test gives it (404 for any other path), GET and POST alike, and
// records every request as it arrived.
//
//   testpeer::HttpServerPeer server;
//   server.serve("/index.php", {200, "<list downUrl=\"...\"/>"});
//   ... request server.url("/index.php?isTest=true") ...
//   EXPECT_EQ(server.requests()[0].target, "/index.php?isTest=true");
//
// A reply with a delay holds its answer that long, or until the server stops.
// A chunked reply is sent in pieces without a Content-Length, so a client
// learns its length only as it arrives; the server stops sending when the
// client goes away, and counts the body bytes it handed over.
#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace testpeer {

struct HttpReply {
    int status = 200;
    std::string body;
    std::chrono::milliseconds delay{0};
    std::string contentType = "application/octet-stream";
    bool chunked = false;
};

struct HttpRequestSeen {
    std::string method;
    std::string path;    // without the query
    std::string target;  // the path with its query, as sent
    std::string body;
    std::string contentType;
    // Requests in progress on the server when this one arrived, itself included.
    int concurrent = 0;
};

class HttpServerPeer {
public:
    static constexpr std::chrono::milliseconds kWait{5000};

    HttpServerPeer();
    // Releases every delayed reply, then stops.
    ~HttpServerPeer();
    HttpServerPeer(const HttpServerPeer&) = delete;
    HttpServerPeer& operator=(const HttpServerPeer&) = delete;

    int port() const;
    // "http://127.0.0.1:<port>" followed by `path`.
    std::string url(const std::string& path = std::string()) const;

    // Answers every request for `path` with `reply`; a later call replaces it.
    void serve(const std::string& path, HttpReply reply);

    std::vector<HttpRequestSeen> requests() const;
    // The most requests that were ever in progress at once.
    int maxConcurrent() const;
    // Body bytes of chunked replies handed to the connections so far.
    size_t chunkedBytesSent() const;
    bool waitForRequests(size_t count, std::chrono::milliseconds timeout = kWait) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace testpeer
