/*
 * Plays runs of many levels while one progress line on the error stream is kept up to date, and
 * reports runs that ended with a fault. The counters span all levels, so one object has to serve
 * the whole batch, with LevelDone called once after each level.
 */
#include "app/ManyLevels.h"

#include <ostream>

#include "app/ProgressBar.h"
#include "app/RunPool.h"

namespace lantaro {

bool ReportRunFaults(std::ostream& err, const std::string& level, std::uint64_t firstSeed,
                     const std::vector<RunSummary>& runs) {
    bool sound = true;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        // Run i is taken to have used seed firstSeed + i, so the runs must be in seed order for
        // the message to name the right seed.
        if (runs[i].fault) {
            err << "lantaro sim: level " << level << " seed " << firstSeed + i << ": "
                << *runs[i].fault << "\n";
            sound = false;
        }
    }
    return sound;
}

ManyLevelRuns::ManyLevelRuns(std::ostream& err, int levels, std::optional<int> totalRuns, int jobs)
    : err_(err), levels_(levels), totalRuns_(totalRuns), jobs_(jobs) {}

std::vector<RunSummary> ManyLevelRuns::Play(const PlayPlan& plan, std::uint64_t firstSeed,
                                            int runs) {
    // The callback counts from the start of this call. With 200 runs done before, its 15 shows as
    // 215.
    const int before = runsDone_;
    return PlayRuns(plan, firstSeed, runs, jobs_, [&](int finished) {
        runsDone_ = before + finished;
        Show();
    });
}

void ManyLevelRuns::LevelDone() {
    ++levelsDone_;
    Show();
    // Show redraws the same line after "\r", so the line break waits for the last level.
    if (levelsDone_ == levels_) {
        err_ << "\n";
    }
}

void ManyLevelRuns::Show() {
    err_ << "\r" << ProgressLine(levelsDone_, levels_, runsDone_, totalRuns_) << std::flush;
}

}  // namespace lantaro
