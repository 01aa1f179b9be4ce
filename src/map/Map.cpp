/*
 * Shows or hides an area's nodes and keeps their buildings in line with that. SetMapRevealed
 * applies a state at once from the stars and the highest unlocked level, while RevealMap plays the
 * appearance over time and records the area in the saved progress. Both set revealed_, but
 * RevealMap leaves the buildings' statuses alone.
 */
#include "map/Map.h"

#include <algorithm>

#include "audio/SoundBase.h"
#include "map/MapBuilding.h"
#include "map/MapLevel.h"
#include "platform/Log.h"
#include "platform/World.h"
#include "progress/GamePlayerPrefsData.h"

namespace lantaro {

namespace {

constexpr double kNodeAppearStep = 0.1;  // seconds between the nodes of a reveal

}  // namespace

// Hiding resets each building, the gate included, while revealing leaves the gate's building as it
// was; its status is set separately through SetGateStatus.
void Map::SetMapRevealed(bool toggle) {
    world().log().Info("Setting map " + std::to_string(mapNumber) +
                       (toggle ? " as : revealed" : " as : not revealed"));
    revealed_ = toggle;
    const int highest = GamePlayerPrefsData::Instance().HighestLevelUnlocked();
    for (const Handle<MapLevel>& node : mapLevels) {
        MapLevel* level = node.get();
        if (!level) {
            continue;
        }
        level->ShowLevel(toggle);
        const MapBuilding* building = level->Building.get();
        if (!building) {
            continue;
        }
        if (!toggle) {
            level->SetBuildingStatus(building->isGate ? BuildingStatus::locked
                                                      : BuildingStatus::neutral);
        } else if (!building->isGate) {
            // Both conditions must hold: with level 5 the highest unlocked, node 3 with 2 stars is
            // completed, while node 5 without stars is locked.
            const bool won = level->StarsCount > 0 && level->Number <= highest;
            level->SetBuildingStatus(won ? BuildingStatus::completed : BuildingStatus::locked);
        }
    }
}

void Map::SetGateStatus(BuildingStatus status) {
    if (MapLevel* gate = mapLevelGate.get()) {
        gate->SetBuildingStatus(status);
    }
}

std::vector<MapLevel*> Map::GetBuildings() const {
    std::vector<MapLevel*> buildings;
    for (const Handle<MapLevel>& node : mapLevels) {
        MapLevel* level = node.get();
        if (level && level->Building && !level->Building->isGate) {
            buildings.push_back(level);
        }
    }
    world().log().Info(std::to_string(buildings.size()) + " buildings found from the " +
                       std::to_string(mapLevels.size()) + " levels on map " +
                       std::to_string(mapNumber));
    return buildings;
}

Routine Map::RevealMap() {
    world().log().Info("Revealing map " + std::to_string(mapNumber));
    GamePlayerPrefsData& saved = GamePlayerPrefsData::Instance();
    // The maximum keeps the saved value from going down: with 4 saved, revealing area 2 leaves 4.
    saved.SetHighestMapRevealed(std::max(saved.HighestMapRevealed(), mapNumber));
    revealed_ = true;
    for (const Handle<MapLevel>& node : mapLevels) {
        if (MapLevel* level = node.get()) {
            level->ShowLevel(true);
        }
        SoundBase::Instance().PlayOneShot(SoundBase::Instance().ItemDrop[0]);
        // The wait follows an empty handle too, so twenty entries take about 2 seconds.
        co_await WaitSeconds(kNodeAppearStep);
    }
}

}  // namespace lantaro
