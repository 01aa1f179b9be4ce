/*
 * Builds the menus' popups and registers them in CanvasGlobal. Apart from the credits, whose
 * behaviour sits on the scrolled window, the builders here take one path: MenuPopup returns the
 * panel of a closed popup, the component with its operations goes on the panel's parent, and the
 * widgets go on the panel with their presses bound to that component. Each builder returns the
 * parent, and BuildMenuPopups stores its handle. The picture and progress offer popups are built
 * last, with no handle stored here.
 */
#include "scenes/MenuPopups.h"

#include <iterator>
#include <string>

#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/ScrollView.h"
#include "platform/Toggle.h"
#include "progress/CanvasGlobal.h"
#include "progress/CreditsScroll.h"
#include "progress/FeedbackForm.h"
#include "progress/Rate.h"
#include "progress/RateAskFeedback.h"
#include "progress/RateAskRating.h"
#include "progress/Settings.h"
#include "progress/Tutorial.h"
#include "scenes/CanvasParts.h"
#include "scenes/InterfaceTexts.h"
#include "scenes/LanguagePopup.h"
#include "scenes/MenuParts.h"
#include "scenes/OnlineParts.h"
#include "scenes/PicturePopup.h"

namespace lantaro {

namespace {

constexpr Vec2 kWide{300, 100};
constexpr Vec2 kRound{120, 120};
constexpr Vec2 kSmallRound{96, 96};
// Two of these stand side by side at x -122 and 122: the centres are 244 apart, which leaves 12
// between the buttons.
constexpr Vec2 kHalf{232, 90};
constexpr float kCreditsLineHeight = 64;

// A round switch; its marker "<name>Off" crosses it out while it is off.
Toggle& Switch(Scene& scene, GameObject& parent, const char* name, const char* marker,
               const char* sign, Vec2 at, Vec2 size = kRound) {
    // Three layers at one place: the disc at order 42, the sign at 43 and the marker at 44, so
    // that the marker crosses out the sign.
    GameObject& object = CanvasObject(scene, parent, name, at);
    AddPicture(object, "button_round", size, menu::kButtonOrder);
    AddPicture(CanvasObject(scene, object, "Sign", {0, 0}), sign, size, menu::kSignOrder);
    GameObject& off = CanvasObject(scene, object, marker, {0, 0});
    AddPicture(off, "marker_off", size, menu::kSignOrder + 1);
    // Its click is played by the settings after the switch.
    object.AddComponent<Button>().clickSound = false;
    // The toggle gets its marker through the initializer, along with its creation, and the caller
    // gets the toggle to link it to the settings.
    return object.AddComponentWith<Toggle>([&](Toggle& t) { t.offMarker = off.handle(); });
}

GameObject& BuildCredits(Scene& scene, GameObject& registry) {
    GameObject& panel = MenuPopup(scene, registry, "Credits", texts::kCredits, {560, 860});
    GameObject& window = CanvasObject(scene, panel, "Scroll", {0, -20});
    const float width = 460;
    // The content starts at the window's left edge, x -230, so a line at 230 inside it lands back
    // in the middle of the window.
    GameObject& content = CanvasObject(scene, window, "Content", {-width / 2, 0});
    // Lines are placed by their centres, so the first lies half a line below the top: -32, then
    // -96, then -160. That way they fill exactly the content height given to the scroll view.
    float y = -kCreditsLineHeight / 2;
    for (const char* line : texts::kCreditsLines) {
        AddText(CanvasObject(scene, content, "Line", {width / 2, y}), line, 34, Color::White(),
                menu::kSignOrder);
        y -= kCreditsLineHeight;
    }
    auto& view = window.AddComponent<ScrollView>();
    view.content = content.handle();
    view.viewportSize = {width, 500};
    // Counted from the same array as the loop, so added lines extend the scrolling by themselves.
    // Ten lines would make 640, of which 500 show at a time.
    view.contentSize = {width, kCreditsLineHeight * std::size(texts::kCreditsLines)};
    window.AddComponent<CreditsScroll>();
    CloseButton(scene, panel);
    return *panel.parent();
}

GameObject& BuildSettings(Scene& scene, GameObject& registry) {
    // Rows about 20 units apart, from the account line under the title down to Close.
    GameObject& panel = MenuPopup(scene, registry, "Settings", texts::kSettings, {560, 940});
    // The rows are 19 units apart: these switches end at 191 - 60 = 131 and the next, 96 high at
    // 64, begins at 112. The same gap follows down to the Rate button, so moving or resizing one
    // row means shifting those below it.
    Toggle& sound = Switch(scene, panel, "SoundToggle", "SoundOff", "sign_sound", {-95, 191});
    Toggle& music = Switch(scene, panel, "MusicToggle", "MusicOff", "sign_music", {95, 191});
    // The two play options: a smaller switch with its name beside it.
    const auto option = [&](const char* name, const char* marker, const char* sign, TextId label,
                            float y) -> Toggle& {
        // The label is an object of its own, named after the switch with "Label" added, and is not
        // part of what is pressed.
        MenuText(scene, panel, std::string(name) + "Label", label, {62, y}, 300, 32);
        return Switch(scene, panel, name, marker, sign, {-178, y}, kSmallRound);
    };
    Toggle& tap = option("TapToSwapToggle", "TapToSwapOff", "sign_tap", texts::kTapToSwap, 64);
    Toggle& motion = option("ReducedMotionToggle", "ReducedMotionOff", "sign_motion",
                            texts::kReducedMotion, -51);
    // Made after the switches, whose handles it takes, and before the buttons, which call it. The
    // fields hold the switches themselves, although the marker objects bear the same names.
    auto& settings = panel.parent()->AddComponentWith<Settings>([&](Settings& s) {
        s.SoundOff = sound.HandleOf(&sound);
        s.MusicOff = music.HandleOf(&music);
        s.TapToSwapOff = tap.HandleOf(&tap);
        s.ReducedMotionOff = motion.HandleOf(&motion);
    });
    MenuButton(scene, panel, "Language", "button_green", texts::kLanguage, {-122, -163}, kHalf,
               Call(settings, &Settings::LanguageClicked));
    MenuButton(scene, panel, "Credits", "button_green", texts::kCredits, {122, -163}, kHalf,
               Call(settings, &Settings::CreditsClicked));
    MenuButton(scene, panel, "RateUs", "button_green", texts::kRateUs, {0, -277}, kWide,
               Call(settings, &Settings::RateUsClicked));
    CloseButton(scene, panel);
    AddAccountButtons(scene, panel);
    // These two calls add further widgets to the same panel, so its layout is not settled by the
    // rows above alone.
    AddPictureButton(scene, panel);
    return *panel.parent();
}

// There is no Close button here: the panel offers just the two answers, and each calls the Rate
// component to go on from there.
GameObject& BuildRate(Scene& scene, GameObject& registry) {
    GameObject& panel = MenuPopup(scene, registry, "Rate", texts::kEnjoying, {560, 460});
    auto& rate = panel.parent()->AddComponent<Rate>();
    MenuButton(scene, panel, "ShowAskRatingUI", "button_green", texts::kYes, {0, 30}, kWide,
               Call(rate, &Rate::ShowAskRatingUI));
    MenuButton(scene, panel, "ShowAskFeedbackUI", "button_red", texts::kNotReally, {0, -100}, kWide,
               Call(rate, &Rate::ShowAskFeedbackUI));
    return *panel.parent();
}

// The red button stands in for the usual Close. It goes through the component's own CloseUI
// instead of closing the popup directly, so the component learns of a refusal.
GameObject& BuildAskRating(Scene& scene, GameObject& registry) {
    GameObject& panel = MenuPopup(scene, registry, "RateAskRating", texts::kRateUs, {560, 520});
    auto& ask = panel.parent()->AddComponent<RateAskRating>();
    MenuText(scene, panel, "Text", texts::kPleaseRate, {0, 90}, 440);
    MenuButton(scene, panel, "ButtonGiveRating", "button_green", texts::kRateNow, {0, -40}, kWide,
               Call(ask, &RateAskRating::ButtonGiveRatingClicked));
    MenuButton(scene, panel, "CloseUI", "button_red", texts::kLater, {0, -160}, kWide,
               Call(ask, &RateAskRating::CloseUI));
    return *panel.parent();
}

// Has the same panel size and places as BuildAskRating, with other words and another component. A
// change to the layout of one belongs in the other too if they are to stay alike.
GameObject& BuildAskFeedback(Scene& scene, GameObject& registry) {
    GameObject& panel = MenuPopup(scene, registry, "RateAskFeedback", texts::kFeedback, {560, 520});
    auto& ask = panel.parent()->AddComponent<RateAskFeedback>();
    MenuText(scene, panel, "Text", texts::kTellUs, {0, 90}, 440);
    MenuButton(scene, panel, "ButtonGiveFeedback", "button_green", texts::kGiveFeedback, {0, -40},
               kWide, Call(ask, &RateAskFeedback::ButtonGiveFeedbackClicked));
    MenuButton(scene, panel, "CloseUI", "button_red", texts::kLater, {0, -160}, kWide,
               Call(ask, &RateAskFeedback::CloseUI));
    return *panel.parent();
}

GameObject& BuildFeedbackForm(Scene& scene, GameObject& registry) {
    GameObject& panel = MenuPopup(scene, registry, "FeedbackForm", texts::kFeedback, {600, 760});
    auto& form = panel.parent()->AddComponent<FeedbackForm>();
    // Call binds only members without arguments, and Send takes the message, so the buttons below
    // carry this handle in lambdas of their own.
    const Handle<FeedbackForm> target = form.HandleOf(&form);
    MenuText(scene, panel, "Text", texts::kFeedbackQuestion, {0, 170}, 500);
    // Runs in parallel with the choices and messages in the texts: entry i of each belongs to one
    // button. All three must keep the same order, and the other two need an entry for each name
    // here.
    const char* names[] = {"SendTooHard", "SendTooEasy", "SendBroken"};
    float y = 50;
    // The buttons stand at 50, -70 and -190; at 100 high they leave 20 between them.
    for (std::size_t i = 0; i < std::size(names); ++i, y -= 120) {
        // The player reads the choice, while this separate message is what gets sent. Each lambda
        // keeps its own copy, so it does not depend on the loop.
        const std::string message = texts::kFeedbackMessages[i];
        MenuButton(scene, panel, names[i], "button_green", texts::kFeedbackChoices[i], {0, y},
                   {440, 100}, [target, message] {
                       if (FeedbackForm* found = target.get()) {
                           found->Send(message);
                       }
                   });
    }
    CloseButton(scene, panel);
    return *panel.parent();
}

GameObject& BuildHelp(Scene& scene, GameObject& registry) {
    GameObject& panel = MenuPopup(scene, registry, "Tutorial", texts::kHelp, {600, 680});
    auto& help = panel.parent()->AddComponent<Tutorial>();
    for (const TextId page : texts::kHelpPages) {
        // The pages are all built hidden in the same place, so only one should be shown at a time.
        GameObject& object = CanvasObject(scene, panel, "Page", {0, 60}, false);
        MenuText(scene, object, "Text", page, {0, 0}, 480, 38);
        // The order of kHelpPages becomes the order of the pages in the help.
        help.tutorials.push_back(object.handle());
    }
    // MenuButton returns the Button component, but the help keeps the object that carries it, so
    // the handle is taken from there. Next, below, does the same.
    help.BackButton = MenuButton(scene, panel, "Back", "button_green", texts::kBack, {-130, -150},
                                 {220, 90}, Call(help, &Tutorial::Back))
                          .gameObject()
                          .handle();
    help.NextButton = MenuButton(scene, panel, "Next", "button_green", texts::kNext, {130, -150},
                                 {220, 90}, Call(help, &Tutorial::Next))
                          .gameObject()
                          .handle();
    CloseButton(scene, panel);
    return *panel.parent();
}

}  // namespace

// Needs CanvasGlobal to exist already, as the handles go straight into it. The builders return
// roots, not panels, so a stored handle covers the dimmer along with the panel.
void BuildMenuPopups(Scene& scene, GameObject& registry) {
    CanvasGlobal& popups = CanvasGlobal::Instance();
    popups.UISettings = BuildSettings(scene, registry).handle();
    popups.UILanguage = BuildLanguagePopup(scene, registry).handle();
    popups.UICredits = BuildCredits(scene, registry).handle();
    popups.rate = BuildRate(scene, registry).handle();
    popups.UIRateAskRating = BuildAskRating(scene, registry).handle();
    popups.UIRateAskFeedback = BuildAskFeedback(scene, registry).handle();
    popups.UIFeedback = BuildFeedbackForm(scene, registry).handle();
    popups.UITutorial = BuildHelp(scene, registry).handle();
    BuildPicturePopup(scene, registry);
    BuildProgressOfferPopup(scene, registry);
}

}  // namespace lantaro
