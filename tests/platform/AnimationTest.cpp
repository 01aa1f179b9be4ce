// Key-framed clips: curve values, events as playback passes them, and triggers.
#include <memory>
#include <vector>

#include "TestComponents.h"
#include "platform/Animation.h"
#include "platform/SpriteRenderer.h"

namespace lantaro::test {
namespace {

// Two keys may share a time, which makes a jump. At 1.5 the curve still gives the earlier key's 4,
// and after it runs from 10 down to 0, so 1.75 is halfway and gives 5. Likewise 1.0 is halfway
// between 2 and 4, giving 3. Outside the keys the nearest end value holds, and a curve without
// keys gives 0.
TEST(AnimationCurveTest, InterpolatesBetweenKeysAndHoldsBeyondThem) {
    const AnimationCurve curve{AnimatedProperty::LocalX,
                               {{0.5f, 2}, {1.5f, 4}, {1.5f, 10}, {2, 0}}};
    struct Case {
        float time;
        float value;
    };
    for (const Case& c : {Case{-1, 2}, Case{0.5f, 2}, Case{1.0f, 3}, Case{1.5f, 4}, Case{1.75f, 5},
                          Case{2, 0}, Case{9, 0}}) {
        EXPECT_FLOAT_EQ(curve.Evaluate(c.time), c.value) << "at " << c.time;
    }
    EXPECT_EQ(AnimationCurve{}.Evaluate(1), 0);
}

struct AnimationTest : WorldTest {
    // Both references dangle once a test destroys the object, so such tests take a handle
    // beforehand and check that instead.
    GameObject& object = world.scene().CreateObject("Animated");
    Animation& animation = object.AddComponent<Animation>();
    int fired = 0;

    // Builds a clip that raises the object's y from 0 to 1 over its length, so y shows the share
    // of the clip played, and whose single event adds one to fired.
    AnimationClip Clip(float eventTime, float length, bool loop = false) {
        AnimationClip clip;
        clip.curves.push_back({AnimatedProperty::LocalY, {{0, 0}, {length, 1}}});
        clip.events.push_back({eventTime, [this] { ++fired; }});
        clip.loop = loop;
        return clip;
    }
};

TEST_F(AnimationTest, CurvesDriveTheObject) {
    object.AddComponent<SpriteRenderer>("square");
    AnimationClip clip;
    clip.curves.push_back({AnimatedProperty::LocalX, {{0, 1}, {1, 3}}});
    clip.curves.push_back({AnimatedProperty::Alpha, {{0, 1}, {1, 0}}});
    animation.AddClip("slide", std::move(clip));
    ASSERT_TRUE(animation.Play("slide"));
    // Play applies the curves at once, before any frame has run.
    EXPECT_FLOAT_EQ(object.transform().localPosition.x, 1);
    // Halfway, x is 1 + 2 * 0.5 = 2 and alpha is 0.5. The looser tolerance covers the frames
    // adding up to slightly less than half a second.
    runner.RunFrames(15);  // 0.499995 s
    EXPECT_NEAR(object.transform().localPosition.x, 2, 1e-3f);
    EXPECT_NEAR(object.GetComponent<SpriteRenderer>()->color.a, 0.5f, 1e-3f);
    runner.RunSeconds(1);
    // A finished clip leaves the object at its last key instead of putting it back.
    EXPECT_FLOAT_EQ(object.transform().localPosition.x, 3);
    EXPECT_FALSE(animation.isPlaying());
    EXPECT_FALSE(animation.Play("missing"));
}

TEST_F(AnimationTest, EventFiresOnceWhenPlaybackPassesIt) {
    animation.AddClip("pop", Clip(0.05f, 1));
    animation.Play("pop");
    // One frame is about 0.0333 s, short of the event at 0.05.
    runner.RunFrames(1);
    EXPECT_EQ(fired, 0);
    runner.RunFrames(1);  // 0.0667 s
    EXPECT_EQ(fired, 1);
    runner.RunSeconds(2);
    EXPECT_EQ(fired, 1);
}

TEST_F(AnimationTest, EventAtTheEndFiresOnTheFrameTheClipEnds) {
    animation.AddClip("pop", Clip(0.5f, 0.5f));
    animation.Play("pop");
    // The count is checked before every frame, the last one included, so the event has to fire in
    // the very frame that stops playback, neither earlier nor later.
    while (animation.isPlaying()) {
        EXPECT_EQ(fired, 0);
        runner.RunFrames(1);
    }
    EXPECT_EQ(fired, 1);
    runner.RunSeconds(1);
    EXPECT_EQ(fired, 1);
}

TEST_F(AnimationTest, LoopingClipFiresItsEventEveryLoop) {
    animation.AddClip("pulse", Clip(0.05f, 0.1f, true));
    animation.Play("pulse");
    runner.RunFrames(30);  // 0.99999 s: events at 0.05, 0.15 ... 0.95
    EXPECT_EQ(fired, 10);
    EXPECT_TRUE(animation.isPlaying());
}

TEST_F(AnimationTest, ClipStartsPartWayAndPlaysAtItsSpeed) {
    animation.AddClip("rise", Clip(0.25f, 1));
    animation.Play("rise", 0.5f);  // past the event, which is not fired
    EXPECT_FLOAT_EQ(object.transform().localPosition.y, 0.5f);
    // Six frames at double speed advance the clip by 0.4, from 0.5 to 0.9.
    animation.speed = 2;
    runner.RunFrames(6);  // 0.2 s at twice the speed
    EXPECT_NEAR(object.transform().localPosition.y, 0.9f, 1e-3f);
    runner.RunSeconds(1);
    EXPECT_EQ(fired, 0);
    animation.Play("rise", 0.1f);  // before it: it fires
    runner.RunSeconds(1);
    EXPECT_EQ(fired, 1);
}

TEST_F(AnimationTest, PlaysAgainAfterEndingOrStopping) {
    animation.AddClip("pop", Clip(0.05f, 0.2f));
    for (int play = 1; play <= 2; ++play) {
        animation.Play("pop");
        runner.RunSeconds(1);
        EXPECT_EQ(fired, play);
        EXPECT_FLOAT_EQ(object.transform().localPosition.y, 1);
    }
    // Play puts y back to 0 and Stop leaves it there. The event at 0.05 is not reached, so fired
    // stays at the 2 from the loop above.
    animation.Play("pop");
    animation.Stop();
    runner.RunSeconds(1);
    EXPECT_EQ(fired, 2);
    EXPECT_FLOAT_EQ(object.transform().localPosition.y, 0);
}

TEST_F(AnimationTest, TriggerPlaysItsClipFromTheStart) {
    animation.AddClip("pop", Clip(0.05f, 1));
    animation.MapTrigger("Pop", "pop");
    animation.SetTrigger("Pop");
    runner.RunFrames(2);
    // The first run has passed its event by now, at 0.0667 s. Triggering again rewinds to 0
    // although the clip is still playing, so two more frames fire the event a second time.
    animation.SetTrigger("Pop");
    EXPECT_EQ(animation.playTime(), 0);
    runner.RunFrames(2);
    EXPECT_EQ(fired, 2);
    // A trigger that was not mapped is ignored and the current clip goes on.
    animation.SetTrigger("Unknown");
    EXPECT_EQ(animation.playingClip(), "pop");
}

TEST_F(AnimationTest, EventThatStartsAnotherClipEndsTheFirstOnesEvents) {
    AnimationClip first;
    // Both events fall inside the first frame of about 0.0333 s. Once the first has switched
    // clips, the second must be dropped; if it ran, fired would end at 101 instead of 1.
    first.events.push_back({0.01f, [this] { animation.Play("second"); }});
    first.events.push_back({0.02f, [this] { fired += 100; }});
    animation.AddClip("first", std::move(first));
    animation.AddClip("second", Clip(0.05f, 1));
    animation.Play("first");
    runner.RunFrames(1);  // passes both of the first clip's events
    EXPECT_EQ(animation.playingClip(), "second");
    runner.RunFrames(2);
    EXPECT_EQ(fired, 1);
}

TEST_F(AnimationTest, EventMayDestroyItsOwnObject) {
    const Handle<GameObject> handle = object.handle();
    AnimationClip clip;
    // This destroys the object, and the Animation with it, while that Animation is still going
    // through its events. Playback has to notice and stop before it reaches the second event.
    clip.events.push_back({0.01f, [this] { world.scene().DestroyImmediate(object); }});
    clip.events.push_back({0.02f, [this] { ++fired; }});
    animation.AddClip("vanish", std::move(clip));
    animation.Play("vanish");
    runner.RunFrames(2);
    EXPECT_FALSE(handle);
    EXPECT_EQ(fired, 0);
}

TEST_F(AnimationTest, EventMayDestroyItsObjectAtTheFrameEnd) {
    const Handle<GameObject> handle = object.handle();
    AnimationClip clip = Clip(0.02f, 0.02f);
    // Destroy, unlike DestroyImmediate, waits for the end of the frame, so the event at 0.02 in
    // the same frame still fires although the object is already due to go.
    clip.events.push_back({0.01f, [this] { world.scene().Destroy(object); }});
    animation.AddClip("vanish", std::move(clip));
    animation.Play("vanish");
    runner.RunFrames(2);
    EXPECT_FALSE(handle);
    EXPECT_EQ(fired, 1);  // the rest of the frame still plays
}

// One set of clips serves many objects: each hears its own events, and adding to one object's
// clips leaves the others' alone.
struct SharedClipsTest : WorldTest {
    std::vector<GameObject*> told;  // the objects the shared event was given, in order

    std::shared_ptr<const AnimationClipSet> Shared() {
        auto set = std::make_shared<AnimationClipSet>();
        AnimationClip pop;
        pop.curves.push_back({AnimatedProperty::LocalY, {{0, 0}, {0.1f, 1}}});
        // A shared clip cannot capture one particular object, so its event uses callOn, which is
        // given the object that is playing, and leaves call empty.
        pop.events.push_back(
            {.time = 0.05f, .call = {}, .callOn = [this](GameObject& o) { told.push_back(&o); }});
        set->AddClip("pop", std::move(pop));
        set->MapTrigger("Pop", "pop");
        return set;
    }

    Animation& Animated(const char* name, std::shared_ptr<const AnimationClipSet> set) {
        Animation& a = world.scene().CreateObject(name).AddComponent<Animation>();
        a.ShareClips(std::move(set));
        return a;
    }
};

TEST_F(SharedClipsTest, EachObjectHearsItsOwnEvents) {
    const auto set = Shared();
    Animation& first = Animated("first", set);
    Animation& second = Animated("second", set);
    // The second object starts one frame ahead, so it passes 0.05 a frame before the first does.
    // That fixes the order in told and shows the two play times are independent.
    second.SetTrigger("Pop");
    runner.RunFrames(1);
    first.Play("pop");
    runner.RunFrames(4);
    EXPECT_EQ(told, (std::vector<GameObject*>{&second.gameObject(), &first.gameObject()}));
    EXPECT_FLOAT_EQ(first.transform().localPosition.y, 1);
}

TEST_F(SharedClipsTest, AddingToOneObjectCopiesItsClipsFirst) {
    const auto set = Shared();
    Animation& changed = Animated("changed", set);
    Animation& other = Animated("other", set);
    changed.Play("pop");
    // The set is shared and const, so adding to it gives this object its own copy. That happens in
    // the middle of "pop", and playback must carry on in the copy.
    changed.AddClip("extra", AnimationClip{});
    changed.MapTrigger("Pop", "extra");
    EXPECT_EQ(changed.playingClip(), "pop");
    runner.RunFrames(3);
    EXPECT_EQ(told, (std::vector<GameObject*>{&changed.gameObject()}));  // still playing its copy

    EXPECT_NE(changed.FindClip("extra"), nullptr);
    EXPECT_EQ(other.FindClip("extra"), nullptr);
    EXPECT_EQ(set->clips.count("extra"), 0u);
    // The other object's trigger still leads to "pop", though the same trigger was mapped to
    // "extra" on the changed one.
    other.SetTrigger("Pop");
    EXPECT_EQ(other.playingClip(), "pop");
}

TEST_F(SharedClipsTest, EventMayDestroyAnObjectHoldingTheLastShare) {
    auto set = std::make_shared<AnimationClipSet>();
    AnimationClip vanish;
    vanish.events.push_back({.time = 0.01f, .call = {}, .callOn = [this](GameObject& o) {
                                 world.scene().DestroyImmediate(o);
                             }});
    vanish.events.push_back(
        {.time = 0.02f, .call = {}, .callOn = [this](GameObject& o) { told.push_back(&o); }});
    set->AddClip("vanish", std::move(vanish));
    // Moving the pointer in gives up the test's own share, leaving the Animation as the holder.
    // Destroying the object from the event then drops the set while one of its events is running,
    // and the later event must not be called.
    Animation& animation = Animated("alone", std::move(set));
    const Handle<GameObject> handle = animation.gameObject().handle();
    animation.Play("vanish");
    runner.RunFrames(2);
    EXPECT_FALSE(handle);
    EXPECT_TRUE(told.empty());
}

}  // namespace
}  // namespace lantaro::test
