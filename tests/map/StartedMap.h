/*
 * A fixture that writes a save, starts the game on it and hands the running map to the test. Start
 * has to be called first, because the helpers go through the map pointer, which is null until
 * then.
 */
#pragma once

#include <vector>

#include <gtest/gtest.h>

#include "map/LevelsMap.h"
#include "map/Map.h"
#include "map/MapBuilding.h"
#include "map/MapLevel.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/World.h"
#include "platform/headless/HeadlessRunner.h"
#include "progress/GamePlayerPrefsData.h"
#include "scenes/GameStart.h"

namespace lantaro {

using Status = MapLevel::LevelStatus;

// The game on the shipped map, started from a save with the given stars.
class StartedMap : public ::testing::Test {
  protected:
    void Start(const std::vector<int>& stars, int highest, int revealed) {
        GamePlayerPrefsData& saved = GamePlayerPrefsData::Instance();
        for (std::size_t i = 0; i < stars.size(); ++i) {
            // Levels count from 1 and the vector from 0, so stars[0] goes to level 1.
            saved.SetStarCount(static_cast<int>(i) + 1, stars[i]);
        }
        saved.SetHighestLevelUnlocked(highest);
        saved.SetOpenLevel(highest);
        saved.SetHighestMapRevealed(revealed);
        // The save has to be complete before StartGame, since the map is to come up from it.
        saved.Save();
        ASSERT_NE(StartGame(world, 0), nullptr);
        run.RunFrames(2);  // the full load runs once the map has started
        map = LevelsMap::_instance();
        ASSERT_NE(map, nullptr);
    }
    Status StatusOf(int level) const { return map->GetLevel(level)->levelStatus; }
    int AvatarNode() const { return map->CharacterLevel->Number; }
    MapBuilding& GateOf(int area) const { return *map->GetMap(area)->mapLevelGate->Building; }
    MapBuilding& BuildingOf(int level) const { return *map->GetLevel(level)->Building; }

    // Declared first because the log and the runner are built on it; it is also destroyed after
    // them.
    World world{WorldOptions{.seed = 1, .dataRoot = LANTARO_DATA}};
    LogCapture log{world.log()};
    HeadlessRunner run{world};
    LevelsMap* map = nullptr;
};

}  // namespace lantaro
