#pragma once

namespace lantaro {

class LevelManager;
class World;

// Builds the level scene "game" in a world: the map root, the level root with the board
// container and the level's interface, the popup registry, the object templates of the board,
// and the level controller (created last, as it enters the map state at once).
LevelManager& BuildGameScene(World& world);

}  // namespace lantaro
