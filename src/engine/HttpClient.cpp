/*
 * Runs HTTP exchanges on a worker thread and brings their outcomes back to the main thread. A
 * request is copied into a Job by send, waits in queue_, is taken by run and carried out by
 * perform, and comes back as a Result in finished_, which dispatchResponses turns into an
 * HttpResponse for the callback. One mutex guards both lists and the stop flag, and it is not held
 * during a transfer or a callback. The reference send takes on the request is given back on the
 * main thread, by dispatchResponses or by the destructor.
 */
#include "engine/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstdio>
#include <limits>

#include "engine/HttpRequest.h"
#include "engine/HttpResponse.h"

namespace eng {
namespace {

HttpClient* g_client = nullptr;
HttpClient::Observer* g_observer = nullptr;
std::atomic<long> g_timeoutCapMs{0};

// With no cap, 30 seconds gives 30000; with a cap of 200 it gives 200. Zero or less gives 0
// whatever the cap, and perform then sets no time-out option.
long toMilliseconds(int seconds) {
    if (seconds <= 0) return 0;
    long ms = static_cast<long>(seconds) * 1000L;
    long cap = g_timeoutCapMs.load();
    return cap > 0 ? std::min(ms, cap) : ms;
}

// Where the worker puts a reply's body: in memory or in a file, never more
// than the limit.
struct BodySink {
    std::vector<char>* memory = nullptr;
    std::FILE* file = nullptr;
    unsigned long long limit = 0;  // 0: none
    // Counts accepted bytes only. With a limit set it never exceeds that limit, so limit -
    // received cannot wrap around.
    unsigned long long received = 0;
    bool tooLarge = false;
    bool writeFailed = false;
};

// Worker thread: takes a chunk of the reply's body; answering less than the
// chunk cuts the transfer off.
size_t takeBody(char* data, size_t size, size_t count, void* user) {
    auto* sink = static_cast<BodySink*>(user);
    const size_t n = size * count;
    // Comparing with the room left avoids a sum that could overflow. With a limit of 10 and 8
    // bytes received, a chunk of 3 exceeds the 2 left and is refused whole, while a chunk of 2
    // still fits.
    if (sink->limit > 0 && n > sink->limit - sink->received) {
        sink->tooLarge = true;
        return 0;
    }
    if (sink->file) {
        if (std::fwrite(data, 1, n, sink->file) != n) {
            sink->writeFailed = true;
            return 0;
        }
    } else {
        sink->memory->insert(sink->memory->end(), data, data + n);
    }
    sink->received += n;
    return n;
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

// Null data gives an empty body whatever the length. The explicit length keeps zero bytes inside
// the data.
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

// Deleting null does nothing, so a second call is harmless. Clearing the pointer lets getInstance
// build a new client later and tells a running dispatchResponses to stop.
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
        // The flag changes under the lock so that the worker cannot check it, miss the change and
        // then sleep through the notification.
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    // Makes checkAbort end a transfer in progress; otherwise join would wait until that transfer
    // finished or timed out.
    abort_ = true;
    wake_.notify_all();
    // After the join no other thread uses the lists, so they are emptied below without the lock.
    worker_.join();
    // What never reached its callback is dropped; the requests are released here, on the main thread.
    for (Job& job : queue_) job.request->release();
    for (Result& result : finished_) result.request->release();
    queue_.clear();
    finished_.clear();
    curl_global_cleanup();
}

// Everything the worker needs is copied here, so later changes to the request do not affect a job
// already sent. The callback target and selector are not copied: dispatchResponses reads them from
// the request at delivery.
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
    job.responseFile = request->getResponseFile();
    job.maxResponseBytes = request->getMaxResponseBytes();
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
        // Taking the whole list at once lets callbacks run without the lock. A callback may call
        // send, which locks the same mutex and would otherwise deadlock. Results that arrive
        // meanwhile wait for the next call.
        done.swap(client->finished_);
    }
    for (Result& result : done) {
        HttpRequest* request = result.request;
        HttpResponse* response = HttpResponse::create(request);
        response->setSucceed(result.succeed);
        response->setResponseCode(result.code);
        response->setResponseData(std::move(result.data));
        response->setResponseDataLength(result.length);
        response->setTooLarge(result.tooLarge);
        response->setResponseFileFailed(result.fileFailed);
        response->setErrorBuffer(result.error);
        // Lowered before the callback, so pendingCount no longer includes this request there, and
        // the client is not touched again after a callback that may have destroyed it.
        --client->pending_;
        if (g_observer) g_observer->responseDelivered(*response);
        Ref* target = request->getTarget();
        HttpResponseSelector selector = request->getSelector();
        if (target && selector) (target->*selector)(client, response);
        request->release();
        // A callback may have destroyed the client: what is left stays undelivered.
        if (g_client != client) {
            // These results were swapped out of finished_, so the destructor did not see them and
            // their references are given back here. If the first of three callbacks destroys the
            // client, the second and third requests are released.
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
            // Checked before a job is taken, so jobs still queued at shutdown stay in queue_ for
            // the destructor to release.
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

// Runs without the lock and reports each failure through the Result. The request pointer is only
// passed along, because the object belongs to the main thread.
HttpClient::Result HttpClient::perform(const Job& job) {
    Result result;
    result.request = job.request;
    BodySink sink;
    sink.memory = &result.data;
    sink.limit = job.maxResponseBytes;
    if (!job.responseFile.empty()) {
        // Opened before the transfer, so a path that cannot be written fails without any network
        // traffic.
        sink.file = std::fopen(job.responseFile.c_str(), "wb");
        if (!sink.file) {
            result.fileFailed = true;
            result.error = "cannot write " + job.responseFile;
            return result;
        }
    }
    CURL* curl = curl_easy_init();
    if (!curl) {
        result.error = "cannot start a transfer";
        if (sink.file) std::fclose(sink.file);
        if (!job.responseFile.empty()) std::remove(job.responseFile.c_str());
        return result;
    }
    char errorBuffer[CURL_ERROR_SIZE] = {0};
    curl_slist* headers = nullptr;
    for (const std::string& line : job.headers) headers = curl_slist_append(headers, line.c_str());

    curl_easy_setopt(curl, CURLOPT_URL, job.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // With redirects off, a 302 reply ends the transfer normally and is reported below as "HTTP
    // status 302".
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    // Keeps curl from using signals for its time-outs, which is unsuitable off the main thread.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, takeBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
    // A reply that declares a longer body is refused before any of it is read.
    if (job.maxResponseBytes > 0 && job.maxResponseBytes <= static_cast<unsigned long long>(std::numeric_limits<curl_off_t>::max())) {
        curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(job.maxResponseBytes));
    }
    // curl calls the progress function only when this option is 0; without it abort_ would have no
    // effect.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, checkAbort);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &abort_);
    if (job.connectTimeoutMs > 0) curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, job.connectTimeoutMs);
    if (job.readTimeoutMs > 0) curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, job.readTimeoutMs);
    if (headers) curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    if (job.post) {
        curl_easy_setopt(curl, CURLOPT_POST, 1L);
        // curl keeps the pointer without copying the bytes, so job.body must stay unchanged until
        // the transfer ends.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, job.body.data());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(job.body.size()));
    }

    CURLcode code = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    result.code = status;
    result.length = sink.received;
    // Closing writes out buffered bytes, so a full disk may show only here. It also has to come
    // before the file is removed below.
    if (sink.file && std::fclose(sink.file) != 0) sink.writeFailed = true;
    if (code == CURLE_FILESIZE_EXCEEDED) sink.tooLarge = true;
    // The sink's flags are tested before curl's code, because a transfer cut off by takeBody would
    // otherwise be reported only as a general write error.
    if (sink.tooLarge) {
        result.tooLarge = true;
        result.error = "the reply is longer than " + std::to_string(job.maxResponseBytes) + " bytes";
    } else if (sink.writeFailed) {
        result.fileFailed = true;
        result.error = "cannot write " + job.responseFile;
    } else if (code != CURLE_OK) {
        result.error = errorBuffer[0] ? errorBuffer : curl_easy_strerror(code);
    } else if (status < 200 || status > 299) {
        result.error = "HTTP status " + std::to_string(status);
    } else {
        result.succeed = true;
    }
    // A file holds the body only of a request that succeeded.
    if (!result.succeed && !job.responseFile.empty()) std::remove(job.responseFile.c_str());
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
    return result;
}

}  // namespace eng
