#pragma once

#include "sim/SimMove.h"

namespace lantaro {

class Square;
class World;

// Queues a player's drag of the piece on `square` one square in the move's direction: a
// press on it, a move past the drag threshold, a release, one per frame.
void QueueDrag(World& world, const Square& square, char dir);
// Queues a tap on the piece on `square`: a press and a release on it.
void QueueTap(World& world, const Square& square);

}  // namespace lantaro
