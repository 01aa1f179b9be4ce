#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "sim/SimReport.h"

namespace lantaro {

// A level's figures with what it asks of the player, e.g. goal "blocks", limit "25 moves".
struct ReportLevel {
    int number = 0;
    std::string goal;
    std::string limit;
    LevelStats stats;
};

// The goal and limit of a level file's text.
ReportLevel DescribeLevel(int number, const std::string& levelText, LevelStats stats);

// Writes report.json (the levels' figures as `lantaro sim --json` prints them, in an array),
// report.md (a table flagging the levels off target) and winrate.png into `folder`, making
// it when missing. Gives the fault.
std::optional<std::string> WriteBalanceReport(const std::filesystem::path& folder,
                                              std::span<const ReportLevel> levels,
                                              int runsPerLevel);

}  // namespace lantaro
