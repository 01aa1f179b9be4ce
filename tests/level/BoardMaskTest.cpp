#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "level/BoardMask.h"
#include "level/Square.h"
#include "match/BoardFromText.h"
#include "match/Match3Pool.h"
#include "platform/GameObject.h"
#include "platform/SpriteRenderer.h"
#include "platform/Transform.h"

namespace lantaro::test {
namespace {

// The picture of the piece at (col, row).
SpriteRenderer& PictureAt(TestBoard& board, int col, int row) {
    return *board.At(col, row)->gameObject().Find("Sprite")->GetComponent<SpriteRenderer>();
}

float SquareTop(TestBoard& board, int col, int row) {
    const Transform& square = board.lm().GetSquare(col, row)->transform();
    return square.position().y + 0.6f * square.lossyScale().y;
}

TEST(BoardMask, APieceShowsOnlyBelowItsColumnsFrameAndInsideTheBoard) {
    // Column 0 starts a row lower: its top is a hole.
    TestBoard board(". 6 7\n8 9 5\n6 7 8\n", LevelText().Cells("00 11 11\n11 11 11\n11 11 11\n"));
    board.runner().RunFrames(1);
    SpriteRenderer& lowColumn = PictureAt(board, 0, 1);
    SpriteRenderer& fullColumn = PictureAt(board, 1, 0);
    ASSERT_TRUE(lowColumn.clipped);
    ASSERT_TRUE(fullColumn.clipped);
    // The frame shows a little past the squares; the mask takes it in, and no more than that.
    const float rim = fullColumn.clipMax.y - SquareTop(board, 1, 0);
    EXPECT_GT(rim, 0);
    EXPECT_LT(rim, 0.3f);
    EXPECT_FLOAT_EQ(lowColumn.clipMax.y - SquareTop(board, 0, 1), rim);
    EXPECT_EQ(lowColumn.clipMin, fullColumn.clipMin);
    EXPECT_EQ(lowColumn.clipMax.x, fullColumn.clipMax.x);
    // A piece coming down into the column is masked to it too, wherever it is.
    Transform& falling = board.At(0, 1)->transform();
    falling.SetPosition(falling.position() + Vec3{0, 3, 0});
    board.runner().RunFrames(1);
    EXPECT_FLOAT_EQ(lowColumn.clipMax.y - SquareTop(board, 0, 1), rim);
    EXPECT_LT(lowColumn.clipMax.y, falling.position().y);

    // A stripe's flash stays inside the whole frame: up to the top of the highest column.
    GameObject& flash = *Match3Pool::Instance()->PoolStripesVFX.Pop();
    flash.transform().SetPosition(board.At(0, 1)->transform().position());
    board.runner().RunFrames(1);
    const auto& beam = *flash.GetComponent<SpriteRenderer>();
    ASSERT_TRUE(beam.clipped);
    EXPECT_EQ(beam.clipMin, fullColumn.clipMin);
    EXPECT_EQ(beam.clipMax, fullColumn.clipMax);
}

// A beam along the top row must not show over the hole at the top of column 0, where no
// square is, but it shows along the whole row everywhere else.
TEST(BoardMask, ABeamDoesNotCrossAHoleAtTheBoardsTop) {
    TestBoard board(". 6 7\n8 9 5\n6 7 8\n", LevelText().Cells("00 11 11\n11 11 11\n11 11 11\n"));
    board.runner().RunFrames(1);
    GameObject& flash = *Match3Pool::Instance()->PoolStripesVFX.Pop();
    flash.transform().SetPosition(board.At(1, 0)->transform().position());
    board.runner().RunFrames(1);
    const auto& beam = *flash.GetComponent<SpriteRenderer>();
    const auto shows = [&](Vec3 at) {
        return std::any_of(beam.clipBoxes.begin(), beam.clipBoxes.end(), [&](const auto& box) {
            return at.x >= box.min.x && at.x <= box.max.x && at.y >= box.min.y && at.y <= box.max.y;
        });
    };
    ASSERT_EQ(beam.clipBoxes.size(), 3u);
    const Vec3 hole = board.lm().GetSquare(0, 0)->transform().position();
    EXPECT_FALSE(shows(hole));
    EXPECT_FALSE(shows(hole + Vec3{-0.7f, 0, 0}));  // nor over the frame's edge beside it
    for (const auto& [col, row] : {std::pair{1, 0}, {2, 0}, {0, 1}, {0, 2}, {2, 2}}) {
        EXPECT_TRUE(shows(board.lm().GetSquare(col, row)->transform().position()))
            << col << "," << row;
    }
}

TEST(BoardMask, NothingIsMaskedWithoutABoard) {
    TestBoard board("5 6\n7 8\n", LevelText());
    auto& mask = *board.lm().gameObject().GetComponent<BoardMask>();
    ASSERT_TRUE(mask.BoxAt(0, false));
    board.lm().SetGameStatus(GameState::Map);
    board.runner().RunFrames(1);
    EXPECT_FALSE(mask.BoxAt(0, false));
}

}  // namespace
}  // namespace lantaro::test
