#pragma once

#include <cstdint>
#include <string_view>

namespace lantaro {

// Goal kind of a level; the numbers are the values written after MODE in a level file.
enum class Target : std::int32_t { SCORE = 0, COLLECT = 1, INGREDIENT = 2, BLOCKS = 3 };

// Limit kind; the numbers are the first value of a LIMIT line.
enum class LIMIT : std::int32_t { MOVES = 0, TIME = 1 };

enum class Ingredients : std::int32_t { None = 0, Ingredient1 = 1, Ingredient2 = 2 };

// A colour to collect: the piece colour plus one, None for no colour.
enum class CollectItems : std::int32_t {
    None = 0,
    Item1 = 1,
    Item2 = 2,
    Item3 = 3,
    Item4 = 4,
    Item5 = 5,
    Item6 = 6
};

std::string_view TargetName(Target target);
std::string_view LimitName(LIMIT limit);

}  // namespace lantaro
