/*
 * Checks how boosts are sold and how their counts and rewards are shown, on objects built in code.
 * The fixture builds a closed shop popup with three packs, gives it one product for each boost
 * type and registers it and the gem shop with CanvasGlobal, through which they are opened. Tests
 * put gems and boosts into the saved data, act through the shop or the economy, and read back
 * labels, active flags and counts. The products must be in place before SetBoost, which fills the
 * popup from them.
 */
#include <string>

#include "SavedGameFixture.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/TextLabel.h"
#include "progress/AnimationManager.h"
#include "progress/BoostIconInfo.h"
#include "progress/BoostShop.h"
#include "progress/CanvasGlobal.h"
#include "progress/RewardIcon.h"

namespace lantaro {
namespace {

// The shop with a product for each boost. The buttons and their labels are never handed to the
// shop, yet SetBoost fills them, so the names and the nesting made here belong to the setup and
// cannot be changed freely.
class BoostShopTest : public SavedGameFixture {
  protected:
    BoostShopTest() {
        Scene& scene = world->scene();
        GameObject& popup = scene.CreateObject("BoostShop");
        // Closed at first, so that a test sees SetBoost open it.
        popup.SetActive(false);
        GameObject& panel = scene.CreateObject("Image", &popup);
        picture = &scene.CreateObject("Icon", &panel).AddComponent<Image>();
        // Object names count the packs from 1 while the array counts from 0: "BuyBoost3" is
        // buttons[2].
        for (int pack = 1; pack <= 3; ++pack) {
            GameObject& buy = scene.CreateObject("BuyBoost" + std::to_string(pack), &panel);
            buttons[pack - 1] = &buy.AddComponent<Button>();
            scene.CreateObject("ShopCount", &buy).AddComponent<TextLabel>();
            scene.CreateObject("Price", &buy).AddComponent<TextLabel>();
        }
        popup.AddComponent<AnimationManager>();
        shop = &popup.AddComponent<BoostShop>();
        shop->icon.push_back(picture->HandleOf(picture));
        // A product's place in the list is the number of its boost type, and its texts repeat that
        // number. Stripes thus gets "Boost 2", Bomb "Boost 4" and Hand the picture "boost_6",
        // which the tests below rely on.
        for (int type = 0; type < kBoostTypeCount; ++type) {
            shop->boostProducts.push_back(
                BoostProduct{.icon = "boost_" + std::to_string(type),
                             .descriptionID = "",
                             .description = "Boost " + std::to_string(type),
                             .count = {1, 3, 6},
                             .GemPrices = {5, 12, 20}});
        }
        gemShop = &scene.CreateObject("GemsShop");
        gemShop->SetActive(false);
        CanvasGlobal::Instance().UIBoostShop = popup.handle();
        CanvasGlobal::Instance().UIGemsShop = gemShop->handle();
    }

    // The label a player sees on a pack. Here pack runs from 1 to 3, unlike BuyBoost, which counts
    // from 0; part has to be "ShopCount" or "Price", the two children made for each button.
    TextLabel& PackText(int pack, const char* part) {
        return *buttons[pack - 1]->gameObject().Find(part)->GetComponent<TextLabel>();
    }

    BoostShop* shop = nullptr;
    Image* picture = nullptr;
    Button* buttons[3] = {};
    GameObject* gemShop = nullptr;
};

// Hand is product 6, so its picture is "boost_6". Pack 2 holds 3 pieces and shows "x3", pack 3
// costs 20.
TEST_F(BoostShopTest, OpensWithTheBoostsPacks) {
    shop->SetBoost(BoostType::Hand);
    EXPECT_TRUE(shop->gameObject().activeSelf());
    EXPECT_EQ(picture->sprite, "boost_6");
    EXPECT_EQ(PackText(2, "ShopCount").text, "x3");
    EXPECT_EQ(PackText(3, "Price").text, "20");
    EXPECT_EQ(shop->GetDescription(BoostType::Bomb), "Boost 4");

    // A product without a picture name is logged as an error, and the icon keeps the sprite of the
    // boost shown before, here Hand's.
    shop->boostProducts[4].icon.clear();
    shop->SetBoost(BoostType::Bomb);
    EXPECT_TRUE(log->ContainsError("Boost Sprite is null."));
    EXPECT_EQ(picture->sprite, "boost_6");
}

// BuyBoost(1) is the second pack: 3 pieces for 12 gems. The 2 owned become 5, 30 gems become 18,
// and the popup closes after the sale.
TEST_F(BoostShopTest, BuyingAPackAddsItAndTakesItsPrice) {
    saved().Gems = 30;
    saved().BoostHand = 2;
    shop->SetBoost(BoostType::Hand);
    shop->BuyBoost(1);
    EXPECT_EQ(economy().GetBoostCount(BoostType::Hand), 5);
    EXPECT_EQ(economy().Gems(), 18);
    EXPECT_FALSE(shop->gameObject().activeSelf());
}

// The price and count come from the configuration, whatever the labels say; a pack that
// costs nothing or holds nothing is a configuration fault, not a gift.
TEST_F(BoostShopTest, TooFewGemsOrABadPackSellNothing) {
    struct Case {
        const char* name;
        int gems;
        int pack;
        int count;
        int price;
        bool gemShopOpens;
    };
    // One reason to refuse in each row. Having too few gems, 4 for a price of 5, is the one
    // refusal that opens the gem shop; the other rows have 50 gems, so their refusal cannot come
    // from a lack of them. Packs 3 and -1 lie just outside the valid 0 to 2.
    const Case cases[] = {
        {"TooFewGems", 4, 0, 1, 5, true},           {"FreePack", 50, 0, 1, 0, false},
        {"NegativePrice", 50, 0, 1, -5, false},     {"EmptyPack", 50, 0, 0, 5, false},
        {"NegativeCount", 50, 0, -3, 5, false},     {"NoSuchPack", 50, 3, 1, 5, false},
        {"NegativePackIndex", 50, -1, 1, 5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        saved().Gems = c.gems;
        saved().BoostBomb = 0;
        // The first case opens the gem shop, so it is closed again before each round; otherwise
        // the later rows would find it open.
        gemShop->SetActive(false);
        // Product 4 is Bomb. Its first pack takes the row's count and price, and SetBoost comes
        // after that, so the popup is opened with the changed pack.
        shop->boostProducts[4].count[0] = c.count;
        shop->boostProducts[4].GemPrices[0] = c.price;
        shop->SetBoost(BoostType::Bomb);
        PackText(1, "Price").text = "1";  // a label that lies is never read
        shop->BuyBoost(c.pack);
        EXPECT_EQ(economy().Gems(), c.gems);
        EXPECT_EQ(economy().GetBoostCount(BoostType::Bomb), 0);
        EXPECT_EQ(gemShop->activeSelf(), c.gemShopOpens);
        // A refused purchase leaves the shop open, whereas a sale closes it.
        EXPECT_TRUE(shop->gameObject().activeSelf());
    }
}

TEST_F(BoostShopTest, BoostCounterShowsItsPlusMarkerOnlyWhenNoneIsOwned) {
    Scene& scene = world->scene();
    GameObject& icon = scene.CreateObject("BoostIcon");
    // Switched off while the type and the label handles are set, so that the counter has them when
    // it is switched on below.
    icon.SetActive(false);
    GameObject& indicator = scene.CreateObject("Indicator", &icon);
    GameObject& plus = scene.CreateObject("Plus", &indicator);
    auto& count = scene.CreateObject("Count", &icon).AddComponent<TextLabel>();
    auto& description = scene.CreateObject("About", &icon).AddComponent<TextLabel>();
    auto& info = icon.AddComponent<BoostIconInfo>();
    info.type = BoostType::Stripes;
    info.boostCount = count.HandleOf(&count);
    info.boostDescription = description.HandleOf(&description);
    icon.SetActive(true);
    run->RunFrames(1);
    EXPECT_EQ(count.text, "0");
    EXPECT_TRUE(plus.activeSelf());
    // The counter takes its description from the shop's product for Stripes, which is number 2.
    EXPECT_EQ(description.text, "Boost 2");

    economy().AddBoostCount(BoostType::Bomb, 4);  // another boost: not this counter's
    EXPECT_EQ(count.text, "0");
    // No frame runs between the change and the check: the counter follows the economy's change at
    // once, and the plus marker goes as the count leaves 0.
    economy().AddBoostCount(BoostType::Stripes, 1);
    EXPECT_EQ(count.text, "1");
    EXPECT_FALSE(plus.activeSelf());

    info.OpenBoostShop();
    EXPECT_TRUE(shop->gameObject().activeSelf());
    EXPECT_EQ(shop->boostType, BoostType::Stripes);
}

// The gem and the life share one popup, so showing either must hide the other. The second call
// comes on the same popup to prove that the gem shown first is switched off again.
TEST_F(BoostShopTest, RewardPopupShowsOneKindOfReward) {
    Scene& scene = world->scene();
    GameObject& popup = scene.CreateObject("Reward");
    GameObject& gem = scene.CreateObject("Gem", &popup);
    GameObject& life = scene.CreateObject("Life", &popup);
    auto& number = scene.CreateObject("Count", &gem).AddComponent<TextLabel>();
    auto& reward = popup.AddComponent<RewardIcon>();
    reward.gemReward = gem.handle();
    reward.lifeReward = life.handle();
    reward.gemCountText = number.HandleOf(&number);
    reward.ShowGemReward(5);
    EXPECT_TRUE(gem.activeSelf());
    EXPECT_FALSE(life.activeSelf());
    EXPECT_EQ(number.text, "5");
    reward.ShowLifeReward();
    EXPECT_TRUE(life.activeSelf());
    EXPECT_FALSE(gem.activeSelf());
}

}  // namespace
}  // namespace lantaro
