#pragma once

// Every text the level's interface shows, in one place so a language table can replace them.
namespace lantaro::texts {

inline constexpr const char* kMoves = "Moves";
inline constexpr const char* kTime = "Time";
inline constexpr const char* kScore = "Score";
inline constexpr const char* kGoal = "Goal";
inline constexpr const char* kNoMoreMatches = "No more matches";
inline constexpr const char* kLevelComplete = "Level complete!";
inline constexpr const char* kOutOfMoves = "Out of moves";
inline constexpr const char* kOutOfTime = "Out of time";
inline constexpr const char* kWellDone = "Well done";
inline constexpr const char* kTapToSkip = "Tap to skip";
inline constexpr const char* kPaused = "Paused";
inline constexpr const char* kContinue = "Continue";
inline constexpr const char* kExit = "Exit";
// Praise for a long cascade, one drawn at random.
inline constexpr const char* kPraise[] = {"Sweet!", "Great!", "Wonderful!", "Amazing!"};

// The shops.
inline constexpr const char* kClose = "Close";
inline constexpr const char* kMoreLives = "More lives";
inline constexpr const char* kRefill = "Refill";
inline constexpr const char* kWatchVideo = "Watch a video";
inline constexpr const char* kFreeGems = "Free gems";
inline constexpr const char* kBoosts = "Boosts";
inline constexpr const char* kReward = "Reward";
inline constexpr const char* kLivesFull = "Lives full!";
// By boost, in the order of their kinds.
inline constexpr const char* kBoostDescriptions[] = {
    "Five more moves",     "A package on the board", "Striped pieces on the board",
    "More seconds",        "Blow up a square",       "A colour bomb on the board",
    "Swap any two pieces", "Recolour a piece"};

// The popups around a level.
inline constexpr const char* kPlay = "Play";
inline constexpr const char* kNext = "Next";
inline constexpr const char* kRetry = "Retry";
inline constexpr const char* kMap = "Map";
inline constexpr const char* kLevelFailed = "Level failed";
inline constexpr const char* kKeepPlaying = "Keep playing?";
inline constexpr const char* kGiveUp = "Give up";
inline constexpr const char* kFreeContinue = "Free";
inline constexpr const char* kStarScore = "Score";

}  // namespace lantaro::texts
