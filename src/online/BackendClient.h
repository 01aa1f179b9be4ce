#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "online/HttpTransport.h"

namespace lantaro {

// What the backend answered to one call.
struct BackendReply {
    bool reached = false;  // an HTTP answer came at all
    bool ok = false;       // and it was a success
    int status = 0;        // the HTTP status (429: too many requests)
    int code = 0;          // the backend's error code when it refused (142: a value out of range)
    std::string error;     // why it failed, fit for a log line (never holds the session token)
    nlohmann::json body;   // the answer; a cloud function's "result"
};

// The game backend's REST API (JSON over HTTP, a Parse Server): the application id on every
// call, the session token once signed in. Replies are handed back through Drain, on the
// caller's thread, in the order they came.
class BackendClient {
  public:
    using Callback = std::function<void(const BackendReply&)>;
    using RawCallback = std::function<void(const HttpResponse&)>;

    static constexpr const char* kApplicationId = "lantaro";

    BackendClient(std::unique_ptr<HttpTransport> transport, std::string baseUrl);

    // An address the client can speak to: http or https, host, optional path, no query.
    static bool IsUsableAddress(std::string_view url);

    const std::string& baseUrl() const { return baseUrl_; }
    void SetSessionToken(std::string token) { token_ = std::move(token); }
    bool hasSession() const { return !token_.empty(); }

    // `path` from the mount point, e.g. "/users/me"; a null body sends none.
    void Call(std::string_view method, std::string_view path, const nlohmann::json& body,
              Callback done);
    // POST of raw bytes (a file) to `path`, with its content type; the reply is JSON.
    void Upload(std::string_view path, std::string_view contentType, std::string bytes,
                Callback done);
    // A GET of a file the backend serves itself (an address under its "/files/"), answered as
    // it came, at most `maxBytes` long; false (and nothing asked) for any other address.
    bool Fetch(std::string_view url, std::size_t maxBytes, RawCallback done);
    bool ServesFile(std::string_view url) const;
    // POST /functions/NAME; the reply's body is the function's result.
    void CallFunction(std::string_view name, const nlohmann::json& params, Callback done);

    // Runs the callbacks of the replies that have come.
    void Drain();
    std::size_t pending() const { return waiting_.size(); }
    // Blocks until a reply has come or `timeout` passed (for a script waiting on the network).
    bool WaitForReply(std::chrono::milliseconds timeout) {
        return transport_->WaitForFinished(timeout);
    }

  private:
    HttpRequest Prepared(std::string_view method, std::string url, std::string_view type) const;
    void Send(HttpRequest request, Callback done);

    std::unique_ptr<HttpTransport> transport_;
    std::string baseUrl_;
    std::string token_;
    std::map<HttpTransport::Ticket, RawCallback> waiting_;
};

// The reply made of one HTTP response: the success, or why it failed.
BackendReply ReadReply(const HttpResponse& response);

}  // namespace lantaro
