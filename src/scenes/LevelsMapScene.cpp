/*
 * Turns the map file into scene objects. The loaded waypoints become a Path, and that curve places
 * the stepping stones and the gates and later guides the avatar. Areas are created in a first
 * pass, then the stones, then the nodes with their buildings, because each step uses objects made
 * by the one before. At the end the path is moved into the LevelsMap component, so whatever reads
 * the local path has to run before that.
 */
#include "scenes/LevelsMapScene.h"

#include <algorithm>
#include <cmath>
#include <variant>

#include "map/BackgroundParallax.h"
#include "map/LevelsMap.h"
#include "map/Map.h"
#include "map/MapCamera.h"
#include "map/MapData.h"
#include "map/MapLevel.h"
#include "map/WaypointsMover.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/SpriteRenderer.h"
#include "platform/StateReport.h"
#include "platform/TextLabel.h"
#include "platform/World.h"
#include "progress/GamePlayerPrefsData.h"
#include "progress/LevelChoice.h"
#include "scenes/MapBuildingsScene.h"
#include "scenes/MapReport.h"
#include "scenes/PicturePopup.h"
#include "scenes/SquidTemplate.h"
#include "scenes/WorldParts.h"

namespace lantaro {

namespace {

// Drawing order on the map, back to front.
enum Order : int { kGround = -20, kPath, kNode = -17, kStars, kNumber, kAvatar };

constexpr float kAreaPictureHeight = 30;  // the landscape pictures' height in world units
constexpr float kStoneSpacing = 0.3f;     // along the path
constexpr float kStoneClearance = 0.5f;   // no stone under a node
constexpr float kStoneScale = 0.2f;
constexpr int kLandscapes = 5;

// Map numbers count from 1 and the landscapes repeat after the fifth: map 5 gives (5 - 1) % 5 + 1
// = 5, and map 6 gives 1 again.
std::string Landscape(int mapNumber) {
    return std::to_string((mapNumber - 1) % kLandscapes + 1);
}

MapLevel& BuildNode(Scene& scene, GameObject& area, const MapNodeData& data, Vec2 at,
                    int mapNumber) {
    GameObject& node = Child(scene, area, "Level" + std::to_string(data.number), at);
    // The picture starts without a sprite; the open and starred sprite names are handed to
    // MapLevel below, both taken from the same landscape as the area's ground.
    SpriteRenderer& picture = Sprite(node, "", kNode, 0.95f * data.scale);
    GameObject& lock = Child(scene, node, "Lock");
    Sprite(lock, "map_node_locked", kNode);
    GameObject& stars = Child(scene, node, "Stars");
    GameObject& separated = Child(scene, stars, "Separated");
    GameObject& solid = Child(scene, stars, "Solid", {0, -0.56f, 0});
    GameObject& number = Child(scene, node, "Number");
    auto& label = Child(scene, number, "Text", {0, 0.02f, 0})
                      .AddComponent<TextLabel>(std::to_string(data.number));
    label.sortingLayerName = "Default";
    label.sortingOrder = kNumber;
    label.fontSize = 34;
    label.outlineColor = {0.1f, 0.08f, 0.2f, 0.9f};
    return node.AddComponentWith<MapLevel>([&](MapLevel& level) {
        level.Number = data.number;
        level.PathPivot = data.waypoint;
        level.Lock = lock.handle();
        level.StarsHoster = separated.handle();
        level.SolidStarsHoster = solid.handle();
        level.starContainer = stars.handle();
        level.numberContainer = number.handle();
        level.spriteRenderer = picture.HandleOf(&picture);
        level.openSprite = "map_node_open_" + Landscape(mapNumber);
        level.starredSprite = "map_node_won_" + Landscape(mapNumber);
        const std::array<Vec3, 3> places{Vec3{-0.36f, -0.5f, 0}, Vec3{0, -0.6f, 0},
                                         Vec3{0.36f, -0.5f, 0}};
        for (std::size_t i = 0; i < 3; ++i) {
            GameObject& star = Child(scene, separated, "Star" + std::to_string(i + 1), places[i]);
            Sprite(star, "map_star", kStars, i == 1 ? 0.44f : 0.38f);
            level.Stars[i] = star.handle();
        }
        // Four rows, not three: these pictures are numbered from 0 to 3, while the separate stars
        // above run from Star1 to Star3.
        for (std::size_t i = 0; i < 4; ++i) {
            GameObject& row = Child(scene, solid, "SolidStars" + std::to_string(i));
            Sprite(row, "map_stars_" + std::to_string(i), kStars, 0.36f);
            level.SolidStars[i] = row.handle();
        }
    });
}

// Stepping stones along the curve, each in the area whose band holds it.
void BuildPathStones(Scene& scene, const MapData& data, const Path& path,
                     const std::vector<GameObject*>& areas) {
    const std::vector<Vec2> points = path.Sample(24);
    float carried = 0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vec2 step = points[i] - points[i - 1];
        carried += std::hypot(step.x, step.y);
        // Distance adds up over the samples until it reaches the spacing. With samples 0.12 apart
        // the sums are 0.12, 0.24 and 0.36, so the third one takes a stone. The extra 0.06 is
        // dropped, which means stones lie at least 0.3 apart along the samples, often slightly
        // more.
        if (carried < kStoneSpacing) {
            continue;
        }
        // The count restarts before the node check, so a spot skipped under a node still uses up
        // its turn and the next stone comes a full spacing later.
        carried = 0;
        const Vec2 at = points[i];
        const bool underNode = std::any_of(
            data.waypoints.begin(), data.waypoints.end(),
            [&](Vec2 w) { return std::hypot(w.x - at.x, w.y - at.y) < kStoneClearance; });
        // A band includes its bottom but not its top, so a point on the border of two adjoining
        // areas gets one stone, in the upper area. A point outside all bands gets none. The index
        // is shared by data.areas and areas, which must keep the same order.
        for (std::size_t a = 0; a < data.areas.size() && !underNode; ++a) {
            if (at.y >= data.areas[a].bottom && at.y < data.areas[a].top) {
                GameObject& stone = Child(scene, *areas[a], "PathStone", {at.x, at.y, 0});
                Sprite(stone, "map_path_stone", kPath, kStoneScale);
                break;
            }
        }
    }
}

// The gate stands where the path crosses into the next area.
Vec2 GatePlace(const Path& path, float y) {
    // Takes x from the sample whose height is nearest to y but keeps y itself, so the gate stands
    // exactly on the border even when no sample falls there. Of two equally near samples the
    // earlier one wins.
    Vec2 best{0, y};
    float distance = 1e9f;
    for (const Vec2 p : path.Sample(24)) {
        if (std::abs(p.y - y) < distance) {
            distance = std::abs(p.y - y);
            best = {p.x, y};
        }
    }
    return best;
}

}  // namespace

void BuildLevelsMap(World& world, GameObject& map, GameObject& cameraHolder) {
    Scene& scene = world.scene();
    if (!world.resources().hasDataFolder()) {
        return;  // a level played without the game round it has no map to show
    }
    const std::string file = (world.resources().dataRoot() / "Map" / "map.json").string();
    auto read = LoadMapFile(file, GamePlayerPrefsData::Instance().LevelCount);
    if (const auto* fault = std::get_if<MapDataError>(&read)) {
        world.log().Error("The map cannot be read: " + fault->Text());
        return;
    }
    // This refers into the variant read, which therefore has to stay alive and unchanged for the
    // rest of the function.
    const MapData& data = std::get<MapData>(read);
    Path path;
    path.Waypoints = data.waypoints;

    // Filled in the order of data.areas, since the stones and the second pass below find an area's
    // object by its index.
    std::vector<GameObject*> areaObjects;
    std::vector<Handle<Map>> areas;
    for (const MapAreaData& areaData : data.areas) {
        GameObject& area = Child(scene, map, "Map" + std::to_string(areaData.mapNumber));
        areaObjects.push_back(&area);
        GameObject& ground =
            Child(scene, area, "Ground", {0, (areaData.bottom + areaData.top) / 2, 0});
        Sprite(ground, "map_area_" + Landscape(areaData.mapNumber), kGround);
        // Stretches the picture in height only, to fill the band. An area from 0 to 45 has its
        // ground centred at 22.5 and scaled by 45 / 30 = 1.5.
        ground.transform().localScale = {1, (areaData.top - areaData.bottom) / kAreaPictureHeight,
                                         1};
    }
    BuildPathStones(scene, data, path, areaObjects);
    for (std::size_t a = 0; a < data.areas.size(); ++a) {
        const MapAreaData& areaData = data.areas[a];
        GameObject& area = *areaObjects[a];
        std::vector<MapLevel*> nodes;
        for (const MapNodeData& node : areaData.nodes) {
            nodes.push_back(&BuildNode(scene, area, node,
                                       data.waypoints[static_cast<std::size_t>(node.waypoint)],
                                       areaData.mapNumber));
        }
        // Entry n of nodes was built from entry n of areaData.nodes, so the index pairs a building
        // with its level. A gate ignores the building's offset and stands on the path at the
        // area's top edge.
        for (std::size_t n = 0; n < nodes.size(); ++n) {
            if (const auto& building = areaData.nodes[n].building) {
                const Vec2 node = nodes[n]->position();
                const Vec2 at =
                    building->isGate ? GatePlace(path, areaData.top) : node + building->offset;
                BuildMapBuilding(scene, area, *building, at, *nodes[n]);
            }
        }
        Map& component = area.AddComponentWith<Map>([&](Map& m) {
            m.mapNumber = areaData.mapNumber;
            m.levelCount = static_cast<std::int32_t>(areaData.nodes.size());
            m.mapRevealCameraPosition = {areaData.revealCamera.x, areaData.revealCamera.y, 0};
            m.bottom = areaData.bottom;
            m.top = areaData.top;
            for (MapLevel* node : nodes) {
                m.mapLevels.push_back(node->HandleOf(node));
                // The gate level stays unset when no node in this area carries the gate's number.
                if (areaData.gateNode == node->Number) {
                    m.mapLevelGate = node->HandleOf(node);
                }
            }
        });
        // This waits until the Map component exists, because each node keeps a plain pointer to
        // it. With stars switched off both star holders are hidden, whichever type the file asks
        // for.
        for (MapLevel* node : nodes) {
            node->map = &component;
            node->UpdateStarsType(data.starsType);
            if (!data.starsEnabled) {
                node->StarsHoster->SetActive(false);
                node->SolidStarsHoster->SetActive(false);
            }
            node->ResetLevel();
        }
        areas.push_back(component.HandleOf(&component));
    }

    // The avatar starts on the first waypoint, so the map data must hold at least one.
    GameObject& avatar =
        Child(scene, map, "Character", {data.waypoints.front().x, data.waypoints.front().y, 0});
    Sprite(Child(scene, avatar, "Picture", {0, 0.82f, 0}), "map_avatar", kAvatar, 0.72f);
    AddOwnPortrait(scene, avatar, kAvatar + 1);
    auto& mover =
        avatar.AddComponentWith<WaypointsMover>([&](WaypointsMover& m) { m.Speed = data.speed; });

    // The holder must already carry a MapCamera when this function is called; here it only
    // receives its bounds.
    auto& camera = *cameraHolder.GetComponent<MapCamera>();
    camera.boundsBottom = data.boundsBottom;
    camera.boundsTop = data.boundsTop;

    // The bar is optional and found by name, so it has to be under the map before this point to be
    // linked.
    GameObject* overlay = map.Find("EconomyBar");
    map.AddComponent<LevelChoice>();
    LevelsMap& levels = map.AddComponentWith<LevelsMap>([&](LevelsMap& m) {
        m.CharacterObject = avatar.handle();
        if (overlay) {
            m.CanvasMapObject = overlay->handle();
        }
        m.WaypointsMover = mover.HandleOf(&mover);
        m.TranslationType = data.translationType;
        m.StarsEnabled = data.starsEnabled;
        m.StarsType = data.starsType;
        m.IsClickEnabled = data.isClickEnabled;
        m.IsConfirmationEnabled = data.isConfirmationEnabled;
        m.maps = areas;
        m.path = std::move(path);
    });
    // The mover points at the path owned by LevelsMap. The local path has been moved from and ends
    // with this function, so pointing at that one would leave the mover with a dead address.
    mover.path = &levels.path;
    BuildBuildingShow(scene, map, levels);
    RegisterSquidTemplate(world.templates(), data.squidInkBlobs);
    ReportMap(world, levels);
}

}  // namespace lantaro
