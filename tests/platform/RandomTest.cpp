// The ranges and reproducibility of the world's random numbers.
#include <algorithm>
#include <cstdint>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "ParamName.h"
#include "platform/Random.h"

namespace lantaro {
namespace {

// Draws many numbers from generators with fixed seeds and checks the bounds, the reach and the
// repeatability of what comes out. Integer ranges leave out their upper end while float ranges
// include it, so the two have separate case types and suites. Fixed seeds give the same draws on
// every run.
struct IntRangeCase {
    int min;
    int max;
};

class IntRangeTest : public ::testing::TestWithParam<IntRangeCase> {};

TEST_P(IntRangeTest, ReachesEveryValueFromMinToBelowMax) {
    const auto [min, max] = GetParam();
    Random random(7);
    std::set<int> seen;
    // The widest span here holds 7 values, from -20 to -14, so 2000 draws leave practically no
    // chance of missing one.
    for (int i = 0; i < 2000; ++i) {
        seen.insert(random.Range(min, max));
    }
    std::set<int> expected;
    for (int v = min; v < max; ++v) {
        expected.insert(v);
    }
    // Comparing whole sets catches a value outside the range as well as one that never came up.
    EXPECT_EQ(seen, expected);
}

INSTANTIATE_TEST_SUITE_P(Spans, IntRangeTest,
                         ::testing::Values(IntRangeCase{0, 2}, IntRangeCase{0, 6},
                                           IntRangeCase{-3, 3}, IntRangeCase{9, 10},
                                           IntRangeCase{-20, -13}),
                         [](const auto& test) {
                             // GoogleTest does not accept signs or points in test names, so bounds
                             // such as -3 go through NameOf.
                             return "From" + test::NameOf(test.param.min) + "To" +
                                    test::NameOf(test.param.max);
                         });

TEST(RandomTest, EmptyIntRangeGivesMin) {
    Random random(3);
    EXPECT_EQ(random.Range(5, 5), 5);
    // A maximum below the minimum counts as empty too and gives the minimum.
    EXPECT_EQ(random.Range(5, 2), 5);
}

TEST(RandomTest, WidestIntRangeNeverGivesMax) {
    Random random(11);
    for (int i = 0; i < 10000; ++i) {
        // The span is 4294967295, too large for a 32-bit int, so computing it with signed numbers
        // would overflow.
        EXPECT_LT(random.Range(INT32_MIN, INT32_MAX), INT32_MAX);
    }
}

struct FloatRangeCase {
    float min;
    float max;
};

class FloatRangeTest : public ::testing::TestWithParam<FloatRangeCase> {};

TEST_P(FloatRangeTest, StaysWithinTheClosedRangeAndNearsBothEnds) {
    const auto [min, max] = GetParam();
    Random random(5);
    // Each starts at the opposite end, so the first draw replaces both.
    float low = max;
    float high = min;
    for (int i = 0; i < 20000; ++i) {
        const float v = random.Range(min, max);
        ASSERT_GE(v, min);
        ASSERT_LE(v, max);
        low = std::min(low, v);
        high = std::max(high, v);
    }
    // A thousandth of the span: 0.0002 for 0.1 to 0.3, about 0.36 for -360 to 0.7.
    const float slack = (max - min) * 0.001f;
    EXPECT_LT(low - min, slack);
    EXPECT_LT(max - high, slack);
}

INSTANTIATE_TEST_SUITE_P(Spans, FloatRangeTest,
                         ::testing::Values(FloatRangeCase{0.0f, 1.0f}, FloatRangeCase{-1.0f, 1.0f},
                                           FloatRangeCase{0.1f, 0.3f},
                                           FloatRangeCase{-360.0f, 0.7f},
                                           FloatRangeCase{-0.5f, 0.2f}),
                         [](const auto& test) {
                             return "From" + test::NameOf(test.param.min) + "To" +
                                    test::NameOf(test.param.max);
                         });

// Seeds whose first fraction is exactly 1 and exactly 0, the ends of the closed range.
constexpr std::uint64_t kTopSeed = 19333426;
// Both seeds depend on how Random turns a seed into its first fraction; if that changes, they have
// to be found again.
constexpr std::uint64_t kBottomSeed = 3054910;

TEST_P(FloatRangeTest, EndsOfTheRangeAreExact) {
    const auto [min, max] = GetParam();
    Random top(kTopSeed);
    Random bottom(kBottomSeed);
    EXPECT_EQ(top.Range(min, max), max);
    EXPECT_EQ(bottom.Range(min, max), min);
}

TEST(RandomTest, FloatRangeOfOnePointGivesThatPoint) {
    Random random(2);
    EXPECT_EQ(random.Range(0.25f, 0.25f), 0.25f);
}

// Takes the generator by reference, so each call moves it on by 32 draws.
std::vector<int> Draw(Random& random) {
    std::vector<int> values;
    for (int i = 0; i < 32; ++i) {
        values.push_back(random.Range(0, 1000));
    }
    return values;
}

TEST(RandomTest, SeedDecidesTheSequence) {
    Random a(42);
    Random b(42);
    Random c(43);
    const std::vector<int> first = Draw(a);
    EXPECT_EQ(first, Draw(b));
    EXPECT_NE(first, Draw(c));
    // Seeding a used generator again starts its sequence from the beginning.
    a.Seed(42);
    EXPECT_EQ(Draw(a), first);
}

TEST(RandomTest, PointsInsideTheUnitCircle) {
    Random random(9);
    for (int i = 0; i < 1000; ++i) {
        // The small allowance is for float rounding in points near the rim.
        EXPECT_LE(random.InsideUnitCircle().Length(), 1.0f + 1e-6f);
    }
}

}  // namespace
}  // namespace lantaro
