// The order of a component's lifecycle hooks through activation and destruction.
#include <vector>

#include "TestComponents.h"

namespace lantaro::test {
namespace {

using LifecycleTest = WorldTest;
using Events = std::vector<std::string>;

TEST_F(LifecycleTest, HooksRunInOrderThroughALifetime) {
    Recorder& r = MakeRecorder("R");
    EXPECT_EQ(trace.Take(), (Events{"R.OnCreate", "R.OnEnable"}));

    runner.RunFrames(1);
    EXPECT_EQ(trace.Take(), (Events{"R.Start", "R.FixedUpdate", "R.Update", "R.LateUpdate"}));

    r.gameObject().SetActive(false);
    runner.RunFrames(1);
    EXPECT_EQ(trace.Take(), Events{"R.OnDisable"});

    r.gameObject().SetActive(true);
    runner.RunFrames(1);  // Start does not run again
    EXPECT_EQ(trace.Take(), (Events{"R.OnEnable", "R.FixedUpdate", "R.Update", "R.LateUpdate"}));

    world.scene().Destroy(r.gameObject());
    EXPECT_TRUE(trace.events().empty());
    runner.RunFrames(1);
    EXPECT_EQ(trace.Take(), (Events{"R.FixedUpdate", "R.FixedUpdate", "R.Update", "R.LateUpdate",
                                    "R.OnDisable", "R.OnDestroy"}));
}

TEST_F(LifecycleTest, DestroyingAnInactiveObjectSkipsOnDisable) {
    Recorder& r = MakeRecorder("R");
    r.gameObject().SetActive(false);
    trace.Take();
    world.scene().DestroyImmediate(r.gameObject());
    EXPECT_EQ(trace.Take(), Events{"R.OnDestroy"});
}

TEST_F(LifecycleTest, ParentActivationReachesChildrenThatAreActiveThemselves) {
    Recorder& parent = MakeRecorder("P");
    Recorder& shown = MakeRecorder("Shown", &parent.gameObject());
    Recorder& hidden = MakeRecorder("Hidden", &parent.gameObject());
    hidden.gameObject().SetActive(false);
    trace.Take();

    parent.gameObject().SetActive(false);
    EXPECT_EQ(trace.Take(), (Events{"P.OnDisable", "Shown.OnDisable"}));
    EXPECT_FALSE(shown.isActiveAndEnabled());
    EXPECT_TRUE(shown.gameObject().activeSelf());

    parent.gameObject().SetActive(true);
    EXPECT_EQ(trace.Take(), (Events{"P.OnEnable", "Shown.OnEnable"}));
    EXPECT_FALSE(hidden.isActiveAndEnabled());
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsOnTheNextFrame) {
    Recorder& r = MakeRecorder("R");
    runner.RunFrames(1);
    r.onUpdate = [&] {
        r.gameObject().AddComponent<Recorder>(trace, "Added");
        r.onUpdate = nullptr;
    };
    trace.Take();
    runner.RunFrames(1);
    EXPECT_EQ(trace.Take(), (Events{"R.FixedUpdate", "R.FixedUpdate", "R.Update", "Added.OnCreate",
                                    "Added.OnEnable", "R.LateUpdate"}));
    runner.RunFrames(1);
    EXPECT_EQ(trace.Take(), (Events{"R.FixedUpdate", "Added.Start", "Added.FixedUpdate", "R.Update",
                                    "Added.Update", "R.LateUpdate", "Added.LateUpdate"}));
}

TEST_F(LifecycleTest, DisabledComponentIsSkippedButItsObjectStillRuns) {
    Recorder& a = MakeRecorder("A");
    Recorder& b = a.gameObject().AddComponent<Recorder>(trace, "B");
    b.SetEnabled(false);
    EXPECT_EQ(trace.Take(),
              (Events{"A.OnCreate", "A.OnEnable", "B.OnCreate", "B.OnEnable", "B.OnDisable"}));
    runner.RunFrames(1);
    EXPECT_EQ(trace.Take(), (Events{"A.Start", "A.FixedUpdate", "A.Update", "A.LateUpdate"}));
    b.SetEnabled(true);
    runner.RunFrames(1);
    EXPECT_EQ(trace.Take(),
              (Events{"B.OnEnable", "A.FixedUpdate", "B.Start", "B.FixedUpdate", "A.FixedUpdate",
                      "B.FixedUpdate", "A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate"}));
}

}  // namespace
}  // namespace lantaro::test
