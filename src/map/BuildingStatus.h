#pragma once

#include <cstdint>

namespace lantaro {

// A building's state beside its node: its area hidden, its level not won yet, its level won.
enum class BuildingStatus : std::int32_t { neutral = 0, locked = 1, completed = 2 };

}  // namespace lantaro
