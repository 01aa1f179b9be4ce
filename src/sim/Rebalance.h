#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "sim/LevelPlay.h"
#include "sim/StarChoice.h"

namespace lantaro {

// Plays the runs of one level text and gives how each ended.
using PlayLevelText = std::function<std::vector<RunSummary>(const std::string& levelText)>;

struct BalanceChange {
    int oldLimit = 0;
    int newLimit = 0;
    StarScores oldStars;
    StarScores newStars;
    std::string newText;
};

// Finds a limit and star scores with which the bot meets the level's targets: the limit grows
// (doubling, then bisecting) until enough runs reach the goal, then the stars come from the
// scores of those runs. Gives the fault.
std::optional<std::string> Rebalance(const std::string& levelText, int levelNumber,
                                     const PlayLevelText& play, BalanceChange& change);

}  // namespace lantaro
