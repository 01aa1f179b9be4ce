#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "GoldenRun.h"

namespace lantaro::golden {

// Runs the run's `lantaro sim ... --json` in-process and keeps the fields its kind pins, after
// "run": the id. Gives the fault when the command fails or prints no report.
std::optional<std::string> ReplayRun(const GoldenRun& run, nlohmann::ordered_json& result);

}  // namespace lantaro::golden
