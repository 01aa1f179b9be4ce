#pragma once

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace lantaro::golden {

// A plan's results as stored next to it: one compact JSON line per run, keyed by "run", in
// the plan's order so that a diff of the file reads like the plan.
struct StoredResults {
    std::map<std::string, nlohmann::ordered_json> byRun;
};

// A missing file reads as no results (a plan not pinned yet); gives the fault with its line.
std::optional<std::string> ReadStoredResults(const std::filesystem::path& file,
                                             StoredResults& stored);

bool WriteStoredResults(const std::filesystem::path& file,
                        const std::vector<nlohmann::ordered_json>& results);

}  // namespace lantaro::golden
