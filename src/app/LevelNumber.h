#pragma once

namespace lantaro {

// The highest level number a command accepts: far beyond the map, yet small enough that a
// range of levels cannot run past the end of an int.
inline constexpr int kMaxLevelNumber = 99999;

}  // namespace lantaro
