#pragma once

#include <cstdint>

namespace lantaro {

// The two move-pattern families the move finder tells apart: a mover completing a line from its
// end (L) or from the side (V).
enum class CombineType : std::int32_t { LShape = 0, VShape = 1 };

}  // namespace lantaro
