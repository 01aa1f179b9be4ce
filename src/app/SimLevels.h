#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/SimOptions.h"
#include "sim/LevelPlay.h"

namespace lantaro {

// A level to simulate: its name as given, its file and the plan with its text.
struct LevelJob {
    std::string name;
    std::filesystem::path file;
    PlayPlan plan;
};

// The picked levels that have files, each with `base` holding its text; numbers from a range
// without a file are left out. Gives the fault.
std::optional<std::string> FindLevels(const SimOptions& options, const PlayPlan& base,
                                      std::vector<LevelJob>& jobs);

}  // namespace lantaro
