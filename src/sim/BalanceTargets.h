#pragma once

#include <string>

namespace lantaro {

struct LevelStats;

// How the greedy bot should fare: the first levels teach, so nearly every run wins them; no
// level is so hard that most players give up; three stars stay a reward for good play.
double MinWinRate(int levelNumber);
inline constexpr double kMinThreeStarRate = 0.05;
inline constexpr double kMaxThreeStarRate = 0.40;

// What re-balancing aims for: a margin above the floor, since a few hundred runs only estimate
// the rate.
double WinRateAim(int levelNumber);
inline constexpr double kThreeStarAim = 0.20;

// The targets a level's figures miss, e.g. "win < 90%, 3 stars > 40%"; empty when none.
std::string MissedTargets(int levelNumber, const LevelStats& stats);

}  // namespace lantaro
