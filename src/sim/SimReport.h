#pragma once

#include <array>
#include <iosfwd>
#include <string>
#include <vector>

#include "sim/LevelPlay.h"

namespace lantaro {

class Simulation;

// The end of one play in detail: state, counters, moves, board, the finder's hint.
void PrintPlayJson(std::ostream& out, Simulation& sim, const std::vector<MoveResult>& results);
void PrintPlayText(std::ostream& out, Simulation& sim, const std::vector<MoveResult>& results);

// Many plays of one level in figures.
struct LevelStats {
    std::string level;
    int runs = 0;
    int wins = 0;
    std::array<int, 4> starRuns{};  // runs that ended with 0, 1, 2, 3 stars
    double avgScore = 0;
    double avgMovesLeft = 0;  // over the won runs
};

LevelStats Summarise(std::string level, const std::vector<RunSummary>& runs);
void PrintStatsJson(std::ostream& out, const LevelStats& stats);  // one line
void PrintStatsHeader(std::ostream& out);
void PrintStatsRow(std::ostream& out, const LevelStats& stats);

}  // namespace lantaro
