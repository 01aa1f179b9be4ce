/*
 * Turns the swap that the AI object finds into a SimMove, giving nothing when there is no AI
 * object, no move, no piece or no square for the piece.
 */
#include "sim/HintedMove.h"

#include "level/Square.h"
#include "match/AI.h"
#include "match/Item.h"

namespace lantaro {

std::optional<SimMove> HintedMove() {
    AI* finder = AI::THIS();
    if (!finder || !finder->FindMove()) {
        return std::nullopt;
    }
    const Item* piece = finder->tipItem.get();
    const Square* square = piece ? piece->square.get() : nullptr;
    if (!square) {
        return std::nullopt;
    }
    const Vec3 d = finder->vDirection;
    // The x part decides first, so up or down is read only when x is 0.
    const char dir = d.x > 0 ? 'R' : d.x < 0 ? 'L' : d.y > 0 ? 'U' : 'D';
    return SimMove{.col = square->col, .row = square->row, .dir = dir};
}

}  // namespace lantaro
