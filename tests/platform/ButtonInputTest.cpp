// The pointer on buttons and toggles: what clicks, what cancels, what the game still hears.
#include "WidgetFixture.h"
#include "platform/InterfaceInput.h"
#include "platform/InterfaceSounds.h"
#include "platform/Toggle.h"

namespace lantaro::test {
namespace {

TEST_F(WidgetTest, APressAndReleaseOnTheButtonClickItAndLeavingItCancels) {
    // In a gesture the first point is where the press lands and the last is where it is released.
    struct Case {
        const char* what;
        std::vector<Vec2> gesture;
        int clicks;
    };
    // A click needs the pointer to stay on the button throughout. Points such as (-90, 40) are
    // still on it, while (150, 0) and (0, 120) are off. Leaving cancels for good: coming back
    // before the release does not revive the click, and neither does a release on a button that
    // was not pressed.
    const Case cases[] = {
        {"tap", {{0, 0}}, 1},
        {"wobble within", {{-90, 40}, {80, -40}, {10, 10}}, 1},
        {"drag off", {{0, 0}, {150, 0}}, 0},
        {"drag off and back", {{0, 0}, {0, 120}, {0, 0}}, 0},
        {"press beside, release on", {{0, 200}, {0, 0}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int clicks = 0;
        Button& button = MakeButton("Play", nullptr, {0, 0}, clicks);
        Gesture(c.gesture);
        EXPECT_EQ(clicks, c.clicks);
        EXPECT_FALSE(button.held());
        // Removed at once, since the next case puts its button in the same place and the two would
        // compete for the press.
        world.scene().DestroyImmediate(button.gameObject());
    }
}

TEST_F(WidgetTest, TheButtonIsDrawnHeldWhileThePointerIsDownOnIt) {
    int clicks = 0;
    Button& button = MakeButton("Play", nullptr, {0, 0}, clicks);
    Queue(Input::Phase::Press, {0, 0});
    runner.RunFrames(1);
    EXPECT_TRUE(button.held());
    // Moving off ends the held look straight away, without waiting for the release.
    Queue(Input::Phase::Move, {300, 0});
    runner.RunFrames(1);
    EXPECT_FALSE(button.held());
}

TEST_F(WidgetTest, APressOnAWidgetIsHiddenFromTheGameAndOtherPressesReachIt) {
    int clicks = 0;
    MakeButton("Play", nullptr, {0, 0}, clicks);
    // The game must miss the release as well as the press, or it would see a release with no press
    // before it.
    Tap({0, 0});
    EXPECT_EQ(game.presses, 0);
    EXPECT_EQ(game.releases, 0);
    Tap({0, 400});
    EXPECT_EQ(game.presses, 1);
    EXPECT_EQ(game.releases, 1);
    EXPECT_EQ(clicks, 1);
}

// A disabled button still covers what lies behind it, so the game does not react to a tap on it.
// Press, the way to click from code, follows the same rule and returns false when the button is
// disabled or its object is inactive.
TEST_F(WidgetTest, AButtonThatCannotBeUsedStillCatchesThePressButNeverClicks) {
    int clicks = 0;
    Button& button = MakeButton("BuyLife", nullptr, {0, 0}, clicks);
    button.interactable = false;
    Tap({0, 0});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(game.presses, 0);
    EXPECT_FALSE(button.IsPressable());
    EXPECT_FALSE(button.Press());
    button.interactable = true;
    button.gameObject().SetActive(false);
    EXPECT_FALSE(button.Press());
    EXPECT_EQ(clicks, 0);
}

TEST_F(WidgetTest, TheFrontmostOfOverlappingButtonsTakesThePress) {
    // All three buttons cover (0, 0). The sorting order decides, not the order of creation: the
    // one made last has -1 and lies behind the others. The two losing buttons share one counter,
    // so a 0 there clears both.
    int back = 0;
    int front = 0;
    MakeButton("Back", nullptr, {0, 0}, back);
    Button& upper = MakeButton("Front", nullptr, {50, 0}, front);
    upper.gameObject().GetComponent<Image>()->sortingOrder = 5;
    Button& later = MakeButton("Later", nullptr, {-50, 0}, back);
    later.gameObject().GetComponent<Image>()->sortingOrder = -1;
    EXPECT_EQ(InterfaceInput::ButtonAt(world.scene(), {0, 0}), &upper);
    Tap({0, 0});
    EXPECT_EQ(front, 1);
    EXPECT_EQ(back, 0);
}

TEST_F(WidgetTest, TheClickSoundPlaysBeforeTheClickUnlessTheButtonPlaysItsOwn) {
    std::vector<std::string> heard;
    InterfaceSounds::Of(world).click = [&] { heard.push_back("click"); };
    int clicks = 0;
    Button& play = MakeButton("Play", nullptr, {0, 0}, clicks);
    subscriptions.push_back(play.onClick.Subscribe([&] { heard.push_back("Play"); }));
    Button& quiet = MakeButton("SoundToggle", nullptr, {0, 300}, clicks);
    quiet.clickSound = false;
    Tap({0, 0});
    Tap({0, 300});
    // Pressing from code counts as a click like a tap does, which brings the total to 3: one on
    // the first button and two on the quiet one. The quiet one adds nothing to heard.
    EXPECT_TRUE(quiet.Press());
    EXPECT_EQ(heard, (std::vector<std::string>{"click", "Play"}));
    EXPECT_EQ(clicks, 3);
}

TEST_F(WidgetTest, AToggleFlipsOnEachClickShowingTheMarkerOfItsState) {
    int clicks = 0;
    Button& button = MakeButton("SoundToggle", nullptr, {0, 0}, clicks);
    GameObject& off = Object("SoundOff", &button.gameObject());
    // The toggle starts on, so the marker, which stands for off, is hidden before the first tap.
    Toggle& toggle = button.gameObject().AddComponentWith<Toggle>(
        [&](Toggle& t) { t.offMarker = off.handle(); });
    std::vector<bool> changes;
    subscriptions.push_back(
        toggle.onValueChanged.Subscribe([&](bool on) { changes.push_back(on); }));
    EXPECT_FALSE(off.activeSelf());
    Tap({0, 0});
    EXPECT_FALSE(toggle.isOn());
    EXPECT_TRUE(off.activeSelf());
    Tap({0, 0});
    // The second argument suppresses the notification, so the state and marker change silently.
    // The next call sets the value it already has and reports nothing either, which leaves only
    // the two taps in changes.
    toggle.SetIsOn(false, false);
    toggle.SetIsOn(false);
    EXPECT_EQ(changes, (std::vector<bool>{false, true}));
    EXPECT_TRUE(off.activeSelf());
}

}  // namespace
}  // namespace lantaro::test
