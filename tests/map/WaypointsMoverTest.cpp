/*
 * Walks an avatar along a seven-waypoint path at two units a second and checks the places it
 * passes, the time it takes and when its arrival callback runs. The fixture sets path and speed;
 * each test then calls Move and steps frames.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "map/WaypointsMover.h"
#include "platform/GameObject.h"
#include "platform/World.h"
#include "platform/headless/HeadlessRunner.h"

namespace lantaro {
namespace {

class WaypointsMoverTest : public ::testing::Test {
  protected:
    void SetUp() override {
        path.Waypoints = {{0, 0}, {0, 2}, {2, 2}, {2, 6}, {5, 6}, {5, 7}, {5, 9}};
        mover.path = &path;
        mover.Speed = 2;
    }
    Vec2 at() const { return mover.transform().localPosition.xy(); }

    World world{WorldOptions{.seed = 1, .dataRoot = {}}};
    HeadlessRunner run{world};
    Path path;
    WaypointsMover& mover = world.scene().CreateObject("Avatar").AddComponent<WaypointsMover>();
};

TEST_F(WaypointsMoverTest, AWalkPassesThroughEveryWaypointBetweenAndTakesTheSumOfItsSegments) {
    mover.transform().localPosition = {2, 2, 0};
    int arrivals = 0;
    std::vector<Vec2> visited;
    mover.Move(2, 5, [&] { ++arrivals; });
    const double start = world.clock().time();
    // The ten second bound ends the loop even if the walk does not, so a stuck mover fails the
    // checks below instead of hanging the test.
    while (mover.moving() && world.clock().time() - start < 10) {
        run.RunFrames(1);
        for (const Vec2 w : {path.Waypoints[3], path.Waypoints[4]}) {
            const bool there = std::hypot(at().x - w.x, at().y - w.y) < 1e-4f;
            // The avatar may rest on a waypoint for more than one frame; comparing with the last
            // entry records such a stay once.
            if (there && (visited.empty() || !(visited.back() == w))) {
                visited.push_back(w);
            }
        }
    }
    EXPECT_EQ(visited, (std::vector<Vec2>{path.Waypoints[3], path.Waypoints[4]}));
    EXPECT_EQ(at(), path.Waypoints[5]);
    EXPECT_EQ(arrivals, 1);
    // 4 + 3 + 1 units at 2 a second, give or take a frame a segment
    EXPECT_NEAR(world.clock().time() - start, 4.0, 0.15);
}

TEST_F(WaypointsMoverTest, AWalkAskedForDuringAWalkIsDroppedAndAWalkInPlaceArrivesAtOnce) {
    int first = 0;
    int second = 0;
    mover.Move(0, 3, [&] { ++first; });
    run.RunFrames(2);
    mover.Move(6, 5, [&] { ++second; });
    ASSERT_TRUE(run.RunUntil([&] { return !mover.moving(); }, 10));
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(at(), path.Waypoints[3]);

    mover.Move(3, 3, [&] { ++second; });
    // No frame runs between the call and this check, so the callback has to run inside Move
    // itself.
    EXPECT_EQ(second, 1);
}

}  // namespace
}  // namespace lantaro
