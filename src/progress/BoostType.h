#pragma once

#include <array>
#include <string>
#include <string_view>

namespace lantaro {

// The eight boosts, in the order of their saved counts; `None` owns nothing.
enum class BoostType {
    ExtraMoves = 0,
    Packages = 1,
    Stripes = 2,
    ExtraTime = 3,
    Bomb = 4,
    Colorful_bomb = 5,
    Hand = 6,
    Random_color = 7,
    None = 8,
};

constexpr int kBoostTypeCount = 8;

// "ExtraMoves" ... "Random_color"; "None" for anything else.
constexpr std::string_view BoostTypeName(BoostType type) {
    constexpr std::array<std::string_view, kBoostTypeCount> kNames{
        "ExtraMoves", "Packages",      "Stripes", "ExtraTime",
        "Bomb",       "Colorful_bomb", "Hand",    "Random_color"};
    const auto index = static_cast<std::size_t>(type);
    return index < kNames.size() ? kNames[index] : "None";
}

// The boost's picture in the art book: "boost_" and its name.
inline std::string BoostPictureName(BoostType type) {
    return "boost_" + std::string(BoostTypeName(type));
}

}  // namespace lantaro
