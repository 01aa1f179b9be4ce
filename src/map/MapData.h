#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "map/BuildingRewardType.h"
#include "map/MapTypes.h"
#include "platform/Math.h"

namespace lantaro {

// A building beside a node: its look (`form`, one of kBuildingForms), whether it is its area's
// gate, where it stands from its node (a gate stands where the path leaves the area), the reward
// its level's win hands out and the decorations animated with it (kBuildingDecorations).
struct MapBuildingData {
    std::string form;
    bool isGate = false;
    Vec2 offset{1.4f, 0};
    BuildingRewardType reward = BuildingRewardType::none;
    int rewardCount = 0;
    std::vector<std::string> decorations;
};

inline constexpr std::string_view kBuildingForms[] = {"cottage", "windmill", "tower", "fountain",
                                                      "gate"};
inline constexpr std::string_view kBuildingDecorations[] = {"sparkle", "hammer", "flag"};

// One level node as the map file places it: its level, the waypoint it stands on (its position),
// its picture's scale and the building beside it, if any.
struct MapNodeData {
    int number = 0;
    int waypoint = 0;
    float scale = 1;
    std::optional<MapBuildingData> building;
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
    // The ink blobs the squid of a reveal carries; each is spat once in a run of the game.
    int squidInkBlobs = 0;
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
// order, 20 levels an area, each node on a waypoint of its own, the gate inside its area and the
// gate building on the gate node only.
// `levelCount` is the number of levels the saved data keeps.
std::variant<MapData, MapDataError> ReadMapData(std::string_view text, int levelCount);

// The shipped map or the one at `path`; a file that cannot be read is an error naming it.
std::variant<MapData, MapDataError> LoadMapFile(const std::string& path, int levelCount);

}  // namespace lantaro
