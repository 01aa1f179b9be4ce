#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace lantaro {

struct HttpRequest {
    std::string method;  // "GET", "POST", "PUT"
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    // A longer answer is cut off and fails: what comes from outside is held to a size.
    std::size_t maxResponseBytes = 4 * 1024 * 1024;
};

struct HttpResponse {
    long status = 0;  // 0: no answer came (refused, timed out); `error` says why
    std::string body;
    std::string error;
};

// Sends HTTP requests away from the caller's thread. Requests are queued at once; their
// responses are collected by the caller, on its own thread, when it asks for them, so nothing
// of the game ever runs elsewhere.
class HttpTransport {
  public:
    using Ticket = std::uint64_t;
    using Finished = std::vector<std::pair<Ticket, HttpResponse>>;

    virtual ~HttpTransport() = default;

    virtual Ticket Send(HttpRequest request) = 0;
    // The responses finished since the last call, in the order they finished.
    virtual Finished TakeFinished() = 0;
    // Blocks until a response is ready to be taken or `timeout` has passed; false on timeout.
    virtual bool WaitForFinished(std::chrono::milliseconds timeout) = 0;
};

}  // namespace lantaro
