#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "sim/LevelPlay.h"

namespace lantaro {

// Plays `runs` games of the plan with the seeds first, first + 1, ... on `jobs` threads, each
// game in a world of its own. The results come in seed order, whatever the number of threads.
// `progress` hears the count of finished games, one call at a time.
std::vector<RunSummary> PlayRuns(const PlayPlan& plan, std::uint64_t firstSeed, int runs, int jobs,
                                 const std::function<void(int finished)>& progress);

}  // namespace lantaro
