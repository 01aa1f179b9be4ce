/*
 * Refits levels one at a time. For each, Rebalance asks a callback to play level texts through one
 * shared ManyLevelRuns, the fitted text is then measured on other seeds, and only a level without
 * a fault in either stage gets its file rewritten. A failed level does not stop the rest; it only
 * turns the exit code to failure.
 */
#include "app/RebalanceRun.h"

#include <fstream>
#include <iomanip>
#include <ostream>

#include "sim/BalanceTargets.h"
#include "sim/ManyLevels.h"
#include "sim/Rebalance.h"
#include "sim/SimReport.h"

namespace lantaro {

namespace {

std::string StarsText(const StarScores& stars) {
    return std::to_string(stars.star1) + "/" + std::to_string(stars.star2) + "/" +
           std::to_string(stars.star3);
}

void TellChange(std::ostream& out, const LevelJob& level, const BalanceChange& change,
                const LevelStats& check) {
    out << "level " << level.name << ": ";
    if (change.newLimit != change.oldLimit) {
        out << "limit " << change.oldLimit << " -> " << change.newLimit << ", ";
    }
    out << "stars " << StarsText(change.oldStars) << " -> " << StarsText(change.newStars)
        << "; on fresh seeds wins " << std::fixed << std::setprecision(1)
        << 100.0 * check.wins / check.runs << "%, 3 stars "
        << 100.0 * check.starRuns[3] / check.runs << "%";
    const std::string missed = MissedTargets(level.plan.levelNumber, check);
    out << (missed.empty() ? "" : " (off target: " + missed + ")") << "\n";
}

// Flushing before the test matters: the text may still sit in the stream's buffer, and a full disk
// would otherwise go unnoticed until the destructor. Binary mode keeps the line ends exactly as
// `text` has them.
bool WriteLevel(const std::filesystem::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out.flush());
}

}  // namespace

int RunRebalance(const CommandContext& context, const SimOptions& options,
                 std::span<const LevelJob> levels) {
    const int runs = options.runs.value_or(1);
    // No total of runs is given: it depends on how often Rebalance calls back.
    ManyLevelRuns player(ProgressStream(context.err, context.errIsTerminal),
                         static_cast<int>(levels.size()), std::nullopt, options.jobs);
    int code = kExitOk;
    for (const LevelJob& level : levels) {
        // Shared by the fitting and the check of this level, so one faulty run in either keeps the
        // file from being written.
        bool sound = true;
        // Fitting passes options.seed for each text, so texts are compared from the same starting
        // seed; the check passes options.seed + runs, which for seed 1 and 100 runs is 101.
        const auto play = [&](const std::string& text, std::uint64_t seed) {
            PlayPlan plan = level.plan;
            plan.levelText = text;
            std::vector<RunSummary> summaries = player.Play(plan, seed, runs);
            // ReportRunFaults stands left of && so that it still reports when an earlier batch has
            // already cleared `sound`.
            sound = ReportRunFaults(context.err, level.name, seed, summaries) && sound;
            return summaries;
        };
        BalanceChange change;
        const auto fault = Rebalance(
            level.plan.levelText, level.plan.levelNumber,
            [&](const std::string& text) { return play(text, options.seed); }, change);
        // Checked on seeds the fitting never saw.
        const LevelStats check =
            fault ? LevelStats{} : Summarise(level.name, play(change.newText, options.seed + runs));
        player.LevelDone();
        if (fault || !sound) {
            context.err << "lantaro sim: level " << level.name << ": "
                        << (fault ? *fault : "runs failed; the file is left as it was") << "\n";
            code = kExitFailure;
        } else if (!WriteLevel(level.file, change.newText)) {
            context.err << "lantaro sim: cannot write " << level.file.string() << "\n";
            code = kExitFailure;
        } else {
            TellChange(context.out, level, change, check);
        }
    }
    return code;
}

}  // namespace lantaro
