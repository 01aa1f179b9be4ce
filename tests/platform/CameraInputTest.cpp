// Mapping between screen pixels and the world, and how pointer events reach frames.
#include <vector>

#include "TestComponents.h"

namespace lantaro::test {
namespace {

struct CameraTest : ::testing::Test {
    Screen screen{540, 960};
    Camera camera{screen};

    void SetUp() override {
        // Kept away from the origin so that a mapping which forgets the camera position fails.
        camera.position = {2, 3, -10};
        camera.orthographicSize = 5;
    }
};

TEST_F(CameraTest, ScreenCentreAndEdgesMapAroundTheCameraPosition) {
    // The orthographic size is half the visible height in world units, so 960 pixels span 10 units
    // and half the width is 5 * 540 / 960 = 2.8125. Pixel y grows downwards and world y upwards:
    // the top row maps to 3 + 5 = 8 and the bottom to 3 - 5 = -2.
    const float halfWidth = 5.0f * 540 / 960;
    struct Case {
        Vec2 pixel;
        Vec2 world;
    };
    for (const Case& c :
         {Case{{270, 480}, {2, 3}}, Case{{270, 0}, {2, 8}}, Case{{270, 960}, {2, -2}},
          Case{{0, 480}, {2 - halfWidth, 3}}, Case{{540, 0}, {2 + halfWidth, 8}}}) {
        const Vec2 world = camera.ScreenToWorld(c.pixel);
        EXPECT_NEAR(world.x, c.world.x, 1e-4f) << c.pixel.x << "," << c.pixel.y;
        EXPECT_NEAR(world.y, c.world.y, 1e-4f) << c.pixel.x << "," << c.pixel.y;
    }
}

TEST_F(CameraTest, WorldToScreenUndoesScreenToWorld) {
    for (Vec2 pixel : {Vec2{0, 0}, Vec2{13, 901}, Vec2{539, 1}, Vec2{270, 480}}) {
        const Vec2 back = camera.WorldToScreen(camera.ScreenToWorld(pixel));
        // One world unit is 96 pixels here, so rounding errors grow on the way back and need a
        // wider tolerance than in world units.
        EXPECT_NEAR(back.x, pixel.x, 1e-3f);
        EXPECT_NEAR(back.y, pixel.y, 1e-3f);
    }
    const Vec2 centre = camera.WorldToScreen({2, 3});
    EXPECT_NEAR(centre.x, 270, 1e-4f);
    EXPECT_NEAR(centre.y, 480, 1e-4f);
}

using Phase = Input::Phase;

// What game code would read in one frame; the defaulted comparison lets whole runs be compared as
// vectors.
struct FrameInput {
    bool down;
    bool held;
    bool up;
    Vec2 position;

    friend bool operator==(const FrameInput&, const FrameInput&) = default;
};

struct InputTest : WorldTest {
    // Reads the input after each single frame, because the down and up flags last for one frame
    // only and a longer run would miss them.
    std::vector<FrameInput> RunFramesSeen(int frames) {
        std::vector<FrameInput> seen;
        for (int i = 0; i < frames; ++i) {
            runner.RunFrames(1);
            const Input& in = world.input();
            seen.push_back({in.GetMouseButtonDown(), in.GetMouseButton(), in.GetMouseButtonUp(),
                            in.mousePosition()});
        }
        return seen;
    }
};

// Queued events are spread out, one per frame. The press frame reports both down and held, the
// release frame reports up but no longer held, and the frame after keeps only the last position.
TEST_F(InputTest, ScriptedEventsLandOnSeparateFrames) {
    world.input().Queue({Phase::Press, {10, 20}});
    world.input().Queue({Phase::Move, {30, 40}});
    world.input().Queue({Phase::Release, {35, 45}});
    EXPECT_EQ(RunFramesSeen(4), (std::vector<FrameInput>{{true, true, false, {10, 20}},
                                                         {false, true, false, {30, 40}},
                                                         {false, false, true, {35, 45}},
                                                         {false, false, false, {35, 45}}}));
    EXPECT_FALSE(world.input().scriptPending());
}

// Reported events wait for the next frame start and are then all applied together, so the press is
// seen at (3, 4), the position of the move that followed it, and not at (1, 2).
TEST_F(InputTest, ReportedEventsAllApplyAtTheNextFrameStart) {
    world.input().Report({Phase::Press, {1, 2}});
    world.input().Report({Phase::Move, {3, 4}});
    EXPECT_FALSE(world.input().GetMouseButtonDown());
    EXPECT_EQ(RunFramesSeen(2),
              (std::vector<FrameInput>{{true, true, false, {3, 4}}, {false, true, false, {3, 4}}}));
    world.input().Report({Phase::Release, {5, 6}});
    world.input().Report({Phase::BackKey, {}});
    runner.RunFrames(1);
    EXPECT_TRUE(world.input().GetMouseButtonUp());
    EXPECT_TRUE(world.input().GetBackKeyDown());
    runner.RunFrames(1);
    EXPECT_FALSE(world.input().GetBackKeyDown());
}

}  // namespace
}  // namespace lantaro::test
