/*
 * Fetches the friends and the level leaderboards through the backend's cloud functions and turns
 * the answers into the lists the game shows. Each fetch returns at once; its handler later drops
 * an outdated answer, replaces the whole list, raises the matching event and then asks for the
 * pictures. Befriend ends in a new fetch of the friends, so a new friend arrives by the same path.
 */
#include "online/NetworkFriendsManager.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "online/FriendPictures.h"
#include "online/JsonFields.h"
#include "online/NetworkManager.h"
#include "platform/World.h"

namespace lantaro {

namespace {

// I, O, 0 and 1 are not among the signs: "abcd2345" passes once in upper case, while "ABCD1234" is
// turned down for its 1.
constexpr std::string_view kCodeSigns = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
constexpr std::size_t kCodeLength = 8;
constexpr std::size_t kMaxNameLength = 40;

std::string Upper(std::string text) {
    // The unsigned char parameter matters: std::toupper is undefined for negative values, which a
    // plain char can hold for signs outside ASCII.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// A name from outside, kept short enough for a leaderboard row.
std::string ShownName(const nlohmann::json& record) {
    std::string name = TextField(record, "name");
    if (name.size() > kMaxNameLength) {
        name.resize(kMaxNameLength);
    }
    return name;
}

int PictureSeed(const nlohmann::json& record) {
    // The mask keeps the low 31 bits, so the seed fits an int and is not negative: -1 becomes
    // 2147483647, and a missing seed becomes 0.
    return static_cast<int>(IntegerField(record, "pictureSeed").value_or(0) & 0x7FFFFFFF);
}

// Each friend's own picture is fetched once, wherever it is first shown.
void WantPictures(const std::vector<std::string>& addresses) {
    World& world = World::Current();
    for (const std::string& address : addresses) {
        FriendPictures::Of(world).Want(world, address);
    }
}

}  // namespace

bool NetworkFriendsManager::IsFriendCode(const std::string& code) {
    const std::string upper = Upper(code);
    return upper.size() == kCodeLength && std::all_of(upper.begin(), upper.end(), [](char c) {
               return kCodeSigns.find(c) != std::string_view::npos;
           });
}

void NetworkFriendsManager::GetFriendsOnMap() {
    network_.Function(
        "friends", nlohmann::json::object(),
        [this, user = network_.account().userId](const nlohmann::json& list) {
            if (user != network_.account().userId) {
                return;  // an answer for an account signed out since
            }
            std::vector<FriendData> loaded;
            // An answer that is not an array counts as an empty list: the friends are cleared and
            // the event is still raised.
            for (const nlohmann::json& record : list.is_array() ? list : nlohmann::json::array()) {
                FriendData data;
                data.userID = TextField(record, "objectId");
                data.name = ShownName(record);
                data.pictureSeed = PictureSeed(record);
                data.picture = TextField(record, "picture");
                data.level = IntField(record, "openLevel", 1, 100000).value_or(1);
                // A friend already on the map keeps their picture object.
                const auto known =
                    std::find_if(friends_.begin(), friends_.end(),
                                 [&](const FriendData& f) { return f.userID == data.userID; });
                // The new list is built beside friends_, which stays whole until the loop ends, so
                // the old avatar can still be found here.
                if (known != friends_.end()) {
                    data.avatar = known->avatar;
                }
                loaded.push_back(std::move(data));
            }
            friends_ = std::move(loaded);
            NetworkManager::OnFriendsOnMapLoaded().Raise();
            std::vector<std::string> pictures;
            for (const FriendData& f : friends_) {
                pictures.push_back(f.picture);
            }
            WantPictures(pictures);
        });
}

void NetworkFriendsManager::Befriend(const std::string& code) {
    // Checked on the device first, so a mistyped code costs no call. The warning shows at most 16
    // characters of it.
    if (!IsFriendCode(code)) {
        World::Current().log().Warning("Online: \"" + code.substr(0, 16) +
                                       "\" is not a friend code (8 letters and digits)");
        return;
    }
    network_.Function("befriend", {{"code", Upper(code)}}, [this](const nlohmann::json& added) {
        World::Current().log().Info("Online: " + ShownName(added) + " is now a friend");
        GetFriendsOnMap();
    });
}

void NetworkFriendsManager::GetLeadboardOnLevel(int level) {
    // Set before the call so that the handler can tell whether its board is still wanted: after
    // asking for level 5 and then 7, the answer for 5 is dropped whenever it comes.
    leadboardLevel_ = level;
    network_.Function("leaderboard", {{"level", level}}, [this, level](const nlohmann::json& list) {
        if (level != leadboardLevel_) {
            return;  // a board asked for later replaces this one
        }
        std::vector<LeadboardPlayerData> rows;
        for (const nlohmann::json& record : list.is_array() ? list : nlohmann::json::array()) {
            // The type and the key are checked before record["me"] is read, because the const
            // operator[] of nlohmann::json must not be used with a missing key. Anything but a
            // boolean leaves the row as not the player's.
            const bool* me =
                record.is_object() && record.contains("me") && record["me"].is_boolean()
                    ? record["me"].get_ptr<const bool*>()
                    : nullptr;
            LeadboardPlayerData row;
            row.Name = ShownName(record);
            // A row without a readable score gets 0, and RankLeadboard then leaves it out.
            row.score = IntField(record, "score", 0, 100'000'000).value_or(0);
            row.stars = IntField(record, "stars", 0, 3).value_or(0);
            row.me = me && *me;
            row.pictureSeed = PictureSeed(record);
            row.picture = TextField(record, "picture");
            rows.push_back(std::move(row));
        }
        NetworkManager::leadboardList() = RankLeadboard(std::move(rows));
        NetworkManager::OnLevelLeadboardLoaded().Raise();
        std::vector<std::string> pictures;
        for (const LeadboardPlayerData& row : NetworkManager::leadboardList()) {
            if (!row.me) {
                pictures.push_back(row.picture);
            }
        }
        WantPictures(pictures);
    });
}

void NetworkFriendsManager::Share(int level, int stars, int score) {
    if (!network_.IsLoggedIn()) {
        return;
    }
    network_.Function(
        "share", {{"level", level}, {"stars", stars}, {"score", score}, {"text", ShareText(score)}},
        [this](const nlohmann::json& posted) {
            lastPostId_ = TextField(posted, "postId");
            World::Current().log().Info("Online: shared to the feed");
        });
}

// Setting the level to 0 makes a board still on its way count as outdated. The event is raised
// with the list already empty, so listeners see that the friends are gone.
void NetworkFriendsManager::Forget() {
    friends_.clear();
    leadboardLevel_ = 0;
    lastPostId_.clear();
    NetworkManager::OnFriendsOnMapLoaded().Raise();
}

std::string ShareText(int score) {
    return "I just scored " + std::to_string(score) + " points! Try to beat me?";
}

// Equal scores keep the order they came in but still get places of their own: 300, 0, 500, 300
// becomes 500, 300, 300 at positions 1, 2 and 3. The zeros go first, so they take up no position.
std::vector<LeadboardPlayerData> RankLeadboard(std::vector<LeadboardPlayerData> rows) {
    std::erase_if(rows, [](const LeadboardPlayerData& row) { return row.score == 0; });
    std::stable_sort(rows.begin(), rows.end(),
                     [](const LeadboardPlayerData& a, const LeadboardPlayerData& b) {
                         return a.score > b.score;
                     });
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i].position = static_cast<int>(i) + 1;
    }
    return rows;
}

}  // namespace lantaro
