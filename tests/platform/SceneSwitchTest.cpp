/*
 * Drives scene loads through a headless runner and checks what is left of the old scene and what
 * stands in the new one. The fixture registers a builder for each of two scenes, loads "first" and
 * runs one frame, so each test begins with a settled scene and an empty trace. LoadScene and
 * LoadSceneAsync take effect at the end of a frame, which is why the tests run frames before they
 * look; LoadSceneNow needs none. The tests also cover objects that survive a switch, unknown scene
 * names and a quit request made during a frame.
 */
#include <gtest/gtest.h>

#include "TestComponents.h"
#include "platform/ApplicationEvents.h"

namespace lantaro::test {
namespace {

// Two scenes of two roots each ("<scene>.A" with a child, "<scene>.B"), recording their hooks.
class SceneSwitchTest : public ::testing::Test {
  protected:
    SceneSwitchTest() {
        for (const char* name : {"first", "second"}) {
            // Runs at each load, long after this loop, so `name` is captured by value; it points
            // to a string literal and stays valid. Each build makes three objects, the number the
            // tests count on, and only A carries a Recorder.
            world.scenes().Register(name, [this, name](World& w) {
                const std::string scene = name;
                GameObject& a = w.scene().CreateObject(scene + ".A");
                a.AddComponent<Recorder>(trace, scene + ".A");
                w.scene().CreateObject(scene + ".A.child", &a);
                w.scene().CreateObject(scene + ".B");
            });
        }
        world.scenes().LoadSceneNow("first");
        // Lets the first frame's hooks, Start among them, happen here, so that they do not turn up
        // in a test's trace.
        runner.RunFrames(1);
        trace.Take();
    }

    Trace trace;  // before the world: the world's last hooks still record
    World world;
    HeadlessRunner runner{world};
};

TEST_F(SceneSwitchTest, HeldLoadSwitchesAtTheEndOfTheFrameItIsAllowedOn) {
    const auto load = world.scenes().LoadSceneAsync("second");
    ASSERT_TRUE(load);
    // Activation has not been allowed yet, so the load stays at 0.9 however many frames pass.
    runner.RunFrames(3);
    EXPECT_FALSE(load->isDone);
    EXPECT_FLOAT_EQ(load->progress(), 0.9f);
    EXPECT_EQ(world.scenes().activeScene(), "first");
    ASSERT_NE(world.scene().Find("first.A"), nullptr);

    // Allowed during a frame: that frame still runs the old scene to its end.
    trace.Take();
    // Update runs in the middle of the frame. The old scene must still get its LateUpdate before
    // the switch, and this recorder is then destroyed with it.
    world.scene().Find("first.A")->GetComponent<Recorder>()->onUpdate = [&] {
        load->allowSceneActivation = true;
    };
    runner.RunFrames(1);
    EXPECT_TRUE(load->isDone);
    EXPECT_EQ(world.scenes().activeScene(), "second");
    std::vector<std::string> hooks = trace.Take();
    // Removes every fixed step, so the list does not depend on how many fell into this frame. In
    // what remains, the old scene is disabled and destroyed before the new one is created, and the
    // new one has no Start or Update yet.
    std::erase(hooks, "first.A.FixedUpdate");
    EXPECT_EQ(hooks, (std::vector<std::string>{"first.A.Update", "first.A.LateUpdate",
                                               "first.A.OnDisable", "first.A.OnDestroy",
                                               "second.A.OnCreate", "second.A.OnEnable"}));
    EXPECT_EQ(world.scene().objectCount(), 3u);
    EXPECT_EQ(world.scene().Find("first.B"), nullptr);
}

TEST_F(SceneSwitchTest, MarkedRootsSurviveWithTheirChildrenAndRoutines) {
    GameObject& keeper = world.scene().CreateObject("Keeper");
    keeper.DontDestroyOnLoad();
    GameObject& kept = world.scene().CreateObject("Kept", &keeper);
    int ticks = 0;
    // A coroutine made from a lambda reaches its captures through the lambda object, so `counting`
    // must stay alive as long as the routine is resumed. A temporary lambda would leave it
    // dangling.
    auto counting = [&]() -> Routine {
        for (;;) {
            ++ticks;
            co_await NextFrame{};
        }
    };
    auto& host = kept.AddComponent<Host>();
    const RoutineHandle routine = host.StartRoutine(counting());
    // A mark on an object under a scene root does not save it from its root's end.
    GameObject& markedChild =
        world.scene().CreateObject("MarkedChild", world.scene().Find("first.B"));
    markedChild.DontDestroyOnLoad();
    // Handles are used for the checks because a reference to a destroyed object would dangle,
    // while a handle turns false.
    const Handle<GameObject> markedHandle = markedChild.handle();
    const Handle<GameObject> keptHandle = kept.handle();

    ASSERT_TRUE(world.scenes().LoadScene("second"));
    runner.RunFrames(1);
    // Read after the switch, so the two frames that follow must add exactly two ticks: the routine
    // neither pauses nor runs twice.
    const int before = ticks;
    runner.RunFrames(2);

    EXPECT_TRUE(keptHandle);
    EXPECT_FALSE(markedHandle);
    EXPECT_TRUE(routine.IsRunning());
    EXPECT_EQ(ticks, before + 2);
    // Three objects of the second scene plus Keeper and its child.
    EXPECT_EQ(world.scene().objectCount(), 3u + 2u);
    // Switching again keeps them again, and the new scene replaces its own earlier copy.
    world.scenes().LoadScene("second");
    runner.RunFrames(1);
    EXPECT_TRUE(keptHandle);
    EXPECT_EQ(world.scene().objectCount(), 3u + 2u);
}

// Destroy hooks that create objects (a player made on first use) leave nothing of the old
// scene behind.
class CreatesOnDestroy : public Component {
  protected:
    // Runs while the old scene is being torn down, so the new object appears in the middle of the
    // switch.
    void OnDestroy() override { world().scene().CreateObject("MadeWhileLeaving"); }
};

TEST_F(SceneSwitchTest, ObjectsMadeByDestroyHooksGoWithTheOldScene) {
    world.scene().Find("first.B")->AddComponent<CreatesOnDestroy>();
    world.scenes().LoadScene("second");
    runner.RunFrames(1);
    EXPECT_EQ(world.scene().Find("MadeWhileLeaving"), nullptr);
    // Find passes over inactive objects, so the count is what shows that nothing at all was left
    // behind.
    EXPECT_EQ(world.scene().objectCount(), 3u);
}

TEST_F(SceneSwitchTest, AnUnknownSceneIsLoggedAndTheActiveSceneStays) {
    LogCapture log(world.log());
    EXPECT_EQ(world.scenes().LoadSceneAsync("nowhere"), nullptr);
    EXPECT_FALSE(world.scenes().LoadScene("nowhere"));
    EXPECT_FALSE(world.scenes().LoadSceneNow("nowhere"));
    // Gives a wrongly queued load the chance to take effect before the active scene is checked.
    runner.RunFrames(2);
    EXPECT_EQ(world.scenes().activeScene(), "first");
    EXPECT_NE(world.scene().Find("first.A"), nullptr);
    // One line for each of the three refused calls. ASSERT stops the test here if the list is
    // shorter, before it is indexed.
    ASSERT_EQ(log.lines().size(), 3u);
    EXPECT_EQ(log.lines()[0].level, LogLevel::Error);
    EXPECT_EQ(log.lines()[0].text, "Scene \"nowhere\" is not known; the active scene stays");
}

TEST_F(SceneSwitchTest, AQuitRequestEndsTheRunAfterItsFrameAndSaves) {
    int quits = 0;
    const Subscription quitting = ApplicationEvents::Of(world).quitting.Subscribe([&] {
        ++quits;
        // Written from inside the quitting event, so it is saved only if the store is saved after
        // the subscribers have run.
        world.secureStore().SetInt("written on quitting", 1);
    });
    world.secureStore().SetString("set before", "yes");
    world.scene().Find("first.A")->GetComponent<Recorder>()->onUpdate = [&] {
        world.RequestQuit();
    };
    const Micros start = world.clock().now();
    runner.RunSeconds(5);

    EXPECT_TRUE(runner.quit());
    EXPECT_EQ(world.clock().now() - start, runner.frameStep());  // no frame after the quit
    EXPECT_EQ(quits, 1);
    // `saved()` is a member of the in-memory store; the cast to a reference throws if the world
    // uses another kind.
    const auto& saved = dynamic_cast<MemoryPreferencesStore&>(world.secureStore()).saved();
    EXPECT_EQ(saved.count("set before"), 1u);
    EXPECT_EQ(saved.count("written on quitting"), 1u);
    EXPECT_FALSE(runner.RunUntil([] { return false; }, 1));
}

}  // namespace
}  // namespace lantaro::test
