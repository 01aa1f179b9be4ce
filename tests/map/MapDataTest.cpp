/*
 * Checks the reader of the map file against the shipped map and against copies of it that are each
 * broken in one place. Reading yields either the map or an error, never both, so each test asks
 * which one it holds before taking it out. The shipped text is the common base: the first test
 * establishes that it is accepted, which is what lets the second blame a refusal on its single
 * change. An error carries the place of the fault as a path with indexes from zero, or as a line
 * and column when the text is not JSON at all.
 */
#include <fstream>
#include <string>
#include <variant>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "map/MapData.h"

namespace lantaro {
namespace {

constexpr int kLevelCount = 100;

std::string ShippedText() {
    // Copies the file unchanged, white space included. A file that cannot be opened gives an empty
    // text, which then fails in the reading.
    std::ifstream file(std::string(LANTARO_DATA) + "/Map/map.json");
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TEST(MapDataTest, TheShippedMapHoldsFiveAreasOfTwentyLevelsEachOnItsOwnWaypoint) {
    const auto read = ReadMapData(ShippedText(), kLevelCount);
    // The message is built only when the check fails, so the error is taken out only when there is
    // one; std::get would throw otherwise.
    ASSERT_TRUE(std::holds_alternative<MapData>(read)) << std::get<MapDataError>(read).Text();
    const MapData& map = std::get<MapData>(read);
    ASSERT_EQ(map.areas.size(), 5u);
    EXPECT_EQ(map.nodeCount(), 100);
    for (std::size_t a = 0; a < map.areas.size(); ++a) {
        const MapAreaData& area = map.areas[a];
        EXPECT_EQ(area.mapNumber, static_cast<int>(a) + 1);
        // With twenty levels an area, the areas start at levels 1, 21, 41, 61 and 81. Each but the
        // last has a gate node, since nothing follows the last one.
        EXPECT_EQ(area.nodes.front().number, 20 * static_cast<int>(a) + 1);
        EXPECT_EQ(area.gateNode.has_value(), a + 1 < map.areas.size());
        for (const MapNodeData& node : area.nodes) {
            const Vec2 at = map.waypoints[static_cast<std::size_t>(node.waypoint)];
            // The bottom edge belongs to the area and the top edge does not, so a waypoint on the
            // border of two adjoining areas counts for the upper one only.
            EXPECT_TRUE(at.y >= area.bottom && at.y < area.top) << "level " << node.number;
        }
    }
    // Every gate node carries the gate, and every area buildings for the squid to spit on.
    int buildings = 0;
    for (const MapAreaData& area : map.areas) {
        int inArea = 0;
        for (const MapNodeData& node : area.nodes) {
            if (node.building && !node.building->isGate) {
                ++inArea;
                EXPECT_NE(node.building->reward, BuildingRewardType::none) << node.number;
            }
        }
        if (area.gateNode) {
            const MapNodeData* gate = map.Node(*area.gateNode);
            ASSERT_TRUE(gate->building.has_value()) << "area " << area.mapNumber;
            EXPECT_TRUE(gate->building->isGate);
        }
        EXPECT_GT(inArea, 0) << "area " << area.mapNumber;
        buildings += inArea;
    }
    // One run of the game can reveal every area: the ink lasts for all their buildings.
    EXPECT_GE(map.squidInkBlobs, buildings);
    EXPECT_EQ(map.Node(37)->number, 37);
    // Levels run from 1 to 100, and asking for one beyond them gives null instead of an error.
    EXPECT_EQ(map.Node(101), nullptr);
}

// Each broken map names the place of its fault.
TEST(MapDataTest, AFaultyMapNamesThePlaceOfItsFault) {
    using nlohmann::json;
    const json shipped = json::parse(ShippedText());
    struct Case {
        const char* name;
        std::function<void(json&)> change;
        std::string place;
    };
    // Each change is meant to leave just one fault, so that the expected place is the only one the
    // reader can name.
    const Case cases[] = {
        {"UnknownField", [](json& m) { m["sped"] = 3; }, "sped"},
        {"MissingSpeed", [](json& m) { m.erase("speed"); }, "speed"},
        {"SpeedNotANumber", [](json& m) { m["speed"] = "fast"; }, "speed"},
        {"ZeroSpeed", [](json& m) { m["speed"] = 0; }, "speed"},
        {"WaypointNotAPoint", [](json& m) { m["waypoints"][4] = json::array({1}); },
         "waypoints[4]"},
        {"WaypointBeyondTheList", [](json& m) { m["areas"][1]["nodes"][3]["waypoint"] = 100; },
         "areas[1].nodes[3].waypoint"},
        {"TwoNodesOnOneWaypoint", [](json& m) { m["areas"][0]["nodes"][1]["waypoint"] = 0; },
         "areas[0].nodes[1].waypoint"},
        {"LevelGap", [](json& m) { m["areas"][2]["nodes"][5]["number"] = 47; },
         "areas[2].nodes[5].number"},
        {"ShortAreaBeforeTheLast",
         [](json& m) {
             // Index 19 is level 20, the area's gate node. The gate entry is removed along with
             // it, or it would point at a missing node and be a second fault.
             m["areas"][0]["nodes"].erase(19);
             m["areas"][0].erase("gateNode");
         },
         "areas[0].nodes"},
        {"GateOutsideItsArea", [](json& m) { m["areas"][0]["gateNode"] = 21; },
         "areas[0].gateNode"},
        {"AreaNumberOutOfOrder", [](json& m) { m["areas"][3]["mapNumber"] = 7; },
         "areas[3].mapNumber"},
        {"TopBelowBottom", [](json& m) { m["areas"][0]["top"] = -5; }, "areas[0].top"},
        {"BadTravelMode", [](json& m) { m["translationType"] = "Fly"; }, "translationType"},
        {"BadStarsFlag", [](json& m) { m["starsEnabled"] = 1; }, "starsEnabled"},
        {"NoAreas", [](json& m) { m["areas"] = json::array(); }, "areas"},
        {"UnknownBuildingForm",
         [](json& m) { m["areas"][0]["nodes"][2]["building"]["form"] = "castle"; },
         "areas[0].nodes[2].building.form"},
        {"GateFormOffTheGateNode",
         [](json& m) {
             // Index 2 is level 3, which is not the area's gate node, so a gate there is refused
             // even though its form and flag agree.
             m["areas"][0]["nodes"][2]["building"] = {{"form", "gate"}, {"isGate", true}};
         },
         "areas[0].nodes[2].building"},
        {"GateWithAPlace",
         [](json& m) {
             // The building on level 20 is the gate itself, and a gate may not be given a place of
             // its own.
             m["areas"][0]["nodes"][19]["building"]["at"] = {1, 0};
         },
         "areas[0].nodes[19].building.at"},
        {"BuildingFarFromItsNode",
         [](json& m) {
             m["areas"][0]["nodes"][2]["building"]["at"] = {5, 0};
         },
         "areas[0].nodes[2].building.at"},
        {"RewardOfNothing",
         [](json& m) {
             // Replaces the whole building of level 24. The count of 2 is valid, which leaves the
             // type as the fault.
             m["areas"][1]["nodes"][3]["building"] = {{"form", "tower"},
                                                      {"reward", {{"type", "none"}, {"count", 2}}}};
         },
         "areas[1].nodes[3].building.reward.type"},
        {"RewardCountZero",
         [](json& m) { m["areas"][0]["nodes"][2]["building"]["reward"]["count"] = 0; },
         "areas[0].nodes[2].building.reward.count"},
        {"UnknownDecoration",
         [](json& m) { m["areas"][0]["nodes"][2]["building"]["decorations"] = {"smoke"}; },
         "areas[0].nodes[2].building.decorations[0]"},
        {"NegativeInk", [](json& m) { m["squid"]["inkBlobs"] = -1; }, "squid.inkBlobs"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh copy for each case keeps the changes from adding up. It is written out as text
        // again, so the reader is entered the same way as with the real file.
        json map = shipped;
        c.change(map);
        const auto read = ReadMapData(map.dump(), kLevelCount);
        ASSERT_TRUE(std::holds_alternative<MapDataError>(read));
        EXPECT_EQ(std::get<MapDataError>(read).place, c.place);
    }
}

TEST(MapDataTest, MoreLevelsThanTheSaveKeepsAndBrokenJsonAreRefused) {
    // The second argument is the number of levels the save has room for. The map's 100 levels do
    // not fit into 60, and the areas as a whole are named as the place.
    const auto tooMany = ReadMapData(ShippedText(), 60);
    ASSERT_TRUE(std::holds_alternative<MapDataError>(tooMany));
    EXPECT_EQ(std::get<MapDataError>(tooMany).place, "areas");

    // The stray word begins after two spaces on the third line of this text, which gives column 3.
    const auto broken = ReadMapData("{\n  \"speed\": 3,\n  oops\n}", kLevelCount);
    ASSERT_TRUE(std::holds_alternative<MapDataError>(broken));
    EXPECT_EQ(std::get<MapDataError>(broken).place, "line 3, column 3");

    // A file that cannot be read is reported through the same error type, with the path as its
    // place.
    const auto missing = LoadMapFile("/no/such/map.json", kLevelCount);
    ASSERT_TRUE(std::holds_alternative<MapDataError>(missing));
    EXPECT_EQ(std::get<MapDataError>(missing).Text(), "/no/such/map.json: cannot be read");
}

}  // namespace
}  // namespace lantaro
