/*
 * Checks that the level's counters, limit readouts and star bar show what the level holds. The
 * tests set values through lm, whose change events drive the displays, or call the star bar
 * directly, then read label text, colour, bar fill and the list of played clips. The limit
 * displays remember whether they have already warned, so the step tables depend on their order:
 * whether a sound is due follows from the limits before it.
 */
#include <string>
#include <vector>

#include "LevelFixture.h"
#include "level/BlockCount.h"
#include "level/IngredientCount.h"
#include "level/LimitMoves.h"
#include "level/LimitTime.h"
#include "level/ProgressBarScript.h"
#include "platform/Image.h"
#include "platform/TextLabel.h"

namespace lantaro {
namespace {

// The label pointer owns nothing. MakeLimitDisplay sets it, or a test does so by hand when it uses
// the level's own display; until then it is null.
class LevelDisplaysTest : public LevelFixture {
  protected:
    // An object with a label, and the display wired to it as the scene would.
    template <class Display>
    Display& MakeLimitDisplay() {
        GameObject& object = world.scene().CreateObject("Limit");
        label = &object.AddComponent<TextLabel>();
        return object.AddComponentWith<Display>(
            [&](Display& d) { d.txt = label->HandleOf(label); });
    }
    // Counts over the whole list of played clips, which is not cleared between steps, so the
    // tables below hold running totals.
    int AlertSounds(const std::string& clip) {
        int n = 0;
        for (const std::string& played : audio().effects) {
            n += played == clip ? 1 : 0;
        }
        return n;
    }

    TextLabel* label = nullptr;
};

TEST_F(LevelDisplaysTest, MovesWarnOnceWhenFiveOrFewerRemain) {
    auto& moves = MakeLimitDisplay<LimitMoves>();
    EXPECT_EQ(label->text, "") << "empty until the limit first changes";
    struct Step {
        int limit;
        bool alertColour;
        int soundsSoFar;
    };
    // At 5 the colour turns and the clip plays; 4 keeps the colour without a second clip. Going
    // back to 6 ends the alert, so the next 5 plays again, and the drop to 1 leaves the total at
    // two.
    const Step steps[] = {{7, false, 0}, {6, false, 0}, {5, true, 1}, {4, true, 1},
                          {6, false, 1}, {5, true, 2},  {1, true, 2}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.limit);
        lm.SetLimit(step.limit);
        EXPECT_EQ(label->text, std::to_string(step.limit));
        EXPECT_EQ(label->color == moves.limitColorAlert, step.alertColour);
        EXPECT_EQ(AlertSounds("AlertMoves"), step.soundsSoFar);
    }
}

TEST_F(LevelDisplaysTest, TimeShowsMinutesAndSecondsAndAlertsInPlayFromTenSeconds) {
    StartLevel(LevelText(3, 1, "11 11 11\n", 0, 1));
    // The level's own time display, so no second one plays the alert too.
    GameObject* display = world.scene().Find("Level/Canvas/TopPanel/Time");
    ASSERT_NE(display, nullptr);
    auto& time = *display->GetComponent<LimitTime>();
    label = time.txt.get();
    struct Step {
        int limit;
        const char* text;
        bool alertColour;
        int soundsSoFar;
    };
    // 75 splits into 1 minute and 15 seconds, each padded to two digits. The alert starts at 10
    // itself and plays once on the way down to 0; 600 then brings the normal colour back.
    const Step steps[] = {{75, "01:15", false, 0}, {11, "00:11", false, 0},
                          {10, "00:10", true, 1},  {9, "00:09", true, 1},
                          {0, "00:00", true, 1},   {600, "10:00", false, 1}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.limit);
        lm.SetLimit(step.limit);
        EXPECT_EQ(label->text, step.text);
        EXPECT_EQ(label->color == time.limitColorAlert, step.alertColour);
        EXPECT_EQ(AlertSounds("AlertTime"), step.soundsSoFar);
    }
    // A limit of 5 lies well inside the alert range, so only the paused state can keep the colour
    // normal here.
    lm.SetGameStatus(GameState::Pause);
    lm.SetLimit(5);
    EXPECT_EQ(label->color, time.limitColorNormal) << "no alert outside play";
}

TEST_F(LevelDisplaysTest, GoalCountersShowTheCurrentCountsAndFollowThem) {
    // Both counts are set before the displays exist, so the first texts cannot come from a change
    // event: the displays have to read the current values themselves.
    lm.SetTargetBlocks(12);
    lm.SetIngrCountTarget({4, 7});
    GameObject& blocksObject = world.scene().CreateObject("Blocks");
    auto& blocksLabel = blocksObject.AddComponent<TextLabel>();
    blocksObject.AddComponent<BlockCount>();
    GameObject& ingrObject = world.scene().CreateObject("Ingr");
    auto& first = ingrObject.AddComponent<TextLabel>();
    GameObject& second = world.scene().CreateObject("Ingr2", &ingrObject);
    auto& secondLabel = second.AddComponent<TextLabel>();
    ingrObject.AddComponentWith<IngredientCount>([&](IngredientCount& c) {
        c.Ingredient1 = first.HandleOf(&first);
        c.Ingredient2 = secondLabel.HandleOf(&secondLabel);
    });
    EXPECT_EQ(blocksLabel.text, "12");
    EXPECT_EQ(first.text, "4");
    EXPECT_EQ(secondLabel.text, "7");

    lm.SetTargetBlocks(11);
    lm.SetIngrCountTarget({3, 0});
    EXPECT_EQ(blocksLabel.text, "11");
    EXPECT_EQ(first.text, "3");
    EXPECT_EQ(secondLabel.text, "0");

    ingrObject.SetActive(false);
    lm.SetIngrCountTarget({1, 1});
    EXPECT_EQ(first.text, "3") << "a hidden display no longer listens";
    EXPECT_FALSE(log.ContainsError("Ingredient reference"));
}

TEST_F(LevelDisplaysTest, CollectionDisplayWithoutItsLabelsSaysSo) {
    world.scene().CreateObject("Ingr").AddComponent<IngredientCount>();
    EXPECT_TRUE(log.Contains("Ingredient reference not assigned in the editor."));
}

TEST_F(LevelDisplaysTest, StarBarPlacesMarkersAndNeverOverfills) {
    lm.star1 = 1000;
    lm.star2 = 2000;
    lm.star3 = 3000;
    constexpr float kWidth = 300;
    GameObject& bar = world.scene().CreateObject("Bar");
    bar.AddComponent<Image>("bar_fill", Vec2{kWidth, 30});
    std::array<Handle<GameObject>, 3> markers;
    for (std::size_t i = 0; i < 3; ++i) {
        GameObject& marker = world.scene().CreateObject("Star" + std::to_string(i + 1), &bar);
        world.scene().CreateObject("Lit", &marker);
        markers[i] = marker.handle();
    }
    auto& script =
        bar.AddComponentWith<ProgressBarScript>([&](ProgressBarScript& s) { s.stars = markers; });

    EXPECT_EQ(ProgressBarScript::Instance(), &script);
    // Positions count from the bar's centre: 300 * 0.33 - 150 = -51, and 300 * 0.66 - 150 = 48 for
    // the next. An exact 1000 / 3000 would give -50, so the rounded fraction matters.
    EXPECT_FLOAT_EQ(markers[0]->transform().localPosition.x, kWidth * 0.33f - kWidth / 2);
    EXPECT_FLOAT_EQ(markers[1]->transform().localPosition.x, kWidth * 0.66f - kWidth / 2);
    for (const auto& marker : markers) {
        EXPECT_FALSE(marker->children().front()->activeSelf()) << "lit stars start hidden";
    }
    script.UpdateDisplay(0.5f);
    EXPECT_FLOAT_EQ(script.fill(), 0.5f);
    EXPECT_FALSE(script.IsFull());
    // 4000 points against a top star of 3000 is about 1.33, which has to be cut to a full bar.
    script.UpdateDisplay(4000.0f / 3000.0f);
    EXPECT_FLOAT_EQ(script.fill(), 1.0f);
    EXPECT_TRUE(script.IsFull());
    script.ResetBar();
    // The bar was full, so two steps of 0.25 end at 0.5 only if ResetBar emptied it first.
    script.AddValue(0.25f);
    script.AddValue(0.25f);
    EXPECT_FLOAT_EQ(script.fill(), 0.5f);
}

}  // namespace
}  // namespace lantaro
