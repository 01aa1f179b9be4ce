#include "scenes/MapRewardPopup.h"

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

namespace lantaro {

namespace {

// Above the map's bar and the level's interface, as the other popups.
constexpr int kDimOrder = 10;
constexpr int kPanelOrder = 11;
constexpr int kPictureOrder = 12;
constexpr int kTextOrder = 13;
constexpr Vec2 kPanelSize{560, 653};
constexpr Vec2 kPillSize{300, 100};

Button& Pill(Scene& scene, GameObject& parent, const char* name, const char* picture, TextId label,
             Vec2 at) {
    GameObject& object = CanvasObject(scene, parent, name, at);
    AddPicture(object, picture, kPillSize, kPictureOrder);
    AddText(CanvasObject(scene, object, "Text", {0, 4}), label, 32, Color::White(), kTextOrder);
    return object.AddComponent<Button>();
}

}  // namespace

GameObject& BuildMapRewardPopup(Scene& scene, GameObject& registry) {
    GameObject& popup = CanvasObject(scene, registry, "MapReward", {0, 0}, false);
    AddPicture(popup, "dimmer", {720, 1280}, kDimOrder);
    popup.AddComponent<ScreenCover>();
    GameObject& panel = CanvasObject(scene, popup, "Image", {0, 30});
    AddPicture(panel, "popup_panel", kPanelSize, kPanelOrder);
    AddText(CanvasObject(scene, panel, "Title", {0, 262}), texts::kReward, 56, hud::kGold,
            kTextOrder);

    GameObject& normal = CanvasObject(scene, panel, "NormalReward", {0, 100});
    GameObject& glow = CanvasObject(scene, normal, "NormalRewardGlow", {-50, 40});
    AddPicture(glow, "map_burst", {230, 230}, kPictureOrder);
    Image& normalImage = AddPicture(CanvasObject(scene, normal, "Picture", {-50, 40}), "",
                                    {130, 130}, kPictureOrder);
    TextLabel& normalCount = AddText(CanvasObject(scene, normal, "NormalRewardCount", {80, 40}), "",
                                     72, Color::White(), kTextOrder);
    Button& take =
        Pill(scene, normal, "GetNormalReward", "button_green", texts::kRewardOk, {0, -85});
    take.clickSound = false;  // taking the reward plays the click itself

    GameObject& orText = CanvasObject(scene, panel, "OrText", {0, -60});
    AddText(orText, texts::kOr, 40, hud::kCaption, kTextOrder);

    GameObject& better = CanvasObject(scene, panel, "BetterReward", {0, -185});
    Image& betterImage =
        AddPicture(CanvasObject(scene, better, "Picture", {-205, 0}), "", {70, 70}, kPictureOrder);
    TextLabel& betterCount = AddText(CanvasObject(scene, better, "BetterRewardCount", {-140, 0}),
                                     "", 48, Color::White(), kTextOrder);
    Button& watch =
        Pill(scene, better, "GetBetterReward", "button_red", texts::kWatchVideo, {70, 0});

    popup.AddComponentWith<Popup>([&](Popup& p) { p.panel = panel.handle(); });
    MapRewardUI& ui = popup.AddComponentWith<MapRewardUI>([&](MapRewardUI& r) {
        r.NormalReward = normal.handle();
        r.normalRewardPairedAt = normal.transform().localPosition;
        r.normalRewardAloneAt = {0, -40, 0};
        r.NormalRewardGlow = glow.handle();
        r.NormalRewardImage = normalImage.HandleOf(&normalImage);
        r.NormalRewardCount = normalCount.HandleOf(&normalCount);
        r.OrText = orText.handle();
        r.BetterReward = better.handle();
        r.BetterRewardImage = betterImage.HandleOf(&betterImage);
        r.BetterRewardCount = betterCount.HandleOf(&betterCount);
    });
    const Handle<MapRewardUI> owner = ui.HandleOf(&ui);
    auto& wiring = popup.AddComponent<EventWiring>();
    const auto takeReward = [owner] {
        if (MapRewardUI* reward = owner.get()) {
            reward->GetNormalReward();
        }
    };
    wiring.Keep(take.onClick.Subscribe(takeReward));
    // The back key takes the reward as it stands: closing the popup never loses it.
    wiring.Keep(popup.GetComponent<Popup>()->backPressed.Subscribe(takeReward));
    wiring.Keep(watch.onClick.Subscribe([owner] {
        if (MapRewardUI* reward = owner.get()) {
            reward->GetBetterReward();
        }
    }));
    CanvasGlobal::Instance().UIMapReward = popup.handle();
    return popup;
}

}  // namespace lantaro
