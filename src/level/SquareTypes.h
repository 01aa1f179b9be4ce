#pragma once

#include <cstdint>

namespace lantaro {

// Square and obstacle kinds; the same numbers are the two digits of a level file's cell code.
enum class SquareTypes : std::int32_t {
    NONE = 0,
    EMPTY = 1,
    BLOCK = 2,
    WIREBLOCK = 3,
    SOLIDBLOCK = 4,
    DOUBLEBLOCK = 5,  // file code only: built as BLOCK with two layers
    UNDESTROYABLE = 6,
    THRIVING = 7,
};

// One parsed cell of a level file.
struct SquareBlocks {
    SquareTypes block = SquareTypes::EMPTY;
    SquareTypes obstacle = SquareTypes::NONE;

    friend bool operator==(const SquareBlocks&, const SquareBlocks&) = default;
};

}  // namespace lantaro
