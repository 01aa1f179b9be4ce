/*
 * Checks what is shown and counted when points are won and when goal pieces are collected. Each
 * test builds a board from text, triggers the scoring or destruction, advances the runner and then
 * looks at the scene, the raised events and the manager's counts. Collecting happens in two steps:
 * the count of flights rises when a piece is destroyed, and the goal's remaining count falls only
 * when the flying copy lands. Timing therefore matters in these tests, and several choose their
 * moment to fall before or after a landing.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "match/BoardFromText.h"
#include "platform/CanvasFit.h"
#include "platform/DrawList.h"
#include "platform/GameObject.h"
#include "platform/TextLabel.h"
#include "progress/GamePlayerPrefsData.h"

namespace lantaro::test {
namespace {

// Takes the last child as the newest label. Null means either that the canvas is absent or that it
// holds nothing, and the hidden score test relies on that.
GameObject* ScoreLabel(World& world) {
    GameObject* canvas = world.scene().Find("CanvasScore");
    return canvas && !canvas->children().empty() ? canvas->children().back() : nullptr;
}

struct LabelCase {
    const char* name;
    int color;
    // False for colour numbers that are not entries of the colour lists; the label then keeps
    // TextLabel's default colours.
    bool tinted;
};

class PopupScoreLabel : public ::testing::TestWithParam<LabelCase> {};

TEST_P(PopupScoreLabel, ShowsThePointsInThePieceColourBriefly) {
    TestBoard board(kDiagonal5, LevelText());
    LevelManager& lm = board.lm();
    // The score is static, so it is set first: 40 and the 10 won below must give 50.
    LevelManager::SetScore(40);
    // Starts at a value no score here takes, so an event that was not raised shows up.
    int raised = -1;
    Subscription token = LevelManager::ScoreChangeEvent().Subscribe([&](int s) { raised = s; });
    lm.PopupScore(10, {1, 2, 0}, GetParam().color);
    EXPECT_EQ(LevelManager::Score(), 50);
    EXPECT_EQ(raised, 50);
    GameObject* label = ScoreLabel(board.world());
    ASSERT_NE(label, nullptr);
    const TextLabel& text = *label->GetComponent<TextLabel>();
    EXPECT_EQ(text.text, "10");
    EXPECT_EQ(label->transform().position(), (Vec3{1, 2, 0}));
    EXPECT_FLOAT_EQ(label->transform().localScale.x, 1 / 1.5f);
    // The colour is used as an index only in this branch, since a cast would turn -1 into a huge
    // number.
    if (GetParam().tinted) {
        EXPECT_EQ(text.color, lm.scoresColors[static_cast<std::size_t>(GetParam().color)]);
        EXPECT_EQ(text.outlineColor,
                  lm.scoresColorsOutline[static_cast<std::size_t>(GetParam().color)]);
    } else {
        EXPECT_EQ(text.color, TextLabel().color);
        EXPECT_EQ(text.outlineColor, TextLabel().outlineColor);
    }
    // A handle is kept because the label is destroyed during the run below; it then reads as
    // false, where a plain pointer would dangle.
    Handle<GameObject> shown = label->handle();
    board.runner().RunSeconds(0.4);
    EXPECT_FALSE(shown);
}

INSTANTIATE_TEST_SUITE_P(Colours, PopupScoreLabel,
                         ::testing::Values(LabelCase{"PieceColour", 2, true},
                                           LabelCase{"LastColour", 5, true},
                                           LabelCase{"Ingredient", 1001, false},
                                           LabelCase{"NoColour", -1, false}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(PopupScoreLabel, HiddenScoresStillCount) {
    TestBoard board(kDiagonal5, LevelText());
    board.lm().showPopupScores = false;
    LevelManager::SetScore(0);
    board.lm().PopupScore(10, {}, 0);
    EXPECT_EQ(LevelManager::Score(), 10);
    EXPECT_EQ(ScoreLabel(board.world()), nullptr);
}

// --- collection goals ---

struct CollectCase {
    const char* name;
    const char* mode;
    const char* pieces;  // the piece at (0, 0) is destroyed
    bool flies;
};

class CollectedTarget : public ::testing::TestWithParam<CollectCase> {};

TEST_P(CollectedTarget, OnlyPlainPiecesOfTheGoalColourAndGoalIngredientsFly) {
    const CollectCase& c = GetParam();
    // The first string gives the counts of the two goals, the second what they ask for. In mode 1
    // a 2 means colour 1, as the GoalColour case shows; in mode 2 it matches the ingredient
    // written I2.
    TestBoard board(c.pieces, LevelText().Mode(c.mode).Collect("3/0", "2/0"));
    LevelManager& lm = board.lm();
    // Called straight on the piece's object, so no match or destruction takes part.
    lm.CheckCollectedTarget(board.At(0, 0)->gameObject());
    EXPECT_EQ(lm.ingredientFlyCount, c.flies ? 1 : 0);
    EXPECT_EQ(lm.IngrCountTarget()[0], 3) << "counts change when the flight lands";
}

INSTANTIATE_TEST_SUITE_P(
    Pieces, CollectedTarget,
    ::testing::Values(CollectCase{"GoalColour", "1", "1 0\n0 2\n", true},
                      CollectCase{"OtherColour", "1", "0 1\n1 2\n", false},
                      CollectCase{"StripedOfTheGoalColour", "1", "1V 0\n0 2\n", false},
                      CollectCase{"GoalIngredient", "2", "I2 0\n0 1\n", true},
                      CollectCase{"OtherIngredient", "2", "I1 0\n0 1\n", false}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(CollectedTarget, FlightsLandOnTheGoalAndLowerItsCount) {
    TestBoard board(kDiagonal5, LevelText().Mode("1").Collect("3/0", "2/0"));
    LevelManager& lm = board.lm();
    // Keeps both remaining counts in the order raised, to show that each landing reports on its
    // own.
    std::vector<std::pair<int, int>> raised;
    Subscription token = LevelManager::IngredientCountChangeEvent().Subscribe(
        [&](int a, int b) { raised.emplace_back(a, b); });
    board.At(1, 0)->DestroyItem(true, false);  // colour 1
    board.At(0, 1)->DestroyItem(true, false);  // colour 1
    board.At(2, 0)->DestroyItem(true, false);  // colour 2: not a goal
    EXPECT_EQ(lm.ingredientFlyCount, 2);
    board.runner().RunSeconds(0.8);
    EXPECT_EQ(lm.IngrCountTarget()[0], 3) << "no flight lands before 0.83 s";
    // Now 1.3 s after the launches, past the longest flight of 1.25 s.
    board.runner().RunSeconds(0.5);
    EXPECT_EQ(lm.ingredientFlyCount, 0);
    EXPECT_EQ(lm.IngrCountTarget()[0], 1);
    // Two landings take the first goal from 3 to 2 and then to 1; the second goal stays at 0.
    EXPECT_EQ(raised, (std::vector<std::pair<int, int>>{{2, 0}, {1, 0}}));
    // The cast holds only while the test world's audio is a RecordingAudio.
    const auto& effects = static_cast<RecordingAudio&>(board.world().audio()).effects;
    EXPECT_EQ(std::count(effects.begin(), effects.end(), "Star1"), 2);
    EXPECT_EQ(board.world().scene().Find("Collected"), nullptr) << "the copies are gone";
}

// Reduced motion: the flights of 0.83-1.25 s take 0.52-0.78 s, to the same count.
TEST(CollectedTarget, WithReducedMotionFlightsLandSoonerOnTheSameCount) {
    for (const bool reduced : {false, true}) {
        SCOPED_TRACE(reduced);
        TestBoard board(kDiagonal5, LevelText().Mode("1").Collect("3/0", "2/0"));
        // The setting lives in the shared saved data, so each pass writes it, false included.
        GamePlayerPrefsData::Instance().IsReducedMotionActive = reduced;
        LevelManager& lm = board.lm();
        board.At(1, 0)->DestroyItem(true, false);  // colour 1
        board.At(0, 1)->DestroyItem(true, false);  // colour 1
        // 0.81 s lies after the longest reduced flight, 0.78 s, and before the shortest full one,
        // 0.83 s. One moment therefore tells them apart: 3 - 2 = 1 with reduced motion, still 3
        // without.
        board.runner().RunSeconds(0.81);
        EXPECT_EQ(lm.IngrCountTarget()[0], reduced ? 1 : 3);
        board.runner().RunSeconds(0.5);
        EXPECT_EQ(lm.IngrCountTarget()[0], 1);
        EXPECT_EQ(lm.ingredientFlyCount, 0);
    }
}

TEST(CollectedTarget, ACountAlreadyAtZeroStaysThere) {
    // One piece is wanted but two fly: the first landing brings the count to 0 and the second must
    // not take it to -1.
    TestBoard board(kDiagonal5, LevelText().Mode("1").Collect("1/0", "2/0"));
    LevelManager& lm = board.lm();
    board.At(1, 0)->DestroyItem(true, false);
    board.At(0, 1)->DestroyItem(true, false);
    EXPECT_EQ(lm.ingredientFlyCount, 2);
    board.runner().RunSeconds(1.5);
    EXPECT_EQ(lm.IngrCountTarget()[0], 0);
    EXPECT_EQ(lm.ingredientFlyCount, 0);
}

struct FlightCase {
    const char* slot;
    int col;  // the piece destroyed, in row 0 of kDiagonal5: colour col
};

class CollectFlight : public ::testing::TestWithParam<FlightCase> {};

// At landing the copy stands on its slot's picture, drawn over the whole panel.
TEST_P(CollectFlight, LandsOnItsGoalPictureAboveThePanel) {
    // Both goals are in use: a 2 asks for colour 1 in the first slot, a 3 for colour 2 in the
    // second.
    TestBoard board(kDiagonal5, LevelText().Mode("1").Collect("3/3", "2/3"));
    World& world = board.world();
    // Stays empty if the event is not raised or no copy is in the scene at that moment, and the
    // assertion below then stops the test.
    std::optional<Vec2> landedAt;
    std::vector<DrawItem> drawn;
    // Position and draw list are taken inside the event, while the copy still exists; after the
    // landing it is removed.
    Subscription token = LevelManager::IngredientCountChangeEvent().Subscribe([&](int, int) {
        if (GameObject* copy = world.scene().Find("Collected")) {
            // The copy has a world position and the goal picture a canvas one, so the copy goes
            // through the camera to the screen and then into canvas units before they are
            // compared.
            landedAt =
                CanvasFit(world.screen())
                    .ToCanvas(world.camera().WorldToScreen(copy->transform().position().xy()));
            drawn = BuildDrawList(world.scene());
        }
    });
    board.At(GetParam().col, 0)->DestroyItem(true, false);
    board.runner().RunSeconds(1.3);
    ASSERT_TRUE(landedAt);
    GameObject* goal = board.lm().ingrObject->Find(GetParam().slot);
    ASSERT_TRUE(goal);
    const Vec2 picture = goal->transform().position().xy();
    EXPECT_NEAR(landedAt->x, picture.x, 1);
    EXPECT_NEAR(landedAt->y, picture.y, 1);
    // Index of the last matching entry, or -1 if none matches. Entries are in drawing order, so a
    // higher index is drawn over a lower one.
    const auto last = [&](auto&& match) {
        std::ptrdiff_t found = -1;
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            found = match(drawn[i]) ? static_cast<std::ptrdiff_t>(i) : found;
        }
        return found;
    };
    const std::string piece = "item_" + std::to_string(GetParam().col);
    // Pieces of the same colour still on the board share this sprite, so the last match is taken
    // as the copy.
    const std::ptrdiff_t copy =
        last([&](const DrawItem& d) { return d.kind == DrawKind::Sprite && d.sprite == piece; });
    const std::ptrdiff_t panel = last([](const DrawItem& d) { return d.onCanvas; });
    EXPECT_GT(copy, panel) << "drawn after every picture and text of the panel";
}

INSTANTIATE_TEST_SUITE_P(Slots, CollectFlight,
                         ::testing::Values(FlightCase{"Ingr1", 1}, FlightCase{"Ingr2", 2}),
                         [](const auto& p) { return std::string(p.param.slot); });

}  // namespace
}  // namespace lantaro::test
