/*
 * Registers a function under "online" that builds the field as JSON from the network manager's
 * state at the time it is called. The account, friends and leaderboard are added only while signed
 * in, and the last error only when there is one, so a reader of the report must take those keys as
 * optional.
 */
#include "online/OnlineReport.h"

#include "online/NetworkManager.h"
#include "platform/GameObject.h"
#include "platform/SpriteRenderer.h"
#include "platform/StateReport.h"
#include "platform/World.h"

namespace lantaro {

namespace {

nlohmann::json Friends(const NetworkFriendsManager& friends) {
    nlohmann::json list = nlohmann::json::array();
    for (const FriendData& f : friends.friends()) {
        // A null avatar gives "onMap" false and leaves out the place and picture; an avatar
        // without a sprite renderer leaves out the picture alone.
        const GameObject* avatar = f.avatar.get();
        nlohmann::json entry = {{"name", f.name}, {"level", f.level}, {"onMap", avatar != nullptr}};
        if (avatar) {
            const Vec3 at = avatar->transform().position();
            // Two bare numbers in braces become a JSON array, [x, y]; the depth is not reported.
            entry["at"] = {at.x, at.y};
            if (const auto* face = avatar->GetComponentInChildren<SpriteRenderer>()) {
                entry["picture"] = face->sprite;
            }
        }
        list.push_back(std::move(entry));
    }
    return list;
}

nlohmann::json Leaderboard() {
    nlohmann::json rows = nlohmann::json::array();
    for (const LeadboardPlayerData& row : NetworkManager::leadboardList()) {
        rows.push_back({{"position", row.position},
                        {"name", row.Name},
                        {"score", row.score},
                        {"stars", row.stars},
                        {"me", row.me}});
    }
    return {{"level", NetworkManager::friendsManager().leadboardLevel()}, {"rows", rows}};
}

}  // namespace

void ReportOnline(World& world) {
    // The world is captured by reference, so it must outlive every call of this function. Nothing
    // else is captured: the manager and account are looked up again at each call.
    StateReport::Of(world).Set("online", [&world] {
        NetworkManager& network = NetworkManager::Of(world);
        const NetworkManager::Account& account = network.account();
        nlohmann::json field = {{"connected", network.connected()},
                                {"signedIn", network.IsLoggedIn()},
                                {"reachable", network.reachable()},
                                {"pending", network.pending()},
                                {"offer", NetworkManager::dataManager().offered().has_value()}};
        if (network.IsLoggedIn()) {
            field["user"] = account.name;
            field["friendCode"] = account.friendCode;
            field["friends"] = Friends(NetworkManager::friendsManager());
            field["leaderboard"] = Leaderboard();
        }
        if (!network.lastError().empty()) {
            field["lastError"] = network.lastError();
        }
        return field;
    });
}

}  // namespace lantaro
