/*
 * Checks how the life and gem shops ration rewarded adverts. A watched advert raises a counter in
 * the saved data and, if no period is running, stores the current time as its start; once 960
 * seconds have passed, one advert is given back. Two tests let an open shop notice this while
 * frames run, one calls the economy directly, and the last presses the advert button. The counter
 * and start date have to be set before a popup is activated, because the shop takes its first look
 * from them.
 */
#include "SavedGameFixture.h"
#include "platform/Animation.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/TextLabel.h"
#include "progress/FreeGemAttention.h"
#include "progress/GemShop.h"
#include "progress/LifeShop.h"

namespace lantaro {
namespace {

class Shops : public SavedGameFixture {
  protected:
    // A shop popup with its advert button, picture, glow and timer, closed.
    template <class Shop>
    Shop& MakeShop(const char* name) {
        Scene& scene = world->scene();
        GameObject& popup = scene.CreateObject(name);
        // Closed before the shop component is added, so the shop first shows itself when a test
        // activates the popup, with the fields below already set.
        popup.SetActive(false);
        GameObject& watch = scene.CreateObject("WatchAds", &popup);
        button = &watch.AddComponent<Button>();
        image = &watch.AddComponent<Image>();
        effect = &scene.CreateObject("Glow", &watch);
        timer = &scene.CreateObject("Timer", &popup).AddComponent<TextLabel>();
        // No handle to the price label is passed to the shop, which reaches it through the object
        // tree, so the names Image, Buttons, BuyLife and Price matter.
        GameObject& priceObject = scene.CreateObject("Image", &popup);
        GameObject& buttons = scene.CreateObject("Buttons", &priceObject);
        GameObject& buy = scene.CreateObject("BuyLife", &buttons);
        price = &scene.CreateObject("Price", &buy).AddComponent<TextLabel>();
        gems = &scene.CreateObject("FreeGems", &popup).AddComponent<TextLabel>();
        Shop& shop = popup.AddComponent<Shop>();
        shop.WatchAdsButton = button->HandleOf(button);
        shop.AdsImage = image->HandleOf(image);
        shop.ButtonEffect = effect->handle();
        shop.timerText = timer->HandleOf(timer);
        return shop;
    }

    // Plain pointers into the current world's scene. Open and Restart replace that world, so they
    // must not be used afterwards, and a second MakeShop overwrites them.
    Button* button = nullptr;
    Image* image = nullptr;
    GameObject* effect = nullptr;
    TextLabel* timer = nullptr;
    TextLabel* price = nullptr;
    TextLabel* gems = nullptr;
};

TEST_F(Shops, LifeShopGivesTheAdvertBackWhenItsPeriodIsOver) {
    LifeShop& shop = MakeShop<LifeShop>("LiveShop");
    saved().LifeShopRefillCounter = 1;
    // 900 of the 960 seconds are gone, which leaves the 60 that the timer shows as 01:00.
    saved().LifeShopRefillStartDate = Ago(900);
    shop.gameObject().SetActive(true);
    EXPECT_EQ(price->text, "12");
    EXPECT_FALSE(button->interactable);
    EXPECT_EQ(image->color.a, 0.5f);
    EXPECT_FALSE(effect->activeSelf());
    run->RunFrames(1);
    EXPECT_EQ(timer->text, "01:00");

    run->RunSeconds(61);
    EXPECT_EQ(saved().LifeShopRefillCounter, 0);
    EXPECT_EQ(saved().LifeShopRefillStartDate, "");
    EXPECT_TRUE(button->interactable);
    EXPECT_EQ(image->color.a, 1.0f);
    EXPECT_TRUE(effect->activeSelf());
    EXPECT_EQ(timer->text, "");
    EXPECT_FALSE(shop.isTimerDisplayed);
}

TEST_F(Shops, AWatchedAdvertCountsAndStartsItsPeriodOnce) {
    saved().Life = 1;
    economy().GrantLifeRefillAdvert();
    EXPECT_EQ(economy().Life(), 5);
    EXPECT_EQ(saved().LifeShopRefillCounter, 1);
    EXPECT_EQ(saved().LifeShopRefillStartDate, "2026-12-24T12:00:00+01:00");

    economy().GrantFreeGemAdvert();
    world->deviceClock().Advance(30);
    economy().GrantFreeGemAdvert();  // a second one keeps the period's start
    EXPECT_EQ(economy().Gems(), 10);
    EXPECT_EQ(saved().GemShopCounter, 2);
    EXPECT_EQ(saved().GemShopStartDate, "2026-12-24T12:00:00+01:00");

    // Each period over gives one advert back and starts the next period.
    world->deviceClock().Advance(960);
    // 990 seconds have passed since the start, so the counter goes from 2 to 1. The next period
    // starts now, not at 960 seconds, so a second call straight away finds nothing to give back.
    EXPECT_TRUE(economy().CheckGemShopPeriod());
    EXPECT_EQ(saved().GemShopCounter, 1);
    EXPECT_EQ(saved().GemShopStartDate, FormatDeviceTime(world->deviceClock().Now()));
    EXPECT_FALSE(economy().CheckGemShopPeriod());
}

TEST_F(Shops, GemShopOffersFreeGemsAndTheButtonJigglesWhileTheyAreThere) {
    GemShop& shop = MakeShop<GemShop>("GemsShop");
    shop.FreeGemCount = gems->HandleOf(gems);
    GameObject& shopButton = world->scene().CreateObject("GemShopButton");
    shopButton.SetActive(false);
    auto& animation = shopButton.AddComponent<Animation>();
    for (const char* clip : {"MenuItem_Jiggle", "MenuItem_Idle"}) {
        AnimationClip looping;
        looping.loop = true;
        animation.AddClip(clip, looping);
    }
    shopButton.AddComponent<FreeGemAttention>();

    saved().GemShopCounter = 1;
    // Longer than two periods, but with one advert counted there is only one to return; the start
    // date is then cleared, not moved on.
    saved().GemShopStartDate = Ago(2000);
    shopButton.SetActive(true);
    EXPECT_EQ(animation.playingClip(), "MenuItem_Idle");
    shop.gameObject().SetActive(true);
    EXPECT_EQ(gems->text, "x5");
    run->RunFrames(1);
    EXPECT_EQ(saved().GemShopCounter, 0);
    EXPECT_EQ(saved().GemShopStartDate, "");
    EXPECT_TRUE(button->interactable);
    EXPECT_EQ(timer->text, "");
    // Adding nothing keeps the balance and still brings the button to the jiggle.
    economy().AddGems(0);
    EXPECT_EQ(animation.playingClip(), "MenuItem_Jiggle");
}

TEST_F(Shops, TheAdvertButtonAsksForTheShopsReward) {
    MakeShop<GemShop>("GemsShop").gameObject().SetActive(true);
    EXPECT_TRUE(button->Press());
    EXPECT_EQ(economy().currentReward, RewardedAdsType::GetGems);
    EXPECT_EQ(economy().Gems(), 0);  // no advert service yet: nothing granted
}

}  // namespace
}  // namespace lantaro
