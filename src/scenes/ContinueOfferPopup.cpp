/*
 * Builds the popup that offers a way on from a lost level, by paying gems or watching an advert,
 * beside a button to give up. BuildContinueOfferPopup makes the frame, puts PreFailed on the popup
 * and fills its handles as the labels, marks, buttons and lamps come into being. Presses go to
 * AnimationManager's methods, while PreFailed holds what may change on show.
 */
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Popup.h"
#include "platform/Scene.h"
#include "platform/TextLabel.h"
#include "progress/AnimationManager.h"
#include "progress/Counter_.h"
#include "progress/PreFailed.h"
#include "scenes/CanvasParts.h"
#include "scenes/InterfaceTexts.h"
#include "scenes/LevelPopups.h"
#include "scenes/PopupFrame.h"

namespace lantaro {

namespace {

constexpr int kAdvertLights = 3;  // advert continues a level offers
// Two side by side within the panel's rim.
constexpr Vec2 kOfferButton{250, 100};
// At 250 wide, a button centred on 135 covers 10 to 260: the pair leaves a gap of 20 between them
// and 40 to each side of the 600-wide panel.
constexpr float kOfferButtonX = 135;

void Marks(Scene& scene, PopupFrame& frame, PreFailed& offer, float y) {
    const auto mark = [&](const char* name, const char* picture, float x) {
        GameObject& object = CanvasObject(scene, frame.panel, name, {x, y});
        AddPicture(object, picture, {56, 56}, frame.order + 2);
        return object.handle();
    };
    // A goal's lit and unlit marks share one place, so that either can stand in for the other.
    offer.TargetCheck1 = mark("TargetCheck1", "star_lit", -230);
    offer.TargetUncheck1 = mark("TargetUnCheck1", "marker_off", -230);
    offer.TargetCheck2 = mark("TargetCheck2", "star_lit", -230);
    offer.TargetUncheck2 = mark("TargetUnCheck2", "marker_off", -230);
    // The lambda put these two at the first goal's height as well; they drop 60 to sit level with
    // the score line, from 100 to 40 as called here.
    for (const Handle<GameObject>& second : {offer.TargetCheck2, offer.TargetUncheck2}) {
        second->transform().localPosition = {-230, y - 60};
    }
    // Wrapped between the marks and the rim, so a long goal never runs under the marks.
    PanelLine(scene, frame, frame.panel, "TargetDescription1", {35, y}, 32).wrapWidth = 440;
    PanelLine(scene, frame, frame.panel, "ScoreCaption", texts::kScore, {-80, y - 60}, 34);
    GameObject& target = CanvasObject(scene, frame.panel, "TargetScore", {80, y - 60});
    AddText(target, "", 38, hud::kGold, frame.order + 2);
}

}  // namespace

GameObject& BuildContinueOfferPopup(Scene& scene, GameObject& registry) {
    PopupFrame frame = BuildPopupFrame(scene, registry, "PreFailed", texts::kKeepPlaying,
                                       {600, 820}, kLevelPopupOrder);
    // The level is lost unless the player answers: the back key does not decline for them.
    frame.popup.GetComponent<Popup>()->closableByBack = false;
    auto& offer = frame.popup.AddComponent<PreFailed>();

    GameObject& more = CanvasObject(scene, frame.panel, "Offer", {0, 180});
    TextLabel& moreText = AddText(more, "", 60, hud::kGold, frame.order + 2);
    offer.offer = moreText.HandleOf(&moreText);
    Marks(scene, frame, offer, 100);
    // Both lines are looked up by the names Marks gave them, so Marks has to run first and a
    // renamed line must be renamed here too.
    for (const char* name : {"TargetDescription1", "TargetScore"}) {
        frame.panel.Find(name)->AddComponent<Counter_>();
    }

    // No caption is asked for because the price and the gem, added as children, fill the button's
    // face.
    Button& buy = PopupButton(scene, frame, frame.panel, "BuyFailed", "button_green", std::nullopt,
                              {-kOfferButtonX, -60}, &AnimationManager::BuyFailed, kOfferButton);
    GameObject& price = CanvasObject(scene, buy.gameObject(), "Price", {-25, 4});
    TextLabel& priceText = AddText(price, "", 48, Color::White(), frame.order + 2);
    AddPicture(CanvasObject(scene, buy.gameObject(), "Gem", {55, 2}), "gem", {60, 60},
               frame.order + 2);
    offer.BuyButton = buy.HandleOf(&buy);
    offer.Price = priceText.HandleOf(&priceText);

    Button& watch =
        PopupButton(scene, frame, frame.panel, "ShowAds", kAdvertButton, texts::kFreeContinue,
                    {kOfferButtonX, -60}, &AnimationManager::ShowAds, kOfferButton);
    // Relies on PopupButton having put an Image on the button's own object.
    Image* picture = watch.gameObject().GetComponent<Image>();
    offer.WatchAdsButton = watch.HandleOf(&watch);
    offer.AdsImage = picture->HandleOf(picture);
    GameObject& glow = CanvasObject(scene, watch.gameObject(), "ButtonEffect", {110, 40});
    AddPicture(glow, "KnitballVFX", {64, 64}, frame.order + 3);
    offer.ButtonEffect = glow.handle();
    // The lamps stand at 85, 135 and 185, centred under the advert button, and are stored from
    // left to right. The i - 1 centres a row of three, so another kAdvertLights needs another
    // offset.
    for (int i = 0; i < kAdvertLights; ++i) {
        GameObject& light = CanvasObject(scene, frame.panel, "WatchAdsLight" + std::to_string(i),
                                         {kOfferButtonX + 50.0f * static_cast<float>(i - 1), -145});
        Image& lamp = AddPicture(light, "star_lit", {44, 44}, frame.order + 2);
        offer.WatchAdsLights.push_back(lamp.HandleOf(&lamp));
    }

    PopupButton(scene, frame, frame.panel, "GiveUp", "button_red", texts::kGiveUp, {0, -290},
                &AnimationManager::GiveUp);
    return frame.popup;
}

}  // namespace lantaro
