#pragma once

namespace lantaro {

class LevelManager;
class World;

// Starts the game in a fresh world straight in the level scene "game", with the open level
// `level` being prepared. Null when that level cannot be read (the log says why).
LevelManager* StartGame(World& world, int level);

// Starts the game as the application does: on the main menu, whose Play opens `level`.
void StartAtMainMenu(World& world, int level);

}  // namespace lantaro
