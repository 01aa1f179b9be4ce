#pragma once

namespace lantaro {

class LevelsMap;
class World;

// Adds the map to what the world reports (`dump`): the camera's height, the avatar's node,
// each node's status and stars in level order, and the revealed areas.
void ReportMap(World& world, const LevelsMap& map);

}  // namespace lantaro
