#pragma once

#include <iosfwd>

namespace lantaro {

class World;

// `lantaro save show [--json]`: reads the world's stores as the game would at start-up (an old
// layout is read, not migrated: nothing is written) and prints the GameData and LevelData texts
// as a save would write them now, then every field. With --json one object
// {"GameData": TEXT, "LevelData": TEXT, "fields": {...}}. `world` is the current world.
int RunSaveShow(World& world, bool json, std::ostream& out);

}  // namespace lantaro
