#pragma once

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

}  // namespace lantaro
