/*
 * Numbers the level's states from 0 to 15 without gaps, which GameStateName relies on when it uses
 * the number as an index.
 */
#pragma once

#include <cstdint>
#include <string_view>

namespace lantaro {

// The states of the level controller.
enum class GameState : std::int32_t {
    Map = 0,
    PrepareGame = 1,
    Playing = 2,
    Highscore = 3,
    GameOver = 4,
    Pause = 5,
    PreWinAnimations = 6,
    Win = 7,
    WaitForPopup = 8,
    WaitAfterClose = 9,
    BlockedGame = 10,
    Tutorial = 11,
    PreTutorial = 12,
    WaitForPotion = 13,
    PreFailed = 14,
    RegenLevel = 15,
};

std::string_view GameStateName(GameState state);

}  // namespace lantaro
