#pragma once

#include "match/ItemsTypes.h"

namespace lantaro {

class Square;

// The lines a swap of two neighbouring squares' pieces would make, measured with the pieces
// exchanged and put back; the swap itself and the bots judge moves by it.
struct SwapLines {
    int atTarget = 0;  // line through the square the dragged piece moves into
    int atOwn = 0;     // line through the square it leaves
    int total = 0;     // both, plus what special pieces add so they swap without a line

    // Whether the game takes the swap, given the kinds of the two pieces when it lands.
    bool Taken(ItemsTypes moving, ItemsTypes other) const;
    // The swap's lines from its two line lengths and the kinds of the dragged and other piece.
    static SwapLines Of(int atTarget, int atOwn, ItemsTypes moving, ItemsTypes other);
    // The same swap dragged the other way: the same board once made, so the same two lines.
    SwapLines Reversed(ItemsTypes moving, ItemsTypes other) const {
        return Of(atOwn, atTarget, moving, other);
    }
};

// `own` holds the dragged piece, `target` the other one; both must hold a piece.
SwapLines MeasureSwap(Square& own, Square& target);

}  // namespace lantaro
