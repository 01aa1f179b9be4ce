/*
 * Checks what the panel above the board shows for a level (limit, goal, score and stars) and where
 * the star markers and the pause button lie. Each case writes a level as text; Play puts it into a
 * fresh world, builds the scene and runs frames until the board can be played. The tests then read
 * labels and pictures by their scene paths, or turn positions into pixel boxes and compare those.
 * World and level manager belong to the latest Play, so objects fetched before another Play must
 * not be used after it.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <set>
#include <string>

#include "level/LevelManager.h"
#include "level/ProgressBarScript.h"
#include "level/Square.h"
#include "platform/Camera.h"
#include "platform/CanvasFit.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/TextLabel.h"
#include "platform/World.h"
#include "platform/headless/HeadlessRunner.h"
#include "progress/GamePlayerPrefsData.h"
#include "scenes/GameScene.h"

namespace lantaro {
namespace {

class LevelHudTest : public ::testing::Test {
  protected:
    // Optional so that one test can replace the world several times. It is empty until the first
    // Play, and world() may not be called before that.
    std::optional<World> game;
    // Not owned: it points into the current world's scene.
    LevelManager* lm = nullptr;

    World& world() { return *game; }

    // A fresh world for each level, as the game starts one.
    void Play(const std::string& levelText, Screen screen = {720, 1280}) {
        // The pointer is dropped first because the next line destroys what it points to.
        lm = nullptr;
        game.reset();
        game.emplace(WorldOptions{.seed = 3, .dataRoot = {}});
        game->log().SetSink({});
        game->screen() = screen;
        // Filed under the number that SetOpenLevel gets below, and before the game is asked to
        // prepare that level.
        game->resources().AddText("Levels/1", levelText);
        lm = &BuildGameScene(*game);
        GamePlayerPrefsData::Instance().SetOpenLevel(1);
        lm->SetGameStatus(GameState::PrepareGame);
        // The wait is bounded, so a level that never becomes playable fails here. A fatal failure
        // returns from Play only; the calling test goes on.
        ASSERT_TRUE(HeadlessRunner(*game).RunUntil(
            [&] { return lm->gameStatus() == GameState::Playing; }, 10));
    }
    // The text of a shown label under the top panel, or nothing when it is hidden.
    std::string Shown(const std::string& path) {
        // A missing object and one without a label both give "(hidden)", so a misspelt path reads
        // the same as a hidden label.
        const GameObject* object = world().scene().Find("Level/Canvas/TopPanel/" + path);
        const TextLabel* label = object ? object->GetComponent<TextLabel>() : nullptr;
        return label ? label->text : "(hidden)";
    }
    std::string Picture(const std::string& path) {
        const GameObject* object = world().scene().Find("Level/Canvas/TopPanel/" + path);
        const Image* image = object ? object->GetComponent<Image>() : nullptr;
        return image ? image->sprite : "(hidden)";
    }
};

// A box on the screen in pixels, y down.
struct PixelBox {
    float left, top, right, bottom;
    // The comparisons are strict, so boxes that only share an edge do not overlap: with one from 0
    // to 10 and another from 10 to 20, 10 < 10 fails.
    bool Overlaps(const PixelBox& o) const {
        return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
    }
};

// Where a canvas picture lies on the screen.
PixelBox OnScreen(const GameObject& object, const Screen& screen) {
    const CanvasFit fit(screen);
    const Vec3 centre = object.transform().position();
    const Vec3 scale = object.transform().lossyScale();
    const Vec2 size = object.GetComponent<Image>()->size;
    // The canvas has y up and its position is the picture's centre, so the top edge adds half the
    // height. A 40 x 20 picture at (100, 50) with scale 1 has the corners (80, 60) and (120, 40)
    // before they become pixels.
    const Vec2 topLeft =
        fit.ToPixel({centre.x - size.x * scale.x / 2, centre.y + size.y * scale.y / 2});
    const Vec2 bottomRight =
        fit.ToPixel({centre.x + size.x * scale.x / 2, centre.y - size.y * scale.y / 2});
    return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

// A 6 x 6 level around the given goal lines and cell rows.
std::string Level(const std::string& mode, const std::string& limit, const std::string& collect,
                  const std::string& rows) {
    // The collect text goes in as it stands, so it must be empty or end in a newline; otherwise
    // the first row of cells would run on from its last line.
    return "MODE " + mode + "\nSIZE 6/6\nLIMIT " + limit +
           "\nCOLOR LIMIT 5\nSTARS 1500/3000/4500\n" + collect + rows;
}

const std::string kPlain =
    "10 10 10 10 10 10\n10 10 10 10 10 10\n10 10 10 10 10 10\n"
    "10 10 10 10 10 10\n10 10 10 10 10 10\n10 10 10 10 10 10\n";
// Three cells hold 20 and one holds 50; the Blocks case expects a count of 5 from them.
const std::string kBlocks =
    "10 20 20 50 10 10\n10 10 10 10 10 10\n10 10 10 10 10 10\n"
    "10 10 10 10 10 10\n10 10 10 10 10 10\n10 10 10 10 10 20\n";

// What the panel should show for one level text. Each field is compared as text, with "(hidden)"
// for a label or picture that must not be found.
struct LevelCase {
    const char* name;
    std::string text;
    const char* moves;
    const char* time;
    const char* blocks;
    const char* slot1;
    const char* slot1Picture;
    const char* slot2;
    const char* slot2Picture;
    const char* scoreTarget;
};

// Every goal kind and both limits.
TEST_F(LevelHudTest, ShowsTheLimitAndTheGoalOfEachLevel) {
    const char* hidden = "(hidden)";
    // A limit of 0/20 shows 20 moves and no clock, while 1/60 shows the clock and no moves. Item 1
    // is pictured as ingredient_1 in mode 2 but as item_0 in mode 1, where 3 becomes item_2. The
    // second pair of zeros in the Ingredients case leaves the second slot hidden.
    const LevelCase cases[] = {
        {"Score", Level("0", "0/20", "", kPlain), "20", hidden, hidden, hidden, hidden, hidden,
         hidden, "1500"},
        {"Blocks", Level("3", "0/25", "", kBlocks), "25", hidden, "5", hidden, hidden, hidden,
         hidden, hidden},
        {"Ingredients", Level("2", "0/30", "COLLECT COUNT 2/0\nCOLLECT ITEMS 1/0\n", kPlain), "30",
         hidden, hidden, "2", "ingredient_1", hidden, hidden, hidden},
        {"Collect", Level("1", "0/25", "COLLECT COUNT 15/12\nCOLLECT ITEMS 1/3\n", kPlain), "25",
         hidden, hidden, "15", "item_0", "12", "item_2", hidden},
        {"Time", Level("0", "1/60", "", kPlain), hidden, "mm:ss", hidden, hidden, hidden, hidden,
         hidden, "1500"},
    };
    for (const LevelCase& c : cases) {
        SCOPED_TRACE(c.name);
        Play(c.text);
        EXPECT_EQ(Shown("Moves/Value"), c.moves);
        // The clock may have ticked while the board came in; it shows what is left.
        const int left = lm->Limit();
        char clock[32];
        // With 59 seconds left this gives 00:59, and with 60 it gives 01:00.
        std::snprintf(clock, sizeof clock, "%02d:%02d", left / 60, left % 60);
        // "mm:ss" is a marker in the table, replaced here by the clock text just built. The
        // std::string makes this a comparison of contents, not of addresses.
        EXPECT_EQ(Shown("Time/Value"), c.time == std::string("mm:ss") ? clock : c.time);
        EXPECT_EQ(Shown("Goal/Blocks/Block/Count"), c.blocks);
        EXPECT_EQ(Shown("Goal/Ingr/Ingr1/Count"), c.slot1);
        EXPECT_EQ(Picture("Goal/Ingr/Ingr1"), c.slot1Picture);
        EXPECT_EQ(Shown("Goal/Ingr/Ingr2/Count"), c.slot2);
        EXPECT_EQ(Picture("Goal/Ingr/Ingr2"), c.slot2Picture);
        EXPECT_EQ(Shown("Goal/ScoreTarget/Value"), c.scoreTarget);
    }
}

TEST_F(LevelHudTest, ScoreRollsAndTheStarBarFollows) {
    Play(Level("0", "0/20", "", kPlain));  // stars at 1500 / 3000 / 4500
    ASSERT_EQ(Shown("Score/Value"), "0");
    lm->PopupScore(1600, {}, 0);
    // The bar is measured against the third star's score and jumps at once, before any frame runs,
    // while the number takes frames to catch up.
    EXPECT_FLOAT_EQ(ProgressBarScript::Instance()->fill(), 1600.0f / 4500.0f);
    std::set<std::string> seen;
    HeadlessRunner runner(world());
    // Stops at the final number, or after 300 frames if the counter never gets there.
    for (int frame = 0; frame < 300 && Shown("Score/Value") != "1600"; ++frame) {
        runner.RunFrames(1);
        seen.insert(Shown("Score/Value"));
    }
    EXPECT_EQ(Shown("Score/Value"), "1600");
    EXPECT_GT(seen.size(), 3u) << "the counter rolls through steps, not in one jump";
    // 1600 is past the first star at 1500 but short of the second at 3000, so only the first has
    // its animation.
    EXPECT_NE(world().scene().Find("Level/Canvas/TopPanel/Score/StarBar/Star1/Star1Anim"), nullptr);
    EXPECT_EQ(world().scene().Find("Level/Canvas/TopPanel/Score/StarBar/Star2/Star2Anim"), nullptr);

    lm->PopupScore(9000, {}, 0);
    EXPECT_FLOAT_EQ(ProgressBarScript::Instance()->fill(), 1) << "full, and no further";
}

TEST_F(LevelHudTest, StarMarkersStayApartAndOnTheBarWhateverTheStarScores) {
    // Placed purely by their share of the third score, 3050 and 3460 of 3870 would crowd the bar's
    // end at 0.79 and 0.89, and 10 and 20 of 3000 would pile up at its start.
    const char* const stars[] = {"STARS 1500/3000/4500", "STARS 3050/3460/3870",
                                 "STARS 5780/6530/7270", "STARS 10/20/3000"};
    for (const char* line : stars) {
        SCOPED_TRACE(line);
        std::string text = Level("0", "0/20", "", kPlain);
        // Relies on Level writing exactly this default line; the replacement may be shorter or
        // longer.
        text.replace(text.find("STARS"), std::string("STARS 1500/3000/4500").size(), line);
        Play(text);
        const GameObject* bar = world().scene().Find("Level/Canvas/TopPanel/Score/StarBar");
        ASSERT_TRUE(bar);
        const Image& fill = *bar->GetComponent<Image>();
        // Positions are measured from the bar's centre, so the first marker is checked against the
        // bar's left edge and each later one against its neighbour.
        float previousRight = -fill.size.x / 2;
        for (const char* name : {"Star1", "Star2", "Star3"}) {
            const GameObject* marker = bar->Find(name);
            ASSERT_TRUE(marker);
            const float half = marker->GetComponent<Image>()->size.x / 2;
            const float x = marker->transform().localPosition.x;
            EXPECT_GE(x - half, previousRight) << name << " overlaps what is left of it";
            previousRight = x + half;
        }
        EXPECT_LE(previousRight, fill.size.x / 2) << "the third star sticks out past the bar";
    }
}

// The pause button stays on the screen, clear of the board's squares and of the panel with the
// moves and the goal, on phones and tablets upright and lying down, with the largest board.
TEST_F(LevelHudTest, ThePauseButtonStaysClearOfTheBoardAndThePanel) {
    std::string rows;
    for (int row = 0; row < 9; ++row) {
        rows += "10 10 10 10 10 10 10 10 10\n";
    }
    // Written out because Level fixes the size at 6/6.
    const std::string big =
        "MODE 0\nSIZE 9/9\nLIMIT 0/20\nCOLOR LIMIT 5\nSTARS 1500/3000/4500\n" + rows;
    for (const Screen screen : {Screen{360, 640}, Screen{390, 844}, Screen{540, 960},
                                Screen{800, 1280}, Screen{1024, 768}, Screen{1280, 800}}) {
        const std::string size = std::to_string(screen.width) + "x" + std::to_string(screen.height);
        SCOPED_TRACE(size);
        Play(big, screen);
        HeadlessRunner(world()).RunFrames(2);  // the layout follows the screen at the frame's end
        const GameObject* pause = world().scene().Find("Level/Canvas/BoostBar/Pause");
        ASSERT_NE(pause, nullptr);
        const PixelBox button = OnScreen(*pause, screen);
        EXPECT_GE(button.left, 0);
        EXPECT_GE(button.top, 0);
        EXPECT_LE(button.right, static_cast<float>(screen.width));
        EXPECT_LE(button.bottom, static_cast<float>(screen.height));
        EXPECT_FALSE(
            button.Overlaps(OnScreen(*world().scene().Find("Level/Canvas/TopPanel"), screen)));
        int squares = 0;
        for (const Component* component : world().scene().components()) {
            // The list can hold empty entries, so the null check must come before the type check.
            if (!component || !component->Is<Square>()) {
                continue;
            }
            const GameObject& square = component->gameObject();
            const Vec3 at = square.transform().position();
            const float half = 0.6f * square.transform().lossyScale().x;  // a square is 1.2 across
            const Vec2 topLeft = world().camera().WorldToScreen({at.x - half, at.y + half});
            const Vec2 bottomRight = world().camera().WorldToScreen({at.x + half, at.y - half});
            // Squares reach the screen through the camera and the button through the canvas fit;
            // both end in pixels with y down, so their boxes can be compared.
            EXPECT_FALSE(button.Overlaps({topLeft.x, topLeft.y, bottomRight.x, bottomRight.y}))
                << square.name() << " at " << at.x << ", " << at.y;
            ++squares;
        }
        // 9 x 9 squares. Without this count, a loop that found no squares would pass.
        EXPECT_EQ(squares, 81);
    }
}

}  // namespace
}  // namespace lantaro
