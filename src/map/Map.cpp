#include "map/Map.h"

#include <algorithm>

#include "map/MapLevel.h"
#include "platform/Log.h"
#include "platform/SpriteRenderer.h"
#include "platform/World.h"
#include "progress/GamePlayerPrefsData.h"

namespace lantaro {

namespace {

constexpr double kNodeAppearStep = 0.1;  // seconds between the nodes of a reveal

}  // namespace

void Map::SetMapRevealed(bool toggle) {
    world().log().Info("Setting map " + std::to_string(mapNumber) +
                       (toggle ? " as : revealed" : " as : not revealed"));
    revealed_ = toggle;
    for (const Handle<MapLevel>& node : mapLevels) {
        if (MapLevel* level = node.get()) {
            level->ShowLevel(toggle);
        }
    }
    if (!toggle) {
        SetGateStatus(BuildingStatus::locked);
    }
}

void Map::SetGateStatus(BuildingStatus status) {
    if (!mapLevelGate) {
        return;
    }
    if (SpriteRenderer* picture = gate.get()) {
        picture->sprite = status == BuildingStatus::completed ? gateOpen : gateClosed;
    }
}

Routine Map::RevealMap() {
    world().log().Info("Revealing map " + std::to_string(mapNumber));
    GamePlayerPrefsData& saved = GamePlayerPrefsData::Instance();
    saved.SetHighestMapRevealed(std::max(saved.HighestMapRevealed(), mapNumber));
    revealed_ = true;
    for (const Handle<MapLevel>& node : mapLevels) {
        if (MapLevel* level = node.get()) {
            level->ShowLevel(true);
        }
        co_await WaitSeconds(kNodeAppearStep);
    }
}

}  // namespace lantaro
