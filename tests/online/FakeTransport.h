#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "online/HttpTransport.h"

namespace lantaro {

// What a fake backend line has seen and what it will answer; shared by the test and the
// transport, which the online layer owns.
struct FakeLine {
    struct Sent {
        HttpTransport::Ticket ticket = 0;
        HttpRequest request;
        bool answered = false;
    };
    std::vector<Sent> sent;
    HttpTransport::Finished ready;

    // Answers the `index`-th request sent (from 0).
    void Answer(std::size_t index, long status, const nlohmann::json& body) {
        sent.at(index).answered = true;
        ready.emplace_back(sent.at(index).ticket, HttpResponse{status, body.dump(), {}});
    }
    // Answers with raw bytes, as a file download comes.
    void AnswerBytes(std::size_t index, long status, std::string bytes) {
        sent.at(index).answered = true;
        ready.emplace_back(sent.at(index).ticket, HttpResponse{status, std::move(bytes), {}});
    }
    // The backend did not answer: refused, or timed out.
    void Fail(std::size_t index, std::string why = "Connection refused") {
        sent.at(index).answered = true;
        ready.emplace_back(sent.at(index).ticket, HttpResponse{0, {}, std::move(why)});
    }
    // "POST /login" of the `index`-th request, without the base address.
    std::string Call(std::size_t index, const std::string& base) const {
        const HttpRequest& r = sent.at(index).request;
        return r.method + " " + r.url.substr(base.size());
    }
    nlohmann::json Body(std::size_t index) const {
        return nlohmann::json::parse(sent.at(index).request.body);
    }
    std::string Header(std::size_t index, const std::string& name) const {
        for (const auto& [key, value] : sent.at(index).request.headers) {
            if (key == name) {
                return value;
            }
        }
        return "<none>";
    }
};

class FakeTransport final : public HttpTransport {
  public:
    explicit FakeTransport(std::shared_ptr<FakeLine> line) : line_(std::move(line)) {}

    Ticket Send(HttpRequest request) override {
        line_->sent.push_back({++next_, std::move(request)});
        return next_;
    }
    Finished TakeFinished() override { return std::exchange(line_->ready, {}); }
    bool WaitForFinished(std::chrono::milliseconds) override { return !line_->ready.empty(); }

  private:
    std::shared_ptr<FakeLine> line_;
    Ticket next_ = 0;
};

}  // namespace lantaro
