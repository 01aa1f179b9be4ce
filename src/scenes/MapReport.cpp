#include "scenes/MapReport.h"

#include <cmath>

#include "map/LevelsMap.h"
#include "map/Map.h"
#include "map/MapCamera.h"
#include "platform/StateReport.h"
#include "platform/World.h"

namespace lantaro {

namespace {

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

// Hundredths are all a script needs, and they keep the report stable across compilers.
double Rounded(float value) {
    return std::round(static_cast<double>(value) * 100) / 100;
}

}  // namespace

void ReportMap(World& world, const LevelsMap&) {
    StateReport::Of(world).Set("map", [&world]() -> nlohmann::json {
        const LevelsMap* map = LevelsMap::_instance();
        if (!map) {
            return nullptr;
        }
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
        return {{"camera", Rounded(world.camera().position.y)},
                {"avatar", avatar ? nlohmann::json(avatar->Number) : nlohmann::json(nullptr)},
                {"inputEnabled", MapCamera::isInputEnabled()},
                {"status", status},
                {"stars", stars},
                {"revealed", revealed}};
    });
}

}  // namespace lantaro
