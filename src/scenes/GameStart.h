#pragma once

namespace lantaro {

class LevelManager;
class World;

// Starts the game in a fresh world in the level scene "game": with the start popup of level
// `level` open over the map, or for level 0 on the map. Null when that level cannot be
// read (the log says why).
LevelManager* StartGame(World& world, int level);

// Starts the game as the application does: on the main menu, whose Play opens the map.
void StartAtMainMenu(World& world);

}  // namespace lantaro
