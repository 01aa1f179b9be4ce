#pragma once

#include <string>
#include <string_view>

#include "sim/StarChoice.h"

namespace lantaro {

// The level file's text with the amount of its LIMIT line and the scores of its STARS line
// replaced; every other byte, line endings included, stays as it was.
std::string WithLimitAndStars(std::string_view text, int limit, const StarScores& stars);

}  // namespace lantaro
