// When each kind of wait resumes within and across frames.
#include <algorithm>
#include <functional>
#include <iterator>
#include <vector>

#include "ParamName.h"
#include "TestComponents.h"

namespace lantaro::test {
namespace {

using FramePhaseTest = WorldTest;

// Adds one "tick" for each fixed tick it waits through. It never finishes by itself, so it stays
// suspended until its owner or the world drops it.
Routine TickForever(Trace& trace) {
    for (;;) {
        co_await NextFixedTick{};
        trace.Add("tick");
    }
}

// One routine of each kind waits on A while A asks for B's destruction in its Update. B still goes
// through Update, LateUpdate and the draw, and is disabled and destroyed only after the
// end-of-frame waits have resumed.
TEST_F(FramePhaseTest, OneFrameRunsEveryPhaseInOrder) {
    Recorder& a = MakeRecorder("A");
    Recorder& b = MakeRecorder("B");
    world.SetDrawHook([this] { trace.Add("draw"); });
    // This first frame uses one fixed step of 20,000 µs and leaves 13,333 µs over, which gives the
    // next frame its second tick.
    runner.RunFrames(1);

    bool ready = false;
    a.StartRoutine(TickForever(trace));
    // Resumed by the order they began to wait, whatever their kind.
    a.StartRoutine(WaitThenRecord(trace, "seconds", WaitSeconds(0)));
    a.StartRoutine(WaitThenRecord(trace, "until", WaitUntil([&ready] { return ready; })));
    a.StartRoutine(WaitThenRecord(trace, "next", NextFrame{}));
    a.StartRoutine(WaitThenRecord(trace, "eof", EndOfFrame{}));
    // Set before the frame runs, so the condition already holds when it is looked at and the
    // routine resumes together with its neighbours.
    ready = true;
    a.onUpdate = [&] { world.scene().Destroy(b.gameObject()); };
    trace.Take();

    runner.RunFrames(1);  // 33,333 µs on top of 13,333 left over: two fixed ticks

    EXPECT_EQ(trace.Take(),
              (std::vector<std::string>{
                  "A.FixedUpdate", "B.FixedUpdate", "tick", "A.FixedUpdate", "B.FixedUpdate",
                  "tick", "A.Update", "B.Update", "seconds@2", "until@2", "next@2", "A.LateUpdate",
                  "B.LateUpdate", "draw", "eof@2", "B.OnDisable", "B.OnDestroy"}));
}

// Time that does not fill a fixed step is carried over to later frames. After three frames 99,999
// µs have passed, just short of a fifth step, so the third frame gets one tick and the fourth, at
// 133,332 µs, gets two.
TEST_F(FramePhaseTest, FixedTicksFollowTheAccumulator) {
    MakeRecorder("R");
    std::vector<int> ticksPerFrame;
    for (int frame = 0; frame < 7; ++frame) {
        trace.Take();
        runner.RunFrames(1);
        const auto events = trace.events();
        ticksPerFrame.push_back(static_cast<int>(
            std::count(events.begin(), events.end(), std::string("R.FixedUpdate"))));
    }
    // floor(n * 33,333 / 20,000) ticks after n frames.
    EXPECT_EQ(ticksPerFrame, (std::vector<int>{1, 2, 1, 2, 2, 1, 2}));
    EXPECT_EQ(world.clock().fixedNow(), 11 * kFixedStep);
}

using RoutineFactory = std::function<Routine(Trace&)>;

// Holds a function that makes the routine rather than the routine itself, so that it is created
// inside Update, at the moment the test is about.
struct StartedInUpdateCase {
    const char* name;
    RoutineFactory routine;
};

class StartedInUpdateTest : public WorldTest,
                            public ::testing::WithParamInterface<StartedInUpdateCase> {};

// A wait begun in Update must not be picked up by the pass that resumes routines later in the same
// frame, even if it is already due, as a wait of zero seconds is.
TEST_P(StartedInUpdateTest, ResumesOnTheNextFrameNotThisOne) {
    Recorder& r = MakeRecorder("R");
    r.onUpdate = [&] {
        // Update runs in all three frames; without this check each of them would start another
        // routine.
        if (world.clock().frame() == 1) {
            r.StartRoutine(GetParam().routine(trace));
        }
    };
    runner.RunFrames(3);
    std::vector<std::string> resumed;
    for (const std::string& e : trace.events()) {
        // Only entries with a frame number contain '@', which tells the resumed routines apart
        // from the recorder's own phase events.
        if (e.find('@') != std::string::npos) {
            resumed.push_back(e);
        }
    }
    EXPECT_EQ(resumed, std::vector<std::string>{"resumed@2"});
}

INSTANTIATE_TEST_SUITE_P(
    Waits, StartedInUpdateTest,
    ::testing::Values(
        StartedInUpdateCase{"NextFrame",
                            [](Trace& tr) { return WaitThenRecord(tr, "resumed", NextFrame{}); }},
        StartedInUpdateCase{
            "WaitSecondsZero",
            [](Trace& tr) { return WaitThenRecord(tr, "resumed", WaitSeconds(0)); }},
        StartedInUpdateCase{
            "WaitSecondsOneFrame",
            [](Trace& tr) { return WaitThenRecord(tr, "resumed", WaitSeconds(0.01)); }},
        // False when first asked, true on every later look.
        StartedInUpdateCase{"WaitUntil",
                            [](Trace& tr) {
                                return WaitThenRecord(
                                    tr, "resumed",
                                    WaitUntil([asked = 0]() mutable { return asked++ > 0; }));
                            }}),
    [](const auto& param) { return std::string(param.param.name); });

// The second wait begins while the pass that ended the first is still running. The label is taken
// by value because it is needed again after each suspension.
Routine WaitTwice(Trace& trace, std::string label) {
    co_await NextFrame{};
    trace.AddAt(label);
    co_await WaitSeconds(0);
    trace.AddAt(label);
}

// The zero-second wait is due as soon as it is asked for in frame 1. It must still wait for frame
// 2, or a routine that keeps waiting for nothing could hold one frame for ever.
TEST_F(FramePhaseTest, WaitingAgainDuringTheFramePassWaitsForTheNextFrame) {
    Host& host = MakeHost();
    host.StartRoutine(WaitTwice(trace, "r"));
    runner.RunFrames(3);
    EXPECT_EQ(trace.events(), (std::vector<std::string>{"r@1", "r@2"}));
}

Routine EndOfFrameTwice(Trace& trace) {
    co_await EndOfFrame{};
    trace.AddAt("first");
    co_await EndOfFrame{};
    trace.AddAt("second");
}

// A routine started in Update can resume at the end of that same frame. Asking again from there
// leads to the next frame's end, not to a second turn in this one.
TEST_F(FramePhaseTest, EndOfFrameAskedAtTheEndOfAFrameWaitsForTheNextOne) {
    Recorder& r = MakeRecorder("R");
    r.onUpdate = [&] {
        if (world.clock().frame() == 1) {
            r.StartRoutine(EndOfFrameTwice(trace));
        }
    };
    runner.RunFrames(3);
    std::vector<std::string> resumed;
    // Both calls to events() have to refer to the same container, since the iterators are used as
    // one range.
    std::copy_if(trace.events().begin(), trace.events().end(), std::back_inserter(resumed),
                 [](const std::string& e) { return e.find('@') != std::string::npos; });
    EXPECT_EQ(resumed, (std::vector<std::string>{"first@1", "second@2"}));
}

// At 33,333 µs only the two next-frame waits are due. At 66,666 µs the waits of 0.05 s and 0.06 s
// are all past, and they resume in the order they were started, not by the time each fell due.
TEST_F(FramePhaseTest, RoutinesWaitingTogetherResumeInTheOrderTheyBeganToWait) {
    Host& host = MakeHost();
    // The longer wait began first, so it goes first once both are due.
    host.StartRoutine(WaitThenRecord(trace, "s1", WaitSeconds(0.06)));
    host.StartRoutine(WaitThenRecord(trace, "n1", NextFrame{}));
    host.StartRoutine(WaitThenRecord(trace, "s2", WaitSeconds(0.05)));
    host.StartRoutine(WaitThenRecord(trace, "n2", NextFrame{}));
    host.StartRoutine(WaitThenRecord(trace, "s3", WaitSeconds(0.05)));
    runner.RunFrames(2);
    EXPECT_EQ(trace.events(), (std::vector<std::string>{"n1@1", "n2@1", "s1@2", "s2@2", "s3@2"}));
}

// One case: the frames run before the wait begins, its length, and the number of the frame it must
// resume on.
struct SecondsCase {
    std::uint64_t startFrame;
    double seconds;
    std::uint64_t resumeFrame;
};

class WaitSecondsFrameTest : public WorldTest, public ::testing::WithParamInterface<SecondsCase> {};

// Frame n ends at n * 33,333 µs; a wait resumes on the first frame at or past start + wait.
TEST_P(WaitSecondsFrameTest, ResumesOnTheFirstFrameAtLeastThatLate) {
    const SecondsCase c = GetParam();
    Host& host = MakeHost();
    runner.RunFrames(static_cast<int>(c.startFrame));
    // Started between frames, so the wait counts from the end of the last frame run. After one
    // frame a wait of 0.033333 s is due at 66,666 µs, exactly the end of frame 2, and that is
    // enough; one microsecond more moves it to frame 3.
    host.StartRoutine(WaitThenRecord(trace, "resumed", WaitSeconds(c.seconds)));
    runner.RunUntil([&] { return !trace.events().empty(); }, 2.0);
    EXPECT_EQ(trace.events(), std::vector<std::string>{"resumed@" + std::to_string(c.resumeFrame)});
}

// A wait of one second from the start needs 31 frames, because 30 frames last only 999,990 µs.
INSTANTIATE_TEST_SUITE_P(Frames30, WaitSecondsFrameTest,
                         ::testing::Values(
                             // 3 frames are 99,999 µs, one short of 0.1 s.
                             SecondsCase{1, 0.1, 5}, SecondsCase{0, 0.1, 4},
                             SecondsCase{0, 0.099999, 3}, SecondsCase{1, 0.033333, 2},
                             SecondsCase{1, 0.033334, 3}, SecondsCase{2, 1.0, 33},
                             SecondsCase{0, 1.0, 31}),
                         [](const auto& test) {
                             return "Frame" + test::NameOf(test.param.startFrame) + "Wait" +
                                    test::NameOf(test.param.seconds) + "s";
                         });

}  // namespace
}  // namespace lantaro::test
