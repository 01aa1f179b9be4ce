/*
 * Checks the spline on hand-picked points, then the index quadruples and segment lengths of a
 * five-waypoint path.
 */
#include <gtest/gtest.h>

#include "map/Path.h"
#include "map/SplineCurve.h"

namespace lantaro {
namespace {

TEST(PathTest, TheCurveRunsThroughItsMiddlePointsAndBendsBetween) {
    const Vec2 mid = SplineCurve::GetPoint({0, 0}, {1, 0}, {2, 0}, {3, 0}, 0.5f);
    EXPECT_FLOAT_EQ(mid.x, 1.5f);
    EXPECT_FLOAT_EQ(mid.y, 0);
    SplineCurve curve;
    curve.ApplyPoints({0, 0}, {1, 2}, {3, 1}, {4, 4});
    EXPECT_EQ(curve.GetPoint(0), (Vec2{1, 2}));
    EXPECT_EQ(curve.GetPoint(1), (Vec2{3, 1}));
}

TEST(PathTest, SegmentIndexesStayInsideThePathAndLengthsLookForward) {
    Path path;
    path.Waypoints = {{0, 0}, {0, 3}, {4, 3}, {4, 6}, {4, 7}};
    // The second index is the waypoint asked for and the third its neighbour in walking direction.
    // Past either end the end waypoint repeats, so 3 forward gives 2, 3, 4, 4 and not an index 5.
    EXPECT_EQ(path.GetSplinePointIndexes(0, true), (std::array<int, 4>{0, 0, 1, 2}));
    EXPECT_EQ(path.GetSplinePointIndexes(3, true), (std::array<int, 4>{2, 3, 4, 4}));
    EXPECT_EQ(path.GetSplinePointIndexes(4, false), (std::array<int, 4>{4, 4, 3, 2}));
    EXPECT_EQ(path.GetSplinePointIndexes(1, false), (std::array<int, 4>{2, 1, 0, 0}));
    EXPECT_FLOAT_EQ(path.GetLength(0), 3);
    EXPECT_FLOAT_EQ(path.GetLength(1), 4);
    EXPECT_FLOAT_EQ(path.GetLength(4), 1);  // the last waypoint measures back to the one before
}

}  // namespace
}  // namespace lantaro
