#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "map/BuildingRewardType.h"

namespace lantaro {

// A building's reward handed out but not yet taken, kept in the saved data ("Gems:3") and saved
// at once, so a game closed before the player takes it offers it again.
struct PendingMapReward {
    BuildingRewardType type = BuildingRewardType::none;
    int count = 0;

    // The saved one, or none (also for a text that names no reward).
    static std::optional<PendingMapReward> Saved();
    // Keeps it in the saved data and saves.
    static void Keep(BuildingRewardType type, int count);
    // Forgets it and saves.
    static void Clear();

    static std::string Text(BuildingRewardType type, int count);
    static std::optional<PendingMapReward> Parse(std::string_view text);
};

}  // namespace lantaro
