#pragma once

#include "app/Command.h"

namespace lantaro {

// `lantaro sim`: plays a level headless from a starting board, a seed and scripted swaps, and
// reports the result (as one JSON object with --json).
int RunSim(const CommandContext& context);

}  // namespace lantaro
