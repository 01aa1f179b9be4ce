/*
 * Taps pieces in turn and checks when a tap chooses, lets go, chooses another piece or swaps with
 * the chosen one. The setting for tapping lives in the shared player preferences, so each test
 * sets it after building its board. The last test plays one list of moves twice, by drags and by
 * taps, and expects the same board, move count and score from both.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "BoardActions.h"
#include "level/SwapSelection.h"
#include "match/BoardInvariants.h"
#include "platform/GameObject.h"
#include "progress/GamePlayerPrefsData.h"

namespace lantaro::test {
namespace {

using P = Input::Phase;

struct Cell {
    int col;
    int row;
};

// A press and a release on the piece at `cell` within one frame.
void Tap(TestBoard& board, Cell cell) {
    // Aims at the square, not the piece, so it needs no piece pointer that an earlier swap may
    // have made stale.
    const Vec2 at = board.lm().GetSquare(cell.col, cell.row)->transform().position().xy();
    const Vec2 screen = board.world().camera().WorldToScreen(at);
    board.world().input().Report({P::Press, screen});
    // Released at the very point it was pressed: no distance is covered, so it cannot count as a
    // swipe.
    board.world().input().Report({P::Release, screen});
    board.runner().RunFrames(1);
}

void TurnTapToSwap(bool on) {
    GamePlayerPrefsData::Instance().IsTapToSwapActive = on;
}

const Item* Selected(TestBoard& board) {
    const auto* selection = board.lm().gameObject().GetComponent<SwapSelection>();
    // No component and no chosen piece both come out as null.
    return selection ? selection->selected() : nullptr;
}

struct TapCase {
    const char* name;
    bool tapToSwap;
    std::vector<Cell> taps;
    bool swapped;                  // the 1 at (0, 0) went to (1, 0) and stayed
    std::optional<Cell> selected;  // the piece chosen at the end
};

class TapToSwap : public ::testing::TestWithParam<TapCase> {};

TEST_P(TapToSwap, ChoosesLetsGoOrSwaps) {
    // The 1 at (0, 0) swapped right makes the row 1 1 1; nothing else makes a line.
    TestBoard board("1 0 1 1\n2 3 2 3\n0 1 0 2\n", LevelText());
    TurnTapToSwap(GetParam().tapToSwap);
    Item* first = board.At(0, 0);
    const std::optional<Cell> expected = GetParam().selected;
    // Looked up before the taps, while the piece is still on the square the case names.
    const Item* expectedSelected = expected ? board.At(expected->col, expected->row) : nullptr;
    for (const Cell cell : GetParam().taps) {
        Tap(board, cell);
    }
    // Read right after the last tap, before the swap has finished: the choice must be dropped when
    // a swap begins, not when it ends.
    EXPECT_EQ(Selected(board), GetParam().swapped ? nullptr : expectedSelected);
    board.runner().RunSeconds(0.25);
    EXPECT_EQ(board.At(1, 0) == first, GetParam().swapped);
    EXPECT_EQ(board.lm().moveID, GetParam().swapped ? 1 : 0);
}

// The order of the two taps does not matter, since either way the 1 reaches (1, 0). A far or
// diagonal piece replaces the choice and can itself be paired next. A swap without a line lets go
// too: the 2 at (0, 1) and the 0 below it slide back, and nothing stays chosen.
INSTANTIATE_TEST_SUITE_P(
    Taps, TapToSwap,
    ::testing::Values(
        TapCase{"ThenANeighbourSwaps", true, {{0, 0}, {1, 0}}, true, std::nullopt},
        TapCase{"TheNeighbourFirstSwapsToo", true, {{1, 0}, {0, 0}}, true, std::nullopt},
        TapCase{"OneTapOnlyChooses", true, {{0, 0}}, false, Cell{0, 0}},
        TapCase{"AgainLetsGo", true, {{0, 0}, {0, 0}}, false, std::nullopt},
        TapCase{"LetGoThenTheNeighbourOnlyChoosesIt",
                true,
                {{0, 0}, {0, 0}, {1, 0}},
                false,
                Cell{1, 0}},
        TapCase{"FarPieceIsChosenInstead", true, {{0, 0}, {2, 1}}, false, Cell{2, 1}},
        TapCase{"DiagonalIsNoNeighbour", true, {{0, 0}, {1, 1}}, false, Cell{1, 1}},
        TapCase{
            "ChosenAgainAfterAFarTapThenSwaps", true, {{2, 1}, {0, 0}, {1, 0}}, true, std::nullopt},
        TapCase{"NoLineSlidesBackAndLetsGo", true, {{0, 1}, {0, 2}}, false, std::nullopt},
        TapCase{"SettingOffTapsDoNothing", false, {{0, 0}, {1, 0}}, false, std::nullopt}),
    [](const auto& p) { return std::string(p.param.name); });

// The drag begins on another piece than the chosen one, so a choice left behind would pair with
// the next tap.
TEST(TapToSwap, ADragStillSwapsAndDropsTheChoice) {
    TestBoard board("1 0 1 1\n2 3 2 3\n0 1 0 2\n", LevelText());
    TurnTapToSwap(true);
    Item* first = board.At(0, 0);
    Tap(board, {2, 1});
    ASSERT_EQ(Selected(board), board.At(2, 1));
    Drag(board, 0, 0, 0.6f, 0);
    EXPECT_EQ(Selected(board), nullptr);
    board.runner().RunSeconds(0.25);
    EXPECT_EQ(board.At(1, 0), first);
}

struct Move {
    Cell from;
    Cell to;
};

struct Played {
    std::string pieces;
    // Taken from moveID, which counts accepted swaps, not attempts.
    int moves;
    int score;
};

// Plays the moves one by one on a fresh 6 x 6 board of three colours, each once the board is
// still: dragged, or tapped piece then neighbour.
Played Play(const std::vector<Move>& moves, bool tapped) {
    // No pieces are given, so the board is filled at random. Comparing two runs relies on both
    // starting from the same fill.
    TestBoard board(LevelText().Size(6, 6).Colours(3));
    TurnTapToSwap(tapped);
    const auto still = [&] { return IsBoardStill(board.lm()); };
    for (const Move& move : moves) {
        // EXPECT, because gtest's ASSERT cannot be used in a function that returns a value. A
        // board that never gets still is reported and the play goes on.
        EXPECT_TRUE(board.runner().RunUntil(still, 20));
        // Both swaps start on the second frame: what runs meanwhile draws on the same random
        // numbers in the same order.
        if (tapped) {
            Tap(board, move.from);
            Tap(board, move.to);
        } else {
            Drag(board, move.from.col, move.from.row,
                 0.6f * static_cast<float>(move.to.col - move.from.col),
                 -0.6f * static_cast<float>(move.to.row - move.from.row));
        }
    }
    // Lets the last move's cascade finish, so that the pieces and the score are final.
    EXPECT_TRUE(board.runner().RunUntil(still, 20));
    return {board.Pieces(), board.lm().moveID, LevelManager::Score()};
}

TEST(TapToSwap, GivesTheBoardTheSameSwapsDraggedGive) {
    // Each pair is two neighbours. That matters for the tapped run, where a pair further apart
    // would choose the second piece instead of swapping.
    const std::vector<Move> moves{{{0, 0}, {1, 0}}, {{2, 3}, {2, 4}}, {{4, 1}, {3, 1}},
                                  {{1, 5}, {1, 4}}, {{3, 3}, {4, 3}}, {{5, 2}, {5, 1}},
                                  {{2, 2}, {1, 2}}, {{0, 4}, {0, 5}}};
    const Played dragged = Play(moves, false);
    const Played tapped = Play(moves, true);
    // Without accepted swaps the two runs would agree trivially, with nothing moved and nothing
    // scored.
    EXPECT_GT(dragged.moves, 1);  // some of the swaps made lines
    EXPECT_EQ(tapped.moves, dragged.moves);
    EXPECT_EQ(tapped.score, dragged.score);
    EXPECT_EQ(tapped.pieces, dragged.pieces);
}

}  // namespace
}  // namespace lantaro::test
