#pragma once

#include "BoardFromText.h"
#include "match/ItemsOnBoard.h"
#include "platform/Transform.h"

namespace lantaro::test {

// Presses on the piece at (col, row) and drags the pointer by (dx, dy) world units.
inline void Drag(TestBoard& board, int col, int row, float dx, float dy) {
    const Vec2 at = board.At(col, row)->transform().position().xy();
    Camera& camera = board.world().camera();
    board.world().input().Queue({Input::Phase::Press, camera.WorldToScreen(at)});
    board.world().input().Queue({Input::Phase::Move, camera.WorldToScreen(at + Vec2{dx, dy})});
    board.runner().RunFrames(2);
}

// Runs frames until no piece is being destroyed; false if that takes longer than `maxSeconds`.
inline bool SettleDestruction(TestBoard& board, double maxSeconds = 5) {
    return board.runner().RunUntil(
        [&] {
            for (const Handle<Item>& piece : ItemsOnBoard(board.world().scene())) {
                if (piece && piece->destroying) {
                    return false;
                }
            }
            return true;
        },
        maxSeconds);
}

}  // namespace lantaro::test
