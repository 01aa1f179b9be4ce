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
inline constexpr const char* kPaused = "Paused";
inline constexpr const char* kContinue = "Continue";
inline constexpr const char* kExit = "Exit";
// Praise for a long cascade, one drawn at random.
inline constexpr const char* kPraise[] = {"Sweet!", "Great!", "Wonderful!", "Amazing!"};

}  // namespace lantaro::texts
