#include <gtest/gtest.h>

#include "map/MapCamera.h"
#include "platform/GameObject.h"
#include "platform/World.h"
#include "platform/headless/HeadlessRunner.h"

namespace lantaro {
namespace {

class MapCameraTest : public ::testing::Test {
  protected:
    void SetUp() override {
        world.screen() = {540, 960};
        world.camera().orthographicSize = 5;
        world.camera().position = {0, 50, -10};
        camera.boundsBottom = 0;
        camera.boundsTop = 100;
    }
    float y() { return world.camera().position.y; }

    World world{WorldOptions{.seed = 1, .dataRoot = {}}};
    HeadlessRunner run{world};
    MapCamera& camera = world.scene().CreateObject("Camera").AddComponent<MapCamera>();
};

TEST_F(MapCameraTest, BoundsKeepTheViewInsideTheMapAndTheCameraOnItsAxis) {
    struct Case {
        Vec2 asked;
        Vec2 kept;
    };
    for (const Case& c : {Case{{3, 2}, {0, 5}}, Case{{-7, 97}, {0, 95}}, Case{{1, 50}, {0, 50}}}) {
        EXPECT_EQ(camera.ApplyBounds(c.asked), c.kept);
    }
    camera.boundsTop = 8;  // lower than the view: the view hangs from the top
    EXPECT_EQ(camera.ApplyBounds(Vec2{0, 60}), (Vec2{0, 3}));
}

// Two glides started together used to overwrite each other every frame so that neither ever
// ended; a new glide ends the running one.
TEST_F(MapCameraTest, ANewGlideEndsTheRunningOneAndEveryGlideEndsWhenItsTimeIsUp) {
    const RoutineHandle first = camera.MoveTo({0, 20, 0}, 0.5f);
    const RoutineHandle second = camera.MoveTo({0, 80, 0}, 3);
    EXPECT_FALSE(first.IsRunning());
    ASSERT_TRUE(run.RunUntil([&] { return !second.IsRunning(); }, 3.2));
    EXPECT_FLOAT_EQ(y(), 80);

    // An easing that never arrives still ends the glide on its end when the time is up.
    camera.animationCurve = [](float t) { return t * 0.5f; };
    const RoutineHandle lazy = camera.MoveTo({0, 30, 0}, 1);
    ASSERT_TRUE(run.RunUntil([&] { return !lazy.IsRunning(); }, 1.2));
    EXPECT_FLOAT_EQ(y(), 30);
}

TEST_F(MapCameraTest, AnInstantGlideJumpsAndAFarGlideStopsAtTheBounds) {
    camera.MoveTo({0, 70, 0}, 0);
    EXPECT_FLOAT_EQ(y(), 70);
    const RoutineHandle far = camera.MoveTo({0, 500, 0}, 1);
    ASSERT_TRUE(run.RunUntil([&] { return !far.IsRunning(); }, 1.2));
    EXPECT_FLOAT_EQ(y(), 95);
}

TEST_F(MapCameraTest, ADragMovesTheMapWithTheFingerAndCoastsToAStopAfterRelease) {
    const float unitsPerPixel = 10.0f / 960;
    world.input().Queue({Input::Phase::Press, {270, 500}});
    world.input().Queue({Input::Phase::Move, {270, 540}});
    world.input().Queue({Input::Phase::Move, {270, 580}});
    run.RunFrames(3);
    EXPECT_NEAR(y(), 50 + 80 * unitsPerPixel, 1e-4);  // the finger went down, the map with it
    world.input().Queue({Input::Phase::Release, {270, 580}});
    run.RunFrames(2);
    const float released = y();
    const Vec2 step = camera.deltaV();
    EXPECT_LT(step.y, 0);
    run.RunFrames(1);
    EXPECT_NEAR(camera.deltaV().y, step.y * 0.95f, 1e-3);  // slowing a frame
    EXPECT_GT(y(), released);                              // it glides on the way it went
    run.RunSeconds(10);
    EXPECT_EQ(camera.deltaV(), (Vec2{0, 0}));
    const float stopped = y();
    run.RunFrames(5);
    EXPECT_FLOAT_EQ(y(), stopped);
}

TEST_F(MapCameraTest, AFingerOnTheScreensEdgeOrWithInputOffMovesNothing) {
    world.input().Queue({Input::Phase::Press, {0, 500}});
    world.input().Queue({Input::Phase::Move, {0, 700}});
    run.RunFrames(2);
    EXPECT_FLOAT_EQ(y(), 50);
    world.input().Queue({Input::Phase::Release, {0, 700}});
    MapCamera::SetInputActive(false);
    world.input().Queue({Input::Phase::Press, {270, 500}});
    world.input().Queue({Input::Phase::Move, {270, 700}});
    run.RunFrames(4);
    EXPECT_FLOAT_EQ(y(), 50);
    EXPECT_FALSE(MapCamera::isInputEnabled());
}

}  // namespace
}  // namespace lantaro
