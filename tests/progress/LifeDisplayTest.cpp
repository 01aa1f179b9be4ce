/*
 * Checks the heart that shows the player's lives, which moves toward the saved number over time
 * instead of jumping to it. ShowHeart builds the heart, its sparkles, the add-life button and the
 * count, then switches them on. From there the tests change lives through economy() and run frames
 * or seconds, because the fill, displayedLife and the count text arrive only when the animation is
 * done.
 */
#include "SavedGameFixture.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/TextLabel.h"
#include "progress/LifeDisplay.h"

namespace lantaro {
namespace {

class LifeDisplayTest : public SavedGameFixture {
  protected:
    // The heart with its add-life button, switched on with the given lives.
    LifeDisplay& ShowHeart(int lives) {
        saved().Life = lives;
        Scene& scene = world->scene();
        GameObject& object = scene.CreateObject("Lives");
        object.SetActive(false);
        heart = &scene.CreateObject("Heart", &object).AddComponent<Image>();
        sparkles = &scene.CreateObject("Sparkles", &object);
        button = &scene.CreateObject("BuyLifeShop").AddComponent<Button>();
        count = &scene.CreateObject("Count", &object).AddComponent<TextLabel>();
        // The handles are set in the callback, as the component reports a missing button as soon
        // as it starts; adding it first and wiring it later would risk that error.
        LifeDisplay& display = object.AddComponentWith<LifeDisplay>([&](LifeDisplay& d) {
            d.heart = heart->HandleOf(heart);
            d.sparkles = sparkles->handle();
            d.addLifeButton = button->HandleOf(button);
            d.lifeCount = count->HandleOf(count);
        });
        object.SetActive(true);
        return display;
    }

    Image* heart = nullptr;
    GameObject* sparkles = nullptr;
    Button* button = nullptr;
    TextLabel* count = nullptr;
};

// The fill is the share of the 5 lives: 3 give 0.6 and 1 gives 0.2. Sparkles go with filling up
// only, and the button can be pressed as long as a life is missing.
TEST_F(LifeDisplayTest, FillsUpToTheLivesThenFollowsThemBothWays) {
    LifeDisplay& display = ShowHeart(3);
    run->RunFrames(1);
    EXPECT_TRUE(display.isAnimating);
    EXPECT_TRUE(sparkles->activeSelf());
    EXPECT_TRUE(button->interactable);
    run->RunSeconds(2);
    EXPECT_EQ(display.displayedLife, 3);
    EXPECT_FALSE(display.isAnimating);
    EXPECT_FALSE(sparkles->activeSelf());
    EXPECT_FLOAT_EQ(heart->fillAmount, 0.6f);
    EXPECT_EQ(count->text, "3");

    economy().SetLife(1);
    run->RunFrames(1);
    EXPECT_FALSE(sparkles->activeSelf());  // draining has no sparkles
    run->RunSeconds(2);
    EXPECT_EQ(display.displayedLife, 1);
    EXPECT_FLOAT_EQ(heart->fillAmount, 0.2f);
    EXPECT_EQ(count->text, "1");

    economy().RestoreLifes();
    run->RunSeconds(2);
    EXPECT_EQ(display.displayedLife, 5);
    EXPECT_FALSE(button->interactable);
}

TEST_F(LifeDisplayTest, LivesChangedOnTheWayAreStillReached) {
    LifeDisplay& display = ShowHeart(5);
    run->RunFrames(3);  // on its way up
    // The goal turns around while the heart is still filling. The display must head for the new
    // number and come to rest there, not finish at 5 or keep animating.
    economy().SetLife(0);
    run->RunSeconds(3);
    EXPECT_EQ(display.displayedLife, 0);
    EXPECT_FALSE(display.isAnimating);
    EXPECT_FLOAT_EQ(heart->fillAmount, 0);
    EXPECT_EQ(count->text, "0");
}

TEST_F(LifeDisplayTest, AMissingButtonIsReported) {
    // The object is active and nothing is wired, so the component starts at once without its
    // button.
    world->scene().CreateObject("Lives").AddComponent<LifeDisplay>();
    EXPECT_TRUE(log->ContainsError("Add Life Button is not set."));
}

}  // namespace
}  // namespace lantaro
