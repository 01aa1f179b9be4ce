/*
 * Builds the popup that hands over a map reward, the plain one above and the advert's offer below.
 * The MapRewardUI component is made before the buttons, whose presses are bound to it, and
 * receives the handles of the pictures, counts and groups once these exist. The popup's root is
 * then registered in CanvasGlobal, through which the rest of the game finds it.
 */
#include "scenes/MapRewardPopup.h"

#include <functional>

#include "map/MapRewardUI.h"
#include "platform/Button.h"
#include "platform/EventWiring.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Popup.h"
#include "platform/ScreenCover.h"
#include "platform/TextLabel.h"
#include "progress/CanvasGlobal.h"
#include "scenes/CanvasParts.h"
#include "scenes/InterfaceTexts.h"
#include "scenes/MenuParts.h"
#include "scenes/PopupFrame.h"

namespace lantaro {

namespace {

// Above the map's bar and the level's interface, as the other popups.
constexpr int kDimOrder = 10;
// One order for each layer, from the dimmer at 10 up to the words at 13. The buttons share the
// pictures' order, since MenuButton draws its label one above the order it is given.
constexpr int kPanelOrder = 11;
constexpr int kPictureOrder = 12;
constexpr int kTextOrder = 13;
constexpr Vec2 kPanelSize{560, 653};
// Shared by both buttons, so that taking the reward and watching the video are equally large.
constexpr Vec2 kRewardPill{300, 100};
}  // namespace

GameObject& BuildMapRewardPopup(Scene& scene, GameObject& registry) {
    GameObject& popup = CanvasObject(scene, registry, "MapReward", {0, 0}, false);
    AddPicture(popup, "dimmer", {720, 1280}, kDimOrder);
    popup.AddComponent<ScreenCover>();
    GameObject& panel = CanvasObject(scene, popup, "Image", {0, 30});
    AddPicture(panel, "popup_panel", kPanelSize, kPanelOrder);
    AddText(CanvasObject(scene, panel, "Title", {0, 262}), texts::kReward, 56, hud::kGold,
            kTextOrder);
    // Made closed, so the reward's fields are all set before its first OnEnable.
    Popup& shown = popup.AddComponentWith<Popup>([&](Popup& p) { p.panel = panel.handle(); });
    // Made ahead of the widgets because the button actions need it. Its fields are filled in
    // further down, while the popup is still closed.
    MapRewardUI& ui = popup.AddComponent<MapRewardUI>();

    GameObject& normal = CanvasObject(scene, panel, "NormalReward", {0, 100});
    GameObject& glow = CanvasObject(scene, normal, "NormalRewardGlow", {-50, 40});
    AddPicture(glow, "map_burst", {230, 230}, kPictureOrder);
    Image& normalImage = AddPicture(CanvasObject(scene, normal, "Picture", {-50, 40}), "",
                                    {130, 130}, kPictureOrder);
    TextLabel& normalCount = AddText(CanvasObject(scene, normal, "NormalRewardCount", {80, 40}), "",
                                     72, Color::White(), kTextOrder);
    // Kept in a variable because the button and the back key share it. It holds a handle to the
    // component, so a call after the component is gone does nothing.
    const std::function<void()> takeReward = Call(ui, &MapRewardUI::GetNormalReward);
    MenuButton(scene, normal, "GetNormalReward", "button_green", texts::kRewardOk, {0, -85},
               kRewardPill, takeReward, kPictureOrder)
        .clickSound = false;  // taking the reward plays the click itself

    GameObject& orText = CanvasObject(scene, panel, "OrText", {0, -60});
    AddText(orText, texts::kOr, 40, hud::kCaption, kTextOrder);

    GameObject& better = CanvasObject(scene, panel, "BetterReward", {0, -185});
    Image& betterImage =
        AddPicture(CanvasObject(scene, better, "Picture", {-205, 0}), "", {70, 70}, kPictureOrder);
    TextLabel& betterCount = AddText(CanvasObject(scene, better, "BetterRewardCount", {-140, 0}),
                                     "", 48, Color::White(), kTextOrder);
    // The order is passed explicitly here and above: the default of 42 belongs to the menus'
    // popups, far above this panel at 11.
    MenuButton(scene, better, "GetBetterReward", kAdvertButton, texts::kWatchVideo, {70, 0},
               kRewardPill, Call(ui, &MapRewardUI::GetBetterReward), kPictureOrder);

    ui.NormalReward = normal.handle();
    // Two places for the plain reward: beside the offer it stays where it was built, at y 100, and
    // alone it goes to -40, 140 units lower, towards the room the offer leaves.
    ui.normalRewardPairedAt = normal.transform().localPosition;
    ui.normalRewardAloneAt = {0, -40, 0};
    ui.NormalRewardGlow = glow.handle();
    ui.NormalRewardImage = normalImage.HandleOf(&normalImage);
    ui.NormalRewardCount = normalCount.HandleOf(&normalCount);
    ui.OrText = orText.handle();
    ui.BetterReward = better.handle();
    ui.BetterRewardImage = betterImage.HandleOf(&betterImage);
    ui.BetterRewardCount = betterCount.HandleOf(&betterCount);
    // The back key takes the reward as it stands: closing the popup never loses it.
    popup.AddComponent<EventWiring>().Keep(shown.backPressed.Subscribe(takeReward));
    // Registered with everything wired. This is the root with the dimmer, not the panel, so
    // switching it shows or hides the whole popup.
    CanvasGlobal::Instance().UIMapReward = popup.handle();
    return popup;
}

}  // namespace lantaro
