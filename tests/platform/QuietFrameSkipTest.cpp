// Never-drawn worlds jump over frames in which only the clock and the tickers move: the same
// routines resume on the same frames, the tickers take the same steps, and anything else that
// waits or updates runs every frame.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "TestComponents.h"

namespace lantaro::test {
namespace {

// Updates every frame; whether that changes anything is up to the test.
class Updater : public Component {
  public:
    bool idle = false;
    int updates = 0;

  protected:
    void Update() override { ++updates; }
    bool Idle() const override { return idle; }
};

// Owns routines and tickers and tells when its object goes.
class Watch : public Component {
  public:
    Trace* trace = nullptr;

  protected:
    void OnDestroy() override { trace->AddAt("destroyed"); }
};

// Gives what the world will have done, in a trace, by the end of the run.
using Scenario = std::function<void(World&, Watch&, Trace&)>;

struct Played {
    std::vector<std::string> events;
    Micros now;
    std::uint64_t frame;
    Micros fixedNow;
    std::uint32_t draw;
    bool firstSkipped;
};

constexpr double kSeconds = 3;

Played Play(const Scenario& scenario, bool skip) {
    Trace trace;
    World world(Seeded(7));
    world.SetNeverDrawn();
    HeadlessRunner runner(world);
    runner.RunFrames(2);
    Watch& watch = world.scene().CreateObject("Watch").AddComponent<Watch>();
    watch.trace = &trace;
    scenario(world, watch, trace);
    runner.RunFrames(1);  // the watch starts
    Played played{};
    // One frame, jumped over where it can be, then the same stretch of game time.
    if (skip) {
        played.firstSkipped = world.SkipQuietFrames(runner.frameStep(), 1) == 1;
        if (!played.firstSkipped) {
            runner.RunFrames(1);
        }
        runner.RunUntilSkippingQuiet([] { return false; }, kSeconds);
    } else {
        runner.RunFrames(1);
        runner.RunUntil([] { return false; }, kSeconds);
    }
    played.events = trace.events();
    played.now = world.clock().now();
    played.frame = world.clock().frame();
    played.fixedNow = world.clock().fixedNow();
    played.draw = world.random().NextU32();
    return played;
}

// Waits `times` times with the waits `makeWait` gives, recording each resumption.
template <class MakeWait>
Routine Repeatedly(Trace& trace, std::string label, int times, MakeWait makeWait) {
    for (int i = 0; i < times; ++i) {
        co_await makeWait();
        trace.AddAt(label);
    }
}

Routine WaitSecondsThenRecord(Trace& trace, double seconds, int times) {
    return Repeatedly(trace, "waited", times, [seconds] { return WaitSeconds(seconds); });
}

// A pulse that draws its speed once and then moves on every tick, as the pieces' idle pulse.
void StartPulse(Watch& watch, Trace& trace, int& steps) {
    watch.StartTicker([&world = watch.world(), &trace, &steps] {
        const int speed = world.random().Range(1, 5);
        return [&trace, &steps, speed] {
            steps += speed;
            if (steps % 50 < speed) {
                trace.AddAt("pulse " + std::to_string(steps));
            }
        };
    });
}

struct Case {
    const char* name;
    Scenario scenario;
    bool skips;  // whether the first frames after the set-up can be jumped over
};

TEST(QuietFrameSkip, GivesTheGameOfEveryFrame) {
    auto steps = std::make_shared<int>(0);
    const std::vector<Case> cases = {
        {"timed waits",
         [](World&, Watch& w, Trace& t) {
             w.StartRoutine(WaitSecondsThenRecord(t, 0.37, 3));
             w.StartRoutine(WaitSecondsThenRecord(t, MicrosToSeconds(10 * kFrameStep30), 3));
         },
         true},
        {"a wait of no time",
         [](World&, Watch& w, Trace& t) { w.StartRoutine(WaitSecondsThenRecord(t, 0, 3)); }, false},
        {"a ticker beside a timed wait",
         [steps](World&, Watch& w, Trace& t) {
             *steps = 0;
             StartPulse(w, t, *steps);
             w.StartRoutine(WaitSecondsThenRecord(t, 1, 2));
         },
         true},
        {"a delayed destroy",
         [](World& world, Watch&, Trace& t) {
             Watch& gone = world.scene().CreateObject("Gone").AddComponent<Watch>();
             gone.trace = &t;
             world.scene().Destroy(gone.gameObject(), 1.2);
         },
         true},
        {"a routine waiting for frames",
         [](World&, Watch& w, Trace& t) {
             w.StartRoutine(Repeatedly(t, "frame", 20, [] { return NextFrame{}; }));
         },
         false},
        {"a routine waiting for a condition",
         [](World& world, Watch& w, Trace& t) {
             const Micros at = world.clock().now() + SecondsToMicros(1);
             w.StartRoutine(Repeatedly(t, "condition", 1, [&world, at] {
                 return WaitUntil([&world, at] { return world.clock().now() >= at; });
             }));
         },
         false},
        {"a routine waiting for a tick",
         [](World&, Watch& w, Trace& t) {
             w.StartRoutine(Repeatedly(t, "tick", 40, [] { return NextFixedTick{}; }));
         },
         false},
        {"a routine waiting for the frame's end",
         [](World&, Watch& w, Trace& t) {
             w.StartRoutine(Repeatedly(t, "end", 20, [] { return EndOfFrame{}; }));
         },
         false},
        {"queued input",
         [](World& world, Watch& w, Trace& t) {
             w.StartRoutine(WaitSecondsThenRecord(t, 1, 1));
             for (int i = 0; i < 3; ++i) {
                 world.input().Queue({Input::Phase::Move, {1, 2}});
             }
         },
         false},
        {"an updating component",
         [](World& world, Watch& w, Trace& t) {
             w.StartRoutine(WaitSecondsThenRecord(t, 1, 1));
             world.scene().CreateObject("Busy").AddComponent<Updater>();
         },
         false},
    };
    for (const Case& c : cases) {
        const Played skipped = Play(c.scenario, true);
        const Played full = Play(c.scenario, false);
        EXPECT_EQ(skipped.events, full.events) << c.name;
        EXPECT_EQ(skipped.now, full.now) << c.name;
        EXPECT_EQ(skipped.frame, full.frame) << c.name;
        EXPECT_EQ(skipped.fixedNow, full.fixedNow) << c.name;
        EXPECT_EQ(skipped.draw, full.draw) << c.name;
        EXPECT_EQ(skipped.firstSkipped, c.skips) << c.name;
    }
    EXPECT_GT(*steps, 0);
}

TEST(QuietFrameSkip, StopsBeforeTheFrameThatResumesAWait) {
    World world(Seeded(1));
    world.SetNeverDrawn();
    Trace trace;
    Host& host = world.scene().CreateObject("Host").AddComponent<Host>();
    world.Step(kFrameStep30);  // starts the host
    // Due exactly on a frame's time: that frame resumes it, so it is not jumped over.
    const double seconds = MicrosToSeconds(15 * kFrameStep30);
    host.StartRoutine(WaitSecondsThenRecord(trace, seconds, 1));
    const Micros due = world.clock().now() + SecondsToMicros(seconds);
    const int skipped = world.SkipQuietFrames(kFrameStep30, 1'000'000);
    EXPECT_LT(world.clock().now(), due);
    EXPECT_GE(world.clock().now() + kFrameStep30, due);
    EXPECT_EQ(world.clock().frame(), static_cast<std::uint64_t>(skipped) + 1);
    EXPECT_TRUE(trace.events().empty());
    world.Step(kFrameStep30);
    EXPECT_EQ(trace.events(), std::vector<std::string>{"waited@" + std::to_string(skipped + 2)});
}

TEST(QuietFrameSkip, OnlyWhereNothingUnquietIsLeft) {
    struct Setting {
        const char* name;
        bool neverDrawn;
        bool idleUpdater;
        int maxFrames;
        bool skips;
    };
    const Setting settings[] = {
        {"a drawn world", false, true, 100, false},
        {"an idle updater", true, true, 100, true},
        {"a busy updater", true, false, 100, false},
        {"no frames allowed", true, true, 0, false},
    };
    for (const Setting& s : settings) {
        World world(Seeded(1));
        if (s.neverDrawn) {
            world.SetNeverDrawn();
        }
        Updater& updater = world.scene().CreateObject("Updater").AddComponent<Updater>();
        updater.idle = s.idleUpdater;
        Trace trace;
        Host& host = world.scene().CreateObject("Host").AddComponent<Host>();
        host.StartRoutine(WaitSecondsThenRecord(trace, 1, 1));
        world.Step(kFrameStep30);  // starts the updater
        const int updates = updater.updates;
        const int skipped = world.SkipQuietFrames(kFrameStep30, s.maxFrames);
        EXPECT_EQ(skipped > 0, s.skips) << s.name;
        EXPECT_LE(skipped, s.maxFrames) << s.name;
        EXPECT_EQ(updater.updates, updates) << s.name;
    }
}

}  // namespace
}  // namespace lantaro::test
