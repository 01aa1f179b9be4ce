/*
 * Turns the map's JSON text into a MapData, or into an error that names the place and the fault.
 * LoadMapFile passes a file's text to ReadMapData, which parses it and calls Read; from there
 * ReadArea, ReadNode and ReadBuilding go down level by level. Each carries its place along for the
 * message, and the first fault ends the reading by an exception that ReadMapData turns into a
 * returned error. Waypoints must be read before the areas, since nodes are checked against them,
 * and a running level number ties areas and nodes together.
 */
#include "map/MapData.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

namespace lantaro {

namespace {

using nlohmann::json;

constexpr int kLevelsPerArea = 20;
constexpr float kFarthest = 100000;  // world units; a map far larger than any screen

// A fault found while reading; carried up to ReadMapData, never out of this file.
struct Fault {
    MapDataError error;
};

[[noreturn]] void Fail(const std::string& place, const std::string& message) {
    throw Fault{{place, message}};
}

std::string Join(const std::string& place, const std::string& key) {
    // The root's place is empty, so its own keys stand without a leading dot.
    return place.empty() ? key : place + "." + key;
}

std::string Index(const std::string& place, std::size_t i) {
    // Counts from 0 as the list does, while levels count from 1: areas[0].nodes[2] holds level 3.
    return place + "[" + std::to_string(i) + "]";
}

// An object whose keys are all among `known`, so a misspelt key is not silently ignored.
const json& Object(const json& value, const std::string& place,
                   std::initializer_list<std::string_view> known) {
    if (!value.is_object()) {
        Fail(place.empty() ? "the file" : place, "must be an object");
    }
    for (const auto& [key, ignored] : value.items()) {
        if (std::find(known.begin(), known.end(), key) == known.end()) {
            Fail(Join(place, key), "unknown field");
        }
    }
    // This is the caller's own value, not a copy, so a check and a read can share one line.
    return value;
}

const json& Field(const json& object, const std::string& place, const std::string& key) {
    // A key that is there but null counts as present and fails later, in the check of its type.
    if (!object.contains(key)) {
        Fail(Join(place, key), "missing");
    }
    return object.at(key);
}

float Number(const json& value, const std::string& place, float low, float high) {
    if (!value.is_number()) {
        Fail(place, "must be a number");
    }
    const double number = value.get<double>();
    // The range is tested on the double, so a value too large for a float is refused before the
    // cast.
    if (!std::isfinite(number) || number < low || number > high) {
        std::ostringstream range;
        range << "must be a number from " << low << " to " << high;
        Fail(place, range.str());
    }
    return static_cast<float>(number);
}

int Whole(const json& value, const std::string& place, int low, int high) {
    // A number written with a point is refused even when it is whole, such as 20.0. The range is
    // tested as long long because a larger value could wrap into it: 4294967297 would come out as
    // 1 in a 32-bit int.
    if (!value.is_number_integer() || value.get<long long>() < low ||
        value.get<long long>() > high) {
        Fail(place,
             "must be a whole number from " + std::to_string(low) + " to " + std::to_string(high));
    }
    return value.get<int>();
}

bool Flag(const json& object, const std::string& place, const std::string& key, bool fallback) {
    // Only a missing key takes the fallback; a null or a quoted true is a fault.
    if (!object.contains(key)) {
        return fallback;
    }
    if (!object.at(key).is_boolean()) {
        Fail(Join(place, key), "must be true or false");
    }
    return object.at(key).get<bool>();
}

template <class E>
E Choice(const json& object, const std::string& place, const std::string& key, E fallback,
         std::initializer_list<std::pair<std::string_view, E>> names) {
    if (!object.contains(key)) {
        return fallback;
    }
    const json& value = object.at(key);
    std::string listed;
    // The names are gathered on the way, so a value that matches none, or is not a text, gets a
    // message listing them, such as "must be Walk or Teleportation". Upper and lower case count.
    for (const auto& [name, e] : names) {
        if (value.is_string() && value.get<std::string>() == name) {
            return e;
        }
        listed += (listed.empty() ? "" : " or ") + std::string(name);
    }
    Fail(Join(place, key), "must be " + listed);
}

Vec2 Point(const json& value, const std::string& place) {
    if (!value.is_array() || value.size() != 2) {
        Fail(place, "must be a point [x, y]");
    }
    return {Number(value[0], Index(place, 0), -kFarthest, kFarthest),
            Number(value[1], Index(place, 1), -kFarthest, kFarthest)};
}

// N comes from the array passed in, so a name added to such a table is accepted and listed in the
// message without a change here.
template <std::size_t N>
std::string Named(const json& value, const std::string& place, const std::string_view (&names)[N]) {
    std::string listed;
    for (std::string_view name : names) {
        if (value.is_string() && value.get<std::string>() == name) {
            return std::string(name);
        }
        listed += (listed.empty() ? "" : ", ") + std::string(name);
    }
    Fail(place, "must be one of " + listed);
}

MapBuildingData ReadBuilding(const json& value, const std::string& place) {
    Object(value, place, {"form", "isGate", "at", "reward", "decorations"});
    MapBuildingData building;
    building.form = Named(Field(value, place, "form"), Join(place, "form"), kBuildingForms);
    building.isGate = Flag(value, place, "isGate", false);
    // The flag and the form have to agree both ways: isGate with another form is refused, and so
    // is the form gate without isGate.
    if (building.isGate != (building.form == "gate")) {
        Fail(Join(place, "form"), "a gate has the form gate, and only a gate has it");
    }
    if (value.contains("at")) {
        if (building.isGate) {
            Fail(Join(place, "at"), "a gate stands where the path leaves its area");
        }
        building.offset = Point(value.at("at"), Join(place, "at"));
        // The distance is measured straight, not per axis: [2, 3] is about 3.6 away and passes,
        // [3, 3] is about 4.2 away and does not.
        if (std::hypot(building.offset.x, building.offset.y) > 4) {
            Fail(Join(place, "at"), "must stand within 4 units of its node");
        }
    }
    if (value.contains("reward")) {
        const std::string rewardPlace = Join(place, "reward");
        const json& reward = Object(value.at("reward"), rewardPlace, {"type", "count"});
        const json& type = Field(reward, rewardPlace, "type");
        // A type that is not a text becomes nullopt, so it meets the same message as an unknown
        // name.
        const auto named =
            type.is_string() ? BuildingRewardByName(type.get<std::string>()) : std::nullopt;
        if (!named || *named == BuildingRewardType::none) {
            Fail(Join(rewardPlace, "type"),
                 "must be a boost (ExtraMoves, Packages, Stripes, ExtraTime, Bomb, "
                 "Colorful_bomb, Hand, Random_color), Gems or Life");
        }
        building.reward = *named;
        building.rewardCount =
            Whole(Field(reward, rewardPlace, "count"), Join(rewardPlace, "count"), 1, 999);
    }
    if (value.contains("decorations")) {
        const json& decorations = value.at("decorations");
        const std::string listPlace = Join(place, "decorations");
        if (!decorations.is_array() || decorations.size() > 3) {
            Fail(listPlace, "must be a list of at most 3 decorations");
        }
        for (std::size_t i = 0; i < decorations.size(); ++i) {
            building.decorations.push_back(
                Named(decorations[i], Index(listPlace, i), kBuildingDecorations));
        }
    }
    return building;
}

MapNodeData ReadNode(const json& value, const std::string& place, const MapData& map,
                     int expected) {
    Object(value, place, {"number", "waypoint", "scale", "building"});
    MapNodeData node;
    node.number = Whole(Field(value, place, "number"), Join(place, "number"), 1, 1'000'000);
    // The number already follows from the node's place in the file and the written one only has to
    // agree, so a gap, a duplicate or a wrong order is reported at the node where it begins.
    if (node.number != expected) {
        Fail(Join(place, "number"), "must be " + std::to_string(expected) +
                                        ": levels run from 1 without gaps, 20 an area");
    }
    const int last = static_cast<int>(map.waypoints.size()) - 1;
    node.waypoint = Whole(Field(value, place, "waypoint"), Join(place, "waypoint"), 0, last);
    if (value.contains("scale")) {
        node.scale = Number(value.at("scale"), Join(place, "scale"), 0.1f, 5);
    }
    if (value.contains("building")) {
        node.building = ReadBuilding(value.at("building"), Join(place, "building"));
    }
    return node;
}

MapAreaData ReadArea(const json& value, const std::string& place, const MapData& map,
                     int& nextLevel) {
    Object(value, place,
           {"mapNumber", "name", "bottom", "top", "revealCamera", "gateNode", "nodes"});
    MapAreaData area;
    area.mapNumber = Whole(Field(value, place, "mapNumber"), Join(place, "mapNumber"), 1, 1000);
    // The area's first level gives its number: level 1 gives 0 / 20 + 1 = 1 and level 21 gives 20
    // / 20 + 1 = 2. This relies on Read refusing a short area before it goes on to the next.
    const int expected = (nextLevel - 1) / kLevelsPerArea + 1;
    if (area.mapNumber != expected) {
        Fail(Join(place, "mapNumber"),
             "must be " + std::to_string(expected) + ": areas are numbered from 1 in order");
    }
    if (value.contains("name")) {
        if (!value.at("name").is_string()) {
            Fail(Join(place, "name"), "must be a text");
        }
        area.name = value.at("name").get<std::string>();
    }
    area.bottom =
        Number(Field(value, place, "bottom"), Join(place, "bottom"), -kFarthest, kFarthest);
    area.top = Number(Field(value, place, "top"), Join(place, "top"), area.bottom, kFarthest);
    // The range above lets top equal bottom; this refuses it, so an area has some height.
    if (area.top <= area.bottom) {
        Fail(Join(place, "top"), "must be above the area's bottom");
    }
    area.revealCamera = Point(Field(value, place, "revealCamera"), Join(place, "revealCamera"));
    const json& nodes = Field(value, place, "nodes");
    const std::string nodesPlace = Join(place, "nodes");
    if (!nodes.is_array() || nodes.empty() || nodes.size() > kLevelsPerArea) {
        Fail(nodesPlace, "must be a list of 1 to 20 nodes");
    }
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        // nextLevel is the caller's counter: each node is checked against its present value and
        // moves it on by one, across areas too.
        area.nodes.push_back(ReadNode(nodes[i], Index(nodesPlace, i), map, nextLevel++));
    }
    // A null is treated like a missing key.
    if (value.contains("gateNode") && !value.at("gateNode").is_null()) {
        // The nodes must be read by now: their numbers run without gaps, so the first and the last
        // bound exactly this area's levels.
        const int first = area.nodes.front().number;
        const int last = area.nodes.back().number;
        area.gateNode = Whole(value.at("gateNode"), Join(place, "gateNode"), first, last);
    }
    for (std::size_t i = 0; i < area.nodes.size(); ++i) {
        const MapNodeData& node = area.nodes[i];
        // Numbers are unique, so at most one node of an area can carry the gate.
        if (node.building && node.building->isGate && area.gateNode != node.number) {
            Fail(Join(Index(nodesPlace, i), "building"),
                 "a gate stands only on its area's gateNode");
        }
    }
    return area;
}

MapData Read(const json& root, int levelCount) {
    Object(root, "",
           {"waypoints", "speed", "bounds", "translationType", "starsType", "starsEnabled",
            "isClickEnabled", "isConfirmationEnabled", "squid", "areas"});
    MapData map;
    const json& waypoints = Field(root, "", "waypoints");
    if (!waypoints.is_array() || waypoints.size() < 2) {
        Fail("waypoints", "must be a list of at least 2 points");
    }
    for (std::size_t i = 0; i < waypoints.size(); ++i) {
        map.waypoints.push_back(Point(waypoints[i], Index("waypoints", i)));
    }
    map.speed = Number(Field(root, "", "speed"), "speed", 0.01f, 1000);
    const json& bounds = Object(Field(root, "", "bounds"), "bounds", {"bottom", "top"});
    map.boundsBottom =
        Number(Field(bounds, "bounds", "bottom"), "bounds.bottom", -kFarthest, kFarthest);
    map.boundsTop =
        Number(Field(bounds, "bounds", "top"), "bounds.top", map.boundsBottom, kFarthest);
    map.translationType = Choice(
        root, "", "translationType", TranslationType::Walk,
        {{"Walk", TranslationType::Walk}, {"Teleportation", TranslationType::Teleportation}});
    map.starsType = Choice(root, "", "starsType", StarsType::Separated,
                           {{"Separated", StarsType::Separated}, {"Solid", StarsType::Solid}});
    map.starsEnabled = Flag(root, "", "starsEnabled", true);
    map.isClickEnabled = Flag(root, "", "isClickEnabled", true);
    map.isConfirmationEnabled = Flag(root, "", "isConfirmationEnabled", false);

    if (root.contains("squid")) {
        const json& squid = Object(root.at("squid"), "squid", {"inkBlobs"});
        map.squidInkBlobs = Whole(Field(squid, "squid", "inkBlobs"), "squid.inkBlobs", 0, 100);
    }
    const json& areas = Field(root, "", "areas");
    if (!areas.is_array() || areas.empty()) {
        Fail("areas", "must be a list of at least one area");
    }
    int nextLevel = 1;
    for (std::size_t i = 0; i < areas.size(); ++i) {
        const std::string place = Index("areas", i);
        map.areas.push_back(ReadArea(areas[i], place, map, nextLevel));
        // A short area before the last would upset the numbering: after 15 nodes the next area
        // would begin at level 16 and be expected to have the number 1 again.
        if (i + 1 < areas.size() && map.areas.back().nodes.size() != kLevelsPerArea) {
            Fail(Join(place, "nodes"), "must hold 20 nodes: only the last area may hold fewer");
        }
    }
    // Levels run from 1 without gaps, so the node count is also the highest level number.
    if (map.nodeCount() > levelCount) {
        Fail("areas", "hold " + std::to_string(map.nodeCount()) + " levels, more than the " +
                          std::to_string(levelCount) + " the saved data keeps");
    }
    std::set<int> used;
    for (std::size_t a = 0; a < map.areas.size(); ++a) {
        for (std::size_t n = 0; n < map.areas[a].nodes.size(); ++n) {
            // The set spans all areas, as their nodes share one list of waypoints. insert gives
            // false for a waypoint already there, so the later node of the two is named.
            if (!used.insert(map.areas[a].nodes[n].waypoint).second) {
                Fail(Join(Index(Join(Index("areas", a), "nodes"), n), "waypoint"),
                     "another node already stands on this waypoint");
            }
        }
    }
    return map;
}

std::string LineAndColumn(std::string_view text, std::size_t offset) {
    int line = 1;
    int column = 1;
    // Columns count bytes, so a letter of several bytes in UTF-8 moves the column by more than
    // one. The offset may equal the text's length when the text ends too early, and the result is
    // then the place just after it.
    for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

}  // namespace

int MapData::nodeCount() const {
    int count = 0;
    for (const MapAreaData& area : areas) {
        count += static_cast<int>(area.nodes.size());
    }
    return count;
}

// The pointer leads into areas, so it holds only while those lists stay unchanged; an unknown
// number gives null.
const MapNodeData* MapData::Node(int number) const {
    for (const MapAreaData& area : areas) {
        for (const MapNodeData& node : area.nodes) {
            if (node.number == number) {
                return &node;
            }
        }
    }
    return nullptr;
}

std::variant<MapData, MapDataError> ReadMapData(std::string_view text, int levelCount) {
    json root;
    try {
        root = json::parse(text);
    } catch (const json::parse_error& error) {
        return MapDataError{LineAndColumn(text, error.byte == 0 ? 0 : error.byte - 1),
                            "not valid JSON"};
    }
    try {
        return Read(root, levelCount);
    } catch (const Fault& fault) {
        return fault.error;
    }
}

std::variant<MapData, MapDataError> LoadMapFile(const std::string& path, int levelCount) {
    std::ifstream file(path, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    // Catches a file that did not open. The iterators read the buffer directly and leave the
    // stream's flags alone, so an empty file gets past this and is refused by the parser instead.
    if (!file && !file.eof()) {
        return MapDataError{path, "cannot be read"};
    }
    auto read = ReadMapData(text, levelCount);
    if (auto* error = std::get_if<MapDataError>(&read)) {
        // Puts the path in front, so a place reads like map.json: areas[0].nodes[2].waypoint.
        error->place = error->place.empty() ? path : path + ": " + error->place;
    }
    return read;
}

}  // namespace lantaro
