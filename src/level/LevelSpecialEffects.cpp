/*
 * Carries out the board-wide effects of special pieces: retyping a whole colour, the double-bomb
 * sweep and the stripe visuals. The double bomb runs as two routines that move outwards from one
 * column at the same pace, and just one of them calls FallingDown() at its end. Handles are
 * resolved again before each use, so pieces that are gone get skipped.
 */
#include "audio/SoundBase.h"
#include "level/LevelManager.h"
#include "match/Item.h"
#include "match/ItemsOnBoard.h"
#include "match/Match3Pool.h"
#include "match/ScreenShake.h"
#include "platform/GameObject.h"
#include "platform/World.h"

namespace lantaro {

namespace {

constexpr double kSweepStep = 0.3;  // seconds between two columns of the double-bomb sweep

}  // namespace

void LevelManager::SetTypeByColor(int p, ItemsTypes k) {
    const bool striped = k == ItemsTypes::HORIZONTAL_STRIPPED || k == ItemsTypes::VERTICAL_STRIPPED;
    for (const Handle<Item>& handle : ItemsOnBoard(world().scene())) {
        Item* piece = handle.get();
        // A piece already leaving the board would otherwise be reborn as a special piece.
        if (!piece || piece->color != p || piece->destroying) {
            continue;
        }
        // Either stripe kind asks for a mix: the direction is drawn anew for each piece, whichever
        // of the two was passed in.
        if (striped) {
            piece->nextType = world().random().Range(0, 2) == 0 ? ItemsTypes::VERTICAL_STRIPPED
                                                                : ItemsTypes::HORIZONTAL_STRIPPED;
        } else {
            piece->nextType = k;
        }
        // nextType has to be set before this call, as in the bonus show.
        piece->ChangeType();
        // Pieces turned to NONE are queued in destroyAnyway.
        if (k == ItemsTypes::NONE) {
            destroyAnyway.push_back(handle);
        }
    }
}

void LevelManager::DestroyDoubleBomb(int col) {
    SoundBase::Instance().PlayOneShot(SoundBase::Instance().BoosterKnitballUsed);
    // The sweep that covers more columns ends later and starts the cascade.
    const bool forwardIsLonger = maxCols - 1 - col >= col;
    // With 9 columns and col 3, this sweep takes columns 3 to 8 and the other 2 to 0; since 5 >=
    // 3, this one starts the cascade. From column 0 the other sweep has nothing to visit.
    StartRoutine(DoubleBombSweep(col, 1, forwardIsLonger));
    StartRoutine(DoubleBombSweep(col - 1, -1, !forwardIsLonger));
}

Routine LevelManager::DoubleBombSweep(int firstCol, int step, bool startsCascade) {
    for (int col = firstCol; col >= 0 && col < maxCols; col += step) {
        // The column is read when the sweep reaches it, not when the bomb goes off.
        for (const Handle<Item>& handle : GetColumn(col)) {
            if (Item* piece = handle.get()) {
                piece->DestroyItem(true, true);
            }
        }
        co_await WaitSeconds(kSweepStep);
    }
    if (startsCascade) {
        FallingDown();
    }
}

void LevelManager::StrippedShow(GameObject& item, bool horizontal) {
    if (Match3Pool* pools = Match3Pool::Instance()) {
        Match3Pool::PlaceEffect(pools->PoolStripesVFX, item.transform().position(),
                                horizontal ? 0.0f : 90.0f);
    }
    if (ScreenShake* shake = screenShake.get()) {
        if (horizontal) {
            shake->ShakeHorizontal();
        } else {
            shake->ShakeVertical();
        }
    }
}

}  // namespace lantaro
