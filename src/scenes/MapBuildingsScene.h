#pragma once

namespace lantaro {

class GameObject;
class LevelsMap;
class Scene;
struct MapBuildingData;
struct Vec2;

// A node's building at `at` under its area: its unfinished and finished forms, the reward
// above it and its decorations, each with its clips; linked to the node.
void BuildMapBuilding(Scene& scene, GameObject& area, const MapBuildingData& data, Vec2 at,
                      class MapLevel& node);
// The burst a finished building plays (hidden until then), and the overlay's clips for the
// building show; set on the map's controller.
void BuildBuildingShow(Scene& scene, GameObject& map, LevelsMap& levels);

}  // namespace lantaro
