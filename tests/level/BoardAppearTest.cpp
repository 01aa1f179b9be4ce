/*
 * Follows a board from level load until play opens, for four modes and board sizes. The board is
 * first placed 15 units right of its resting place, then slides left, overshoots by 0.1 and
 * settles. Its height must stay the same throughout, and play must open about one second after the
 * board is built.
 */
#include <algorithm>
#include <string>

#include "LevelFixture.h"

namespace lantaro {
namespace {

struct AppearCase {
    int mode;
    int cols;
    int rows;
    float raise;  // ingredient levels sit higher to leave room below
};

using BoardAppearTest = LevelFixture;

TEST_F(BoardAppearTest, BoardSlidesInThenOpensForPlayAtOneSecond) {
    const AppearCase cases[] = {{3, 8, 6, 0}, {0, 9, 9, 0}, {1, 5, 7, 0}, {2, 7, 4, 0.3f}};
    // Frames of 10 ms, short enough to catch the overshoot's far point to within 0.01.
    constexpr Micros kFrame = 10'000;
    HeadlessRunner fine(world, kFrame);
    for (const AppearCase& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode));
        std::string grid;
        for (int i = 0; i < c.cols * c.rows; ++i) {
            grid += (i + 1) % c.cols == 0 ? "11\n" : "11 ";
        }
        world.resources().AddText("Levels/1", LevelText(c.cols, c.rows, grid, c.mode));
        lm.SetGameStatus(GameState::PrepareGame);
        ASSERT_TRUE(fine.RunUntil([&] { return lm.gameStatus() == GameState::WaitForPopup; }, 2));

        // The resting place follows from the board's size: 8 columns and 6 rows give x = -8 / 2.75
        // = -2.91 and y = 6 / 2.75 = 2.18.
        const float px = -static_cast<float>(c.cols) / 2.75f;
        const float y = static_cast<float>(c.rows) / 2.75f + c.raise;
        const Transform& field = lm.GameField->transform();
        EXPECT_NEAR(field.localPosition.x, px + 15, 1e-4);
        EXPECT_NEAR(field.localPosition.y, y, 1e-4);

        const Micros built = world.clock().now();
        float leftmost = field.localPosition.x;
        // The two-second cap ends the loop if play does not open, and the state check after it
        // then fails.
        while (lm.gameStatus() != GameState::Playing && world.clock().now() - built < 2'000'000) {
            fine.RunFrames(1);
            leftmost = std::min(leftmost, field.localPosition.x);
            ASSERT_NEAR(field.localPosition.y, y, 1e-4);
        }
        ASSERT_EQ(lm.gameStatus(), GameState::Playing);
        const Micros opened = world.clock().now() - built;
        EXPECT_GE(opened, 1'000'000);
        EXPECT_LE(opened, 1'000'000 + 2 * kFrame);
        EXPECT_NEAR(leftmost, px - 0.1f, 0.01);  // the overshoot before settling
        EXPECT_NEAR(field.localPosition.x, px, 1e-4);
        lm.SetGameStatus(GameState::Map);
    }
}

}  // namespace
}  // namespace lantaro
