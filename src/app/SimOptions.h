#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/LevelNumber.h"
#include "sim/Bot.h"

namespace lantaro {

// A level named on the command line: a file, or a number in the data folder. Numbers from a
// range are skipped when they have no file, so a range can run ahead of the levels made so far.
struct LevelPick {
    std::string name;
    bool skipIfMissing = false;
};

// The most runs (and threads asked for) a sim accepts: more would allocate without end.
inline constexpr int kMaxRuns = 1000000;

struct SimOptions {
    std::vector<LevelPick> levels;
    std::optional<std::string> pieces;
    std::uint64_t seed = 0;
    std::string moves;
    std::optional<BotKind> bot;
    bool acceptContinue = false;
    bool skipBonus = false;  // tap as the bonus show starts, which skips it
    std::optional<int> runs;
    int jobs = 1;
    bool json = false;
    std::optional<std::filesystem::path> data;
    bool requireWin = false;                      // a level never won is a failure
    std::optional<std::filesystem::path> report;  // folder of the balance report
    bool balance = false;                         // rewrite the levels' limits and stars
    bool check = false;                           // check the board whenever it comes to rest
    bool checkSkip = false;  // play each run both ways, jumping quiet frames and not, and compare
};

// Reads the sim command's arguments into `options`; gives the fault.
std::optional<std::string> ParseSimOptions(std::span<const std::string> args, SimOptions& options);

}  // namespace lantaro
