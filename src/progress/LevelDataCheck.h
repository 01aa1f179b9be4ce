#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "progress/GameDataCheck.h"

namespace lantaro {

// Why the game would not keep one level's result as given: a level outside 1 to `levels`, a
// name other than "Score" and "Star", a negative score, stars outside 0 to 3.
std::optional<std::string> LevelResultProblem(int level, std::string_view name, std::int64_t value,
                                              int levels);

// The same for a whole "LevelData" text, which may also hold a piece the game skips or a
// number it cannot read; nothing when every record of `limits.levels` reads as written.
std::optional<std::string> LevelDataProblem(std::string_view text, SaveLimits limits);

}  // namespace lantaro
