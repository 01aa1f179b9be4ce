#pragma once

#include <string_view>

namespace lantaro {

class SceneManager;

// The level scene: map, board, level interface and popups.
inline constexpr std::string_view kGameScene = "game";

// Registers the builder of each of the game's scenes: the main menu "menu" and the level scene
// "game" of BuildGameScene, which opens on the map.
void RegisterGameScenes(SceneManager& scenes);

}  // namespace lantaro
