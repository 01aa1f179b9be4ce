#pragma once

#include <string_view>

namespace lantaro {

class SceneManager;

// The level scene: map, board, level interface and popups.
inline constexpr std::string_view kGameScene = "game";

// Registers the builder of each of the game's scenes. "game" is the level scene of
// BuildGameScene with the round trip that keeps a player in play until the map exists.
void RegisterGameScenes(SceneManager& scenes);

}  // namespace lantaro
