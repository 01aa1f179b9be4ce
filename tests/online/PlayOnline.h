/*
 * Runs one script through the game's own command line and turns its output into JSON values. The
 * script goes through a temporary file because the command takes a path.
 */
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/CommandRun.h"

namespace lantaro::test {

// Plays `script` headless against the backend at `url` on the save folder `save`.
inline CommandRun PlayOnline(const std::string& script, const std::string& url,
                             const std::filesystem::path& save) {
    // The process id keeps test programs that run side by side from overwriting each other's
    // script.
    const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                       ("lantaro_online_" + std::to_string(::getpid()) + ".txt");
    std::ofstream(file) << script;
    CommandRun run = RunLantaro({"play", "--headless", "--data", LANTARO_DATA, "--script",
                                 file.string(), "--save", save.string(), "--online", url});
    std::filesystem::remove(file);
    return run;
}

inline std::vector<nlohmann::json> Dumps(const std::string& out) {
    std::vector<nlohmann::json> dumps;
    for (const std::string& line : Lines(out)) {
        // Parsing throws on a line that is not JSON, so stray output fails the test instead of
        // being skipped.
        dumps.push_back(nlohmann::json::parse(line));
    }
    return dumps;
}

}  // namespace lantaro::test
