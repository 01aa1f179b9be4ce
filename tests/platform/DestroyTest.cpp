// When destroyed objects go, and what their handles say meanwhile.
#include <algorithm>
#include <vector>

#include "ParamName.h"
#include "TestComponents.h"

namespace lantaro::test {
namespace {

using DestroyTest = WorldTest;

// Records whether the object still exists when the frame's end-of-frame waits resume. The handle
// is taken by value so that the suspended routine keeps its own copy, while the trace is a
// reference and has to outlive the routine.
Routine CheckAtEndOfFrame(Trace& trace, Handle<GameObject> object) {
    co_await EndOfFrame{};
    trace.Add(object ? "alive at end of frame" : "gone at end of frame");
}

// The killer asks for the destruction from its own Update, in the middle of a frame. The victim
// must still get its Update and LateUpdate in that frame, be alive for end-of-frame waits, and
// only then receive OnDestroy.
TEST_F(DestroyTest, DeferredDestroyKeepsTheObjectUntilTheFrameEnds) {
    Recorder& killer = MakeRecorder("Killer");
    Recorder& victim = MakeRecorder("Victim");
    const Handle<GameObject> handle = victim.gameObject().handle();
    const Handle<Recorder> component = victim.HandleOf(&victim);
    killer.onUpdate = [&] {
        // The request is made before the routine starts, so what the routine records describes an
        // object whose destruction has already been asked for.
        world.scene().Destroy(victim.gameObject());
        killer.StartRoutine(CheckAtEndOfFrame(trace, handle));
        killer.onUpdate = nullptr;
    };
    runner.RunFrames(1);
    const std::vector<std::string> events = trace.Take();
    // Gives an event's position in the trace. An event that never happened gets events.size(),
    // which is past every real position, so a comparison fails when its left-hand event is
    // missing.
    const auto at = [&](const std::string& e) {
        return std::distance(events.begin(), std::find(events.begin(), events.end(), e));
    };
    EXPECT_LT(at("Victim.Update"), at("Victim.LateUpdate"));
    EXPECT_LT(at("alive at end of frame"), at("Victim.OnDestroy"));
    // The object's handle and the component's handle are separate checks: both must read as empty
    // once the frame is over. The one object left in the count is the killer.
    EXPECT_FALSE(handle);
    EXPECT_FALSE(component);
    EXPECT_EQ(world.scene().objectCount(), 1u);
}

// No frame is run here, so everything expected has to happen inside DestroyImmediate. The trace is
// not emptied after the setup, which is why creation and enabling appear ahead of the two closing
// events.
TEST_F(DestroyTest, ImmediateDestroyNullsHandlesAtOnce) {
    Recorder& victim = MakeRecorder("Victim");
    const Handle<GameObject> handle = victim.gameObject().handle();
    const Handle<Recorder> component = victim.HandleOf(&victim);
    world.scene().DestroyImmediate(victim.gameObject());
    EXPECT_EQ(trace.Take(), (std::vector<std::string>{"Victim.OnCreate", "Victim.OnEnable",
                                                      "Victim.OnDisable", "Victim.OnDestroy"}));
    EXPECT_EQ(handle.get(), nullptr);
    EXPECT_EQ(component.get(), nullptr);
    EXPECT_EQ(world.scene().objectCount(), 0u);
}

// A handle finds its object by slot index plus generation. The old object's slot is given to a new
// one, and the old handle must neither reach the newcomer nor compare equal to its handle.
TEST_F(DestroyTest, ReusedSlotDoesNotReviveAnOldHandle) {
    GameObject& old = world.scene().CreateObject("Old");
    const Handle<GameObject> stale = old.handle();
    // From here on the reference "old" dangles, so the rest of the test uses only the handle taken
    // before.
    world.scene().DestroyImmediate(old);
    GameObject& fresh = world.scene().CreateObject("Fresh");
    // An ASSERT rather than an EXPECT, because without slot reuse the checks below would pass
    // without proving anything.
    ASSERT_EQ(fresh.id().index, stale.id().index);  // the point: same slot, new generation
    EXPECT_EQ(stale.get(), nullptr);
    EXPECT_EQ(fresh.handle().get(), &fresh);
    EXPECT_FALSE(stale == fresh.handle());
}

// Both ways of destroying run in one world, one after the other. Each pass has to remove its whole
// family, or the final object count would not be zero.
TEST_F(DestroyTest, ChildrenAreDestroyedWithTheirParent) {
    for (bool immediate : {false, true}) {
        SCOPED_TRACE(immediate);
        Recorder& parent = MakeRecorder("P");
        Recorder& child = MakeRecorder("C", &parent.gameObject());
        Recorder& grandchild = MakeRecorder("G", &child.gameObject());
        const Handle<GameObject> handles[] = {parent.gameObject().handle(),
                                              child.gameObject().handle(),
                                              grandchild.gameObject().handle()};
        // Drops the events of creation and enabling, so that what is taken later comes from the
        // destruction and, in the deferred pass, from the frame around it.
        trace.Take();
        if (immediate) {
            world.scene().DestroyImmediate(parent.gameObject());
        } else {
            // A deferred request takes effect at the end of a frame, so one frame must run before
            // the handles are checked.
            world.scene().Destroy(parent.gameObject());
            runner.RunFrames(1);
        }
        for (const auto& h : handles) {
            EXPECT_FALSE(h);
        }
        // Everything is disabled before anything is destroyed.
        std::vector<std::string> ends;
        // The deferred pass also records Update and the other phases of its frame. Keeping only
        // the two closing events lets both passes share one expected list.
        for (const std::string& e : trace.Take()) {
            if (e.ends_with("OnDisable") || e.ends_with("OnDestroy")) {
                ends.push_back(e);
            }
        }
        EXPECT_EQ(ends, (std::vector<std::string>{"P.OnDisable", "C.OnDisable", "G.OnDisable",
                                                  "P.OnDestroy", "C.OnDestroy", "G.OnDestroy"}));
    }
    EXPECT_EQ(world.scene().objectCount(), 0u);
}

// Asks for another object's destruction while its own object is being destroyed. It holds a
// handle, not a reference, so if the other object has gone first it asks for nothing.
class DestroyFromOnDestroy : public Component {
  public:
    explicit DestroyFromOnDestroy(Handle<GameObject> next) : next_(next) {}

  protected:
    void OnDestroy() override {
        if (GameObject* next = next_.get()) {
            world().scene().Destroy(*next);
        }
    }

  private:
    Handle<GameObject> next_;
};

// The request for the second object arrives while the destroy pass is already running. Only one
// frame is run, so if the request were put off to the next frame, one object would still be
// counted.
TEST_F(DestroyTest, DestroyAskedFromOnDestroyHappensInTheSamePass) {
    GameObject& second = world.scene().CreateObject("Second");
    GameObject& first = world.scene().CreateObject("First");
    first.AddComponent<DestroyFromOnDestroy>(second.handle());
    world.scene().Destroy(first);
    runner.RunFrames(1);
    EXPECT_EQ(world.scene().objectCount(), 0u);
}

// One case: how many frames run before the request, the delay asked for, and the frame number at
// which the object must be gone.
struct DelayCase {
    std::uint64_t askedOnFrame;
    double seconds;
    std::uint64_t goneAfterFrame;
};

class DelayedDestroyTest : public WorldTest, public ::testing::WithParamInterface<DelayCase> {};

// Removed at the end of the first frame whose time is at least the delay later.
TEST_P(DelayedDestroyTest, GoesAtTheFirstFrameEndThatLate) {
    const DelayCase c = GetParam();
    GameObject& object = world.scene().CreateObject("Doomed");
    const Handle<GameObject> handle = object.handle();
    runner.RunFrames(static_cast<int>(c.askedOnFrame));
    // Asked between frames, so the delay counts from the end of the last frame run. With one frame
    // run and 0.1 s, the object is due at 133,333 µs; frame 4 ends at 133,332 µs, one short, so it
    // goes at the end of frame 5.
    world.scene().Destroy(object, c.seconds);
    runner.RunUntil([&] { return !handle; }, 2.0);
    EXPECT_FALSE(handle);
    EXPECT_EQ(world.clock().frame(), c.goneAfterFrame);
}

// A delay of zero or less acts like a plain Destroy and ends with the next frame. The pair 0.1 and
// 0.099999 sits on either side of three frames, which last 99,999 µs.
INSTANTIATE_TEST_SUITE_P(Frames30, DelayedDestroyTest,
                         ::testing::Values(DelayCase{0, 0, 1}, DelayCase{0, -1, 1},
                                           DelayCase{0, 0.1, 4}, DelayCase{1, 0.1, 5},
                                           DelayCase{0, 0.099999, 3}, DelayCase{3, 0.5, 19}),
                         [](const auto& test) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so values such as -1 and 0.099999 need NameOf to rewrite
                             // them.
                             return "Frame" + test::NameOf(test.param.askedOnFrame) + "Wait" +
                                    test::NameOf(test.param.seconds) + "s";
                         });

// Two timed requests are still pending when the object is destroyed at once. Running 0.5 s takes
// the clock past both delays, and neither request may touch the object made afterwards.
TEST_F(DestroyTest, DelayedDestroyOfAnObjectAlreadyGoneIsHarmless) {
    GameObject& doomed = world.scene().CreateObject("Doomed");
    world.scene().Destroy(doomed, 0.1);
    world.scene().Destroy(doomed, 0.2);
    world.scene().DestroyImmediate(doomed);
    // The slot's next occupant must not be taken for the old object.
    GameObject& heir = world.scene().CreateObject("Heir");
    const Handle<GameObject> heirHandle = heir.handle();
    runner.RunSeconds(0.5);
    EXPECT_TRUE(heirHandle);
    EXPECT_EQ(world.scene().objectCount(), 1u);
}

// A timed request is overtaken by a plain one for the same object. When the delay runs out the
// object has long gone, and OnDestroy must have been called exactly once.
TEST_F(DestroyTest, DelayedDestroyOfAnObjectDestroyedMeanwhileIsHarmless) {
    Recorder& doomed = MakeRecorder("Doomed");
    world.scene().Destroy(doomed.gameObject(), 0.1);
    world.scene().Destroy(doomed.gameObject());
    runner.RunSeconds(0.5);
    const auto events = trace.events();
    EXPECT_EQ(std::count(events.begin(), events.end(), std::string("Doomed.OnDestroy")), 1);
}

}  // namespace
}  // namespace lantaro::test
