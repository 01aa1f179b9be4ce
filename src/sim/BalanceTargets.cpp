/*
 * Holds the win-rate floors and aims by level number and lists which targets a level's figures
 * miss. Levels up to the teaching limit get the stricter pair, later ones the looser.
 */
#include "sim/BalanceTargets.h"

#include "sim/SimReport.h"

namespace lantaro {

namespace {

constexpr int kTeachingLevels = 10;

std::string Percent(double rate) {
    // Adding a half rounds to the nearest whole percent; a plain cast could turn 0.29 into 28%.
    return std::to_string(static_cast<int>(rate * 100 + 0.5)) + "%";
}

void Add(std::string& list, const std::string& item) {
    list += (list.empty() ? "" : ", ") + item;
}

}  // namespace

double MinWinRate(int levelNumber) {
    return levelNumber <= kTeachingLevels ? 0.90 : 0.25;
}

double WinRateAim(int levelNumber) {
    return levelNumber <= kTeachingLevels ? 0.95 : 0.40;
}

std::string MissedTargets(int levelNumber, const LevelStats& stats) {
    // Returned early, as the rates below divide by the runs.
    if (stats.runs == 0) {
        return "no runs";
    }
    const double win = static_cast<double>(stats.wins) / stats.runs;
    const double three = static_cast<double>(stats.starRuns[3]) / stats.runs;
    std::string missed;
    if (win < MinWinRate(levelNumber)) {
        Add(missed, "win < " + Percent(MinWinRate(levelNumber)));
    }
    // A rate exactly on a bound passes: 10 three-star runs of 200 are 5% and are not listed.
    if (three < kMinThreeStarRate) {
        Add(missed, "3 stars < " + Percent(kMinThreeStarRate));
    }
    if (three > kMaxThreeStarRate) {
        Add(missed, "3 stars > " + Percent(kMaxThreeStarRate));
    }
    return missed;
}

}  // namespace lantaro
