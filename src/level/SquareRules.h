#pragma once

#include <array>
#include <cstddef>

#include "level/SquareTypes.h"

namespace lantaro {

// What a kind's digit does in a level file cell: the first digit builds the square, the second
// places an obstacle on it.
enum class FirstDigit { Hole, Square, Ignored };
enum class SecondDigit { NoObstacle, Obstacle, Ignored };

// Everything the game lets a square kind do. Every rule about a kind is read from its row here,
// so a new kind is one new row (plus its reading, its art and its tests).
struct SquareRule {
    const char* name;       // for a game maker's messages
    bool canGoInto;         // a piece may fall or be swapped onto it
    bool canGoOut;          // its piece may fall out of it
    bool swappable;         // its piece may be dragged and swapped (a wire holds it in place)
    bool fillsSquare;       // fills the square: no new piece drops in from the top below it
    bool brokenFromBeside;  // broken by a hit beside it and by a striped piece's line
    bool destroyable;       // a hit on it does anything at all
    FirstDigit asFirstDigit;
    int blockLayers;  // block layers built for it as a first digit
    SecondDigit asSecondDigit;
};

// Indexed by the kind's number, which is also its digit in a level file.
// Columns: name, canGoInto, canGoOut, swappable, fillsSquare, brokenFromBeside, destroyable, then
// the file digits.
inline constexpr std::array<SquareRule, 8> kSquareRules = {{
    // NONE: a hole
    {"hole", false, true, true, false, false, true, FirstDigit::Hole, 0, SecondDigit::NoObstacle},
    // EMPTY
    {"plain square", true, true, true, false, false, true, FirstDigit::Square, 0,
     SecondDigit::NoObstacle},
    // BLOCK
    {"block", true, true, true, false, false, true, FirstDigit::Square, 1, SecondDigit::Ignored},
    // WIREBLOCK
    {"wire", true, false, false, false, false, true, FirstDigit::Ignored, 0, SecondDigit::Obstacle},
    // SOLIDBLOCK
    {"solid block", false, true, true, true, true, true, FirstDigit::Ignored, 0,
     SecondDigit::Obstacle},
    // DOUBLEBLOCK: only a file code, built as BLOCK
    {"two-layer block", true, true, true, false, false, true, FirstDigit::Square, 2,
     SecondDigit::Ignored},
    // UNDESTROYABLE
    {"undestroyable block", false, true, true, true, false, false, FirstDigit::Ignored, 0,
     SecondDigit::Obstacle},
    // THRIVING
    {"thriving block", false, true, true, true, true, true, FirstDigit::Ignored, 0,
     SecondDigit::Obstacle},
}};

// The row of a kind, or null for a number that names no kind (a file digit 8 or 9).
constexpr const SquareRule* FindSquareRule(SquareTypes type) {
    const auto index = static_cast<std::size_t>(type);
    return index < kSquareRules.size() ? &kSquareRules[index] : nullptr;
}

// The row of a kind on the board; squares only ever hold the kinds above.
constexpr const SquareRule& RuleOf(SquareTypes type) {
    return kSquareRules[static_cast<std::size_t>(type)];
}

// The block layers a cell's first digit builds; digits naming no kind build none.
constexpr int BlockLayersOf(const SquareBlocks& cell) {
    const SquareRule* rule = FindSquareRule(cell.block);
    return rule ? rule->blockLayers : 0;
}

// Whether a cell's second digit places an obstacle (on a square its first digit builds).
constexpr bool PlacesObstacle(SquareTypes obstacle) {
    const SquareRule* rule = FindSquareRule(obstacle);
    return rule && rule->asSecondDigit == SecondDigit::Obstacle;
}

// The kind a file cell builds on the board: digits naming no square kind build a plain square,
// and only a square built of a first digit of its own takes an obstacle.
constexpr SquareTypes BuiltKind(const SquareBlocks& cell) {
    const SquareRule* rule = FindSquareRule(cell.block);
    if (!rule || rule->asFirstDigit == FirstDigit::Ignored) {
        return SquareTypes::EMPTY;
    }
    if (rule->asFirstDigit == FirstDigit::Hole) {
        return SquareTypes::NONE;
    }
    if (PlacesObstacle(cell.obstacle)) {
        return cell.obstacle;
    }
    return rule->blockLayers > 0 ? SquareTypes::BLOCK : SquareTypes::EMPTY;
}

}  // namespace lantaro
