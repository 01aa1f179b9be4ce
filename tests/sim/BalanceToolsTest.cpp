/*
 * Checks the helpers of the balance tools: the text of a progress line, how a stream shows such
 * lines, and the star scores chosen from the results of many runs. The score tests use made-up
 * runs with evenly spaced or equal scores, so the expected stars can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "sim/ProgressBar.h"
#include "sim/StarChoice.h"

namespace lantaro {
namespace {

TEST(ProgressLine, FillsWithTheRunsOrTheLevels) {
    struct Case {
        int levelsDone, levels, runsDone;
        std::optional<int> runs;
        std::string line;
    };
    // The ten cells follow the runs when their total is known: 150 of 400 is 3.75 and fills 3.
    // Without a total they follow the levels: 3 of 4 is 7.5 and fills 7.
    const Case cases[] = {
        {0, 4, 0, 400, "[----------] 0/4 levels, 0/400 runs"},
        {1, 4, 150, 400, "[###-------] 1/4 levels, 150/400 runs"},
        {4, 4, 400, 400, "[##########] 4/4 levels, 400/400 runs"},
        {3, 4, 1234, std::nullopt, "[#######---] 3/4 levels, 1234 runs"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ProgressLine(c.levelsDone, c.levels, c.runsDone, c.runs, 10), c.line);
    }
}

TEST(ProgressStream, RedrawsOnATerminalAndLogsOnlyFinishedSteps) {
    const std::pair<std::string, ProgressMark> shown[] = {
        {"a 1/2", ProgressMark::kRunning},
        {"a 2/2", ProgressMark::kStepDone},
        {"b 1/2", ProgressMark::kRunning},
        {"b 2/2", ProgressMark::kAllDone},
    };
    for (const bool terminal : {true, false}) {
        std::ostringstream err;
        ProgressStream progress(err, terminal);
        for (const auto& [line, mark] : shown) {
            progress.Show(line, mark);
        }
        // A terminal gets each line after a carriage return, which overwrites the last one, and a
        // newline once all is done. Otherwise running lines are dropped and finished steps take a
        // line each.
        EXPECT_EQ(err.str(), terminal ? "\ra 1/2\ra 2/2\rb 1/2\rb 2/2\n" : "a 2/2\nb 2/2\n")
            << "terminal " << terminal;
    }
}

// 100 runs; the goal scores are 10, 20, ..., 10 * reached, the bonus show adds 500.
RunScores Synthetic(int reached) {
    RunScores scores{.runs = 100, .atGoal = {}, .final = {}};
    for (int i = 1; i <= 100; ++i) {
        if (i <= reached) {
            scores.atGoal.push_back(10 * i);
        }
        scores.final.push_back(10 * i + (i <= reached ? 500 : 0));
    }
    return scores;
}

TEST(ChooseStars, QuantilesOfTheScores) {
    struct Case {
        int reached;
        double winAim;
        std::optional<StarScores> stars;
    };
    // First row: the 90th best of 10 to 1000 is 110, the 20th best of 510 to 1500 is 1310, and the
    // second star lies halfway at 710. In the last row 39 runs reach the goal where 40 must win,
    // so there is no answer.
    const Case cases[] = {
        // The 90th best goal score wins; the 20th best final score is three stars.
        {100, 0.90, StarScores{110, 710, 1310}},
        {100, 0.40, StarScores{610, 960, 1310}},
        // Only 50 runs reach the goal: 40 of them must win; runs without the bonus score less.
        {50, 0.40, StarScores{110, 510, 910}},
        {39, 0.40, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ChooseStars(Synthetic(c.reached), c.winAim, 0.20), c.stars)
            << c.reached << " " << c.winAim;
    }
}

TEST(ChooseStars, StarsStayInOrderWhenEveryRunScoresTheSame) {
    const RunScores scores{
        .runs = 10, .atGoal = std::vector(10, 500), .final = std::vector(10, 500)};
    // Both quantiles are 500 here, so the second and third star have to be raised to stay apart.
    const std::optional<StarScores> stars = ChooseStars(scores, 0.9, 0.2);
    ASSERT_TRUE(stars);
    EXPECT_EQ(stars->star1, 500);
    EXPECT_LT(stars->star1, stars->star2);
    EXPECT_LT(stars->star2, stars->star3);
}

}  // namespace
}  // namespace lantaro
