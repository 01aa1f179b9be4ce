#pragma once

#include "sim/SimMove.h"

namespace lantaro {

class Square;
class World;

// Queues a player's drag of the piece on `square` one square in the move's direction: a
// press on it, a move past the drag threshold, a release, one per frame.
void QueueDrag(World& world, const Square& square, char dir);
// Queues a tap on the piece on `square`: a press and a release on it within one frame, so a
// tap on a piece and then on its neighbour starts their swap on the frame a drag would.
void QueueTap(World& world, const Square& square);

}  // namespace lantaro
