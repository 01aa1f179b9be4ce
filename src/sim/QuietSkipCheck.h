#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "sim/LevelPlay.h"

namespace lantaro {

class Simulation;

// Plays the plan twice on the same seed, once jumping over quiet frames and once running
// every frame, and compares the two games after every move and at the end: clock, frame,
// random streams, limit, score, board, the pieces' scales, waits and objects. Gives the first
// difference, or nothing when they are the same game. `afterEachMove` runs in both plays
// after every move (a test adds something to the world there).
std::optional<std::string> CheckQuietSkip(
    const PlayPlan& plan, std::uint64_t seed,
    const std::function<void(Simulation&)>& afterEachMove = {});

// The state the check compares, one line.
std::string DescribeWorldState(Simulation& sim);

}  // namespace lantaro
