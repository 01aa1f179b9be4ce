#pragma once

#include <string>
#include <vector>

#include "online/FriendData.h"
#include "online/LeadboardPlayerData.h"

namespace lantaro {

class NetworkManager;

// Friends (added by friend code), their places on the map, the level leaderboards of the player
// and their friends, and sharing a score to the feed.
class NetworkFriendsManager {
  public:
    explicit NetworkFriendsManager(NetworkManager& network) : network_(network) {}

    // 8 signs of "ABCDEFGHJKLMNPQRSTUVWXYZ23456789" (upper or lower case).
    static bool IsFriendCode(const std::string& code);

    // Fetches the friends and their levels; raises OnFriendsOnMapLoaded.
    void GetFriendsOnMap();
    void Befriend(const std::string& code);
    // Fetches the board of a level; raises OnLevelLeadboardLoaded.
    void GetLeadboardOnLevel(int level);
    // Posts the share text of a result to the feed.
    void Share(int level, int stars, int score);
    void Forget();

    const std::vector<FriendData>& friends() const { return friends_; }
    std::vector<FriendData>& friends() { return friends_; }
    int leadboardLevel() const { return leadboardLevel_; }
    const std::string& lastPostId() const { return lastPostId_; }

  private:
    NetworkManager& network_;
    std::vector<FriendData> friends_;
    int leadboardLevel_ = 0;
    std::string lastPostId_;
};

// "I just scored 1234 points! Try to beat me?"
std::string ShareText(int score);
// The rows in their places: best first, scores of 0 left out, positions from 1.
std::vector<LeadboardPlayerData> RankLeadboard(std::vector<LeadboardPlayerData> rows);

}  // namespace lantaro
