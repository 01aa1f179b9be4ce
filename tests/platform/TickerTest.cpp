// Tickers: routines of one step per fixed tick, started, owned and stopped as routines are.
#include <functional>
#include <string>
#include <vector>

#include "TestComponents.h"

namespace lantaro::test {
namespace {

using TickerTest = WorldTest;

// The fixed ticks run so far.
long long Ticks(const World& world) {
    return world.clock().fixedNow() / kFixedStep;
}

RoutineHandle CountTicks(Host& host, int& steps) {
    return host.StartTicker([&steps] { return [&steps] { ++steps; }; });
}

TEST_F(TickerTest, StepsOnEveryLaterTickBeforeTheRoutinesWaitingForIt) {
    Host& host = MakeHost();
    runner.RunFrames(2);
    const long long ticksBefore = Ticks(world);
    host.StartRoutine(WaitThenRecord(trace, "routine", NextFixedTick{}));
    int steps = 0;
    host.StartTicker([&] {
        trace.Add("set-up");
        return [&] {
            if (++steps == 1) {
                trace.Add("first step");
            }
        };
    });
    EXPECT_EQ(trace.Take(), std::vector<std::string>{"set-up"});
    runner.RunFrames(7);
    EXPECT_EQ(steps, Ticks(world) - ticksBefore);
    const std::vector<std::string> events = trace.Take();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0], "first step");
    EXPECT_EQ(events[1].rfind("routine@", 0), 0u);
}

struct TickerStop {
    const char* name;
    std::function<void(World&, Host&, RoutineHandle&)> act;  // between frames
    bool stepsToTheFrameEnd;  // a deferred destroy leaves the object working until then
};

class TickerStopTest : public WorldTest, public ::testing::WithParamInterface<TickerStop> {};

TEST_P(TickerStopTest, StopsItForGood) {
    GameObject& parent = world.scene().CreateObject("Parent");
    Host& host = MakeHost("Child", &parent);
    int steps = 0;
    RoutineHandle ticker = CountTicks(host, steps);
    runner.RunFrames(3);
    const int stepsBefore = steps;
    EXPECT_GT(stepsBefore, 0);
    GetParam().act(world, host, ticker);
    const long long ticksAtStop = Ticks(world);
    runner.RunFrames(1);
    const long long ticksInFrame = Ticks(world) - ticksAtStop;
    runner.RunFrames(4);
    EXPECT_EQ(steps, stepsBefore + (GetParam().stepsToTheFrameEnd ? ticksInFrame : 0));
    EXPECT_FALSE(ticker.IsRunning());
    if (world.scene().Find("Child")) {
        parent.SetActive(true);
        host.gameObject().SetActive(true);
        runner.RunFrames(2);
        EXPECT_EQ(steps, stepsBefore) << "reactivating restarted it";
        EXPECT_EQ(host.runningRoutineCount(), 0u);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ways, TickerStopTest,
    ::testing::Values(
        TickerStop{"Handle", [](World&, Host&, RoutineHandle& h) { h.Stop(); }, false},
        TickerStop{"Deactivated",
                   [](World&, Host& host, RoutineHandle&) { host.gameObject().SetActive(false); },
                   false},
        TickerStop{"ParentDeactivated",
                   [](World&, Host& host, RoutineHandle&) {
                       host.gameObject().parent()->SetActive(false);
                   },
                   false},
        TickerStop{"AllRoutinesStopped",
                   [](World&, Host& host, RoutineHandle&) { host.StopAllRoutines(); }, false},
        TickerStop{
            "Destroyed",
            [](World& w, Host& host, RoutineHandle&) { w.scene().Destroy(host.gameObject()); },
            true},
        TickerStop{"DestroyedImmediately",
                   [](World& w, Host& host, RoutineHandle&) {
                       w.scene().DestroyImmediate(host.gameObject());
                   },
                   false}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(TickerTest, StartingOnAnInactiveObjectLogsAndRunsNothing) {
    Host& host = MakeHost("Hidden");
    host.gameObject().SetActive(false);
    LogCapture log(world.log());
    bool setUp = false;
    int steps = 0;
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
    long long startedAt = -1;
    RoutineHandle self;
    self = host.StartTicker([&] {
        return [&] {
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
    EXPECT_EQ(startedSteps, 20 * (Ticks(world) - startedAt));
}

TEST_F(TickerTest, TickersStillRunningWhenTheWorldEndsAreStopped) {
    RoutineHandle ticker;
    int steps = 0;
    {
        World other;
        Host& host = other.scene().CreateObject("Host").AddComponent<Host>();
        ticker = CountTicks(host, steps);
        HeadlessRunner(other).RunFrames(2);
        EXPECT_TRUE(ticker.IsRunning());
    }
    EXPECT_FALSE(ticker.IsRunning());
    EXPECT_GT(steps, 0);
}

}  // namespace
}  // namespace lantaro::test
