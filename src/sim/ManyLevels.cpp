/*
 * Plays the runs of one level after another and adds their counts up for a single progress line.
 * Play handles the runs of one level, and the caller follows it with LevelDone, which moves the
 * level count on. Faults are listed by a separate function from the summaries Play returns.
 */
#include "sim/ManyLevels.h"

#include <ostream>

#include "sim/ProgressBar.h"
#include "sim/RunPool.h"

namespace lantaro {

bool ReportRunFaults(std::ostream& err, const std::string& level, std::uint64_t firstSeed,
                     const std::vector<RunSummary>& runs) {
    bool sound = true;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        if (runs[i].fault) {
            // Run i was played with firstSeed + i, so the seed printed here is the one that
            // repeats the fault.
            err << "lantaro sim: level " << level << " seed " << firstSeed + i << ": "
                << *runs[i].fault << "\n";
            sound = false;
        }
    }
    return sound;
}

ManyLevelRuns::ManyLevelRuns(ProgressStream progress, int levels, std::optional<int> totalRuns,
                             int jobs)
    : progress_(progress), levels_(levels), totalRuns_(totalRuns), jobs_(jobs) {}

std::vector<RunSummary> ManyLevelRuns::Play(const PlayPlan& plan, std::uint64_t firstSeed,
                                            int runs) {
    // PlayRuns counts from 1 again for each level, so earlier runs are added: with 200 done
    // before, its 5 becomes 205.
    const int before = runsDone_;
    return PlayRuns(plan, firstSeed, runs, jobs_, [&](int finished) {
        runsDone_ = before + finished;
        Show(ProgressMark::kRunning);
    });
}

void ManyLevelRuns::LevelDone() {
    ++levelsDone_;
    Show(levelsDone_ == levels_ ? ProgressMark::kAllDone : ProgressMark::kStepDone);
}

void ManyLevelRuns::Show(ProgressMark mark) {
    progress_.Show(ProgressLine(levelsDone_, levels_, runsDone_, totalRuns_), mark);
}

}  // namespace lantaro
