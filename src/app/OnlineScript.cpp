/*
 * Carries out a script's online commands against a connected backend. The sign-in and friend
 * commands hand a call to the network layer and return at once; the wait command then runs frames
 * until that layer is no longer busy. A script therefore has to wait before it relies on the
 * result of a call.
 */
#include "app/OnlineScript.h"

#include <chrono>

#include "app/ScriptCommand.h"
#include "online/NetworkManager.h"
#include "platform/World.h"
#include "platform/headless/HeadlessRunner.h"

namespace lantaro {

namespace {

// Longer than the transport's own time-out, so a wait ends by the backend's answer or failure.
constexpr auto kWaitLimit = std::chrono::seconds(15);

// Returns nothing once the network is idle, or a message when the limit passes. A frame runs
// before the first test, so waiting on an idle network still moves the game on by one frame.
std::optional<std::string> WaitForBackend(NetworkManager& network, HeadlessRunner& runner) {
    // The steady clock is used because a change of the system's time must not stretch or cut the
    // wait.
    const auto deadline = std::chrono::steady_clock::now() + kWaitLimit;
    for (;;) {
        runner.RunFrames(1);
        if (!network.busy()) {
            return std::nullopt;
        }
        const auto now = std::chrono::steady_clock::now();
        if (now >= deadline) {
            return "the backend did not answer within " +
                   std::to_string(std::chrono::seconds(kWaitLimit).count()) + " s";
        }
        // Asks for at most 100 ms at a time so that frames keep running, and for less near the
        // end: with 30 ms left, 30 ms. min needs its type spelled out because the two durations
        // differ in type.
        network.WaitForAnswer(std::chrono::duration_cast<std::chrono::milliseconds>(
            std::min<std::chrono::steady_clock::duration>(deadline - now,
                                                          std::chrono::milliseconds(100))));
    }
}

}  // namespace

std::optional<std::string> RunOnlineCommand(World& world, HeadlessRunner& runner,
                                            const ScriptCommand& command) {
    NetworkManager& network = NetworkManager::Of(world);
    if (!network.connected()) {
        return "needs a backend (--online URL)";
    }
    // Word 0 is the command itself and words 1 and 2 are its arguments; at() throws on a missing
    // word instead of reading past the end.
    const std::string& what = command.online.at(0);
    if (what == "wait") {
        return WaitForBackend(network, runner);
    }
    if (what == "signin") {
        network.SignIn(command.online.at(1), command.online.at(2));
    } else if (what == "signup") {
        network.SignUp(command.online.at(1), command.online.at(2));
    } else if (what == "anonymous") {
        network.SignInAnonymously();
    } else if (what == "signout") {
        network.SignOut();
    } else if (what == "befriend") {
        NetworkManager::friendsManager().Befriend(command.online.at(1));
    }
    // Nothing here means that the call was handed over, not that the backend accepted it.
    return std::nullopt;
}

}  // namespace lantaro
