#pragma once

#include <gtest/gtest.h>

#include <unistd.h>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "online/CurlTransport.h"
#include "online/NetworkManager.h"
#include "platform/Log.h"
#include "platform/PreferencesStore.h"
#include "platform/World.h"
#include "progress/GamePlayerPrefsData.h"

namespace lantaro {

// The backend the live tests speak to (scripts/backend.sh start prints it); unset, they skip.
inline std::optional<std::string> LiveBackend() {
    const char* url = std::getenv("LANTARO_ONLINE_URL");
    return url && *url ? std::optional<std::string>(url) : std::nullopt;
}

#define SKIP_WITHOUT_BACKEND()                                                                    \
    if (!LiveBackend()) {                                                                         \
        GTEST_SKIP() << "LANTARO_ONLINE_URL is not set: start a backend with "                    \
                        "scripts/backend.sh start and export the URL it prints (scripts/test.sh " \
                        "does)";                                                                  \
    }

// A name no earlier run used: the backend keeps its accounts between runs.
inline std::string FreshName(const std::string& stem) {
    static int counter = 0;
    return stem + std::to_string(::getpid()) + "x" +
           std::to_string(std::chrono::steady_clock::now().time_since_epoch().count() % 1000000) +
           "n" + std::to_string(++counter);
}

// One device: a loaded game on memory stores, online with the live backend. One at a time:
// each is its thread's current world while it lives.
class LiveDevice {
  public:
    LiveDevice() {
        world_ = std::make_unique<World>(WorldOptions{.seed = 1, .dataRoot = {}});
        log_.emplace(world_->log());
        world_->SetStores(std::make_unique<MemoryPreferencesStore>(),
                          std::make_unique<MemoryPreferencesStore>());
        saved().Load();
        network().Connect(std::make_unique<CurlTransport>(), *LiveBackend());
        Settle();
    }

    NetworkManager& network() { return NetworkManager::Of(*world_); }
    GamePlayerPrefsData& saved() { return GamePlayerPrefsData::Instance(); }
    const LogCapture& log() const { return *log_; }

    // Hands in answers until no call is left, as frames would.
    void Settle() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        for (;;) {
            network().Pump();
            if (!network().busy()) {
                return;
            }
            if (std::chrono::steady_clock::now() > deadline) {
                ADD_FAILURE() << "the backend did not answer in time";
                return;
            }
            network().WaitForAnswer(std::chrono::milliseconds(100));
        }
    }

    // One REST call or cloud function, settled; its reply.
    BackendReply Ask(const char* method, const std::string& path, const nlohmann::json& body) {
        BackendReply reply;
        const auto done = [&](const nlohmann::json& answer) {
            reply.reached = reply.ok = true;
            reply.body = answer;
        };
        const auto failed = [&](const BackendReply& refused) { reply = refused; };
        if (method == std::string("FUNCTION")) {
            network().Function(path, body, done, failed);
        } else {
            network().Request(method, path, body, path, done, failed);
        }
        Settle();
        return reply;
    }

  private:
    std::unique_ptr<World> world_;
    std::optional<LogCapture> log_;
};

}  // namespace lantaro
