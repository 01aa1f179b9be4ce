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

// The colour number of a colour bomb, and of ingredient kind k: kIngredientColorBase + k.
inline constexpr int kBombColor = 555;
inline constexpr int kIngredientColorBase = 1000;

}  // namespace lantaro
