/*
 * Turns level events into named statistics, sent to the backend or else kept on the device. Send
 * tries the network and Keep is the fallback, reached at once when no request is made or later
 * from the request's callback.
 */
#include "online/UsageStatistics.h"

#include <nlohmann/json.hpp>

#include "level/LevelManager.h"
#include "online/NetworkManager.h"
#include "platform/OwnerOnlyFile.h"
#include "platform/World.h"
#include "progress/GamePlayerPrefsData.h"

namespace lantaro {

void UsageStatistics::OnEnable() {
    const auto follow = [this](Event<>& event, std::string name) {
        // The open level is read when the event fires, not when the subscription is made.
        subscriptions_.push_back(event.Subscribe([this, name = std::move(name)] {
            Send(name, GamePlayerPrefsData::Instance().OpenLevel());
        }));
    };
    follow(LevelManager::OnEnterGame(), "OnEnterGame");
    follow(LevelManager::OnWin(), "OnWin");
    follow(LevelManager::OnLose(), "OnLose");
}

void UsageStatistics::OnDisable() {
    subscriptions_.clear();
}

void UsageStatistics::Send(const std::string& name, int level) {
    NetworkManager& network = NetworkManager::Of(world());
    // For "OnWin" at level 7 the body is {"dimensions": {"OnWin": "7"}}, with the level as text;
    // the kept line has it as a number.
    const nlohmann::json body = {{"dimensions", {{name, std::to_string(level)}}}};
    // Without a login the request is not tried, and `sent` is false just as when Request refuses.
    // The callback holds a handle because the component may be gone by the time it runs.
    const bool sent =
        network.IsLoggedIn() &&
        network.Request("POST", "/events/" + name, body, "Statistics event " + name, {},
                        [handle = HandleOf(this), name, level](const BackendReply&) {
                            if (UsageStatistics* self = handle.get()) {
                                self->Keep(name, level);
                            }
                        });
    if (!sent) {
        Keep(name, level);
    }
}

void UsageStatistics::Keep(const std::string& name, int level) {
    const std::string line =
        nlohmann::json{
            {"event", name}, {name, level}, {"at", FormatDeviceTime(world().deviceClock().Now())}}
            .dump();
    if (folder && !AppendOwnerOnlyLine(*folder / kFileName, line)) {
        world().log().Error("Statistics could not be written to " + (*folder / kFileName).string());
    }
    // Added even when there is no folder or the file write failed.
    kept_.push_back(line);
}

}  // namespace lantaro
