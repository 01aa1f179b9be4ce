#pragma once

#include <vector>

#include "sim/SimMove.h"

namespace lantaro {

class LevelManager;
class Square;

// A swap the game would take on the board as it stands.
struct SwapChoice {
    SimMove move;
    Square* own;     // where the dragged piece stands
    Square* target;  // where it goes
};

// Every drag of a piece to a neighbour that the game would take, row by row, each piece's
// directions in the order R D L U.
std::vector<SwapChoice> AcceptedSwaps(LevelManager& manager);

}  // namespace lantaro
