#pragma once

namespace lantaro {

class LevelManager;
class World;

// Starts the game in a fresh world as the application does: the game's scenes are known, the
// level scene "game" is active and the open level `level` is being prepared, or for level 0 the
// map is shown. Null when that level cannot be read (the log says why).
LevelManager* StartGame(World& world, int level);

}  // namespace lantaro
