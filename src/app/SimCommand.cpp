#include "app/SimCommand.h"

#include <optional>
#include <ostream>

#include "app/RebalanceRun.h"
#include "app/ReportRun.h"
#include "app/SimLevels.h"
#include "app/SimOptions.h"
#include "match/PiecesText.h"
#include "platform/Resources.h"
#include "sim/LevelPlay.h"
#include "sim/ManyLevels.h"
#include "sim/RunPool.h"
#include "sim/SimReport.h"
#include "sim/Simulation.h"

namespace lantaro {

namespace {

constexpr const char* kUsage =
    "Usage: lantaro sim --level PATH|N [--level ...] [--levels A-B] [--pieces PATH] [--seed S]\n"
    "                   [--moves \"MOVES\"] [--bot random|greedy] [--continue] [--runs K]\n"
    "                   [--jobs J] [--json] [--data DIR] [--step N] [--require-win]\n"
    "                   [--skip-bonus]\n"
    "                   [--report DIR | --balance]\n"
    "\n"
    "Plays a level headless until it ends, or until it waits for a move after the scripted\n"
    "ones. --level takes a level file or the number of one in the data folder; --levels a\n"
    "range of numbers. --pieces gives the starting board: one token per square, rows on lines\n"
    "('.' none, 0-5 a colour, with V/H/P striped or package, B colour bomb, I1/I2\n"
    "ingredients). --moves lists swaps COL,ROW,DIR with DIR one of L R U D (U towards row 0);\n"
    "each is dragged once the board is still. --bot then plays until the level ends: random\n"
    "takes any swap the game accepts, greedy the one that serves the goal best. --continue\n"
    "accepts the continue offer once (otherwise it is declined). --skip-bonus taps as the\n"
    "bonus show starts, which skips it to the same end. --runs plays seeds S, S+1, ...\n"
    "on --jobs threads and prints figures per level. Prints the end state, or JSON.\n"
    "--step N takes every Nth level of a range; numbers without a file are skipped.\n"
    "--require-win fails when a level is never won. --report DIR writes report.json,\n"
    "report.md and winrate.png there. --balance rewrites each level file's limit and star\n"
    "scores so that the bot meets the win and three-star targets.\n";

// One play told in detail.
int PlayOne(const CommandContext& context, const SimOptions& options, const PlayPlan& plan) {
    Simulation sim(plan.levelText, plan.levelNumber, options.seed);
    sim.world().log().SetSink([&](const LogLine& line) {
        if (line.level != LogLevel::Info) {
            context.err << LogLevelName(line.level) << ": " << line.text << "\n";
        }
    });
    std::vector<MoveResult> results;
    if (auto fault = PlayLevel(sim, plan, options.seed, results)) {
        context.err << "lantaro sim: level " << options.levels.front().name << ": " << *fault
                    << "\n";
        return kExitFailure;
    }
    if (options.json) {
        PrintPlayJson(context.out, sim, results);
    } else {
        PrintPlayText(context.out, sim, results);
    }
    return kExitOk;
}

// Many plays of a level told in figures; the runs' faults go to the error stream. False when a
// run failed, or when the level was never won and it had to be.
bool PlayMany(const CommandContext& context, const SimOptions& options, const LevelJob& level) {
    const int runs = options.runs.value_or(1);
    ProgressStream progress(context.err, context.errIsTerminal);
    const std::vector<RunSummary> summaries =
        PlayRuns(level.plan, options.seed, runs, options.jobs, [&](int finished) {
            progress.Show("level " + level.name + ": " + std::to_string(finished) + "/" +
                              std::to_string(runs) + " runs",
                          finished == runs ? ProgressMark::kAllDone : ProgressMark::kRunning);
        });
    if (!ReportRunFaults(context.err, level.name, options.seed, summaries)) {
        return false;
    }
    const LevelStats stats = Summarise(level.name, summaries);
    if (options.json) {
        PrintStatsJson(context.out, stats);
    } else {
        PrintStatsRow(context.out, stats);
    }
    if (options.requireWin && stats.wins == 0) {
        context.err << "lantaro sim: level " << level.name << " was not won in " << runs
                    << " runs\n";
        return false;
    }
    return true;
}

}  // namespace

int RunSim(const CommandContext& context) {
    for (const std::string& arg : context.args) {
        if (arg == "--help" || arg == "-h") {
            context.out << kUsage;
            return kExitOk;
        }
    }
    SimOptions options;
    if (auto fault = ParseSimOptions(context.args, options)) {
        context.err << "lantaro sim: " << *fault << "\n" << kUsage;
        return kExitUsage;
    }
    std::string moveFault;
    const auto moves = ParseMoves(options.moves, moveFault);
    if (!moves) {
        context.err << "lantaro sim: " << moveFault << "\n";
        return kExitUsage;
    }
    PlayPlan plan{.levelText = {},
                  .levelNumber = 1,
                  .pieces = std::nullopt,
                  .moves = *moves,
                  .bot = options.bot,
                  .acceptContinue = options.acceptContinue,
                  .skipBonus = options.skipBonus};
    if (options.pieces) {
        const std::optional<std::string> text = ReadFile(*options.pieces);
        std::string fault;
        if (text) {
            plan.pieces = ParsePiecesText(*text, fault);
        }
        if (!plan.pieces) {
            context.err << "lantaro sim: " << *options.pieces << ": "
                        << (text ? fault : "cannot be read") << "\n";
            return kExitFailure;
        }
    }
    std::vector<LevelJob> levels;
    if (auto fault = FindLevels(options, plan, levels)) {
        context.err << "lantaro sim: " << *fault << "\n";
        return kExitFailure;
    }
    if (options.report) {
        return RunBalanceReport(context, options, levels);
    }
    if (options.balance) {
        return RunRebalance(context, options, levels);
    }
    if (!options.runs && options.levels.size() == 1) {
        return PlayOne(context, options, levels.front().plan);
    }
    if (!options.json) {
        PrintStatsHeader(context.out);
    }
    int code = kExitOk;
    for (const LevelJob& level : levels) {
        if (!PlayMany(context, options, level)) {
            code = kExitFailure;
        }
    }
    return code;
}

}  // namespace lantaro
