#pragma once

#include <optional>

#include "sim/SimMove.h"

namespace lantaro {

// The swap the move finder would show the player now, or none on a board without one.
std::optional<SimMove> HintedMove();

}  // namespace lantaro
