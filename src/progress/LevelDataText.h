#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "progress/LevelData.h"

namespace lantaro {

class Log;

// The "LevelData" text: one "Score=N#Star=N" record per level from level 1, joined by "%".
std::string WriteLevelData(const std::vector<LevelData>& levels);
// Fills the records in order; records beyond the list are ignored, unknown names skipped, and a
// number that does not parse keeps the record's value with a log line.
void ReadLevelData(std::string_view text, std::vector<LevelData>& levels, Log& log);

}  // namespace lantaro
