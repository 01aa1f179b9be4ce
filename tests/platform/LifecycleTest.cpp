// The order of a component's lifecycle hooks through activation and destruction.
#include <string>
#include <utility>
#include <vector>

#include "TestComponents.h"

namespace lantaro::test {
namespace {

using LifecycleTest = WorldTest;
using Events = std::vector<std::string>;

// Records Start and only the one per-frame hook it overrides.
class StartsThenLate : public Component {
  public:
    StartsThenLate(Trace& trace, std::string label) : trace_(trace), label_(std::move(label)) {}

  protected:
    void Start() override { trace_.Add(label_ + ".Start"); }
    void LateUpdate() override { trace_.Add(label_ + ".LateUpdate"); }

  private:
    Trace& trace_;
    std::string label_;
};

// With no per-frame hook at all, this one should show up once in a run, at its Start.
class OnlyStarts : public Component {
  public:
    explicit OnlyStarts(Trace& trace) : trace_(trace) {}

  protected:
    void Start() override { trace_.Add("S.Start"); }

  private:
    Trace& trace_;
};

// Leaves the update pass from the start and comes back when asked.
class Resting : public Component {
  public:
    explicit Resting(Trace& trace) : trace_(trace) {}
    // Gives the test a way to change the component's place in the pass between frames, with the
    // object active or not.
    void Wake(bool updating) { SetUpdating(updating); }

  protected:
    // OnCreate comes before the first frame, so Start has to reach a component that is already out
    // of the pass.
    void OnCreate() override { SetUpdating(false); }
    void Start() override { trace_.Add("R.Start"); }
    void Update() override { trace_.Add("R.Update"); }

  private:
    Trace& trace_;
};

// Mixes full recorders with components lacking hooks, to show that a missing hook neither delays a
// component's Start nor shifts the order of the others.
TEST_F(LifecycleTest, ComponentsWithoutSomeHooksStillStartInCreationOrder) {
    MakeRecorder("A");
    world.scene().CreateObject("L").AddComponent<StartsThenLate>(trace, "L");
    world.scene().CreateObject("S").AddComponent<OnlyStarts>(trace);
    MakeRecorder("B");
    // Drops the OnCreate and OnEnable events recorded while the objects were made.
    trace.Take();

    runner.RunFrames(2);
    // The first frame has one fixed tick and the second has two. Each Start comes just before that
    // component's own place in the first tick, so A.FixedUpdate precedes L.Start. Update and
    // LateUpdate then each go through all objects in creation order.
    EXPECT_EQ(trace.Take(),
              (Events{"A.Start",       "A.FixedUpdate", "L.Start",       "S.Start",
                      "B.Start",       "B.FixedUpdate", "A.Update",      "B.Update",
                      "A.LateUpdate",  "L.LateUpdate",  "B.LateUpdate",  "A.FixedUpdate",
                      "B.FixedUpdate", "A.FixedUpdate", "B.FixedUpdate", "A.Update",
                      "B.Update",      "A.LateUpdate",  "L.LateUpdate",  "B.LateUpdate"}));
}

TEST_F(LifecycleTest, HooksRunInOrderThroughALifetime) {
    Recorder& r = MakeRecorder("R");
    EXPECT_EQ(trace.Take(), (Events{"R.OnCreate", "R.OnEnable"}));

    runner.RunFrames(1);
    EXPECT_EQ(trace.Take(), (Events{"R.Start", "R.FixedUpdate", "R.Update", "R.LateUpdate"}));

    // While the object is inactive the frame adds nothing, so OnDisable stands alone.
    r.gameObject().SetActive(false);
    runner.RunFrames(1);
    EXPECT_EQ(trace.Take(), Events{"R.OnDisable"});

    r.gameObject().SetActive(true);
    runner.RunFrames(1);  // Start does not run again
    // Frames spent inactive still count for the fixed clock: this third frame has one tick, the
    // fourth below has two. Adding or removing a RunFrames call changes how many FixedUpdate
    // events the later expectations need.
    EXPECT_EQ(trace.Take(), (Events{"R.OnEnable", "R.FixedUpdate", "R.Update", "R.LateUpdate"}));

    // Destroy only marks the object. Nothing is recorded during the call, the next frame still
    // runs all its hooks, and OnDisable and OnDestroy follow after LateUpdate.
    world.scene().Destroy(r.gameObject());
    EXPECT_TRUE(trace.events().empty());
    runner.RunFrames(1);
    EXPECT_EQ(trace.Take(), (Events{"R.FixedUpdate", "R.FixedUpdate", "R.Update", "R.LateUpdate",
                                    "R.OnDisable", "R.OnDestroy"}));
}

// OnDisable was already recorded by SetActive(false) and dropped by Take, so a second one would
// show up here. DestroyImmediate acts within the call, which is why no frame is run.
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
    // Turns off the child's own flag, so switching the parent must not touch it in either
    // direction.
    hidden.gameObject().SetActive(false);
    trace.Take();

    parent.gameObject().SetActive(false);
    // The hooks run inside SetActive, parent before child, without a frame in between.
    EXPECT_EQ(trace.Take(), (Events{"P.OnDisable", "Shown.OnDisable"}));
    // A child keeps its own active flag while an inactive parent holds it off. That flag is what
    // decides whether it returns with the parent.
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
    // Added gets OnCreate and OnEnable inside AddComponent, in the middle of R.Update. It has not
    // started, so it is left out of this frame's LateUpdate.
    EXPECT_EQ(trace.Take(), (Events{"R.FixedUpdate", "R.FixedUpdate", "R.Update", "Added.OnCreate",
                                    "Added.OnEnable", "R.LateUpdate"}));
    runner.RunFrames(1);
    // Added starts within the fixed tick, after R.FixedUpdate and right before its own first
    // FixedUpdate.
    EXPECT_EQ(trace.Take(), (Events{"R.FixedUpdate", "Added.Start", "Added.FixedUpdate", "R.Update",
                                    "Added.Update", "R.LateUpdate", "Added.LateUpdate"}));
}

TEST_F(LifecycleTest, DisabledComponentIsSkippedButItsObjectStillRuns) {
    Recorder& a = MakeRecorder("A");
    Recorder& b = a.gameObject().AddComponent<Recorder>(trace, "B");
    // Disabled before any frame has run, so B has been enabled once but has never started.
    b.SetEnabled(false);
    EXPECT_EQ(trace.Take(),
              (Events{"A.OnCreate", "A.OnEnable", "B.OnCreate", "B.OnEnable", "B.OnDisable"}));
    runner.RunFrames(1);
    EXPECT_EQ(trace.Take(), (Events{"A.Start", "A.FixedUpdate", "A.Update", "A.LateUpdate"}));
    b.SetEnabled(true);
    runner.RunFrames(1);
    // OnEnable comes from SetEnabled itself, before the frame. The put-off Start then runs in the
    // first of the frame's two ticks, between A.FixedUpdate and B.FixedUpdate, and is not repeated
    // in the second.
    EXPECT_EQ(trace.Take(),
              (Events{"B.OnEnable", "A.FixedUpdate", "B.Start", "B.FixedUpdate", "A.FixedUpdate",
                      "B.FixedUpdate", "A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate"}));
}

TEST_F(LifecycleTest, ComponentOutOfTheUpdatePassStartsButIsNotUpdatedUntilItAsks) {
    GameObject& object = world.scene().CreateObject("O");
    Resting& r = object.AddComponent<Resting>(trace);
    runner.RunFrames(2);
    EXPECT_EQ(trace.Take(), (Events{"R.Start"}));

    // Switching the object off and on must not bring it back into the pass.
    object.SetActive(false);
    // Both switches happen between frames; the expectation below also shows that reactivation does
    // not run Start again.
    object.SetActive(true);
    runner.RunFrames(1);
    EXPECT_EQ(trace.Take(), Events{});

    r.Wake(true);
    runner.RunFrames(2);
    // One Update for each of the two frames, and no second Start.
    EXPECT_EQ(trace.Take(), (Events{"R.Update", "R.Update"}));

    // While out of the pass and inactive, asking back in waits for the object to return.
    r.Wake(false);
    object.SetActive(false);
    // The request is made while the object is inactive, so it must be remembered: the next frame
    // records nothing, and the first frame after reactivation records one Update.
    r.Wake(true);
    runner.RunFrames(1);
    EXPECT_EQ(trace.Take(), Events{});
    object.SetActive(true);
    runner.RunFrames(1);
    EXPECT_EQ(trace.Take(), (Events{"R.Update"}));
}

}  // namespace
}  // namespace lantaro::test
