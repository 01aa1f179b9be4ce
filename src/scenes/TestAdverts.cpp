/*
 * Plays adverts inside the game itself: it builds a screen over the scene and lets that screen's
 * countdown decide the outcome. A rewarded request either gets this screen or is finished at once
 * with the outcome set beforehand, while an interstitial gets the same screen with no request. The
 * service keeps no pointer to the screen and finds it by name when asked whether one is showing.
 */
#include "scenes/TestAdverts.h"

#include "platform/Button.h"
#include "platform/EventWiring.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Popup.h"
#include "platform/Scene.h"
#include "platform/TextLabel.h"
#include "platform/World.h"
#include "scenes/CanvasParts.h"
#include "scenes/InterfaceTexts.h"
#include "scenes/PressAction.h"
#include "scenes/TestAdvertScreen.h"

namespace lantaro {

namespace {

constexpr const char* kScreenName = "TestAdvert";
// Over every popup, which stay under 60.
constexpr int kOrder = 60;

Handle<Image> Picture(Image& image) {
    return image.HandleOf(&image);
}

Handle<TextLabel> Label(TextLabel& label) {
    return label.HandleOf(&label);
}

// Takes over the request and hands it to the screen component, which finishes it on closing. A
// null request is allowed and makes an advert that reports to nobody.
void BuildScreen(Scene& scene, std::shared_ptr<RewardedRequest> request) {
    GameObject& root = scene.CreateObject(kScreenName);
    // Kept inactive until the handles are filled and the closing is wired, so the screen first
    // appears complete.
    root.SetActive(false);
    // Wider and taller than any screen's canvas, so nothing of the game shows around it.
    AddPicture(root, "advert_screen", {1080, 1920}, kOrder);
    GameObject& panel = CanvasObject(scene, root, "Panel", {0, 0});
    AddText(CanvasObject(scene, panel, "Title", {0, 400}), texts::kTestAdvert, 72, hud::kGold,
            kOrder + 2);
    TextLabel& about = AddText(CanvasObject(scene, panel, "About", {0, 320}),
                               texts::kTestAdvertAbout, 28, hud::kCaption, kOrder + 2);
    about.outlineColor = Color{0, 0, 0, 0};
    GameObject& dial = CanvasObject(scene, panel, "Dial", {0, 60});
    AddPicture(dial, "button_round", {280, 280}, kOrder + 1);
    TextLabel& count = AddText(CanvasObject(scene, dial, "Countdown", {0, 6}), "", 120,
                               Color::White(), kOrder + 3);
    // The track and the fill share one place and size; the fill's higher order draws it over the
    // track.
    AddPicture(CanvasObject(scene, panel, "Track", {0, -170}), "bar_track", {520, 60}, kOrder + 1);
    Image& fill = AddPicture(CanvasObject(scene, panel, "Progress", {0, -170}), "bar_fill",
                             {520, 60}, kOrder + 2);
    TextLabel& hint =
        AddText(CanvasObject(scene, panel, "Hint", {0, -250}), "", 34, Color::White(), kOrder + 2);
    GameObject& close = CanvasObject(scene, panel, "Close", {0, -400});
    Image& button = AddPicture(close, "button_red", {380, 127}, kOrder + 1);
    AddText(CanvasObject(scene, close, "Text", {0, 4}), texts::kClose, 46, Color::White(),
            kOrder + 3);
    close.AddComponent<Button>();

    auto& screen = root.AddComponentWith<TestAdvertScreen>([&](TestAdvertScreen& s) {
        // Both times start equal, so the bar begins empty and fills as the time runs out.
        s.seconds = s.secondsLeft = TestAdverts::kAdvertSeconds;
        s.request = std::move(request);
        s.countdown = Label(count);
        s.hint = Label(hint);
        s.progress = Picture(fill);
        s.closeButton = Picture(button);
    });
    // The closure is kept by the button and the back press, so it holds a handle instead of a
    // reference; once the screen is gone, a late press finds nothing and does nothing.
    const Handle<TestAdvertScreen> owner = screen.HandleOf(&screen);
    const auto closeAdvert = [owner] {
        if (TestAdvertScreen* shown = owner.get()) {
            shown->Close();
        }
    };
    close.AddComponent<PressAction>(closeAdvert);
    Popup& popup = root.AddComponentWith<Popup>([&](Popup& p) { p.panel = panel.handle(); });
    // The wiring component holds the subscription on the root, so the back press closes the advert
    // just as the button does.
    root.AddComponent<EventWiring>().Keep(popup.backPressed.Subscribe(closeAdvert));
    root.SetActive(true);
}

}  // namespace

bool TestAdverts::showing() const {
    const GameObject* screen = World::Current().scene().Find(kScreenName);
    return screen && screen->activeInHierarchy();
}

// Only NoFill answers no. A failure or a skip set for the next request still counts as ready and
// comes out in ShowRewarded.
bool TestAdverts::IsReady(std::string_view) {
    return next_ != AdvertOutcome::NoFill;
}

void TestAdverts::ShowRewarded(std::string_view placement,
                               std::shared_ptr<RewardedRequest> request) {
    // The told outcome serves one request. It is reset before Finish runs, so anything the
    // request's owner does in answer, such as asking again or calling TellNext, works on the fresh
    // state and is not overwritten here.
    const AdvertOutcome outcome = next_;
    next_ = AdvertOutcome::Watched;
    World& world = World::Current();
    world.log().Info(
        "Test advert for " + std::string(placement) + ": " +
        std::string(outcome == AdvertOutcome::Watched ? "shown" : AdvertOutcomeName(outcome)));
    if (outcome != AdvertOutcome::Watched) {
        request->Finish(outcome);
        return;
    }
    BuildScreen(world.scene(), std::move(request));
}

bool TestAdverts::ShowInterstitial(std::string_view placement) {
    World& world = World::Current();
    world.log().Info("Test interstitial for " + std::string(placement));
    // With no request the hint stays blank, the close button is green from the start and closing
    // finishes nothing. The outcome set for the next rewarded request is left as it is.
    BuildScreen(world.scene(), nullptr);
    return true;
}

}  // namespace lantaro
