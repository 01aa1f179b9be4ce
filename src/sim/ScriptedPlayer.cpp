/*
 * Waits, update by update, until the game is playing, earlier queued input is used up and the
 * board is still, then queues the next move as a drag.
 */
#include "sim/ScriptedPlayer.h"

#include "level/LevelManager.h"
#include "level/Square.h"
#include "match/BoardInvariants.h"
#include "platform/World.h"
#include "sim/ScriptedDrag.h"

namespace lantaro {

void ScriptedPlayer::Update() {
    LevelManager* manager = LevelManager::THIS();
    if (done() || !manager || manager->gameStatus() != GameState::Playing ||
        world().input().scriptPending() || !IsBoardStill(*manager)) {
        return;
    }
    // The index moves on before the square is looked up, so a move without a square is passed over
    // instead of being tried for ever.
    const SimMove& move = moves_[next_++];
    if (const Square* square = manager->GetSquare(move.col, move.row)) {
        QueueDrag(world(), *square, move.dir);
    }
}

}  // namespace lantaro
