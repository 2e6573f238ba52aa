#pragma once
// What came back for one HttpRequest, handed to its callback on the main
// thread.
#include <string>
#include <utility>
#include <vector>

#include "engine/Ref.h"

namespace eng {

class HttpRequest;

class HttpResponse : public Ref {
public:
    // A new autoreleased response for the request (retained).
    static HttpResponse* create(HttpRequest* request);
    ~HttpResponse() override;

    HttpRequest* getHttpRequest() const { return request_; }
    // True when a reply came with a status of 200 to 299.
    bool isSucceed() const { return succeed_; }
    // The HTTP status of the reply; 0 when no reply came.
    long getResponseCode() const { return code_; }
    // The reply's body (also for a failed status); empty when the request
    // streamed its body to a file.
    const std::vector<char>& getResponseData() const { return data_; }
    // The body bytes received, in memory or in the request's file.
    unsigned long long getResponseDataLength() const { return length_; }
    // The reply was longer than the request's limit (and so failed).
    bool isTooLarge() const { return tooLarge_; }
    // The body could not be written to the request's file (and so failed).
    bool isResponseFileFailed() const { return fileFailed_; }
    // Why the request failed: the transfer's error, "HTTP status N" for a
    // reply outside 200 to 299, or what was wrong with the body (too large, not
    // written). Empty on success.
    const std::string& getErrorBuffer() const { return error_; }

    void setSucceed(bool succeed) { succeed_ = succeed; }
    void setResponseCode(long code) { code_ = code; }
    void setResponseData(std::vector<char> data) { data_ = std::move(data); }
    void setResponseDataLength(unsigned long long length) { length_ = length; }
    void setTooLarge(bool tooLarge) { tooLarge_ = tooLarge; }
    void setResponseFileFailed(bool failed) { fileFailed_ = failed; }
    void setErrorBuffer(const std::string& error) { error_ = error; }

private:
    explicit HttpResponse(HttpRequest* request);

    HttpRequest* request_ = nullptr;
    bool succeed_ = false;
    long code_ = 0;
    std::vector<char> data_;
    unsigned long long length_ = 0;
    bool tooLarge_ = false;
    bool fileFailed_ = false;
    std::string error_;
};

}  // namespace eng
