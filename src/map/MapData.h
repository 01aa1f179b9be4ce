#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "map/MapTypes.h"
#include "platform/Math.h"

namespace lantaro {

// One level node as the map file places it: its level, the waypoint it stands on (its position)
// and its picture's scale.
struct MapNodeData {
    int number = 0;
    int waypoint = 0;
    float scale = 1;
};

// One map area: its band of the map (world y from bottom to top), its look, where the camera
// looks while it is revealed and the node whose building opens the next area.
struct MapAreaData {
    int mapNumber = 0;
    std::string name;
    float bottom = 0;
    float top = 0;
    Vec2 revealCamera;
    std::optional<int> gateNode;
    std::vector<MapNodeData> nodes;
};

// Everything a game maker sets on the map, read from data/Map/map.json.
struct MapData {
    std::vector<Vec2> waypoints;
    float speed = 3;
    float boundsBottom = 0;
    float boundsTop = 0;
    TranslationType translationType = TranslationType::Walk;
    StarsType starsType = StarsType::Separated;
    bool starsEnabled = true;
    bool isClickEnabled = true;
    bool isConfirmationEnabled = false;
    std::vector<MapAreaData> areas;

    int nodeCount() const;
    // The node of that level, or null.
    const MapNodeData* Node(int number) const;
};

// A fault in a map file: where it is ("areas[1].nodes[3].waypoint", or "line 4, column 7" for
// broken JSON) and what is wrong.
struct MapDataError {
    std::string place;
    std::string message;
    std::string Text() const { return place.empty() ? message : place + ": " + message; }
};

// Reads and checks a map file's text: every field's type and range, levels 1 to N in area
// order, 20 levels an area, each node on a waypoint of its own, the gate inside its area.
// `levelCount` is the number of levels the saved data keeps.
std::variant<MapData, MapDataError> ReadMapData(std::string_view text, int levelCount);

// The shipped map or the one at `path`; a file that cannot be read is an error naming it.
std::variant<MapData, MapDataError> LoadMapFile(const std::string& path, int levelCount);

}  // namespace lantaro
