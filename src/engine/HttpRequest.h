#pragma once
// One HTTP request for the HttpClient: method, address, body, headers, a tag
// the caller reads back from the response, time-outs, and the object and
// member function that receive the response.
//
// The request retains its callback target until the request itself goes
// away; the client keeps the request until its callback has run, so the
// target stays alive that long.
#include <string>
#include <vector>

#include "engine/Ref.h"

namespace eng {

class HttpClient;
class HttpResponse;

using HttpResponseSelector = void (Ref::*)(HttpClient* client, HttpResponse* response);

template <class T>
HttpResponseSelector httpResponseSelector(void (T::*f)(HttpClient*, HttpResponse*)) {
    return static_cast<HttpResponseSelector>(f);
}

class HttpRequest : public Ref {
public:
    enum class Type { Get, Post };

    static constexpr int kDefaultConnectTimeout = 30;
    static constexpr int kDefaultReadTimeout = 60;
    // The most body bytes a reply may bring unless the request says otherwise.
    static constexpr unsigned long long kDefaultMaxResponseBytes = 64ULL * 1024 * 1024;

    // A new autoreleased GET request without an address.
    static HttpRequest* create();
    ~HttpRequest() override;

    void setRequestType(Type type) { type_ = type; }
    Type getRequestType() const { return type_; }
    void setUrl(const std::string& url) { url_ = url; }
    const std::string& getUrl() const { return url_; }
    // The body of a POST (sent as it is; curl's default content type is the
    // form encoding unless a header says otherwise). Ignored for a GET.
    void setRequestData(const char* data, size_t length);
    const std::string& getRequestData() const { return data_; }
    // Extra header lines, each "Name: value".
    void setHeaders(const std::vector<std::string>& headers) { headers_ = headers; }
    const std::vector<std::string>& getHeaders() const { return headers_; }
    void setTag(const std::string& tag) { tag_ = tag; }
    const std::string& getTag() const { return tag_; }

    // Seconds allowed to set the connection up, and for the whole exchange
    // (connection, request and reply) to end. 0 or less: no limit of our own.
    void setConnectTimeout(int seconds) { connectTimeout_ = seconds; }
    int getConnectTimeout() const { return connectTimeout_; }
    void setReadTimeout(int seconds) { readTimeout_ = seconds; }
    int getReadTimeout() const { return readTimeout_; }

    // A file to stream the reply's body into as it arrives (created or
    // replaced; its folder must exist), instead of keeping it in memory. The
    // file holds the body only when the request succeeded; it is removed
    // otherwise. Empty (the default): the body is kept in the response.
    void setResponseFile(const std::string& path) { responseFile_ = path; }
    const std::string& getResponseFile() const { return responseFile_; }
    // The most body bytes accepted: a reply that declares or brings more is
    // cut off and fails as too large. 0: no limit.
    void setMaxResponseBytes(unsigned long long bytes) { maxResponseBytes_ = bytes; }
    unsigned long long getMaxResponseBytes() const { return maxResponseBytes_; }

    // The member function called with the response, on the main thread.
    // The target is retained (the previous one released); either may be null.
    void setResponseCallback(Ref* target, HttpResponseSelector selector);
    Ref* getTarget() const { return target_; }
    HttpResponseSelector getSelector() const { return selector_; }

private:
    HttpRequest() = default;

    Type type_ = Type::Get;
    std::string url_;
    std::string data_;
    std::vector<std::string> headers_;
    std::string tag_;
    int connectTimeout_ = kDefaultConnectTimeout;
    int readTimeout_ = kDefaultReadTimeout;
    std::string responseFile_;
    unsigned long long maxResponseBytes_ = kDefaultMaxResponseBytes;
    Ref* target_ = nullptr;
    HttpResponseSelector selector_ = nullptr;
};

}  // namespace eng
