/*
 * Handles a board without a possible move. If new pieces could still make a line, it shows a
 * banner, waits a second and regenerates the board; otherwise it ends the level through the limit.
 */
#include "audio/SoundBase.h"
#include "level/LevelManager.h"
#include "level/LevelPlayability.h"
#include "level/Square.h"
#include "match/Item.h"
#include "platform/GameObject.h"
#include "platform/World.h"

namespace lantaro {

void LevelManager::NoMatches() {
    StartRoutine(NoMatchesCor());
}

Routine LevelManager::NoMatchesCor() {
    // Once the status below is RegenLevel, a repeated call stops here instead of starting a second
    // regeneration.
    if (GameStatus != GameState::Playing) {
        co_return;
    }
    const auto kindAt = [this](int col, int row) {
        const Square* square = GetSquare(col, row);
        // A missing square counts as NONE.
        return square ? square->type : SquareTypes::NONE;
    };
    if (!AnySwapCanMakeALine(maxCols, maxRows, kindAt)) {
        // New pieces would not help: the level ends as if its limit had run out.
        if (limit > 0) {
            world().log().Error("No swap on this board can ever make a line; the level ends");
            SetLimit(0);
        }
        CheckWinLose();
        co_return;
    }
    SoundBase::Instance().PlayOneShot(SoundBase::Instance().BannerNoMoreMatches);
    if (GameObject* canvas = levelCanvas.get()) {
        if (GameObject* banner = canvas->Find("NoMoreMatches")) {
            banner->SetActive(true);
        }
    }
    // Set before the wait, so the level is not Playing while the banner shows.
    SetGameStatus(GameState::RegenLevel);
    co_await WaitSeconds(1);
    ReGenLevel();
}

}  // namespace lantaro
