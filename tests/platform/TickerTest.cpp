// Tickers: routines of one step per fixed tick, and counted ones that run for the same ticks,
// started, owned and stopped as routines are.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "TestComponents.h"

namespace lantaro::test {
namespace {

using TickerTest = WorldTest;

// The fixed ticks run so far.
long long Ticks(const World& world) {
    // Tests use only the difference of two readings, so ticks run before a ticker was started drop
    // out of the sum.
    return world.clock().fixedNow() / kFixedStep;
}

// The outer lambda is the set-up and returns the inner one, which is the step. The step holds a
// reference to the caller's counter, so `steps` has to outlive the ticker.
RoutineHandle CountTicks(Component& host, int& steps) {
    return host.StartTicker([&steps] { return [&steps] { ++steps; }; });
}

TEST_F(TickerTest, StepsOnEveryLaterTickBeforeTheRoutinesWaitingForIt) {
    Host& host = MakeHost();
    // Some ticks pass before the start, so the count below must be measured from `ticksBefore` and
    // not from zero.
    runner.RunFrames(2);
    const long long ticksBefore = Ticks(world);
    // The routine is started ahead of the ticker on purpose: if a tick served them in the order
    // they were started, the routine would be traced first and the checks on `events` would fail.
    host.StartRoutine(WaitThenRecord(trace, "routine", NextFixedTick{}));
    int steps = 0;
    host.StartTicker([&] {
        trace.Add("set-up");
        return [&] {
            // Only the first step is traced, so the trace stays at two events however many ticks
            // the seven frames hold.
            if (++steps == 1) {
                trace.Add("first step");
            }
        };
    });
    // The set-up has run by the time StartTicker returns, and no step has. Taking the trace also
    // empties it for the check after the frames.
    EXPECT_EQ(trace.Take(), std::vector<std::string>{"set-up"});
    runner.RunFrames(7);
    // The expected number comes from the clock, not from the frame count, since a frame need not
    // hold exactly one tick.
    EXPECT_EQ(steps, Ticks(world) - ticksBefore);
    const std::vector<std::string> events = trace.Take();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0], "first step");
    // Searching backwards from position 0 can only match at the start, so this is a prefix test;
    // what follows the '@' is left open.
    EXPECT_EQ(events[1].rfind("routine@", 0), 0u);
}

// One way to end a ticker, with the moment its steps must cease. Each row of the suite below runs
// through the same test body.
struct TickerStop {
    const char* name;
    // Between frames; a handle stop stops the counted ticker by its own handle too.
    std::function<void(World&, Host&, RoutineHandle&, TickCount&)> act;
    bool stepsToTheFrameEnd;  // a deferred destroy leaves the object working until then
};

class TickerStopTest : public WorldTest, public ::testing::WithParamInterface<TickerStop> {};

// Runs a stepped and a counted ticker side by side, ends both through the row's `act`, and checks
// that neither goes on, then or after the objects are switched on again.
TEST_P(TickerStopTest, StopsItForGood) {
    GameObject& parent = world.scene().CreateObject("Parent");
    // The host sits under a parent so that one row can switch off the parent alone.
    Host& host = MakeHost("Child", &parent);
    int steps = 0;
    RoutineHandle ticker = CountTicks(host, steps);
    // Counted beside it: it must run for the very ticks the stepped one steps on.
    TickCount counted = host.StartTickCount();
    runner.RunFrames(3);
    const int stepsBefore = steps;
    // Without this, a ticker that never stepped would pass every equality below with zeros.
    EXPECT_GT(stepsBefore, 0);
    EXPECT_EQ(counted.ticks(), static_cast<std::uint64_t>(steps));
    GetParam().act(world, host, ticker, counted);
    // Read after `act`, so that only ticks run after the stop are counted in `ticksInFrame`.
    const long long ticksAtStop = Ticks(world);
    // This frame runs apart from the next four because a deferred destroy takes effect at its end.
    // Ticks of the later four may add nothing in any row.
    runner.RunFrames(1);
    const long long ticksInFrame = Ticks(world) - ticksAtStop;
    runner.RunFrames(4);
    // With 3 steps before the stop and 1 tick in the following frame, the deferred destroy must
    // end at 4 and every other row at 3.
    EXPECT_EQ(steps, stepsBefore + (GetParam().stepsToTheFrameEnd ? ticksInFrame : 0));
    EXPECT_FALSE(ticker.IsRunning());
    EXPECT_FALSE(counted.IsRunning());
    EXPECT_EQ(counted.ticks(), static_cast<std::uint64_t>(steps)) << "its count stays readable";
    // After either destroy there is no Child left and `host` refers to a component that is gone,
    // so this test also guards the uses of `host` below.
    if (world.scene().Find("Child")) {
        // Both levels are switched on because the row may have switched off either; where the
        // object was active all along, the calls ask for nothing new.
        parent.SetActive(true);
        host.gameObject().SetActive(true);
        runner.RunFrames(2);
        EXPECT_EQ(steps, stepsBefore) << "reactivating restarted it";
        EXPECT_EQ(host.runningRoutineCount(), 0u);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ways, TickerStopTest,
    ::testing::Values(TickerStop{"Handle",
                                 [](World&, Host&, RoutineHandle& h, TickCount& counted) {
                                     h.Stop();
                                     counted.Stop();
                                 },
                                 false},
                      TickerStop{"Deactivated",
                                 [](World&, Host& host, RoutineHandle&, TickCount&) {
                                     host.gameObject().SetActive(false);
                                 },
                                 false},
                      TickerStop{"ParentDeactivated",
                                 [](World&, Host& host, RoutineHandle&, TickCount&) {
                                     // The child's own active flag is not touched here: the ticker
                                     // has to stop because of its ancestor.
                                     host.gameObject().parent()->SetActive(false);
                                 },
                                 false},
                      TickerStop{"AllRoutinesStopped",
                                 [](World&, Host& host, RoutineHandle&, TickCount&) {
                                     host.StopAllRoutines();
                                 },
                                 false},
                      TickerStop{"Destroyed",
                                 [](World& w, Host& host, RoutineHandle&, TickCount&) {
                                     w.scene().Destroy(host.gameObject());
                                 },
                                 true},
                      TickerStop{"DestroyedImmediately",
                                 [](World& w, Host& host, RoutineHandle&, TickCount&) {
                                     w.scene().DestroyImmediate(host.gameObject());
                                 },
                                 false}),
    [](const auto& param) { return std::string(param.param.name); });

// Runs each hook once, at the next fixed update or update after it was set.
class Hooks : public Component {
  public:
    std::function<void()> onFixed;
    std::function<void()> onUpdate;

  protected:
    void FixedUpdate() override { RunOnce(onFixed); }
    void Update() override { RunOnce(onUpdate); }

  private:
    static void RunOnce(std::function<void()>& hook) {
        if (hook) {
            // The hook is emptied before its function is called, so a function that sets the same
            // hook again keeps its new value for a later pass. Clearing it afterwards would wipe
            // that out.
            std::exchange(hook, {})();
        }
    }
};

// `act` is taken by value so that it lives in the coroutine's own frame; a reference to the
// caller's temporary would dangle once the routine is suspended.
Routine AfterNextTick(std::function<void()> act) {
    co_await NextFixedTick{};
    act();
}

// Where in a frame a ticker is started and stopped: the places that fall before and after a
// tick's ticker pass.
struct TickerPlace {
    const char* name;
    std::function<void(Hooks&, std::function<void()>)> arrange;  // `act` runs once there
};

class TickerPlaceTest : public WorldTest, public ::testing::WithParamInterface<TickerPlace> {};

// The stepped ticker serves as the measure for the counted one: both are started in the same call
// and stopped in the same call, so a difference of one tick at either end shows up as unequal
// counts.
TEST_P(TickerPlaceTest, ACountedTickerRunsForTheTicksAStepperStartedAndStoppedThereSteps) {
    Hooks& hooks = world.scene().CreateObject("Hooks").AddComponent<Hooks>();
    runner.RunFrames(1);
    int steps = 0;
    // The handles live outside the lambda because most places run it later, during a frame, and it
    // writes to them by reference.
    RoutineHandle stepped;
    TickCount counted;
    GetParam().arrange(hooks, [&] {
        stepped = CountTicks(hooks, steps);
        counted = hooks.StartTickCount();
    });
    runner.RunFrames(4);
    // Also proves that the place really ran `act`; a default handle left untouched would make the
    // rest of the test meaningless.
    ASSERT_TRUE(counted.IsRunning());
    EXPECT_GT(steps, 0);
    EXPECT_EQ(counted.ticks(), static_cast<std::uint64_t>(steps));
    // The stop is arranged at the same place as the start, so each place is tried at both ends of
    // the count.
    GetParam().arrange(hooks, [&] {
        stepped.Stop();
        counted.Stop();
    });
    runner.RunFrames(3);
    EXPECT_FALSE(counted.IsRunning());
    // Frames have passed since the stop, so a counter still following the clock would now be ahead
    // of `steps`.
    EXPECT_EQ(counted.ticks(), static_cast<std::uint64_t>(steps));
}

INSTANTIATE_TEST_SUITE_P(
    Places, TickerPlaceTest,
    ::testing::Values(
        TickerPlace{"BetweenFrames", [](Hooks&, std::function<void()> act) { act(); }},
        TickerPlace{"FixedUpdate",
                    [](Hooks& hooks, std::function<void()> act) { hooks.onFixed = act; }},
        TickerPlace{"Update",
                    [](Hooks& hooks, std::function<void()> act) { hooks.onUpdate = act; }},
        TickerPlace{"TickRoutine",
                    [](Hooks& hooks, std::function<void()> act) {
                        hooks.StartRoutine(AfterNextTick(std::move(act)));
                    }},
        TickerPlace{"TickerStep",
                    [](Hooks& hooks, std::function<void()> act) {
                        // The step must stop its own ticker, but the handle exists only once
                        // StartTicker has returned. The shared handle is filled in by then, and
                        // only the step, on a later tick, reads it; the set-up merely copies the
                        // pointer.
                        auto self = std::make_shared<RoutineHandle>();
                        *self = hooks.StartTicker([self, act] {
                            return [self, act] {
                                // Stopping comes first so that `act` runs on one step only, in the
                                // middle of the pass over the tickers.
                                self->Stop();
                                act();
                            };
                        });
                    }}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(TickerTest, StartingOnAnInactiveObjectLogsAndRunsNothing) {
    Host& host = MakeHost("Hidden");
    host.gameObject().SetActive(false);
    LogCapture log(world.log());
    bool setUp = false;
    int steps = 0;
    // Set-up and step leave separate marks, so the test can tell a ticker that was refused
    // outright from one that was set up and never stepped.
    RoutineHandle h = host.StartTicker([&] {
        setUp = true;
        return [&] { ++steps; };
    });
    runner.RunFrames(2);
    EXPECT_FALSE(h.IsRunning());
    EXPECT_FALSE(setUp);
    EXPECT_EQ(steps, 0);
    EXPECT_TRUE(log.ContainsError("'Hidden' is inactive"));
}

TEST_F(TickerTest, StepsMayStopThemselvesAndStartOthers) {
    Host& host = MakeHost();
    int ownSteps = 0;
    int startedSteps = 0;
    // Stays at -1 if the second step never comes, which the ASSERT_GE below turns into a clear
    // failure.
    long long startedAt = -1;
    RoutineHandle self;
    self = host.StartTicker([&] {
        return [&] {
            // Acting on the second step shows that the ticker had been running normally; the stop
            // then comes from inside its own step, and no third may follow.
            if (++ownSteps == 2) {
                self.Stop();
                startedAt = Ticks(world);
                // Many at once, so the list of tickers grows while it is being stepped.
                for (int i = 0; i < 20; ++i) {
                    CountTicks(host, startedSteps);
                }
            }
        };
    });
    runner.RunFrames(6);
    EXPECT_EQ(ownSteps, 2);
    EXPECT_FALSE(self.IsRunning());
    ASSERT_GE(startedAt, 0);
    // If `startedAt` is 2 and the run ends at 6 ticks, the total must be 20 * (6 - 2) = 80, so a
    // single ticker lost or stepped twice while the list grew would be noticed.
    EXPECT_EQ(startedSteps, 20 * (Ticks(world) - startedAt));
}

TEST_F(TickerTest, TickersStillRunningWhenTheWorldEndsAreStopped) {
    // Declared outside the block, so the handle and the counter outlive the world, the host and
    // the ticker itself.
    RoutineHandle ticker;
    int steps = 0;
    {
        World other;
        Host& host = other.scene().CreateObject("Host").AddComponent<Host>();
        ticker = CountTicks(host, steps);
        HeadlessRunner(other).RunFrames(2);
        EXPECT_TRUE(ticker.IsRunning());
    }
    // The handle must still give an answer after its world has been destroyed.
    EXPECT_FALSE(ticker.IsRunning());
    EXPECT_GT(steps, 0);
}

}  // namespace
}  // namespace lantaro::test
