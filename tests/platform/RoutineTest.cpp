// Nested routines, awaiting started routines, and every way a routine is stopped.
#include <functional>
#include <vector>

#include "TestComponents.h"

namespace lantaro::test {
namespace {

using RoutineTest = WorldTest;

// The guard lives in the coroutine frame, so `live` falls both when the body runs to its end and
// when the suspended frame is destroyed. Started on frame 0, the two waits bring the end to frame
// 2.
Routine Inner(Trace& trace, int& live) {
    FrameGuard guard(live);
    trace.AddAt("inner begins");
    co_await NextFrame{};
    co_await NextFrame{};
    trace.AddAt("inner ends");
}

Routine Outer(Trace& trace, int& live) {
    FrameGuard guard(live);
    trace.AddAt("outer begins");
    // Awaiting a Routine directly runs it inside this one: Inner begins in the same frame, and
    // Outer goes on in the frame in which Inner ends, with no extra frame between them.
    co_await Inner(trace, live);
    trace.AddAt("outer goes on");
    co_await NextFrame{};
    trace.AddAt("outer ends");
}

TEST_F(RoutineTest, NestedRoutineRunsInItsParentsPlace) {
    Host& host = MakeHost();
    RoutineHandle outer = host.StartRoutine(Outer(trace, liveFrames));
    // The last step falls on frame 3, so the fourth frame would show a routine that runs on past
    // its end.
    runner.RunFrames(4);
    EXPECT_EQ(trace.events(),
              (std::vector<std::string>{"outer begins@0", "inner begins@0", "inner ends@2",
                                        "outer goes on@2", "outer ends@3"}));
    EXPECT_FALSE(outer.IsRunning());
    EXPECT_EQ(liveFrames, 0);
}

TEST_F(RoutineTest, NestedRoutineStopsWithItsParent) {
    Host& host = MakeHost();
    RoutineHandle outer = host.StartRoutine(Outer(trace, liveFrames));
    runner.RunFrames(1);
    // Outer is suspended on Inner and Inner on its second wait, so each holds one guard.
    EXPECT_EQ(liveFrames, 2);
    outer.Stop();
    // Checked before another frame runs: Stop itself must release both frames, the nested one
    // included.
    EXPECT_EQ(liveFrames, 0);
    runner.RunFrames(4);
    EXPECT_EQ(trace.events(), (std::vector<std::string>{"outer begins@0", "inner begins@0"}));
}

// The handle is taken by value, so the coroutine frame keeps its own copy for as long as it waits.
// `trace` is a reference and has to outlive the routine.
Routine AwaitHandle(Trace& trace, RoutineHandle awaited) {
    co_await awaited;
    trace.AddAt("waiter goes on");
}

TEST_F(RoutineTest, AwaitingAStartedRoutineResumesWhenItEnds) {
    Host& host = MakeHost();
    RoutineHandle worker =
        host.StartRoutine(WaitThenRecord(trace, "worker ends", WaitSeconds(0.05)));
    host.StartRoutine(AwaitHandle(trace, worker));
    runner.RunFrames(4);
    // The wait of 0.05 seconds runs out on frame 2, and the waiter resumes within that same frame,
    // not on frame 3.
    EXPECT_EQ(trace.events(), (std::vector<std::string>{"worker ends@2", "waiter goes on@2"}));
}

TEST_F(RoutineTest, AwaitingAStoppedRoutineGoesOnAtTheNextFramePass) {
    Host& host = MakeHost();
    RoutineHandle worker = host.StartRoutine(Beat(trace, "worker", liveFrames));
    host.StartRoutine(AwaitHandle(trace, worker));
    runner.RunFrames(1);
    // Stop ends the worker at once but does not resume the waiter from inside the call. The waiter
    // goes on in the next frame pass, hence `@2`.
    worker.Stop();
    EXPECT_FALSE(worker.IsRunning());
    runner.RunFrames(2);
    EXPECT_EQ(trace.events(),
              (std::vector<std::string>{"worker@0", "worker@1", "waiter goes on@2"}));
    EXPECT_EQ(liveFrames, 0);
}

TEST_F(RoutineTest, AwaitingAnEndedRoutineDoesNotWait) {
    Host& host = MakeHost();
    RoutineHandle worker = host.StartRoutine(WaitThenRecord(trace, "worker ends", NextFrame{}));
    runner.RunFrames(1);
    host.StartRoutine(AwaitHandle(trace, worker));
    // No frame runs after the waiter is started, so its entry can only come from StartRoutine
    // itself: awaiting an ended routine does not suspend.
    EXPECT_EQ(trace.events(), (std::vector<std::string>{"worker ends@1", "waiter goes on@1"}));
}

// One way of stopping a routine, with the beats that must be on record afterwards. `name` becomes
// part of the test's name, so it has to be unique and made of letters, digits or underscores.
struct StopCase {
    const char* name;
    std::function<void(World&, Host& host, RoutineHandle&)> act;  // between frames 1 and 2
    std::vector<std::string> beats;
};

class StopRoutineTest : public WorldTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(StopRoutineTest, StopsAndReleasesItsFrames) {
    GameObject& parent = world.scene().CreateObject("Parent");
    // The host sits under a parent so that cases can act on the parent and reach the routine
    // through the hierarchy.
    Host& host = MakeHost("Child", &parent);
    RoutineHandle beat = host.StartRoutine(Beat(trace, "beat", liveFrames));
    runner.RunFrames(1);
    GetParam().act(world, host, beat);
    // Four frames are enough for the slowest case, the delayed destroy, to take effect and for a
    // stray beat to show up after it.
    runner.RunFrames(4);
    EXPECT_EQ(trace.events(), GetParam().beats);
    // In the destroy cases the host is gone by now. The handle must still answer, and `host` must
    // not be touched here.
    EXPECT_FALSE(beat.IsRunning());
    EXPECT_EQ(liveFrames, 0);
}

// Each case acts after frame 1, when `beat@0` and `beat@1` are on record. Ways that work at once
// leave just those two. A deferred destroy lets frame 2 run first and adds `beat@2`, and the delay
// of 0.05 seconds lasts until frame 3 and adds `beat@3`.
INSTANTIATE_TEST_SUITE_P(
    Ways, StopRoutineTest,
    ::testing::Values(
        StopCase{"Handle", [](World&, Host&, RoutineHandle& h) { h.Stop(); }, {"beat@0", "beat@1"}},
        StopCase{"Deactivated",
                 [](World&, Host& host, RoutineHandle&) { host.gameObject().SetActive(false); },
                 {"beat@0", "beat@1"}},
        StopCase{"ParentDeactivated",
                 [](World&, Host& host, RoutineHandle&) {
                     host.gameObject().parent()->SetActive(false);
                 },
                 {"beat@0", "beat@1"}},
        StopCase{"ReparentedUnderInactive",
                 [](World& w, Host& host, RoutineHandle&) {
                     // The new parent is inactive before the host moves under it, so it is the
                     // move that stops the routine, not a later SetActive.
                     GameObject& hidden = w.scene().CreateObject("Hidden");
                     hidden.SetActive(false);
                     host.gameObject().SetParent(&hidden);
                 },
                 {"beat@0", "beat@1"}},
        // Deferred: the object works normally until its frame ends.
        StopCase{"Destroyed",
                 [](World& w, Host& host, RoutineHandle&) { w.scene().Destroy(host.gameObject()); },
                 {"beat@0", "beat@1", "beat@2"}},
        StopCase{"ParentDestroyed",
                 [](World& w, Host& host, RoutineHandle&) {
                     w.scene().Destroy(*host.gameObject().parent());
                 },
                 {"beat@0", "beat@1", "beat@2"}},
        StopCase{"DestroyedImmediately",
                 [](World& w, Host& host, RoutineHandle&) {
                     w.scene().DestroyImmediate(host.gameObject());
                 },
                 {"beat@0", "beat@1"}},
        StopCase{"DestroyedAfterDelay",
                 [](World& w, Host& host, RoutineHandle&) {
                     w.scene().Destroy(host.gameObject(), 0.05);
                 },
                 {"beat@0", "beat@1", "beat@2", "beat@3"}}),
    [](const auto& param) { return std::string(param.param.name); });

Routine DeactivateSelf(Trace& trace, int& live, GameObject& self, int framesFirst) {
    FrameGuard guard(live);
    for (int i = 0; i < framesFirst; ++i) {
        co_await NextFrame{};
    }
    // The routine is still executing when this call returns, and a coroutine may be destroyed only
    // while suspended. It therefore runs on to the next co_await, from which it must never resume.
    self.SetActive(false);
    co_await NextFrame{};
    trace.Add("went on after deactivating");
}

TEST_F(RoutineTest, RoutineThatDeactivatesItsOwnObjectStops) {
    // With 0 the object is deactivated while StartRoutine is still running, before the caller has
    // a handle; with 2 it happens during a frame pass. Both must end the same way.
    for (int framesFirst : {0, 2}) {
        SCOPED_TRACE(framesFirst);
        Host& host = MakeHost();
        RoutineHandle h =
            host.StartRoutine(DeactivateSelf(trace, liveFrames, host.gameObject(), framesFirst));
        runner.RunFrames(4);
        EXPECT_FALSE(h.IsRunning());
        EXPECT_FALSE(host.gameObject().activeSelf());
        EXPECT_EQ(host.runningRoutineCount(), 0u);
        EXPECT_EQ(liveFrames, 0);
    }
    EXPECT_TRUE(trace.events().empty());
}

// The handle is a reference because it is assigned only after StartRoutine returns. The first wait
// puts Stop after that assignment; a copy taken at the call would still be the empty handle.
Routine StopSelf(Trace& trace, RoutineHandle& self) {
    co_await NextFrame{};
    self.Stop();
    co_await NextFrame{};
    trace.Add("went on after stopping itself");
}

TEST_F(RoutineTest, RoutineCanStopItselfThroughItsHandle) {
    Host& host = MakeHost();
    RoutineHandle self;
    self = host.StartRoutine(StopSelf(trace, self));
    runner.RunFrames(3);
    EXPECT_FALSE(self.IsRunning());
    EXPECT_TRUE(trace.events().empty());
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectLogsAndRunsNothing) {
    GameObject& parent = world.scene().CreateObject("Parent");
    Host& host = MakeHost("Child", &parent);
    // The child's own flag stays on; the inactive parent alone must be enough to refuse the start.
    parent.SetActive(false);
    LogCapture log(world.log());
    RoutineHandle h = host.StartRoutine(Beat(trace, "beat", liveFrames));
    runner.RunFrames(2);
    EXPECT_FALSE(h.IsRunning());
    EXPECT_TRUE(trace.events().empty());
    // Beat takes its guard and records before its first wait, so a zero count and an empty trace
    // show that the body never began.
    EXPECT_EQ(liveFrames, 0);
    EXPECT_TRUE(log.ContainsError("'Child' is inactive"));
}

TEST_F(RoutineTest, ReactivatedObjectDoesNotRestartItsRoutines) {
    Host& host = MakeHost();
    host.StartRoutine(Beat(trace, "beat", liveFrames));
    host.gameObject().SetActive(false);
    host.gameObject().SetActive(true);
    runner.RunFrames(2);
    // `beat@0` comes from the start itself. Deactivating ended the routine for good, so frames 1
    // and 2 add nothing.
    EXPECT_EQ(trace.events(), std::vector<std::string>{"beat@0"});
}

TEST_F(RoutineTest, RoutinesStillWaitingWhenTheWorldEndsAreReleased) {
    {
        // A second world in its own scope, so that its teardown can be observed. The trace and the
        // counter belong to the fixture and outlive it, which the guards need as they count down.
        World other;
        Host& host = other.scene().CreateObject("Host").AddComponent<Host>();
        host.StartRoutine(Beat(trace, "beat", liveFrames));
        host.StartRoutine(WaitThenRecord(trace, "late", WaitSeconds(5)));
        host.StartRoutine(Outer(trace, liveFrames));
        // One guard for Beat and two for Outer with its nested Inner; WaitThenRecord holds none.
        EXPECT_EQ(liveFrames, 3);
    }
    EXPECT_EQ(liveFrames, 0);
}

}  // namespace
}  // namespace lantaro::test
