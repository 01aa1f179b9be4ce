/*
 * Damages a small faultless board in one way at a time and checks that CheckBoardInvariants
 * reports it. The parameterised cases compare the first reported line; two separate tests cover a
 * piece that is fading out, which is no fault, and a piece held by two squares, whose report may
 * come later in the list.
 */
#include <gtest/gtest.h>

#include <functional>

#include "BoardFromText.h"
#include "match/BoardInvariants.h"
#include "platform/GameObject.h"

namespace lantaro::test {
namespace {

// One way to damage a board. The spoil function gets a board that has just passed the check, so
// the reported fault comes from it alone.
struct FaultCase {
    const char* name;
    std::function<void(TestBoard&)> spoil;
    const char* fault;  // the start of the line that reports it
};

class BoardInvariants : public ::testing::TestWithParam<FaultCase> {};

TEST_P(BoardInvariants, ReportTheFault) {
    TestBoard board("5 6\n7 8\n", LevelText());
    // Four different colours on four squares can form no line, and the board has to pass here, or
    // the fault found below would prove nothing.
    ASSERT_TRUE(CheckBoardInvariants(board.lm()).empty());
    GetParam().spoil(board);
    const auto faults = CheckBoardInvariants(board.lm());
    ASSERT_FALSE(faults.empty());
    // Searching backwards from position 0 can match only at the very start, so this is a "starts
    // with" test, and it gives 0 on a match.
    EXPECT_EQ(faults.front().rfind(GetParam().fault, 0), 0u) << faults.front();
}

// Dereferences the square without a check, so the position has to be on the board.
Square& At(TestBoard& board, int col, int row) {
    return *board.lm().GetSquare(col, row);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, BoardInvariants,
    ::testing::Values(
        FaultCase{"InputBlocked", [](TestBoard& b) { b.lm().SetDragBlocked(true); },
                  "input is still blocked"},
        FaultCase{"PieceNamesAnotherSquare",
                  [](TestBoard& b) { b.At(0, 0)->square = At(b, 1, 1).HandleOf(&At(b, 1, 1)); },
                  "the piece on (0, 0) names another square"},
        FaultCase{"OnePieceOnTwoSquares",
                  [](TestBoard& b) {
                      Item* moved = b.At(1, 0);
                      Item* lost = b.At(0, 0);
                      At(b, 0, 0).item = moved->handle();
                      // The piece that stood on (0, 0) has to go at once, or it would be left over
                      // as a second fault, a piece no square holds.
                      b.world().scene().DestroyImmediate(lost->gameObject());
                  },
                  "the piece on (0, 0) names another square"},
        FaultCase{"SquareLostItsPiece", [](TestBoard& b) { At(b, 1, 1).item.Reset(); },
                  "a piece stands on no square (it names (1, 1))"},
        FaultCase{"LeftDestroying", [](TestBoard& b) { b.At(0, 1)->destroying = true; },
                  "a piece is still being destroyed (it names (0, 1))"},
        FaultCase{"StillFalling", [](TestBoard& b) { b.At(1, 0)->falling = true; },
                  "a piece is still falling (it names (1, 0))"},
        FaultCase{"NegativeLimit", [](TestBoard& b) { b.lm().SetLimit(-1); }, "the limit is -1"},
        FaultCase{"NegativeBlocks", [](TestBoard& b) { b.lm().SetTargetBlocks(-2); },
                  "the block count is -2"},
        FaultCase{"NegativeIngredients",
                  [](TestBoard& b) {
                      // Just the second count is negative, so the report has to name the right one
                      // of the two.
                      b.lm().SetIngrCountTarget({0, -1});
                  },
                  "the second ingredient count is -1"}),
    [](const auto& p) { return std::string(p.param.name); });

// A reshuffle fades the old pieces out for a second after they left their squares, while the
// new board is already open for play.
TEST(BoardInvariantsFade, APieceFadingOutIsLeavingNotLost) {
    TestBoard board("5 6\n7 8\n", LevelText());
    board.At(1, 1)->SmoothDestroy();
    EXPECT_EQ(board.lm().GetSquare(1, 1)->item.get(), nullptr);
    // No frame has run since SmoothDestroy, so the check meets the piece in the middle of its
    // fade.
    EXPECT_TRUE(CheckBoardInvariants(board.lm()).empty());
}

TEST(BoardInvariantsTwice, OnePieceNamedByTwoSquaresIsReported) {
    TestBoard board("5 6\n7 8\n", LevelText());
    Item* kept = board.At(1, 0);
    Item* lost = board.At(0, 0);
    board.lm().GetSquare(0, 0)->item = kept->handle();
    kept->square = board.lm().GetSquare(1, 0)->HandleOf(board.lm().GetSquare(1, 0));
    board.world().scene().DestroyImmediate(lost->gameObject());
    bool twice = false;
    // The same damage first reports that the piece on (0, 0) names another square, as the
    // OnePieceOnTwoSquares case shows, so the whole list is searched.
    for (const std::string& fault : CheckBoardInvariants(board.lm())) {
        twice = twice || fault == "one piece stands on (0, 0) and (1, 0)";
    }
    EXPECT_TRUE(twice);
}

}  // namespace
}  // namespace lantaro::test
