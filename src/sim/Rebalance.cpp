/*
 * Searches for a limit and star scores by playing edited copies of a level text through the
 * callback it is given. The share of won runs steers the limit, and the scores measured at the
 * chosen limit then set the stars. The old values are filled in once the text has been read, the
 * new ones only when both searches succeed, so the caller must look at the returned fault first.
 */
#include "sim/Rebalance.h"

#include "level/LevelFileReader.h"
#include "sim/BalanceTargets.h"
#include "sim/LevelFileEdit.h"

namespace lantaro {

namespace {

constexpr int kDoublings = 3;   // a level needing 8x its limit needs a designer, not this tool
constexpr int kBisections = 4;  // the limit to within a 16th of the doubled range
// Written into the text while a limit is measured, so the star scores the level came with do not
// bear on the runs.
constexpr StarScores kLowStars{1, 2, 3};

double GoalShare(const RunScores& scores) {
    return scores.runs > 0 ? static_cast<double>(scores.atGoal.size()) / scores.runs : 0;
}

}  // namespace

std::optional<std::string> Rebalance(const std::string& levelText, int levelNumber,
                                     const PlayLevelText& play, BalanceChange& change) {
    LevelDefinition definition;
    if (auto fault = ProcessGameDataFromString(levelText, definition)) {
        return DescribeNote(*fault);
    }
    change.oldLimit = definition.limit;
    change.oldStars = {definition.star1, definition.star2, definition.star3};
    const double aim = WinRateAim(levelNumber);
    // Plays the level at one limit and sorts the scores: the final score of every run, and for won
    // runs also the score at the win, before the bonus show.
    const auto measure = [&](int limit) {
        RunScores scores;
        for (const RunSummary& run : play(WithLimitAndStars(levelText, limit, kLowStars))) {
            ++scores.runs;
            scores.final.push_back(run.score);
            if (run.won) {
                scores.atGoal.push_back(run.scoreAtWin);
            }
        }
        return scores;
    };
    // A limit of 0 would stay 0 however often it is doubled, so the search starts from at least 1.
    int limit = std::max(1, definition.limit);
    RunScores scores = measure(limit);
    // A score level ends with the limit whatever it is; only the stars make it hard.
    if (definition.target != Target::SCORE && GoalShare(scores) < aim) {
        int tooShort = limit;
        // From a limit of 10 this tries 20, 40 and 80 at most. tooShort keeps the last limit that
        // failed, the lower end for the bisection.
        for (int i = 0; i < kDoublings && GoalShare(scores) < aim; ++i) {
            tooShort = limit;
            limit *= 2;
            scores = measure(limit);
        }
        if (GoalShare(scores) < aim) {
            return "the bot reaches the goal too rarely even with a limit of " +
                   std::to_string(limit);
        }
        // limit has always met the aim here and scores belongs to it, so nothing needs playing
        // again afterwards. Between 40 and 80, if each try meets the aim, the limit goes to 60,
        // 50, 45 and 42.
        for (int i = 0; i < kBisections && limit - tooShort > 1; ++i) {
            const int middle = (tooShort + limit) / 2;
            RunScores tried = measure(middle);
            if (GoalShare(tried) >= aim) {
                limit = middle;
                scores = std::move(tried);
            } else {
                tooShort = middle;
            }
        }
    }
    const std::optional<StarScores> stars = ChooseStars(scores, aim, kThreeStarAim);
    if (!stars) {
        return "too few runs reach the goal to set the stars";
    }
    change.newLimit = limit;
    change.newStars = *stars;
    change.newText = WithLimitAndStars(levelText, limit, *stars);
    return std::nullopt;
}

}  // namespace lantaro
