/*
 * Drags pieces onto their neighbours and checks which swaps stay, which slide back and which never
 * begin. An accepted swap exchanges the squares, counts a move and keeps the board blocked for the
 * cascade; a rejected one puts both pieces back and costs nothing. The checks depend on time: a
 * swap is over after a quarter of a second, and a rejected one needs about as long again to
 * return. Further tests look at which piece is marked to become a special one.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "BoardActions.h"
#include "platform/GameObject.h"

namespace lantaro::test {
namespace {

struct SwapCase {
    const char* name;
    const char* pieces;  // the piece at (0, 0) is dragged onto (1, 0)
    bool accepted;
};

class Switching : public ::testing::TestWithParam<SwapCase> {};

// Keeps pointers to both pieces from before the drag, so it can tell the pieces themselves apart
// and not just their colours.
TEST_P(Switching, StaysOnlyWithALineOrSpecialPieces) {
    TestBoard board(GetParam().pieces, LevelText());
    Item* dragged = board.At(0, 0);
    Item* other = board.At(1, 0);
    Drag(board, 0, 0, 0.6f, 0);
    // The swap has ended, and an accepted one's cascade has not yet taken pieces away.
    board.runner().RunSeconds(0.25);
    LevelManager& lm = board.lm();
    if (GetParam().accepted) {
        EXPECT_EQ(board.At(1, 0), dragged);
        EXPECT_EQ(board.At(0, 0), other);
        // The link runs both ways: the board finds the piece on the square, and the piece has to
        // name the same square.
        EXPECT_EQ(dragged->square.get(), lm.GetSquare(1, 0));
        EXPECT_EQ(other->square.get(), lm.GetSquare(0, 0));
        EXPECT_EQ(lm.Limit(), 19);
        EXPECT_EQ(lm.moveID, 1);
        EXPECT_TRUE(lm.DragBlocked()) << "the cascade releases the board";
    } else {
        // 0.6 seconds in all, past the 0.4 that the swap and the way back take together.
        board.runner().RunSeconds(0.35);  // the slide back
        EXPECT_EQ(board.At(0, 0), dragged);
        EXPECT_EQ(board.At(1, 0), other);
        EXPECT_EQ(dragged->square.get(), lm.GetSquare(0, 0));
        // A piece rests 0.2 below its square on z, and the slide has to end there, not just on the
        // right square.
        EXPECT_EQ(dragged->transform().position(),
                  (lm.GetSquare(0, 0)->transform().position() - Vec3{0, 0, 0.2f}));
        EXPECT_EQ(lm.Limit(), 20);
        EXPECT_EQ(lm.moveID, 0);
        EXPECT_FALSE(lm.DragBlocked());
        // The cast is unchecked and holds as long as the test world's audio is a RecordingAudio.
        const auto& effects = static_cast<RecordingAudio&>(board.world().audio()).effects;
        EXPECT_EQ(std::count(effects.begin(), effects.end(), "ItemWrongMatch"), 1);
    }
}

// Either piece may make the line. In the second case the 0 pushed to (0, 0) stands on two more 0s,
// and the same column accepts a swap with an ingredient. One special piece without a line is not
// enough, and a bomb does not combine with an ingredient.
INSTANTIATE_TEST_SUITE_P(
    Pairs, Switching,
    ::testing::Values(
        SwapCase{"MakesALine", "1 0 1 1\n2 3 2 3\n", true},
        SwapCase{"OtherPieceMakesALine", "1 0 2 3\n0 2 3 1\n0 1 2 3\n", true},
        SwapCase{"NoLine", "0 1 2 3\n1 2 3 0\n", false},
        SwapCase{"StripedAndPlain", "0V 1 2 3\n1 2 3 0\n", false},
        SwapCase{"BombAndIngredient", "B I1 2 3\n1 2 3 0\n", false},
        SwapCase{"IngredientWhereThePlainPieceMakesNoLine", "I1 1 2 3\n1 2 3 0\n", false},
        SwapCase{"IngredientWhereThePlainPieceMakesALine", "I1 0 2 3\n0 2 3 1\n0 1 2 3\n", true}),
    [](const auto& p) { return std::string(p.param.name); });

// Looks at 0.3 and 0.5 seconds, on either side of the expected 0.4, so a slide that is clearly too
// fast or too slow fails.
TEST(Switching, RejectedSwapSlidesBackInFourTenthsOfASecond) {
    TestBoard board("0 1 2 3\n1 2 3 0\n", LevelText());
    Drag(board, 0, 0, 0.6f, 0);
    EXPECT_TRUE(board.lm().DragBlocked());
    board.runner().RunSeconds(0.3);
    EXPECT_TRUE(board.lm().DragBlocked());
    board.runner().RunSeconds(0.2);
    EXPECT_FALSE(board.lm().DragBlocked());
}

TEST(Switching, TimedLevelCountsTheMoveButKeepsTheSeconds) {
    TestBoard board("1 0 1 1\n2 3 2 3\n", LevelText().Limit("1/60"));
    board.lm().timeTickRoutine.Stop();  // only the swap may change the limit here
    // Read after the ticking has stopped, so that the later comparison sees the swap's effect
    // alone.
    const int seconds = board.lm().Limit();
    Drag(board, 0, 0, 0.6f, 0);
    board.runner().RunSeconds(0.6);
    EXPECT_EQ(board.lm().Limit(), seconds);
    EXPECT_EQ(board.lm().moveID, 1);
}

// Column 0 becomes 3 0 0 0 0. The piece that made the line takes the place of the dragged one in
// lastDraggedItem, and the 3 the player moved becomes lastSwitchedItem. The special piece must
// come from the 0.
TEST(Switching, FourMadeByTheOtherPieceMakesItTheStripedOne) {
    // Dragging the 3 at (0, 1) up puts the 0 from (0, 0) into the column of three 0s below.
    TestBoard board("0 1 2 3\n3 1 2 1\n0 2 3 1\n0 1 2 3\n0 2 3 1\n", LevelText());
    Item* dragged = board.At(0, 1);
    Item* other = board.At(0, 0);
    Drag(board, 0, 1, 0, 0.6f);
    board.runner().RunSeconds(0.6);
    EXPECT_EQ(board.lm().lastDraggedItem.get(), other);
    EXPECT_EQ(board.lm().lastSwitchedItem.get(), dragged);
    EXPECT_EQ(other->nextType, ItemsTypes::VERTICAL_STRIPPED);
    EXPECT_EQ(dragged->nextType, ItemsTypes::NONE);
}

// The 1 moves up into the gap of 1 1 0 1 1 and completes five in a row. The type is read from
// nextType, since the piece has not turned yet.
TEST(Switching, FiveMadeByTheDraggedPiecePreparesABomb) {
    TestBoard board("1 1 0 1 1\n2 3 1 3 2\n", LevelText());
    Item* dragged = board.At(2, 1);
    Drag(board, 2, 1, 0, 0.6f);
    board.runner().RunSeconds(0.6);
    EXPECT_EQ(dragged->nextType, ItemsTypes::BOMB);
}

struct NoSwapCase {
    const char* name;
    // The squares, row by row: 13 holds a wired piece, 11 a free one.
    const char* cells;
    float dx;
    float dy;
};

class NoSwap : public ::testing::TestWithParam<NoSwapCase> {};

// Each drag has to end with the board free again; a drag left open would block the next one.
TEST_P(NoSwap, EndsTheDragWithoutMovingAnything) {
    const NoSwapCase& c = GetParam();
    TestBoard board("0 1\n1 0\n", LevelText().Cells(c.cells));
    Item* piece = board.At(0, 0);
    Drag(board, 0, 0, c.dx, c.dy);
    board.runner().RunSeconds(0.6);
    EXPECT_EQ(board.At(0, 0), piece);
    EXPECT_FALSE(board.lm().DragBlocked());
    EXPECT_EQ(board.lm().Limit(), 20);
    // Fails only if the piece is both marked as dragged and has a direction, the pair that would
    // still start a swap.
    EXPECT_FALSE(piece->dragThis() && piece->switchDirection != Vec3{});
}

INSTANTIATE_TEST_SUITE_P(
    Drags, NoSwap,
    ::testing::Values(NoSwapCase{"TowardsTheEdge", "11 11\n11 11\n", -0.6f, 0},
                      NoSwapCase{"TooShort", "11 11\n11 11\n", 0.05f, 0},
                      NoSwapCase{"PressOnAWiredPiece", "13 11\n11 11\n", 0.6f, 0},
                      NoSwapCase{"TowardsAWiredPiece", "11 13\n11 11\n", 0.6f, 0}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace lantaro::test
