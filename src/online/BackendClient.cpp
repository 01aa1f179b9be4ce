/*
 * Builds REST requests, hands them to the transport and files a callback in waiting_ under the
 * ticket that comes back. Drain later takes the finished responses, finds each callback by its
 * ticket and runs it on the thread that called Drain. JSON calls and uploads go through Send,
 * which turns the raw response into a BackendReply with ReadReply, while Fetch hands the response
 * over as it came. CallFunction adds one more layer, which unwraps the function's result.
 */
#include "online/BackendClient.h"

#include <algorithm>

#include "online/JsonFields.h"

namespace lantaro {

BackendClient::BackendClient(std::unique_ptr<HttpTransport> transport, std::string baseUrl)
    : transport_(std::move(transport)), baseUrl_(std::move(baseUrl)) {
    while (!baseUrl_.empty() && baseUrl_.back() == '/') {
        baseUrl_.pop_back();
    }
}

bool BackendClient::IsUsableAddress(std::string_view url) {
    const std::size_t scheme = url.starts_with("http://") ? 7 : url.starts_with("https://") ? 8 : 0;
    if (scheme == 0 || url.size() == scheme) {
        return false;
    }
    // A query, a fragment, spaces or control characters would change what every call asks for.
    return std::none_of(url.begin(), url.end(), [](char c) {
        // Without the cast, bytes above 127 would be negative where char is signed, and would
        // count as control characters.
        return c == '?' || c == '#' || static_cast<unsigned char>(c) <= ' ';
    });
}

HttpRequest BackendClient::Prepared(std::string_view method, std::string url,
                                    std::string_view type) const {
    HttpRequest request;
    request.method = method;
    request.url = std::move(url);
    request.headers.emplace_back("X-Parse-Application-Id", kApplicationId);
    request.headers.emplace_back("Content-Type", std::string(type));
    if (!token_.empty()) {
        request.headers.emplace_back("X-Parse-Session-Token", token_);
    }
    return request;
}

void BackendClient::Send(HttpRequest request, Callback done) {
    // The ticket is known only once the transport has the request. A response that finishes before
    // it is filed is not lost, since it stays in the transport until Drain.
    waiting_.emplace(transport_->Send(std::move(request)),
                     [done = std::move(done)](const HttpResponse& response) {
                         if (done) {
                             done(ReadReply(response));
                         }
                     });
}

void BackendClient::Call(std::string_view method, std::string_view path, const nlohmann::json& body,
                         Callback done) {
    HttpRequest request = Prepared(method, baseUrl_ + std::string(path), "application/json");
    // A null value would otherwise be sent as the four letters "null".
    if (!body.is_null()) {
        request.body = body.dump();
    }
    Send(std::move(request), std::move(done));
}

void BackendClient::Upload(std::string_view path, std::string_view contentType, std::string bytes,
                           Callback done) {
    HttpRequest request = Prepared("POST", baseUrl_ + std::string(path), contentType);
    request.body = std::move(bytes);
    Send(std::move(request), std::move(done));
}

bool BackendClient::ServesFile(std::string_view url) const {
    // Fetch sends the session token along, so the address must lie under this backend's own
    // prefix. The slash at its end keeps out neighbours such as "/files2/a.png".
    const std::string files = baseUrl_ + "/files/";
    return url.starts_with(files) && url.size() > files.size() && IsUsableAddress(url) &&
           url.find("..") == std::string_view::npos;
}

bool BackendClient::Fetch(std::string_view url, std::size_t maxBytes, RawCallback done) {
    if (!ServesFile(url)) {
        return false;
    }
    HttpRequest request = Prepared("GET", std::string(url), "application/octet-stream");
    request.maxResponseBytes = maxBytes;
    waiting_.emplace(transport_->Send(std::move(request)), std::move(done));
    return true;
}

void BackendClient::CallFunction(std::string_view name, const nlohmann::json& params,
                                 Callback done) {
    Call("POST", "/functions/" + std::string(name), params,
         [done = std::move(done)](const BackendReply& reply) {
             if (!done) {
                 return;
             }
             if (!reply.ok) {
                 done(reply);
                 return;
             }
             BackendReply result = reply;
             // A success without a "result" stays ok and carries a null body.
             result.body = reply.body.is_object() && reply.body.contains("result")
                               ? reply.body["result"]
                               : nlohmann::json();
             done(result);
         });
}

void BackendClient::Drain() {
    for (auto& [ticket, response] : transport_->TakeFinished()) {
        const auto found = waiting_.find(ticket);
        if (found == waiting_.end()) {
            continue;
        }
        // The callback is taken out of the map before it runs, because it may send another request
        // and so change waiting_; pending() no longer counts it by then.
        RawCallback done = std::move(found->second);
        waiting_.erase(found);
        if (done) {
            done(response);
        }
    }
}

BackendReply ReadReply(const HttpResponse& response) {
    BackendReply reply;
    if (response.status == 0) {
        reply.error = "the backend did not answer (" + response.error + ")";
        return reply;
    }
    reply.reached = true;
    reply.status = response.status;
    // With exceptions off, bad text gives a discarded value, and so does an empty body. Parsing
    // comes before the status test because a refusal carries its code and error as JSON too.
    nlohmann::json body = nlohmann::json::parse(response.body, nullptr, false);
    const bool success = response.status >= 200 && response.status < 300;
    if (body.is_discarded()) {
        reply.error = "the backend answered " + std::to_string(response.status) +
                      " with something that is not JSON";
        return reply;
    }
    if (!success) {
        reply.code = static_cast<int>(IntegerField(body, "code").value_or(0));
        reply.error = TextField(body, "error");
        if (reply.error.empty()) {
            reply.error = "the backend answered " + std::to_string(response.status);
        }
        return reply;
    }
    reply.ok = true;
    reply.body = std::move(body);
    return reply;
}

}  // namespace lantaro
