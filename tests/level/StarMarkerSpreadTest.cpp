/*
 * Checks where three star markers are placed on a bar: they keep their wanted positions unless
 * that breaks the minimum gap or leaves the allowed range.
 */
#include "level/StarMarkerSpread.h"

#include <gtest/gtest.h>

namespace lantaro {
namespace {

struct SpreadCase {
    const char* name;
    std::array<float, 3> wanted;
    std::array<float, 3> placed;
};

class StarMarkerSpread : public ::testing::TestWithParam<SpreadCase> {};

// A bar from -100 to 100 whose markers keep 20 from its ends and 50 from each other.
TEST_P(StarMarkerSpread, MovesMarkersTheLeastThatKeepsThemApartAndInside) {
    const std::array<float, 3> placed = SpreadStarMarkers(GetParam().wanted, -80, 80, 50);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(placed[i], GetParam().placed[i]) << i;
    }
}

// In CloseScoresShiftLeftOfTheThird, 100 comes in to 80, so 70 moves to 80 - 50 = 30 and 40 to 30
// - 50 = -20. AllAtTheStartSpreadRight pushes the other way: -100 comes in to -80 and the second
// goes to -80 + 50 = -30.
INSTANTIATE_TEST_SUITE_P(
    Bars, StarMarkerSpread,
    ::testing::Values(SpreadCase{"FarApartStayPut", {-60, 0, 80}, {-60, 0, 80}},
                      SpreadCase{"ThirdAtTheEndComesInside", {-60, 0, 100}, {-60, 0, 80}},
                      SpreadCase{"CloseScoresShiftLeftOfTheThird", {40, 70, 100}, {-20, 30, 80}},
                      SpreadCase{"FirstAtTheStartComesInside", {-100, 10, 80}, {-80, 10, 80}},
                      SpreadCase{"AllAtTheStartSpreadRight", {-100, -100, 80}, {-80, -30, 80}},
                      SpreadCase{"AllTogether", {0, 0, 0}, {-20, 30, 80}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(StarMarkerSpread, ABarTooShortForTheSpacingKeepsThemInside) {
    // Three markers 50 apart need 100, but the range holds 80, so only staying inside is checked.
    const std::array<float, 3> placed = SpreadStarMarkers({0, 0, 0}, -40, 40, 50);
    for (const float x : placed) {
        EXPECT_GE(x, -40);
        EXPECT_LE(x, 40);
    }
}

}  // namespace
}  // namespace lantaro
