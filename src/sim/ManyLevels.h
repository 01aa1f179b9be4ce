#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "sim/LevelPlay.h"
#include "sim/ProgressBar.h"

namespace lantaro {

// Tells the faults of runs played with seeds from `firstSeed` on; true when there were none.
bool ReportRunFaults(std::ostream& err, const std::string& level, std::uint64_t firstSeed,
                     const std::vector<RunSummary>& runs);

// Plays the runs of many levels one after the other on a pool of threads, keeping one
// progress bar on `err` for all of them.
class ManyLevelRuns {
  public:
    ManyLevelRuns(ProgressStream progress, int levels, std::optional<int> totalRuns, int jobs);

    std::vector<RunSummary> Play(const PlayPlan& plan, std::uint64_t firstSeed, int runs);
    void LevelDone();

  private:
    void Show(ProgressMark mark);

    ProgressStream progress_;
    int levels_;
    std::optional<int> totalRuns_;
    int jobs_;
    int levelsDone_ = 0;
    int runsDone_ = 0;
};

}  // namespace lantaro
