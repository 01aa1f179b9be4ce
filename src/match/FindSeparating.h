#pragma once

#include <cstdint>

namespace lantaro {

// Directions of a line search.
enum class FindSeparating : std::int32_t {
    NONE = 0,        // the column, then the row
    HORIZONTAL = 1,  // only along the row
    VERTICAL = 2,    // only along the column
};

}  // namespace lantaro
