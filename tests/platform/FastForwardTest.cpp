// Frames run ahead unseen: the same frames as when watched, undrawn and silent.
#include "TestComponents.h"
#include "platform/AudioSource.h"

namespace lantaro::test {
namespace {

using FastForwardTest = WorldTest;

// The first frame brings the count to 1, ten unseen frames bring it to 11, and the shown frame
// makes 12. The clock counts unseen frames like shown ones, which gives 11 steps since the start.
TEST_F(FastForwardTest, RunsTheSameFramesUndrawnUntilTheConditionHolds) {
    int updates = 0;
    int draws = 0;
    Recorder& counter = MakeRecorder("A");
    counter.onUpdate = [&] { ++updates; };
    world.SetDrawHook([&] { ++draws; });
    runner.RunFrames(1);
    const Micros start = world.clock().now();

    world.FastForward([&] { return updates == 11; }, 60);
    runner.RunFrames(1);
    EXPECT_EQ(updates, 12) << "ten run ahead, then the frame shown";
    EXPECT_EQ(draws, 2) << "only the shown frames are drawn";
    EXPECT_EQ(world.clock().now() - start, 11 * runner.frameStep());
    EXPECT_FALSE(world.fastForwarding());
    runner.RunFrames(1);
    EXPECT_EQ(updates, 13) << "asked once, it runs once";
}

// The condition never holds, so only the limit of one second of game time ends the run.
TEST_F(FastForwardTest, StopsAfterItsGameTimeAndDropsOneShotSounds) {
    AudioSource& sound = MakeHost("Sound").gameObject().AddComponent<AudioSource>();
    Recorder& player = MakeRecorder("A");
    // Asks for the sound on every update, so the frames run ahead ask for it as well.
    player.onUpdate = [&] { sound.PlayOneShot("Click"); };
    const Micros start = world.clock().now();

    world.FastForward([] { return false; }, 1);
    runner.RunFrames(1);
    const Micros ahead = world.clock().now() - start;
    EXPECT_GE(ahead, SecondsToMicros(1));
    // Leaves room for overshooting the second and for the shown frame: even 31 frames ahead plus
    // that one make 1,066,656 µs, under the bound of 1,066,666 µs.
    EXPECT_LT(ahead, SecondsToMicros(1) + 2 * runner.frameStep());
    const auto& heard = static_cast<RecordingAudio&>(world.audio()).effects;
    EXPECT_EQ(heard.size(), 1u) << "only the shown frame is heard";
}

}  // namespace
}  // namespace lantaro::test
