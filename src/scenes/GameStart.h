#pragma once

namespace lantaro {

class LevelManager;
class World;

// Starts the game in a fresh world as the application does: the game's scenes are known, the
// level scene "game" is active on the map, with the start popup of the open level `level`
// open. Null when that level cannot be read (the log says why).
LevelManager* StartGame(World& world, int level);

}  // namespace lantaro
