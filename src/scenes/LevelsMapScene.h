#pragma once

namespace lantaro {

class GameObject;
class World;

// Builds the level map under `map` from data/Map/map.json: each area's landscape with its
// stepping-stone path and gate, the level nodes with their padlocks, stars and numbers, the
// avatar, and the controller with its camera bounds. A map file with a fault is logged and
// leaves the map empty.
void BuildLevelsMap(World& world, GameObject& map, GameObject& cameraHolder);

}  // namespace lantaro
