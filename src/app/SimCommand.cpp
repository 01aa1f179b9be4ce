/*
 * Runs the `sim` command: it turns the arguments into options, one base plan and a list of level
 * jobs, then hands these to exactly one way of running. RunSim checks the options, the moves, the
 * pieces and the level files in that order, so a bad input ends the command before a game starts.
 * A report, a rebalance and a skip check each take the whole job list. Otherwise a single level
 * without --runs is told in detail, and anything else becomes one set of figures per level.
 * Results go to the output stream, while faults, progress and check tallies go to the error
 * stream, which keeps JSON output clear of them.
 */
#include "app/SimCommand.h"

#include <algorithm>
#include <optional>
#include <ostream>
#include <thread>

#include "app/RebalanceRun.h"
#include "app/ReportRun.h"
#include "app/SimLevels.h"
#include "app/SimOptions.h"
#include "app/UnreadableFile.h"
#include "match/PiecesText.h"
#include "platform/Resources.h"
#include "sim/LevelPlay.h"
#include "sim/ManyLevels.h"
#include "sim/QuietSkipCheck.h"
#include "sim/RunPool.h"
#include "sim/SimReport.h"
#include "sim/Simulation.h"

namespace lantaro {

namespace {

// Printed on the output stream for --help, and on the error stream after an option fault. It is
// plain text with no tie to the parser, so a new flag has to be added here as well as in
// ParseSimOptions.
constexpr const char* kUsage =
    "Usage: lantaro sim --level PATH|N [--level ...] [--levels A-B] [--pieces PATH] [--seed S]\n"
    "                   [--moves \"MOVES\"] [--bot random|greedy] [--continue] [--runs K]\n"
    "                   [--jobs J] [--json] [--data DIR] [--step N] [--require-win] [--check]\n"
    "                   [--skip-bonus] [--check-skip]\n"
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
    "on --jobs threads (at most one per core) and prints figures per level. Prints the end\n"
    "state, or JSON. --step N takes every Nth level of a range; numbers without a file are\n"
    "skipped. --require-win fails when a level is never won. --check checks the board each\n"
    "time it comes to rest (squares and pieces naming each other, nothing left falling or\n"
    "half destroyed, no counter below zero), fails on the first fault and tells the number of\n"
    "checks on the error stream. --check-skip plays each run twice, jumping over the frames in\n"
    "which only timers run and running every frame, and fails where the two games differ.\n"
    "--report DIR writes report.json, report.md and winrate.png there. --balance rewrites\n"
    "each level file's limit and star scores so that the bot meets the win and three-star\n"
    "targets. Each option is given once; --level and --levels add up.\n";

// What --check looked at, over one play or many.
struct CheckTally {
    // Wide because PlayMany adds up every run of every level: 1000000 runs of 3000 moves each
    // would already pass a 32-bit int.
    long long moves = 0;
    long long boards = 0;
};

// The caller prints the faults themselves first, which is what "faults above" points back to.
void TellChecks(std::ostream& err, const CheckTally& tally, bool sound) {
    err << "lantaro sim: --check: the board checked " << tally.boards << " times at rest over "
        << tally.moves << " moves, " << (sound ? "no fault" : "faults above") << "\n";
}

// Every run of every level played both ways; each difference goes to the error stream.
int CheckSkips(const CommandContext& context, const SimOptions& options,
               const std::vector<LevelJob>& levels) {
    // Without --runs each level is compared once, with the given seed itself.
    const int runs = options.runs.value_or(1);
    int alike = 0;
    int differ = 0;
    for (const LevelJob& level : levels) {
        for (int run = 0; run < runs; ++run) {
            // Run number r plays seed S + r, so --seed 5 --runs 3 compares seeds 5, 6 and 7. The
            // message names this seed, so a differing game can be played again alone.
            const std::uint64_t seed = options.seed + static_cast<std::uint64_t>(run);
            // The result holds a description only when the two games differ; an empty one counts
            // as alike. A difference does not stop the loop, so the closing line covers every
            // play.
            if (auto difference = CheckQuietSkip(level.plan, seed)) {
                context.err << "lantaro sim: level " << level.name << ", seed " << seed << ": "
                            << *difference << "\n";
                ++differ;
            } else {
                ++alike;
            }
        }
    }
    context.err << "lantaro sim: --check-skip: " << alike << " plays alike, " << differ
                << " differ\n";
    // One differing play is enough to fail the command, however many were alike.
    return differ == 0 ? kExitOk : kExitFailure;
}

// One play told in detail.
int PlayOne(const CommandContext& context, const SimOptions& options, const PlayPlan& plan) {
    Simulation sim(plan.levelText, plan.levelNumber, options.seed);
    // Set before PlayLevel runs, so that warnings and errors logged during the play reach the
    // error stream. Info lines are dropped.
    sim.world().log().SetSink([&](const LogLine& line) {
        if (line.level != LogLevel::Info) {
            context.err << LogLevelName(line.level) << ": " << line.text << "\n";
        }
    });
    std::vector<MoveResult> results;
    // Results are handed in by reference rather than returned, which leaves the return value free
    // for the fault and lets the tally below count the moves even after a failed play.
    const std::optional<std::string> fault = PlayLevel(sim, plan, options.seed, results);
    if (fault) {
        context.err << "lantaro sim: level " << options.levels.front().name << ": " << *fault
                    << "\n";
    }
    // Told before the fault ends the function, so a failed check still says how much was looked
    // at.
    if (options.check) {
        TellChecks(context.err,
                   {.moves = static_cast<long long>(results.size()), .boards = sim.boardsChecked},
                   !fault);
    }
    if (fault) {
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
bool PlayMany(const CommandContext& context, const SimOptions& options, const LevelJob& level,
              CheckTally& tally) {
    const int runs = options.runs.value_or(1);
    // Told whether the error stream is a terminal, since that is where the counter is shown.
    ProgressStream progress(context.err, context.errIsTerminal);
    const std::vector<RunSummary> summaries =
        PlayRuns(level.plan, options.seed, runs, options.jobs, [&](int finished) {
            // The count reads like "level 12: 40/100 runs"; the mark changes to done only when the
            // finished count reaches the number of runs.
            progress.Show("level " + level.name + ": " + std::to_string(finished) + "/" +
                              std::to_string(runs) + " runs",
                          finished == runs ? ProgressMark::kAllDone : ProgressMark::kRunning);
        });
    // Added before the faults are looked at, so the final tally also covers levels whose runs
    // failed.
    for (const RunSummary& summary : summaries) {
        tally.moves += summary.moves;
        tally.boards += summary.boardsChecked;
    }
    // A level with a failed run prints no figures, as they would rest on incomplete plays.
    if (!ReportRunFaults(context.err, level.name, options.seed, summaries)) {
        return false;
    }
    const LevelStats stats = Summarise(level.name, summaries);
    if (options.json) {
        PrintStatsJson(context.out, stats);
    } else {
        PrintStatsRow(context.out, stats);
    }
    // Judged after the figures are printed, so a level that was never won still shows its row. One
    // win in all the runs is enough.
    if (options.requireWin && stats.wins == 0) {
        context.err << "lantaro sim: level " << level.name << " was not won in " << runs
                    << " runs\n";
        return false;
    }
    return true;
}

}  // namespace

int RunSim(const CommandContext& context) {
    // Looked for before parsing, so help is given even when other arguments are wrong or it stands
    // where a value belongs.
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
    // More threads than cores only share the cores, and each holds a whole game.
    const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    // The core count may be reported as 0 when it is unknown, which the max above turns into 1.
    // Asking for 16 jobs on 8 cores is no error: it is told and lowered to 8.
    if (options.jobs > cores) {
        context.err << "lantaro sim: --jobs " << options.jobs << " is more than the " << cores
                    << " cores; running " << cores << "\n";
        options.jobs = cores;
    }
    std::string moveFault;
    const auto moves = ParseMoves(options.moves, moveFault);
    if (!moves) {
        context.err << "lantaro sim: " << moveFault << "\n";
        return kExitUsage;
    }
    // The part every level shares. FindLevels copies it for each job and fills in the text and
    // number, so both are only placeholders here.
    PlayPlan plan{.levelText = {},
                  .levelNumber = 1,
                  .pieces = std::nullopt,
                  .moves = *moves,
                  .bot = options.bot,
                  .acceptContinue = options.acceptContinue,
                  .skipBonus = options.skipBonus,
                  .checkInvariants = options.check};
    if (options.pieces) {
        const std::optional<std::string> text = ReadFile(*options.pieces);
        std::string fault;
        if (text) {
            plan.pieces = ParsePiecesText(*text, fault);
        }
        // Empty both when the file could not be read and when its text did not parse; whether
        // `text` holds anything tells the two apart for the message.
        if (!plan.pieces) {
            context.err << "lantaro sim: " << *options.pieces << ": "
                        << (text ? fault : "cannot read file: " + WhyUnreadable(*options.pieces))
                        << "\n";
            return kExitFailure;
        }
    }
    std::vector<LevelJob> levels;
    if (auto fault = FindLevels(options, plan, levels)) {
        context.err << "lantaro sim: " << *fault << "\n";
        return kExitFailure;
    }
    // From here the first matching mode wins and returns. The parser already refuses --report
    // together with --balance, but --check-skip gives way to either.
    if (options.report) {
        return RunBalanceReport(context, options, levels);
    }
    if (options.balance) {
        return RunRebalance(context, options, levels);
    }
    if (options.checkSkip) {
        return CheckSkips(context, options, levels);
    }
    // Counts the levels asked for, not those found, so a range of three with one file still gives
    // figures. So does --runs 1, because only a missing --runs selects the detailed play. The
    // front job exists, as FindLevels fails on an empty list.
    if (!options.runs && options.levels.size() == 1) {
        return PlayOne(context, options, levels.front().plan);
    }
    // One heading for all the rows that PlayMany prints, one per level; JSON output has none.
    if (!options.json) {
        PrintStatsHeader(context.out);
    }
    int code = kExitOk;
    CheckTally tally;
    // A failing level sets the exit code but does not stop the others: if level 2 of 1 to 3 fails,
    // level 3 is still played.
    for (const LevelJob& level : levels) {
        if (!PlayMany(context, options, level, tally)) {
            code = kExitFailure;
        }
    }
    if (options.check) {
        TellChecks(context.err, tally, code == kExitOk);
    }
    return code;
}

}  // namespace lantaro
