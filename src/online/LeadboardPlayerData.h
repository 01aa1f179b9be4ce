#pragma once

#include <string>

namespace lantaro {

// One row of a level's online leaderboard.
struct LeadboardPlayerData {
    std::string Name;
    std::string userID;
    int position = 0;  // 1 for the best, given when the board is laid out
    int score = 0;
    int stars = 0;
    bool me = false;  // the signed-in player's own row
    int pictureSeed = 0;
    std::string picture;  // the backend's address of their own picture; empty: none
};

}  // namespace lantaro
