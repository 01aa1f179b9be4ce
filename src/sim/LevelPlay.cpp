/*
 * Plays one level in a Simulation: opens it, plays the scripted moves, then hands over to a bot or
 * lets the game run on. PlayRun gives this a simulation of its own and copies the outcome into a
 * summary before that simulation is destroyed. Along the way a returned string is a fault, and an
 * empty optional means the play went through.
 */
#include "sim/LevelPlay.h"

#include "level/LevelManager.h"
#include "platform/Random.h"
#include "sim/Simulation.h"

namespace lantaro {

namespace {

// The bot draws from a stream of its own so its choices leave the game's draws alone.
constexpr std::uint64_t kBotStream = 0x9E3779B97F4A7C15ull;

std::string OverBudget() {
    return "the level did not end within " +
           std::to_string(static_cast<int>(Simulation::kGameBudget / 60)) + " minutes of game time";
}

// Each turn lets the game run on, stops if the level has ended, then chooses one move and plays
// it. The result is stored before a refused move ends the play, so the last entry shows the move
// that failed.
std::optional<std::string> PlayBot(Simulation& sim, BotKind kind, std::uint64_t seed,
                                   std::vector<MoveResult>& results) {
    // The bot's stream depends on the seed alone, so the same seed starts it from the same state
    // again.
    Random random(seed ^ kBotStream);
    for (;;) {
        if (!sim.RunOn(false)) {
            return OverBudget();
        }
        if (sim.Ended()) {
            return std::nullopt;
        }
        std::optional<SimMove> move = ChooseMove(kind, sim.manager(), random);
        if (!move) {
            move = sim.Hint();  // the finder may see a move the bot does not
        }
        if (!move) {
            return "the bot found no move on a board the move finder called playable";
        }
        const bool accepted = sim.Play(*move);
        results.push_back({.move = *move, .accepted = accepted, .score = LevelManager::Score()});
        if (!accepted) {
            return "the bot's move " + move->Text() + " was not taken";
        }
    }
}

}  // namespace

std::optional<std::string> PlayLevel(Simulation& sim, const PlayPlan& plan, std::uint64_t seed,
                                     std::vector<MoveResult>& results) {
    if (auto fault = sim.Open(plan.pieces ? &*plan.pieces : nullptr)) {
        return fault;
    }
    sim.continues = plan.acceptContinue ? 1 : 0;
    sim.skipBonus = plan.skipBonus;
    for (const SimMove& move : plan.moves) {
        const bool accepted = sim.Play(move);
        // A refused scripted move is noted and the script goes on, whereas a refused bot move is a
        // fault.
        results.push_back({.move = move, .accepted = accepted, .score = LevelManager::Score()});
    }
    if (plan.bot) {
        return PlayBot(sim, *plan.bot, seed, results);
    }
    if (!sim.RunOn(sim.manager().limitType == LIMIT::TIME)) {
        return OverBudget();
    }
    return std::nullopt;
}

RunSummary PlayRun(const PlayPlan& plan, std::uint64_t seed) {
    Simulation sim(plan.levelText, plan.levelNumber, seed);
    std::vector<MoveResult> results;
    RunSummary summary;
    summary.fault = PlayLevel(sim, plan, seed, results);
    // After a fault the summary keeps its defaults, so the run reads as not won, with no stars and
    // a score of 0.
    if (!summary.fault) {
        const LevelManager& lm = sim.manager();
        summary.won = lm.gameStatus() == GameState::Win;
        summary.stars = lm.stars;
        summary.score = LevelManager::Score();
        summary.leftAtWin = summary.won ? sim.leftAtWin.value_or(0) : 0;
        // When the simulation noted no score at the win, the final score stands in for it; a lost
        // run gets 0.
        summary.scoreAtWin = summary.won ? sim.scoreAtWin.value_or(summary.score) : 0;
    }
    return summary;
}

}  // namespace lantaro
