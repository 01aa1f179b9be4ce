// Popups: their opening and closing, the pointer they take and the back key.
#include "WidgetFixture.h"
#include "platform/CanvasGroup.h"
#include "platform/InterfaceInput.h"
#include "platform/PopupStack.h"

namespace lantaro::test {
namespace {

// Drives popups through opening, open, closing and closed by running game time, and checks what
// each state lets through. The popup stack decides who gets a tap or a back key: the topmost popup
// comes first, then the interface under it, the scene's handler or the components. Callbacks are
// kept in subscriptions, and the tests read their effects from counters or the trace.
TEST_F(WidgetTest, OpeningAndClosingEachEndInTheirFinishedHook) {
    Popup& popup = MakePopup("MenuPause");
    GameObject& panel = Object("Image", &popup.gameObject());
    popup.panel = panel.handle();
    subscriptions.push_back(popup.openFinished.Subscribe([&] { trace.AddAt("opened"); }));
    subscriptions.push_back(popup.closeFinished.Subscribe([&] { trace.AddAt("closed"); }));

    popup.Open();
    EXPECT_EQ(popup.state(), Popup::State::Opening);
    // Opening begins with the panel at 0.7 of its size and fully transparent, and ends at scale 1
    // and alpha 1.
    EXPECT_NEAR(panel.transform().localScale.x, 0.7f, 1e-4f);
    EXPECT_EQ(panel.GetComponent<CanvasGroup>()->alpha, 0);
    // Stops 0.04 seconds short of the end, where the hook must not have run yet. The next 0.1
    // seconds pass the end by 0.06.
    runner.RunSeconds(popup.openSeconds - 0.04);
    EXPECT_TRUE(trace.events().empty());
    runner.RunSeconds(0.1);
    EXPECT_EQ(popup.state(), Popup::State::Open);
    EXPECT_EQ(trace.events().size(), 1u);
    EXPECT_EQ(panel.transform().localScale.x, 1);
    EXPECT_EQ(panel.GetComponent<CanvasGroup>()->alpha, 1);

    popup.Close();
    EXPECT_EQ(popup.state(), Popup::State::Closing);
    popup.Close();  // once is enough
    runner.RunSeconds(popup.closeSeconds + 0.1);
    EXPECT_FALSE(popup.gameObject().activeSelf());
    EXPECT_EQ(popup.state(), Popup::State::Closed);
    const auto events = trace.Take();
    ASSERT_EQ(events.size(), 2u);
    // AddAt puts more text after the label, so only the beginning of the event is compared.
    EXPECT_EQ(events[1].rfind("closed", 0), 0u);
    EXPECT_EQ(PopupStack::Of(world).Topmost(), nullptr);
}

TEST_F(WidgetTest, APopupHiddenDirectlyLeavesAtOnceWithoutItsClosingHook) {
    Popup& popup = MakePopup("Settings");
    int closed = 0;
    subscriptions.push_back(popup.closeFinished.Subscribe([&] { ++closed; }));
    OpenFully(popup);
    // Bypasses Close, so there is no closing phase: the popup is off the stack and Closed before
    // any time runs.
    popup.gameObject().SetActive(false);
    EXPECT_EQ(PopupStack::Of(world).Topmost(), nullptr);
    EXPECT_EQ(popup.state(), Popup::State::Closed);
    // Closing a popup that is already Closed does nothing. The half second after it would bring
    // out a late hook.
    popup.Close();
    runner.RunSeconds(0.5);
    EXPECT_EQ(closed, 0);
}

TEST_F(WidgetTest, AnOpenPopupTakesThePointerFromEverythingUnderIt) {
    int hudClicks = 0;
    int popupClicks = 0;
    Button& hud = MakeButton("Pause", nullptr, {0, 0}, hudClicks);
    Popup& popup = MakePopup("MenuPause");
    Button& onPopup = MakeButton("Continue", &popup.gameObject(), {0, 300}, popupClicks);

    popup.Open();  // still opening: it blocks at once
    Tap({0, 0});
    // No button lies at this point, so the tap checks that an empty spot does not let the pointer
    // through to the game either.
    Tap({0, -400});
    EXPECT_EQ(hudClicks, 0);
    EXPECT_EQ(game.presses, 0);
    EXPECT_FALSE(hud.IsPressable());
    // Blocking also covers a press made by code, not just one that arrives through the pointer.
    EXPECT_FALSE(hud.Press());
    EXPECT_TRUE(onPopup.IsPressable());
    Tap({0, 300});
    EXPECT_EQ(popupClicks, 1);

    popup.Close();
    // Between Close and the end of the animation neither side can be pressed: the popup's own
    // buttons are off, yet it still covers the HUD.
    EXPECT_FALSE(onPopup.IsPressable());  // leaving: nothing on it can be pressed
    EXPECT_FALSE(hud.IsPressable());
    runner.RunSeconds(popup.closeSeconds + 0.1);
    EXPECT_TRUE(hud.IsPressable());
    Tap({0, 0});
    EXPECT_EQ(hudClicks, 1);
}

TEST_F(WidgetTest, OnlyTheTopmostOfStackedPopupsCanBePressed) {
    int lowerClicks = 0;
    int upperClicks = 0;
    Popup& lower = MakePopup("MenuPlay");
    Button& play = MakeButton("Play", &lower.gameObject(), {0, 0}, lowerClicks);
    Popup& upper = MakePopup("LiveShop");
    Button& buy = MakeButton("BuyLife", &upper.gameObject(), {0, -300}, upperClicks);
    OpenFully(lower);
    OpenFully(upper);
    // The list runs from the top down, so the popup opened last comes first.
    EXPECT_EQ(PopupStack::Of(world).OpenTopFirst(), (std::vector<Popup*>{&upper, &lower}));
    EXPECT_FALSE(play.IsPressable());
    Tap({0, 0});
    EXPECT_EQ(lowerClicks, 0);
    EXPECT_TRUE(buy.Press());
    // Hiding the upper popup hands the top place to the lower one at once, without a frame.
    upper.gameObject().SetActive(false);
    EXPECT_TRUE(play.IsPressable());
}

// Which popups stay open and what else hears the key, for one press of the back key.
TEST_F(WidgetTest, TheBackKeyClosesTheTopmostPopupThatAllowsItElseGoesToTheScene) {
    // The first four flags set up a case and the last four fields are what it expects. In the
    // second row the upper popup may not close, so both stay open, and neither the scene handler
    // nor the components hear the key.
    struct Case {
        const char* what;
        bool lowerOpen;
        bool upperOpen;
        bool upperClosable;
        bool sceneHandler;
        bool lowerAfter;
        bool upperAfter;
        int sceneCalls;
        int componentKeys;
    };
    const Case cases[] = {
        {"top one closes", true, true, true, true, true, false, 0, 0},
        {"one that may not close keeps the key", true, true, false, true, true, true, 0, 0},
        {"no popup: the scene", false, false, true, true, false, false, 1, 0},
        {"no popup, no handler: the components", false, false, true, false, false, false, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Popup& lower = MakePopup("Settings");
        Popup& upper = MakePopup("Reward");
        upper.closableByBack = c.upperClosable;
        if (c.lowerOpen) {
            OpenFully(lower);
        }
        if (c.upperOpen) {
            OpenFully(upper);
        }
        int sceneCalls = 0;
        // Set anew for each case, because the handler from the case before refers to a sceneCalls
        // that no longer exists. Passing nullptr leaves the scene without a handler.
        InterfaceInput::Of(world).SetBackHandler(
            c.sceneHandler ? std::function<void()>([&] { ++sceneCalls; }) : nullptr);
        // The game component is shared by all cases, so its count has to start again.
        game.backKeys = 0;
        Back();
        // Closing takes time, and activeSelf turns false only at its end.
        runner.RunSeconds(0.5);
        EXPECT_EQ(lower.gameObject().activeSelf(), c.lowerAfter);
        EXPECT_EQ(upper.gameObject().activeSelf(), c.upperAfter);
        EXPECT_EQ(sceneCalls, c.sceneCalls);
        EXPECT_EQ(game.backKeys, c.componentKeys);
        // Clears both popups away, so that one left open does not take the next case's key.
        world.scene().DestroyImmediate(lower.gameObject());
        world.scene().DestroyImmediate(upper.gameObject());
    }
}

TEST_F(WidgetTest, ABackKeyListenerClosesThePopupItsOwnWay) {
    Popup& popup = MakePopup("MenuPause");
    int asked = 0;
    subscriptions.push_back(popup.backPressed.Subscribe([&] {
        // Counts the keys that reach the listener; the popup is closed by the listener's own call.
        ++asked;
        popup.Close();
    }));
    OpenFully(popup);
    Back();
    runner.RunSeconds(0.5);
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(popup.gameObject().activeSelf());
    // A popup that may not be closed by the back key does not ask its listener either: asked stays
    // at 1 and the popup stays Open.
    popup.closableByBack = false;
    OpenFully(popup);
    Back();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(popup.state(), Popup::State::Open);
}

TEST_F(WidgetTest, BackKeysInARowCloseStackedPopupsOneByOne) {
    Popup& lower = MakePopup("MenuPause");
    Popup& upper = MakePopup("Settings");
    OpenFully(lower);
    OpenFully(upper);
    Back();
    Back();  // the upper one is still closing: this one is for the lower
    // One wait is enough for both, since their closing animations overlap.
    runner.RunSeconds(0.5);
    EXPECT_FALSE(upper.gameObject().activeSelf());
    EXPECT_FALSE(lower.gameObject().activeSelf());
}

}  // namespace
}  // namespace lantaro::test
