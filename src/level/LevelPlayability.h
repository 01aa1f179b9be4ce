#pragma once

#include <functional>
#include <optional>
#include <string>

#include "level/LevelDefinition.h"
#include "level/SquareTypes.h"

namespace lantaro {

// Why a level that read cannot be built (no board, or no colours to tell pieces apart), or
// nullopt when it can. Building it would crash or match without end.
std::optional<std::string> WhyUnbuildable(const LevelDefinition& definition);

// Whether some swap could ever complete a line of three on a board whose square at (col, row)
// is of kind `kindAt`: three squares in a row or column that hold pieces, one of which can
// trade its piece with a neighbour outside the three. Colours are not looked at.
bool AnySwapCanMakeALine(int cols, int rows, const std::function<SquareTypes(int, int)>& kindAt);

// Why a level cannot be played: it cannot be built, or no swap on its board could ever make a
// line, so it would never end. Nullopt when it can be played.
std::optional<std::string> WhyUnplayable(const LevelDefinition& definition);

}  // namespace lantaro
