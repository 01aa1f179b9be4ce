/*
 * Turns a state into its name by using the enum's number as a table index.
 */
#include "level/GameState.h"

#include <array>

namespace lantaro {

std::string_view GameStateName(GameState state) {
    // Entries must stand in the order of the enum's numbers.
    static constexpr std::array<std::string_view, 16> kNames = {
        "Map",          "PrepareGame",    "Playing",          "Highscore",
        "GameOver",     "Pause",          "PreWinAnimations", "Win",
        "WaitForPopup", "WaitAfterClose", "BlockedGame",      "Tutorial",
        "PreTutorial",  "WaitForPotion",  "PreFailed",        "RegenLevel"};
    // A negative value becomes a huge index, so it also yields Unknown.
    const auto index = static_cast<std::size_t>(state);
    return index < kNames.size() ? kNames[index] : "Unknown";
}

}  // namespace lantaro
