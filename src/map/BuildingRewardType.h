#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lantaro {

// What a building hands out when its level is won. For the eight boosts the value is the
// boost's BoostType plus 1.
enum class BuildingRewardType : std::int32_t {
    none = 0,
    ExtraMoves = 1,
    Packages = 2,
    Stripes = 3,
    ExtraTime = 4,
    Bomb = 5,
    Colorful_bomb = 6,
    Hand = 7,
    Random_color = 8,
    Gems = 9,
    Life = 10,
};

inline constexpr int kBuildingRewardTypeCount = 11;

std::string_view BuildingRewardName(BuildingRewardType type);
// The type of that name, or none when no type has it.
std::optional<BuildingRewardType> BuildingRewardByName(std::string_view name);
// The picture a reward is shown by (a boost's sign, the gem, the heart); empty for none.
std::string RewardPictureName(BuildingRewardType type);

}  // namespace lantaro
