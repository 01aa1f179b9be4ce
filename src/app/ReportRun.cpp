/*
 * Plays each level's runs, reduces them to one row and hands the rows to WriteBalanceReport after
 * the last level. A level with faulty runs is left out of the rows without stopping the others:
 * the report is still written from what remains, and the exit code tells that a level is lacking.
 */
#include "app/ReportRun.h"

#include <ostream>

#include "sim/BalanceReport.h"
#include "sim/ManyLevels.h"

namespace lantaro {

int RunBalanceReport(const CommandContext& context, const SimOptions& options,
                     std::span<const LevelJob> levels) {
    const int runs = options.runs.value_or(1);
    const int count = static_cast<int>(levels.size());
    // Here the total is known beforehand: 100 levels of 200 runs give 20000.
    ManyLevelRuns player(ProgressStream(context.err, context.errIsTerminal), count, count * runs,
                         options.jobs);
    std::vector<ReportLevel> rows;
    bool sound = true;
    for (const LevelJob& level : levels) {
        const std::vector<RunSummary> summaries = player.Play(level.plan, options.seed, runs);
        player.LevelDone();
        if (ReportRunFaults(context.err, level.name, options.seed, summaries)) {
            rows.push_back(DescribeLevel(level.plan.levelNumber, level.plan.levelText,
                                         Summarise(level.name, summaries)));
        } else {
            sound = false;
        }
    }
    if (auto fault = WriteBalanceReport(*options.report, rows, runs)) {
        context.err << "lantaro sim: " << *fault << "\n";
        return kExitFailure;
    }
    context.out << "wrote " << (*options.report / "report.json").string() << ", report.md and "
                << "winrate.png\n";
    return sound ? kExitOk : kExitFailure;
}

}  // namespace lantaro
