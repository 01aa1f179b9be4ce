#pragma once

#include <cstdint>

namespace lantaro {

// Piece kinds.
enum class ItemsTypes : std::int32_t {
    NONE = 0,  // plain coloured piece
    VERTICAL_STRIPPED = 1,
    HORIZONTAL_STRIPPED = 2,
    PACKAGE = 3,
    BOMB = 4,
    INGREDIENT = 5,
};

}  // namespace lantaro
