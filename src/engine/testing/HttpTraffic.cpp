/*
 * Keeps a log of HTTP exchanges by standing as the client's observer while it lives. requestSent
 * appends an open entry, and responseDelivered later fills in the answer.
 */
#include "engine/testing/HttpTraffic.h"

#include "engine/HttpRequest.h"
#include "engine/HttpResponse.h"

namespace eng {
namespace testing {

HttpTraffic::HttpTraffic() { HttpClient::setObserver(this); }

HttpTraffic::~HttpTraffic() { HttpClient::setObserver(nullptr); }

size_t HttpTraffic::answered() const {
    size_t n = 0;
    for (const HttpExchange& e : exchanges_) n += e.answered ? 1 : 0;
    return n;
}

void HttpTraffic::requestSent(const HttpRequest& request) {
    HttpExchange e;
    e.method = request.getRequestType() == HttpRequest::Type::Post ? "POST" : "GET";
    e.url = request.getUrl();
    e.tag = request.getTag();
    e.body = request.getRequestData();
    e.headers = request.getHeaders();
    e.connectTimeout = request.getConnectTimeout();
    e.readTimeout = request.getReadTimeout();
    e.responseFile = request.getResponseFile();
    e.maxResponseBytes = request.getMaxResponseBytes();
    // Counted before the new entry is added, so the request does not count itself: with three
    // earlier ones, one of them answered, this is 2.
    e.unansweredAtSend = exchanges_.size() - answered();
    exchanges_.push_back(e);
    // The pointer serves only to recognise the request when its reply comes and is never followed;
    // what a test reads was copied into the exchange above.
    requests_.push_back(&request);
}

void HttpTraffic::responseDelivered(const HttpResponse& response) {
    // The oldest unanswered exchange of that request (one request object may be sent twice;
    // the worker answers in order).
    for (size_t i = 0; i < exchanges_.size(); ++i) {
        if (requests_[i] != response.getHttpRequest() || exchanges_[i].answered) continue;
        HttpExchange& e = exchanges_[i];
        e.answered = true;
        e.succeeded = response.isSucceed();
        e.code = response.getResponseCode();
        e.responseBody.assign(response.getResponseData().begin(), response.getResponseData().end());
        e.responseLength = response.getResponseDataLength();
        e.tooLarge = response.isTooLarge();
        e.error = response.getErrorBuffer();
        // One reply closes one entry, so a second send of the same request object stays open for
        // its own reply.
        return;
    }
}

}  // namespace testing
}  // namespace eng
