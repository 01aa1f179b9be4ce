#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "match/PiecesText.h"
#include "sim/Bot.h"
#include "sim/SimMove.h"

namespace lantaro {

class Simulation;

// How one level is to be played: its text, the starting board, scripted moves and then
// perhaps a bot, whether the continue offer is taken once and whether the bonus show is
// skipped with a tap.
struct PlayPlan {
    std::string levelText;
    int levelNumber = 1;
    std::optional<PiecesGrid> pieces;
    std::vector<SimMove> moves;
    std::optional<BotKind> bot;
    bool acceptContinue = false;
    bool skipBonus = false;
};

struct MoveResult {
    SimMove move;
    bool accepted;
    int score;
};

// Opens the level in `sim` and plays the plan: the scripted moves, then the bot until the
// level ends. Without a bot the game runs on until it waits for a move or, in a time level or
// with the limit spent, until it ends. Gives the fault.
std::optional<std::string> PlayLevel(Simulation& sim, const PlayPlan& plan, std::uint64_t seed,
                                     std::vector<MoveResult>& results);

// The end of one play, kept when its world is gone.
struct RunSummary {
    bool won = false;
    int stars = 0;
    int score = 0;
    int leftAtWin = 0;
    int scoreAtWin = 0;  // before the bonus show
    std::optional<std::string> fault;
};

RunSummary PlayRun(const PlayPlan& plan, std::uint64_t seed);

}  // namespace lantaro
