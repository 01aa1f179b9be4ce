#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "online/HttpTransport.h"

namespace lantaro {

// HttpTransport over libcurl on one worker thread, one request at a time in the order sent.
// Each request gives up after a few seconds, so a backend that is down or slow costs one late
// failure, never a stuck queue.
class CurlTransport final : public HttpTransport {
  public:
    struct Limits {
        long connectMillis = 2000;
        long totalMillis = 4000;
    };

    explicit CurlTransport(Limits limits);
    CurlTransport() : CurlTransport(Limits{}) {}
    ~CurlTransport() override;

    Ticket Send(HttpRequest request) override;
    Finished TakeFinished() override;
    bool WaitForFinished(std::chrono::milliseconds timeout) override;

  private:
    void Work();
    HttpResponse Perform(const HttpRequest& request);

    const Limits limits_;
    std::mutex mutex_;
    std::condition_variable wake_;      // the worker: a request came, or stop
    std::condition_variable finished_;  // a waiting caller: a response came
    std::deque<std::pair<Ticket, HttpRequest>> queue_;
    Finished done_;
    Ticket nextTicket_ = 0;
    bool stopping_ = false;
    std::atomic<bool> abort_{false};  // read by the transfer in progress
    std::thread worker_;              // last: started once everything above exists
};

}  // namespace lantaro
