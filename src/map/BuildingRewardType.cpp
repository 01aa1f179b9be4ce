/*
 * Maps building rewards to their names and back, and to the names of their pictures.
 */
#include "map/BuildingRewardType.h"

#include <array>

#include "progress/BoostType.h"

namespace lantaro {

namespace {

// The position is the enum's value, so the order here must follow the enum: Hand is 7 and stands
// at index 7.
constexpr std::array<std::string_view, kBuildingRewardTypeCount> kNames{
    "none",          "ExtraMoves", "Packages",     "Stripes", "ExtraTime", "Bomb",
    "Colorful_bomb", "Hand",       "Random_color", "Gems",    "Life"};

}  // namespace

std::string_view BuildingRewardName(BuildingRewardType type) {
    // A negative value becomes a huge index, so the one comparison rejects both ends.
    const auto index = static_cast<std::size_t>(type);
    return index < kNames.size() ? kNames[index] : "none";
}

std::optional<BuildingRewardType> BuildingRewardByName(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == name) {
            return static_cast<BuildingRewardType>(i);
        }
    }
    return std::nullopt;
}

std::string RewardPictureName(BuildingRewardType type) {
    switch (type) {
        case BuildingRewardType::none:
            return {};
        case BuildingRewardType::Gems:
            return "gem";
        case BuildingRewardType::Life:
            return "heart";
        default:
            // Boost rewards start at 1 and boost types at 0, so Bomb, 5 here, asks for the picture
            // of boost 4.
            return BoostPictureName(static_cast<BoostType>(static_cast<int>(type) - 1));
    }
}

}  // namespace lantaro
