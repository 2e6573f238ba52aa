#include "engine/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>

#include "engine/HttpRequest.h"
#include "engine/HttpResponse.h"

namespace eng {
namespace {

HttpClient* g_client = nullptr;
HttpClient::Observer* g_observer = nullptr;
std::atomic<long> g_timeoutCapMs{0};

long toMilliseconds(int seconds) {
    if (seconds <= 0) return 0;
    long ms = static_cast<long>(seconds) * 1000L;
    long cap = g_timeoutCapMs.load();
    return cap > 0 ? std::min(ms, cap) : ms;
}

// Worker thread: appends a chunk of the reply's body.
size_t appendBody(char* data, size_t size, size_t count, void* user) {
    auto* body = static_cast<std::vector<char>*>(user);
    body->insert(body->end(), data, data + size * count);
    return size * count;
}

// Worker thread: a non-zero answer cuts the transfer off.
int checkAbort(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<std::atomic<bool>*>(user)->load() ? 1 : 0;
}

}  // namespace

HttpRequest* HttpRequest::create() {
    HttpRequest* request = new HttpRequest;
    request->autorelease();
    return request;
}

HttpRequest::~HttpRequest() { releaseAndClear(target_); }

void HttpRequest::setRequestData(const char* data, size_t length) {
    if (!data) length = 0;
    data_.assign(data ? data : "", length);
}

void HttpRequest::setResponseCallback(Ref* target, HttpResponseSelector selector) {
    assignRetained(target_, target);
    selector_ = selector;
}

HttpResponse::HttpResponse(HttpRequest* request) : request_(request) {
    if (request_) request_->retain();
}

HttpResponse* HttpResponse::create(HttpRequest* request) {
    HttpResponse* response = new HttpResponse(request);
    response->autorelease();
    return response;
}

HttpResponse::~HttpResponse() { releaseAndClear(request_); }

HttpClient* HttpClient::getInstance() {
    if (!g_client) g_client = new HttpClient;
    return g_client;
}

void HttpClient::destroyInstance() {
    delete g_client;
    g_client = nullptr;
}

void HttpClient::setObserver(Observer* observer) { g_observer = observer; }

void HttpClient::setTimeoutCapForTesting(long milliseconds) { g_timeoutCapMs = milliseconds > 0 ? milliseconds : 0; }

HttpClient::HttpClient() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    worker_ = std::thread(&HttpClient::run, this);
}

HttpClient::~HttpClient() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    abort_ = true;
    wake_.notify_all();
    worker_.join();
    // What never reached its callback is dropped; the requests are released here, on the main thread.
    for (Job& job : queue_) job.request->release();
    for (Result& result : finished_) result.request->release();
    queue_.clear();
    finished_.clear();
    curl_global_cleanup();
}

void HttpClient::send(HttpRequest* request) {
    if (!request) return;
    Job job;
    job.request = request;
    job.post = request->getRequestType() == HttpRequest::Type::Post;
    job.url = request->getUrl();
    job.body = request->getRequestData();
    job.headers = request->getHeaders();
    job.connectTimeoutMs = toMilliseconds(request->getConnectTimeout());
    job.readTimeoutMs = toMilliseconds(request->getReadTimeout());
    request->retain();
    ++pending_;
    if (g_observer) g_observer->requestSent(*request);
    {
        std::lock_guard<std::mutex> lock(mutex_);
        queue_.push_back(std::move(job));
    }
    wake_.notify_all();
}

size_t HttpClient::pendingCount() const { return pending_; }

void HttpClient::dispatchResponses() {
    HttpClient* client = g_client;
    if (!client) return;
    std::vector<Result> done;
    {
        std::lock_guard<std::mutex> lock(client->mutex_);
        done.swap(client->finished_);
    }
    for (Result& result : done) {
        HttpRequest* request = result.request;
        HttpResponse* response = HttpResponse::create(request);
        response->setSucceed(result.succeed);
        response->setResponseCode(result.code);
        response->setResponseData(std::move(result.data));
        response->setErrorBuffer(result.error);
        --client->pending_;
        if (g_observer) g_observer->responseDelivered(*response);
        Ref* target = request->getTarget();
        HttpResponseSelector selector = request->getSelector();
        if (target && selector) (target->*selector)(client, response);
        request->release();
        // A callback may have destroyed the client: what is left stays undelivered.
        if (g_client != client) {
            for (Result* rest = &result + 1; rest != done.data() + done.size(); ++rest) rest->request->release();
            return;
        }
    }
}

void HttpClient::run() {
    for (;;) {
        Job job;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (stopping_) return;
            job = std::move(queue_.front());
            queue_.pop_front();
        }
        Result result = perform(job);
        std::lock_guard<std::mutex> lock(mutex_);
        // Once stopping, the main thread releases the request from this list.
        finished_.push_back(std::move(result));
    }
}

HttpClient::Result HttpClient::perform(const Job& job) {
    Result result;
    result.request = job.request;
    CURL* curl = curl_easy_init();
    if (!curl) {
        result.error = "cannot start a transfer";
        return result;
    }
    char errorBuffer[CURL_ERROR_SIZE] = {0};
    curl_slist* headers = nullptr;
    for (const std::string& line : job.headers) headers = curl_slist_append(headers, line.c_str());

    curl_easy_setopt(curl, CURLOPT_URL, job.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, appendBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &result.data);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, checkAbort);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &abort_);
    if (job.connectTimeoutMs > 0) curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, job.connectTimeoutMs);
    if (job.readTimeoutMs > 0) curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, job.readTimeoutMs);
    if (headers) curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    if (job.post) {
        curl_easy_setopt(curl, CURLOPT_POST, 1L);
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, job.body.data());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(job.body.size()));
    }

    CURLcode code = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    result.code = status;
    if (code != CURLE_OK) {
        result.error = errorBuffer[0] ? errorBuffer : curl_easy_strerror(code);
    } else if (status < 200 || status > 299) {
        result.error = "HTTP status " + std::to_string(status);
    } else {
        result.succeed = true;
    }
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
    return result;
}

}  // namespace eng
