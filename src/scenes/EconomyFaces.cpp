/*
 * Builds the lives and gems bar of the map and the shop, reward and no-video popups. A popup's
 * builder takes the plate, title and close button from ShopPopup, adds its own contents, calls
 * SeatShopClose when they are done and stores the popup's handle in CanvasGlobal. The bar's
 * buttons read those handles when pressed, not when built, which lets the bar be made before the
 * popups. Popup buttons hold a handle to their controller or shop and do nothing once it is gone.
 */
#include "scenes/EconomyFaces.h"

#include <string>

#include "platform/Animation.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Scene.h"
#include "platform/TextLabel.h"
#include "progress/AnimationManager.h"
#include "progress/BoostShop.h"
#include "progress/CanvasGlobal.h"
#include "progress/FreeGemAttention.h"
#include "progress/GemCount.h"
#include "progress/GemShop.h"
#include "progress/InitScript.h"
#include "progress/LIFESAddCounter.h"
#include "progress/LifeDisplay.h"
#include "progress/LifeShop.h"
#include "progress/RewardIcon.h"
#include "scenes/CanvasParts.h"
#include "scenes/InterfaceTexts.h"
#include "scenes/PopupFrame.h"
#include "scenes/PressAction.h"

namespace lantaro {

namespace {

constexpr int kPopupOrder = kShopPopupOrder;
// The gem shop opens over the other shops when their price is more than the gems owned.
constexpr int kGemShopOrder = kShopPopupOrder + 5;
// For text outside the buttons. Its users also clear the outline AddText gives, which is a dark
// ink of its own.
constexpr Color kDarkText{0.35f, 0.18f, 0.08f, 1};

// The picture and the Button share one object; AdvertButton counts on this when it fetches the
// Image.
Button& AddButton(GameObject& object, Vec2 size, int order) {
    AddPicture(object, "shop_button", size, order);
    return object.AddComponent<Button>();
}

// Text is a plain string or a TextId, and the matching AddText overload is chosen by it: an id
// also brings the LocalizedText that follows the language.
template <class Text>
TextLabel& Caption(Scene& scene, GameObject& parent, std::string name, Text text, Vec2 at,
                   float size, int order) {
    return AddText(CanvasObject(scene, parent, std::move(name), at), text, size, Color::White(),
                   order);
}

// A closed shop: its plate under "Image", a title, and the close button, set on the plate by
// SeatShopClose once the plate's own buttons are made.
GameObject& ShopPopup(Scene& scene, GameObject& popups, std::string name, TextId title, Vec2 plate,
                      int order = kShopPopupOrder) {
    // The frame puts an AnimationManager on the popup, and the close button below works through
    // it. All drawing orders count from `order`, so a shop raised over another rises whole.
    PopupFrame frame =
        BuildPopupFrame(scene, popups, std::move(name), title, plate, order, "shop_panel");
    GameObject& close = CanvasObject(scene, frame.popup, "Close", {0, CloseY(plate.y)});
    AddPicture(close, "button_red", kCloseSize, order + 1);
    close.AddComponent<Button>();
    Caption(scene, close, "Caption", texts::kClose, {0, 3}, kCloseSize.y * 0.36f, order + 3);
    Handle<AnimationManager> controller = frame.controller.HandleOf(&frame.controller);
    // The action keeps a handle, not a reference, and asks it at the press: if the controller has
    // been destroyed by then, the press is dropped.
    close.AddComponent<PressAction>([controller] {
        if (AnimationManager* shown = controller.get()) {
            shown->CloseMenu();
        }
    });
    return frame.popup;
}

// The close button goes to the plate's foot, where the menus have theirs, so it grows and
// shrinks with the plate. Made first and seated last, it stays the first shop button made and
// the last on the plate, the orders a dump lists them in.
void SeatShopClose(GameObject& popup) {
    popup.Find("Close")->SetParent(popup.Find("Image"));
}

// The advert button of a shop, wired into its component.
void AdvertButton(Scene& scene, GameObject& parent, AdvertShop& shop, Vec2 at, int order) {
    // LifeShop and GemShop both pass as an AdvertShop, so one function can fill the same four
    // handles for either.
    GameObject& watch = CanvasObject(scene, parent, "WatchAds", at);
    Button& button = AddButton(watch, {360, 100}, order + 1);
    Caption(scene, watch, "Caption", texts::kWatchVideo, {0, 0}, 36, order + 3);
    GameObject& glow = CanvasObject(scene, watch, "Glow", {170, 40});
    AddPicture(glow, "star_lit", {60, 60}, order + 3);  // made after the caption: above it
    // A sibling of the button, not a child, so hiding the button would leave the timer in view. At
    // 85 below the button's centre it stands 35 under the lower edge.
    GameObject& timer = CanvasObject(scene, parent, "Timer", {at.x, at.y - 85});
    TextLabel& label = AddText(timer, "", 36, kDarkText, order + 2);
    label.outlineColor = Color{0, 0, 0, 0};
    shop.WatchAdsButton = button.HandleOf(&button);
    Image* picture = watch.GetComponent<Image>();
    shop.AdsImage = picture->HandleOf(picture);
    shop.ButtonEffect = glow.handle();
    shop.timerText = label.HandleOf(&label);
}

// The parts are drawn from kPopupOrder, which equals the order ShopPopup uses by default; the two
// have to stay equal for the parts to lie over the plate.
void BuildLifeShop(Scene& scene, GameObject& popups) {
    GameObject& popup = ShopPopup(scene, popups, "LiveShop", texts::kMoreLives, {560, 700});
    GameObject& image = *popup.Find("Image");
    AddPicture(CanvasObject(scene, image, "Heart", {0, 170}), "heart", {130, 130}, kPopupOrder + 1);
    // Places inside the group count from the group's own: the advert button's -125 is -105 on the
    // plate.
    GameObject& buttons = CanvasObject(scene, image, "Buttons", {0, 20});
    GameObject& buy = CanvasObject(scene, buttons, "BuyLife", {0, 0});
    AddButton(buy, {360, 100}, kPopupOrder + 1);
    // The caption shrinks into its box and the price grows leftwards from the gem, so no
    // language runs them together.
    Caption(scene, buy, "Caption", texts::kRefill, {-65, 0}, 36, kPopupOrder + 3).wrapWidth = 170;
    // The caption's box ends at x = 20 (-65 plus half of 170). The price keeps its right edge at
    // 95, 7 short of the gem, whose left edge is at 130 - 28 = 102.
    Caption(scene, buy, "Price", "", {95, 0}, 40, kPopupOrder + 3).alignment = TextAlignment::Right;
    AddPicture(CanvasObject(scene, buy, "Gem", {130, 0}), "gem", {56, 56}, kPopupOrder + 3);
    // ShopPopup hands back the popup alone, so its controller is looked up again here for the
    // refill button.
    AnimationManager* refill = popup.GetComponent<AnimationManager>();
    Handle<AnimationManager> controller = refill->HandleOf(refill);
    buy.AddComponent<PressAction>([controller] {
        if (AnimationManager* shown = controller.get()) {
            shown->BuyLife();
        }
    });
    auto& shop = popup.AddComponent<LifeShop>();
    AdvertButton(scene, buttons, shop, {0, -125}, kPopupOrder);
    SeatShopClose(popup);
    // The bar's add-life button opens the shop through this handle.
    CanvasGlobal::Instance().UILiveShop = popup.handle();
}

// Every part takes kGemShopOrder, five above the other shops. Their parts made here reach three
// above their base, so the step clears them; a part left at kPopupOrder would sink beneath this
// shop's plate.
void BuildGemShop(Scene& scene, GameObject& popups) {
    GameObject& popup =
        ShopPopup(scene, popups, "GemsShop", texts::kFreeGems, {560, 600}, kGemShopOrder);
    GameObject& image = *popup.Find("Image");
    AddPicture(CanvasObject(scene, image, "Gem", {-40, 110}), "gem", {150, 150}, kGemShopOrder + 1);
    TextLabel& count = Caption(scene, image, "FreeGemCount", "", {80, 100}, 56, kGemShopOrder + 2);
    auto& shop = popup.AddComponent<GemShop>();
    shop.FreeGemCount = count.HandleOf(&count);
    AdvertButton(scene, image, shop, {0, -60}, kGemShopOrder);
    SeatShopClose(popup);
    CanvasGlobal::Instance().UIGemsShop = popup.handle();
}

// Lists one product for each boost type in enum order, so a boost's number is its place here, just
// as it is in kBoostDescriptions. The counts and prices run in step: 1 for 6 gems, 3 for 15 and 6
// for 27, which brings one boost from 6 gems down to 5 and then 4.5.
std::vector<BoostProduct> BoostProducts() {
    std::vector<BoostProduct> products;
    for (int type = 0; type < kBoostTypeCount; ++type) {
        products.push_back({.icon = BoostPictureName(static_cast<BoostType>(type)),
                            .descriptionID = texts::kBoostDescriptions[type].id,
                            .description = {},
                            .count = {1, 3, 6},
                            .GemPrices = {6, 15, 27}});
    }
    return products;
}

// One popup serves all the boosts: it has a single icon and description, and the component holds
// the whole product list.
void BuildBoostShop(Scene& scene, GameObject& popups) {
    GameObject& popup = ShopPopup(scene, popups, "BoostShop", texts::kBoosts, {560, 760});
    GameObject& image = *popup.Find("Image");
    Image& icon =
        AddPicture(CanvasObject(scene, image, "Icon", {0, 230}), "", {120, 120}, kPopupOrder + 1);
    TextLabel& about = AddText(CanvasObject(scene, image, "Description", {0, 135}), "", 30,
                               kDarkText, kPopupOrder + 2);
    about.outlineColor = Color{0, 0, 0, 0};
    // Between the icon and the first pack, whatever the language.
    about.wrapWidth = 480;
    // Centred on 135, a text of 72 reaches down to 99, and the first pack's button begins at 98.
    about.maxHeight = 72;
    auto& shop = popup.AddComponent<BoostShop>();
    shop.icon.push_back(icon.HandleOf(&icon));
    shop.description = about.HandleOf(&about);
    shop.boostProducts = BoostProducts();
    // The packs stand at 50, -55 and -160; with buttons 96 high, a step of 105 leaves 9 between
    // them.
    for (int pack = 1; pack <= 3; ++pack) {
        GameObject& buy = CanvasObject(scene, image, "BuyBoost" + std::to_string(pack),
                                       {0, 155.0f - 105.0f * static_cast<float>(pack)});
        AddButton(buy, {360, 96}, kPopupOrder + 1);
        Caption(scene, buy, "ShopCount", "", {-90, 0}, 38, kPopupOrder + 3);
        Caption(scene, buy, "Price", "", {60, 0}, 38, kPopupOrder + 3);
        AddPicture(CanvasObject(scene, buy, "Gem", {125, 0}), "gem", {52, 52}, kPopupOrder + 3);
        Handle<BoostShop> owner = shop.HandleOf(&shop);
        // The object names count from 1 but BuyBoost takes an index from 0, so "BuyBoost3" buys
        // pack 2. `pack` is captured by value, as the loop variable is gone by the time of a
        // press.
        buy.AddComponent<PressAction>([owner, pack] {
            if (BoostShop* shown = owner.get()) {
                shown->BuyBoost(pack - 1);
            }
        });
    }
    SeatShopClose(popup);
    CanvasGlobal::Instance().UIBoostShop = popup.handle();
}

// Uses kRewardPopupOrder for the plate and all its parts, apart from the shops' order.
void BuildReward(Scene& scene, GameObject& popups) {
    GameObject& popup =
        ShopPopup(scene, popups, "Reward", texts::kReward, {480, 480}, kRewardPopupOrder);
    GameObject& image = *popup.Find("Image");
    // The gem group and the life group lie on the same place. RewardIcon gets a handle to each
    // whole group, so one can be shown with its text while the other is hidden.
    GameObject& gem = CanvasObject(scene, image, "GemReward", {0, 10});
    AddPicture(CanvasObject(scene, gem, "Gem", {-50, 0}), "gem", {130, 130}, kRewardPopupOrder + 1);
    TextLabel& count = Caption(scene, gem, "Count", "", {70, 0}, 64, kRewardPopupOrder + 2);
    GameObject& life = CanvasObject(scene, image, "LifeReward", {0, 10});
    AddPicture(CanvasObject(scene, life, "Heart", {0, 20}), "heart", {130, 130},
               kRewardPopupOrder + 1);
    Caption(scene, life, "Caption", texts::kLivesFull, {0, -90}, 40, kRewardPopupOrder + 2);
    auto& reward = popup.AddComponent<RewardIcon>();
    reward.gemReward = gem.handle();
    reward.gemCountText = count.HandleOf(&count);
    reward.lifeReward = life.handle();
    SeatShopClose(popup);
    CanvasGlobal::Instance().UIReward = popup.handle();
}

// Has no component of its own: the popup is a text and the close button, and the controller from
// ShopPopup is enough to shut it.
void BuildNoVideo(Scene& scene, GameObject& popups) {
    GameObject& popup = ShopPopup(scene, popups, "NoVideo", texts::kNoVideo, {480, 420});
    TextLabel& about = AddText(CanvasObject(scene, *popup.Find("Image"), "About", {0, 10}),
                               texts::kNoVideoAbout, 36, kDarkText, kPopupOrder + 2);
    about.wrapWidth = 400;
    about.outlineColor = Color{0, 0, 0, 0};
    SeatShopClose(popup);
    CanvasGlobal::Instance().UINoVideo = popup.handle();
}

// The gem shop button's two looks: a jiggle while free gems wait, else still.
void AddAttentionClips(Animation& animation) {
    // One shake is over at 0.4, and the last key holds the gem upright until 1.5, so the loop
    // gives short jiggles with a rest between them.
    AnimationClip jiggle;
    jiggle.loop = true;
    jiggle.curves.push_back(
        {AnimatedProperty::Rotation, {{0, 0}, {0.1f, 12}, {0.3f, -12}, {0.4f, 0}, {1.5f, 0}}});
    animation.AddClip("MenuItem_Jiggle", std::move(jiggle));
    // A single key at zero rotation also sets the gem straight if the jiggle was cut off in
    // mid-swing.
    AnimationClip idle;
    idle.curves.push_back({AnimatedProperty::Rotation, {{0, 0}}});
    animation.AddClip("MenuItem_Idle", std::move(idle));
}

}  // namespace

void BuildEconomyBar(Scene& scene, GameObject& map) {
    constexpr int kOrder = 12;
    GameObject& bar = CanvasObject(scene, map, "EconomyBar", {0, 580});
    AddPicture(bar, "hud_panel", {680, 120}, kOrder);

    // The plate has dividers at a fifth of its width each side of the centre: lives and their
    // timer on the left, the add-life button in the middle, the gems on the right.
    GameObject& lives = CanvasObject(scene, bar, "Lives", {-288, 0});
    // The empty heart lies under a full one of the same size and place, so it shows wherever the
    // full one is not drawn. The count goes above both, and above the sparkles.
    AddPicture(lives, "heart_empty", {84, 84}, kOrder + 1);
    GameObject& heart = CanvasObject(scene, lives, "Heart", {0, 0});
    Image& fill = AddPicture(heart, "heart", {84, 84}, kOrder + 2);
    TextLabel& count = Caption(scene, lives, "LifeCount", "", {0, 4}, 40, kOrder + 4);
    GameObject& sparkles = CanvasObject(scene, lives, "Sparkles", {30, 30}, false);
    AddPicture(sparkles, "KnitballVFX", {60, 60}, kOrder + 3);

    GameObject& add = CanvasObject(scene, bar, "BuyLifeShop", {-95, 0});
    Button& addLife = AddButton(add, {64, 64}, kOrder + 1);
    Caption(scene, add, "Plus", "+", {0, 2}, 44, kOrder + 3);
    // With lives at the maximum the press does nothing. The shop's handle is read at the press,
    // since the popups are built later than this bar.
    add.AddComponent<PressAction>([] {
        if (!InitScript::Instance().IsMaxLife()) {
            CanvasGlobal::Show(CanvasGlobal::Instance().UILiveShop);
        }
    });
    // Added after the add-life button, whose handle it needs as well as those of the parts under
    // "Lives".
    lives.AddComponentWith<LifeDisplay>([&](LifeDisplay& display) {
        display.heart = fill.HandleOf(&fill);
        display.sparkles = sparkles.handle();
        display.addLifeButton = addLife.HandleOf(&addLife);
        display.lifeCount = count.HandleOf(&count);
    });

    // The track covers -242 to -142, between the heart, which ends at -246, and the add-life
    // button, which begins at -127.
    GameObject& back = CanvasObject(scene, bar, "LifeTimerBack", {-192, 0});
    AddPicture(back, "bar_track", {100, 46}, kOrder + 1);
    // Stays inactive until the counter has its background, so nothing the counter does on becoming
    // active can find that handle unset.
    GameObject& timer = CanvasObject(scene, bar, "LifeTimer", {-192, 0}, false);
    AddText(timer, "", 30, Color::White(), kOrder + 2);
    timer.AddComponent<LIFESAddCounter>().background = back.handle();
    timer.SetActive(true);

    // Kept inactive while it is put together: the clips must be there before FreeGemAttention goes
    // to work on the button.
    GameObject& shopButton = CanvasObject(scene, bar, "GemShopButton", {195, 0}, false);
    AddPicture(shopButton, "gem", {84, 84}, kOrder + 1);
    shopButton.AddComponent<Button>();
    shopButton.AddComponent<PressAction>(
        [] { CanvasGlobal::Show(CanvasGlobal::Instance().UIGemsShop); });
    AddAttentionClips(shopButton.AddComponent<Animation>());
    shopButton.AddComponent<FreeGemAttention>();
    shopButton.SetActive(true);
    GameObject& gems = CanvasObject(scene, bar, "GemCount", {285, 0});
    AddText(gems, "", 44, hud::kGold, kOrder + 2);
    gems.AddComponent<GemCount>();
}

// The popups join the registry in this order, and the state report ranks open popups by their
// place among its children, the later ones first.
void BuildShopPopups(Scene& scene, GameObject& popups) {
    BuildLifeShop(scene, popups);
    BuildGemShop(scene, popups);
    BuildBoostShop(scene, popups);
    BuildReward(scene, popups);
    BuildNoVideo(scene, popups);
}

}  // namespace lantaro
