/*
 * Runs HTTP requests through libcurl on one worker thread. Send queues a request under the mutex
 * and wakes Work, which performs one at a time with the mutex released and keeps the responses in
 * done_ until TakeFinished empties it. The mutex guards stopping_, which ends the loop, whereas
 * abort_ is atomic because libcurl's progress callback reads it during a transfer without the
 * lock. Requests still queued at destruction are dropped unsent.
 */
#include "online/CurlTransport.h"

#include <atomic>
#include <mutex>

#include <curl/curl.h>

namespace lantaro {

namespace {

// Shared by all transports, since libcurl's global setup is meant to run once, before its other
// calls.
std::once_flag curlReady;

// Where Collect puts the answer: body refers to the response being filled, and cut tells a stop
// for size from other write failures.
struct Collected {
    std::string& body;
    std::size_t limit;
    bool cut = false;
};

// Returning less than was given stops the transfer.
std::size_t Collect(char* data, std::size_t size, std::size_t count, void* target) {
    auto* collected = static_cast<Collected*>(target);
    // Tested before appending, so the body never passes the limit: with a limit of 10 and 8 bytes
    // held, 2 more fit and 3 stop the transfer.
    if (collected->body.size() + size * count > collected->limit) {
        collected->cut = true;
        return 0;
    }
    collected->body.append(data, size * count);
    return size * count;
}

// Aborts a transfer once the transport is being destroyed, so quitting never waits out a slow
// backend.
int Progress(void* stopping, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<std::atomic<bool>*>(stopping)->load() ? 1 : 0;
}

}  // namespace

CurlTransport::CurlTransport(Limits limits) : limits_(limits) {
    std::call_once(curlReady, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    worker_ = std::thread([this] { Work(); });
}

CurlTransport::~CurlTransport() {
    {
        // Setting the flag under the mutex keeps the worker from testing it just before the change
        // and then sleeping through the notification.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    abort_ = true;
    wake_.notify_all();
    worker_.join();
}

HttpTransport::Ticket CurlTransport::Send(HttpRequest request) {
    Ticket ticket = 0;
    {
        std::lock_guard lock(mutex_);
        ticket = ++nextTicket_;
        queue_.emplace_back(ticket, std::move(request));
    }
    wake_.notify_one();
    return ticket;
}

HttpTransport::Finished CurlTransport::TakeFinished() {
    std::lock_guard lock(mutex_);
    return std::exchange(done_, {});
}

bool CurlTransport::WaitForFinished(std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    return finished_.wait_for(lock, timeout, [this] { return !done_.empty(); });
}

void CurlTransport::Work() {
    for (;;) {
        std::pair<Ticket, HttpRequest> next;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (stopping_) {
                return;
            }
            next = std::move(queue_.front());
            queue_.pop_front();
        }
        // The lock is released by now; holding it here would block Send and TakeFinished for the
        // whole transfer.
        HttpResponse response = Perform(next.second);
        {
            std::lock_guard lock(mutex_);
            done_.emplace_back(next.first, std::move(response));
        }
        finished_.notify_all();
    }
}

HttpResponse CurlTransport::Perform(const HttpRequest& request) {
    HttpResponse response;
    CURL* curl = curl_easy_init();
    if (!curl) {
        response.error = "the HTTP library could not start a request";
        return response;
    }
    curl_slist* headers = nullptr;
    for (const auto& [name, value] : request.headers) {
        headers = curl_slist_append(headers, (name + ": " + value).c_str());
    }
    char message[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    if (request.method != "GET") {
        // libcurl keeps only the pointer, so the request must outlive the transfer. The explicit
        // size lets a body with zero bytes go out whole.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.c_str());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
    }
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Collect);
    Collected collected{response.body, request.maxResponseBytes};
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &collected);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, message);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, limits_.connectMillis);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, limits_.totalMillis);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);  // timeouts without signals: a worker thread
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, Progress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &abort_);
    const CURLcode code = curl_easy_perform(curl);
    if (code == CURLE_OK) {
        // An HTTP refusal such as 404 also lands here, since the transfer itself worked. In the
        // other branch status stays 0, which marks that no usable answer came.
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.status);
    } else {
        // The size limit is tested first because libcurl would report it as a mere write error;
        // next comes its detailed message, then the general text for the code.
        response.error = collected.cut ? "the answer is larger than " +
                                             std::to_string(request.maxResponseBytes) + " bytes"
                         : message[0] ? message
                                      : curl_easy_strerror(code);
        response.body.clear();
    }
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
    return response;
}

}  // namespace lantaro
