/*
 * Describes the state of the map as JSON for scripts. ReportMap registers a callback under "map",
 * which looks up the current map when it runs and gathers nodes, areas, buildings, the squid and
 * the reward popup. The helpers that follow handles answer null when a link is absent, so the keys
 * of the report stay the same whatever is on the screen.
 */
#include "scenes/MapReport.h"

#include <cmath>

#include "level/LevelManager.h"
#include "map/LevelsMap.h"
#include "map/Map.h"
#include "map/MapBuilding.h"
#include "map/MapCamera.h"
#include "map/MapRewardUI.h"
#include "platform/Animation.h"
#include "platform/GameObject.h"
#include "platform/StateReport.h"
#include "platform/World.h"
#include "progress/CanvasGlobal.h"
#include "progress/GamePlayerPrefsData.h"

namespace lantaro {

namespace {

// A status without a case of its own reads as "locked", so a value added to the enum needs a case
// here to show up in the report.
const char* StatusName(MapLevel::LevelStatus status) {
    switch (status) {
        case MapLevel::LevelStatus::unlocked:
            return "unlocked";
        case MapLevel::LevelStatus::starred:
            return "starred";
        default:
            return "locked";
    }
}

const char* BuildingStatusName(BuildingStatus status) {
    switch (status) {
        case BuildingStatus::locked:
            return "locked";
        case BuildingStatus::completed:
            return "completed";
        default:
            return "neutral";
    }
}

// Nodes without a building are skipped, so an entry's index says nothing about its node. Each
// entry carries the node's number for that reason.
nlohmann::json Buildings(const LevelsMap& map) {
    nlohmann::json buildings = nlohmann::json::array();
    for (const MapLevel* level : map.GetMapLevels()) {
        if (const MapBuilding* building = level->Building.get()) {
            buildings.push_back({{"level", level->Number},
                                 {"gate", building->isGate},
                                 {"status", BuildingStatusName(building->buildingStatus)}});
        }
    }
    return buildings;
}

// What the squid's body plays, once it has been made.
nlohmann::json SquidClip() {
    // Each step passes a null on to the next, so the single test at the end covers a missing
    // controller, squid, body or player.
    const LevelManager* controller = LevelManager::THIS();
    const GameObject* squid = controller ? controller->MapRevealEnemy.get() : nullptr;
    const GameObject* body = squid ? squid->Find("Body") : nullptr;
    const Animation* player = body ? body->GetComponent<Animation>() : nullptr;
    if (!player || !player->isPlaying()) {
        return nullptr;
    }
    return player->playingClip();
}

// The reward popup while it is open: what it offers and, if it does, the doubled count.
nlohmann::json RewardOffer() {
    const GameObject* popup = CanvasGlobal::Instance().UIMapReward.get();
    const MapRewardUI* ui = popup ? popup->GetComponent<MapRewardUI>() : nullptr;
    // The popup exists while closed too, so a live handle is not enough: it must also be active in
    // the hierarchy.
    if (!ui || !popup->activeInHierarchy()) {
        return nullptr;
    }
    // "better" is null when no doubled count is offered, which a script can tell apart from a
    // number.
    return {{"type", BuildingRewardName(ui->mapRewardType)},
            {"value", ui->mapRewardValue},
            {"better", ui->betterOffered() ? nlohmann::json(ui->CalculateBetterRewardValue())
                                           : nlohmann::json(nullptr)}};
}

// Hundredths are all a script needs, and they keep the report stable across compilers.
double Rounded(float value) {
    // Widened to double before rounding, because a float result would bring its error along:
    // 3.14159 becomes 314.159, then 314, then 3.14, whereas 3.14 held as a float would print as
    // about 3.1400001.
    return std::round(static_cast<double>(value) * 100) / 100;
}

}  // namespace

// The map argument is left unnamed because the callback finds the map itself and so never holds on
// to a destroyed one. The world is captured by reference and has to outlive the callback.
void ReportMap(World& world, const LevelsMap&) {
    StateReport::Of(world).Set("map", [&world]() -> nlohmann::json {
        const LevelsMap* map = LevelsMap::_instance();
        if (!map) {
            return nullptr;
        }
        // The two arrays run in parallel: the same index in both is the same node, in the order of
        // GetMapLevels.
        nlohmann::json status = nlohmann::json::array();
        nlohmann::json stars = nlohmann::json::array();
        for (const MapLevel* level : map->GetMapLevels()) {
            status.push_back(StatusName(level->levelStatus));
            stars.push_back(level->StarsCount);
        }
        nlohmann::json revealed = nlohmann::json::array();
        for (const Handle<Map>& area : map->maps) {
            if (const Map* m = area.get(); m && m->revealed()) {
                revealed.push_back(m->mapNumber);
            }
        }
        const MapLevel* avatar = map->CharacterLevel.get();
        // A list of pairs that each begin with a string becomes a JSON object. Both branches of
        // the avatar's choice are wrapped as json because the conditional operator needs a common
        // type.
        return {{"camera", Rounded(world.camera().position.y)},
                {"avatar", avatar ? nlohmann::json(avatar->Number) : nlohmann::json(nullptr)},
                {"inputEnabled", MapCamera::isInputEnabled()},
                {"status", status},
                {"stars", stars},
                {"revealed", revealed},
                {"buildings", Buildings(*map)},
                {"squid", SquidClip()},
                {"rewardPopup", RewardOffer()},
                {"pendingReward", GamePlayerPrefsData::Instance().MapRewardPending}};
    });
}

}  // namespace lantaro
