/*
 * Gives the online tests a game world whose requests end in a recorded line instead of a network.
 * A request stays in the line until SignInAs or AnswerCall answers it, and the pump that follows
 * hands the answer to the managers, which may send further calls at once. Tests therefore work in
 * turns: act, look at the newest call, answer it, look again. Calls are compared as text such as
 * "POST /login", with the path taken relative to kBackend.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "FakeTransport.h"
#include "online/NetworkManager.h"
#include "online/SessionToken.h"
#include "platform/Log.h"
#include "platform/PreferencesStore.h"
#include "platform/World.h"
#include "progress/GamePlayerPrefsData.h"

namespace lantaro {

inline constexpr const char* kBackend = "http://127.0.0.1:1337/parse";

// A loaded game on memory stores whose online layer speaks to a fake backend line; the test
// answers each call and pumps the answers in as a frame would.
class NetworkFixture : public ::testing::Test {
  protected:
    NetworkFixture() { Open(std::make_unique<MemoryPreferencesStore>()); }

    // Can be called again within a test to start over; what was saved, logged and sent before is
    // gone afterwards.
    void Open(std::unique_ptr<MemoryPreferencesStore> store) {
        // The capture is attached to the world's log, so it has to end before that world is
        // destroyed.
        log.reset();
        world.reset();
        line = std::make_shared<FakeLine>();
        world = std::make_unique<World>(WorldOptions{.seed = 1, .dataRoot = {}});
        log.emplace(world->log());
        // Taken before the move below, which hands the store to the world and leaves the local
        // pointer empty.
        secure = store.get();
        world->SetStores(std::move(store), std::make_unique<MemoryPreferencesStore>());
        // Needs the stores set above, and comes before connecting so that the online layer meets a
        // loaded game.
        saved().Load();
        network().Connect(std::make_unique<FakeTransport>(line), kBackend);
        network().Pump();
    }

    NetworkManager& network() { return NetworkManager::Of(*world); }
    GamePlayerPrefsData& saved() { return GamePlayerPrefsData::Instance(); }
    std::string Call(std::size_t index) const { return line->Call(index, kBackend); }
    std::string LastCall() const {
        return line->sent.empty() ? "<none>" : Call(line->sent.size() - 1);
    }

    static nlohmann::json User(const std::string& id, const std::string& name) {
        return {{"objectId", id},      {"username", name},
                {"displayName", name}, {"friendCode", "ABCD2345"},
                {"pictureSeed", 77},   {"sessionToken", "r:" + id + "-session"}};
    }
    // A backend Progress record of a player at `open` with `gems`.
    static nlohmann::json Record(int open, int gems, int firstScore = 0) {
        // Index i stands for level i + 1. Record(8, 70, 900) gives three stars to levels 1 to 7,
        // none from level 8 on, and a score of 900 on level 1 alone.
        nlohmann::json scores = nlohmann::json::array();
        nlohmann::json stars = nlohmann::json::array();
        for (int i = 0; i < 100; ++i) {
            scores.push_back(i == 0 ? firstScore : 0);
            stars.push_back(i + 1 < open ? 3 : 0);
        }
        return {{"objectId", "prog1"},
                {"openLevel", open},
                {"stars", stars},
                {"scores", scores},
                {"gems", gems},
                {"boosts", {1, 0, 0, 0, 0, 0, 0, 2}},
                {"savedAt", "2026-12-24T10:00:00"}};
    }

    // Signs in as `id` and answers the login; the progress read-back is left unanswered.
    void SignInAs(const std::string& id, const std::string& name = "ann") {
        network().SignIn(name, "pw");
        // Takes the newest call to be the login, so signing in must not send another call after
        // it.
        line->Answer(line->sent.size() - 1, 200, User(id, name));
        network().Pump();
    }
    // Answers the first unanswered call named `call` ("POST /functions/progress").
    void AnswerCall(const std::string& call, long status, const nlohmann::json& body) {
        // Searches from the oldest call, so two waiting calls of the same name are answered in the
        // order they were sent.
        for (std::size_t i = 0; i < line->sent.size(); ++i) {
            if (!line->sent[i].answered && Call(i) == call) {
                line->Answer(i, status, body);
                network().Pump();
                return;
            }
        }
        // Marks the test as failed but lets it run on, so later checks may fail as a consequence
        // of this one.
        ADD_FAILURE() << "no unanswered " << call;
    }
    std::size_t Count(const std::string& call) const {
        std::size_t n = 0;
        for (std::size_t i = 0; i < line->sent.size(); ++i) {
            // Answered calls count as well; the comparison adds 1 for a match and 0 otherwise.
            n += Call(i) == call;
        }
        return n;
    }

    // Declared before the log capture: members are destroyed in reverse order, so the capture ends
    // while its world still exists.
    std::unique_ptr<World> world;
    std::optional<LogCapture> log;
    std::shared_ptr<FakeLine> line;
    // Not owned. The world holds the store, so the pointer is good until the next Open.
    MemoryPreferencesStore* secure = nullptr;
};

}  // namespace lantaro
