/*
 * Builds the main menu scene: the services that start up and load the save, then the canvas with
 * its title and labels, and then the MainMenu controller with its buttons and popups. The
 * controller and its views need each other, so the component is created first, its handle goes
 * into the button callbacks, and the finished objects are stored back in its fields. The popups
 * sit under an object of their own, apart from the canvas.
 */
#include "scenes/MainMenuScene.h"

#include <string>

#include "localization/LocalizationManager.h"
#include "platform/GameObject.h"
#include "platform/Popup.h"
#include "platform/TextLabel.h"
#include "platform/World.h"
#include "progress/BuildInfo.h"
#include "progress/CanvasGlobal.h"
#include "progress/InitApp.h"
#include "progress/MainMenu.h"
#include "progress/SaveTriggers.h"
#include "scenes/AudioPlayers.h"
#include "scenes/CanvasParts.h"
#include "scenes/InterfaceTexts.h"
#include "scenes/MenuParts.h"
#include "scenes/MenuPopups.h"

namespace lantaro {

namespace {

constexpr int kTitleOrder = 3;
constexpr int kButtonOrder = 5;  // under the popups
constexpr int kPieceCount = 6;

void BuildTitle(Scene& scene, GameObject& canvas) {
    GameObject& title = CanvasObject(scene, canvas, "Title", {0, 400});
    AddText(title, texts::kGameTitle, 150, hud::kGold, kTitleOrder);
    TextLabel& tagline = AddText(CanvasObject(scene, title, "Tagline", {0, -120}), texts::kTagline,
                                 40, hud::kCaption, kTitleOrder);
    // One line, kept off the screen's edges: a long phrase is drawn smaller.
    tagline.wrapWidth = 640;
    tagline.maxHeight = 52;
    // The pieces of the game in a gentle arc under the name.
    GameObject& pieces = CanvasObject(scene, canvas, "Pieces", {0, 130});
    for (int c = 0; c < kPieceCount; ++c) {
        // Subtracting 2.5 centres six pieces on 0, from -260 to 260 in steps of 104. The parabola
        // then lowers the outer ones: at x = -260 y is about -28, at x = -52 about -1.
        const float x = (static_cast<float>(c) - 2.5f) * 104;
        const float y = -(x * x) / 2400;
        AddPicture(CanvasObject(scene, pieces, "Piece", {x, y}), "item_" + std::to_string(c),
                   {96, 96}, kTitleOrder);
    }
}

GameObject& BuildMenuButtons(Scene& scene, GameObject& canvas, const Handle<MainMenu>& menu) {
    // Created inactive, like the loading label, which shares the Play button's place at {0, -170};
    // the two would overlap if both were shown.
    GameObject& buttons = CanvasObject(scene, canvas, "Menu", {0, 0}, false);
    MenuButton(scene, buttons, "Play", "button_green", texts::kPlay, {0, -170}, {440, 160},
               Call(menu, &MainMenu::PlayButtonClicked), kButtonOrder);
    // The popup's handle is read when the button is pressed, not when it is built. That matters
    // because BuildMainMenuScene creates the popups after these buttons.
    MenuButton(
        scene, buttons, "Settings", "button_red", texts::kSettings, {-165, -380}, {300, 100},
        [] { CanvasGlobal::Show(CanvasGlobal::Instance().UISettings); }, kButtonOrder);
    MenuButton(
        scene, buttons, "Info", "button_red", texts::kHelp, {165, -380}, {300, 100},
        [] { CanvasGlobal::Show(CanvasGlobal::Instance().UITutorial); }, kButtonOrder);
    return buttons;
}

GameObject& BuildAgreement(Scene& scene, GameObject& registry, const Handle<MainMenu>& menu) {
    // MenuPopup hands back the inner panel. The popup itself, with its Popup component, is the
    // panel's parent, which is why the parent is used here and returned at the end.
    GameObject& panel = MenuPopup(scene, registry, "Agreement", texts::kTermsTitle, {600, 720});
    // The gate stays until the terms are accepted.
    panel.parent()->GetComponent<Popup>()->closableByBack = false;
    // The text has the room between the title and the first button; a longer one shrinks.
    MenuText(scene, panel, "Text", texts::kTermsText, {0, 140}, 520, 36, 180);
    MenuButton(scene, panel, "PrivacyPolicy", "button_red", texts::kPrivacyPolicy, {0, -5},
               {380, 90}, Call(menu, &MainMenu::PrivacyPolicyClicked));
    MenuButton(scene, panel, "TermsOfService", "button_red", texts::kTermsOfService, {0, -110},
               {380, 90}, Call(menu, &MainMenu::TermsOfServiceClicked));
    MenuButton(scene, panel, "AcceptTerms", "button_green", texts::kAccept, {0, -245}, {380, 120},
               Call(menu, &MainMenu::AcceptTermsButtonClicked));
    return *panel.parent();
}

}  // namespace

void BuildMainMenuScene(World& world) {
    Scene& scene = world.scene();
    scene.CreateObject("InitApp").AddComponent<InitApp>();
    AddAudioPlayers(scene);
    // First, so the saved data is loaded before the menu asks about the terms.
    scene.CreateObject("SavedGame").AddComponent<SaveTriggers>();
    LocalizationManager::MakeOnce(scene);

    GameObject& canvas = scene.CreateObject("Canvas");
    BuildTitle(scene, canvas);
    GameObject& version = CanvasObject(scene, canvas, "BuildInfo", {0, -600});
    AddText(version, "", 28, hud::kCaption, kTitleOrder);
    version.AddComponent<BuildInfo>();
    GameObject& loading = CanvasObject(scene, canvas, "Loading", {0, -170}, false);
    AddText(loading, texts::kLoading, 56, Color::White(), kTitleOrder);

    GameObject& controller = scene.CreateObject("MainMenu");
    MainMenu& menu = controller.AddComponent<MainMenu>();
    // The callbacks hold this handle, so it must exist before the buttons and the agreement are
    // built.
    const Handle<MainMenu> handle = menu.HandleOf(&menu);
    menu.menu = BuildMenuButtons(scene, canvas, handle).handle();
    menu.loading = loading.handle();

    GameObject& global = scene.CreateObject("CanvasGlobal");
    BuildMenuPopups(scene, global);
    // The terms popup is built after the other menu popups, under the same object, and is given
    // straight to the controller.
    menu.agreement = BuildAgreement(scene, global, handle).handle();
}

}  // namespace lantaro
