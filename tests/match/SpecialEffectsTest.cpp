/*
 * Sets off striped pieces, packages and bombs on small boards written as text, alone or by
 * swapping two of them, and checks what is left and what it scored. The table-driven cases give
 * the board before and after; the test builds it, destroys or drags one piece, lets the
 * destruction settle and compares. The settling has to come before the final comparison, because
 * the effects take several frames to play out. The score is static on LevelManager, so tests that
 * read it set it to zero before the effect starts.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "BoardActions.h"

namespace lantaro::test {
namespace {

// --- a special piece destroyed on its own ---

struct BlastCase {
    // Ends the test's name, so gtest accepts letters, digits and underscores here and needs it
    // unique within the suite.
    const char* name;
    // One text line per row, row 0 first. A digit is a piece's colour; H, V or P after it makes it
    // striped along its row, striped down its column or a package. B is a bomb, I1 an ingredient
    // and a dot an empty square.
    const char* pieces;
    int col;  // the piece destroyed
    int row;
    // Cleared squares stay dots: the expected text has the surviving pieces at their old places,
    // with nothing fallen into the gaps.
    const char* after;
    // 10 for each piece cleared, counted once even where two effects reach the same square.
    int score;
};

class SpecialPieceDestroyed : public ::testing::TestWithParam<BlastCase> {};

// Destroys the piece directly, without a swap, so whatever else disappears was taken by its effect
// or by one which that effect set off.
TEST_P(SpecialPieceDestroyed, ClearsItsAreaAndEachPieceScoresOnce) {
    const BlastCase& c = GetParam();
    TestBoard board(c.pieces, LevelText());
    // Static, so without the reset a score left by an earlier test in the same process would be
    // added to this one.
    LevelManager::SetScore(0);
    board.At(c.col, c.row)->DestroyItem(true, false);
    // ASSERT ends the test when the board does not settle, since the comparisons below would then
    // look at a half-finished blast.
    ASSERT_TRUE(SettleDestruction(board));
    EXPECT_EQ(board.Pieces(), c.after);
    EXPECT_EQ(LevelManager::Score(), c.score);
}

// The scores come from counting squares. A stripe on a 5 x 5 board takes 5 pieces, 50; a package
// takes 3 x 3, 90, or 2 x 2 in a corner, 40. With a bomb and an ingredient in the row, 3 of its 5
// pieces go, 30. Chained effects overlap: row plus column is 5 + 5 - 1 = 9 pieces, 90, and the
// package's 9 plus the two ends of the striped neighbour's row is 11, 110.
INSTANTIATE_TEST_SUITE_P(
    Effects, SpecialPieceDestroyed,
    ::testing::Values(BlastCase{"StripedAcrossClearsItsRow",
                                "0 1 2 3 4\n1 2 3 4 0\n2 3 4H 0 1\n3 4 0 1 2\n4 0 1 2 3\n", 2, 2,
                                "0 1 2 3 4\n1 2 3 4 0\n. . . . .\n3 4 0 1 2\n4 0 1 2 3\n", 50},
                      BlastCase{"StripedDownClearsItsColumn",
                                "0 1 2 3 4\n1 2 3 4 0\n2 3 4V 0 1\n3 4 0 1 2\n4 0 1 2 3\n", 2, 2,
                                "0 1 . 3 4\n1 2 . 4 0\n2 3 . 0 1\n3 4 . 1 2\n4 0 . 2 3\n", 50},
                      BlastCase{"PackageClearsTheBlockAroundIt",
                                "0 1 2 3 4\n1 2 3 4 0\n2 3 4P 0 1\n3 4 0 1 2\n4 0 1 2 3\n", 2, 2,
                                "0 1 2 3 4\n1 . . . 0\n2 . . . 1\n3 . . . 2\n4 0 1 2 3\n", 90},
                      BlastCase{"PackageInACornerClearsTwoByTwo",
                                "0P 1 2 3 4\n1 2 3 4 0\n2 3 4 0 1\n3 4 0 1 2\n4 0 1 2 3\n", 0, 0,
                                ". . 2 3 4\n. . 3 4 0\n2 3 4 0 1\n3 4 0 1 2\n4 0 1 2 3\n", 40},
                      BlastCase{"BombsAndIngredientsWithstandARow",
                                "0 1 2 3 4\n1 2 3 4 0\nB 3 4H 0 I1\n3 4 0 1 2\n4 0 1 2 3\n", 2, 2,
                                "0 1 2 3 4\n1 2 3 4 0\nB . . . I1\n3 4 0 1 2\n4 0 1 2 3\n", 30},
                      BlastCase{"StripedInARowFiresItsColumnToo",
                                "0 1 2 3 4\n1 2 3 4 0\n2 3 4H 0V 1\n3 4 0 1 2\n4 0 1 2 3\n", 2, 2,
                                "0 1 2 . 4\n1 2 3 . 0\n. . . . .\n3 4 0 . 2\n4 0 1 . 3\n", 90},
                      BlastCase{"PackageSetsOffAStripedNeighbour",
                                "0 1 2 3 4\n1 2H 3 4 0\n2 3 4P 0 1\n3 4 0 1 2\n4 0 1 2 3\n", 2, 2,
                                "0 1 2 3 4\n. . . . .\n2 . . . 1\n3 . . . 2\n4 0 1 2 3\n", 110}),
    [](const auto& p) { return std::string(p.param.name); });

// A plain TEST may share the suite's name, because gtest lists the parameterised ones under their
// Effects prefix.
TEST(SpecialPieceDestroyed, ScoreEventPerPiece) {
    TestBoard board("0P 1 2\n1 2 0\n2 0 1\n", LevelText());
    LevelManager::SetScore(0);
    // Declared before the token and so destroyed after it; the handler writes into it by
    // reference.
    std::vector<int> raised;
    Subscription token =
        LevelManager::ScoreChangeEvent().Subscribe([&](int score) { raised.push_back(score); });
    board.At(0, 0)->DestroyItem(true, false);
    ASSERT_TRUE(SettleDestruction(board));
    // The event carries the running total, not the gain, and comes once for each of the four
    // pieces in the corner's 2 x 2.
    EXPECT_EQ(raised, (std::vector<int>{10, 20, 30, 40}));
}

// The row holds a striped piece, three blocks without pieces and a plain 0. Both pieces and all
// three blocks must go.
TEST(SpecialPieceDestroyed, StripedLineBreaksSolidAndThrivingBlocksInIt) {
    // The middle block touches no destroyed piece: only the stripe can break it.
    TestBoard board("0 1 2 3 4\n2H . . . 0\n3 4 0 1 2\n",
                    LevelText().Cells("11 11 11 11 11\n11 14 17 14 11\n11 11 11 11 11\n"));
    LevelManager& lm = board.lm();
    LevelManager::SetScore(0);
    board.At(0, 1)->DestroyItem(true, false);
    ASSERT_TRUE(SettleDestruction(board));
    // The blocks are squares, not pieces, so their breaking shows in the square's type.
    for (int col = 1; col <= 3; ++col) {
        EXPECT_EQ(lm.GetSquare(col, 1)->type, SquareTypes::EMPTY) << col;
    }
    EXPECT_TRUE(lm.thrivingBlockDestroyed);
    // Two pieces at 10 and three blocks at 100 make 320.
    EXPECT_EQ(LevelManager::Score(), 2 * 10 + 3 * 100);
}

// --- two special pieces swapped ---

struct ComboCase {
    const char* name;
    const char* pieces;
    int col;  // the dragged piece and the drag
    int row;
    // World units with y upwards: a positive dx drags to the next column, a positive dy towards
    // row 0.
    float dx;
    float dy;
    const char* after;
    int score;
};

class SwappedSpecials : public ::testing::TestWithParam<ComboCase> {};

// Goes through a real drag instead of DestroyItem, so it covers the swap, the choice of the
// combined effect and the cost of the move together.
TEST_P(SwappedSpecials, SetOffTheirCombination) {
    const ComboCase& c = GetParam();
    TestBoard board(c.pieces, LevelText());
    LevelManager::SetScore(0);
    Drag(board, c.col, c.row, c.dx, c.dy);
    board.runner().RunSeconds(0.3);  // the swap slides, then the effect goes off
    ASSERT_TRUE(SettleDestruction(board));
    // The level starts with 20 moves, and the combination costs one however much it clears.
    EXPECT_EQ(board.lm().Limit(), 19) << "the swap costs a move";
    EXPECT_EQ(board.Pieces(), c.after);
    EXPECT_EQ(LevelManager::Score(), c.score);
}

// The centre differs by pair. Two stripes cross on the square the dragged piece reaches, (2, 1): 5
// + 5 - 1 = 9 pieces, 90. With a package the centre is the square the drag started from, (2, 3):
// three full rows of 7 plus three columns in the 4 other rows give 21 + 12 = 33 pieces, 330, and 5
// x 5 gives 250. The bomb takes five 3s for 50 and leaves without adding points.
INSTANTIATE_TEST_SUITE_P(
    Combinations, SwappedSpecials,
    ::testing::Values(ComboCase{"TwoStripedClearRowAndColumnOfTheMovedPiece",
                                "0 1 2 3 4\n1 2V 3H 4 0\n2 3 4 0 1\n3 4 0 1 2\n4 0 1 2 3\n", 1, 1,
                                0.6f, 0, "0 1 . 3 4\n. . . . .\n2 3 . 0 1\n3 4 . 1 2\n4 0 . 2 3\n",
                                90},
                      ComboCase{"BombAndPlainTakeEveryPieceOfThatColour",
                                "0 1 2 3 4\n1 B 3 4 0\n2 3 4 0 1\n3 4 0 1 2\n4 0 1 2 3\n", 1, 1,
                                0.6f, 0, "0 1 2 . 4\n1 . . 4 0\n2 . 4 0 1\n. 4 0 1 2\n4 0 1 2 .\n",
                                50},
                      ComboCase{"PackageAndStripedClearThreeRowsAndThreeColumns",
                                "0 1 2 3 4 0 1\n1 2 3 4 0 1 2\n2 3 4 0 1 2 3\n3 4 0H 1P 2 3 4\n"
                                "4 0 1 2 3 4 0\n0 1 2 3 4 0 1\n1 2 3 4 0 1 2\n",
                                2, 3, 0.6f, 0,
                                "0 . . . 4 0 1\n1 . . . 0 1 2\n. . . . . . .\n. . . . . . .\n"
                                ". . . . . . .\n0 . . . 4 0 1\n1 . . . 0 1 2\n",
                                330},
                      ComboCase{"TwoPackagesClearFiveByFive",
                                "0 1 2 3 4 0 1\n1 2 3 4 0 1 2\n2 3 4 0 1 2 3\n3 4 0P 1P 2 3 4\n"
                                "4 0 1 2 3 4 0\n0 1 2 3 4 0 1\n1 2 3 4 0 1 2\n",
                                2, 3, 0.6f, 0,
                                "0 1 2 3 4 0 1\n. . . . . 1 2\n. . . . . 2 3\n. . . . . 3 4\n"
                                ". . . . . 4 0\n. . . . . 0 1\n1 2 3 4 0 1 2\n",
                                250}),
    [](const auto& p) { return std::string(p.param.name); });

struct BombKindCase {
    const char* name;
    const char* partner;  // the piece next to the bomb, colour 3
    // Any one of these will do for each piece; a striped partner leaves the direction open.
    std::set<ItemsTypes> becomes;
};

class BombWithSpecial : public ::testing::TestWithParam<BombKindCase> {};

// Looks at the board between two stages: the pieces of the partner's colour have changed type, but
// none is being destroyed yet. A longer run would let them go off.
TEST_P(BombWithSpecial, TurnsEveryPieceOfThatColourAndOnlyTheBombLeaves) {
    const BombKindCase& c = GetParam();
    TestBoard board(
        "0 1 2 3 4\n1 B " + std::string(c.partner) + " 4 0\n2 3 4 0 1\n3 4 0 1 2\n4 0 1 2 3\n",
        LevelText());
    Drag(board, 1, 1, 0.6f, 0);
    board.runner().RunSeconds(1);
    LevelManager& lm = board.lm();
    int turned = 0;
    for (int row = 0; row < lm.maxRows; ++row) {
        for (int col = 0; col < lm.maxCols; ++col) {
            const Item* piece = board.At(col, row);
            // An empty square is allowed at (2, 1) alone: the bomb was dragged there from (1, 1),
            // and the partner now stands at (1, 1).
            if (!piece) {
                EXPECT_EQ(col, 2) << "only the bomb's square, where it was swapped to, empties";
                EXPECT_EQ(row, 1);
                continue;
            }
            EXPECT_FALSE(piece->destroying);
            if (piece->color == 3) {
                ++turned;
                EXPECT_TRUE(c.becomes.contains(piece->currentType)) << col << "," << row;
            } else {
                EXPECT_EQ(piece->currentType, ItemsTypes::NONE) << col << "," << row;
            }
        }
    }
    // The partner is one of the five. The count also keeps the test from passing when no piece of
    // colour 3 is left to check.
    EXPECT_EQ(turned, 5);
}

INSTANTIATE_TEST_SUITE_P(Kinds, BombWithSpecial,
                         ::testing::Values(BombKindCase{"Striped",
                                                        "3V",
                                                        {ItemsTypes::VERTICAL_STRIPPED,
                                                         ItemsTypes::HORIZONTAL_STRIPPED}},
                                           BombKindCase{"Package", "3P", {ItemsTypes::PACKAGE}}),
                         [](const auto& p) { return std::string(p.param.name); });

// The direction of each stripe is drawn at random, so it has to come from the board's seed for a
// game to be repeatable. The text shows H or V, which makes a differing draw visible.
TEST(BombWithSpecial, SameSeedStripesTheSameWay) {
    const auto play = [](std::uint64_t seed) {
        TestBoard board("0 1 2 3 4\n1 B 3H 4 0\n2 3 4 0 1\n3 4 0 1 2\n4 0 1 2 3\n", LevelText(),
                        seed);
        Drag(board, 1, 1, 0.6f, 0);
        board.runner().RunSeconds(1);
        return board.Pieces();
    };
    EXPECT_EQ(play(3), play(3));
}

// Follows the sweep by time: each step takes one column on either side until that side runs out,
// so the two looks in between fix its pace as well as its order.
TEST(TwoBombs, SweepOutwardsColumnByColumnAndTakeEverything) {
    // Bombs in column 2 of a 9-column board: 7 columns forward, 2 backward.
    TestBoard board("0 1 2 3 4 0 1 2 3\n1 2 B B 0 1 2 3 4\n2 I1 4 0 1 2 3 4 0\n", LevelText());
    LevelManager& lm = board.lm();
    Drag(board, 3, 1, -0.6f, 0);  // the dragged bomb lands in column 2
    board.runner().RunSeconds(0.25);
    // A column counts as cleared when all three rows are empty, the ingredient's square at (1, 2)
    // included.
    const auto cleared = [&](int col) {
        return !board.At(col, 0) && !board.At(col, 1) && !board.At(col, 2);
    };
    EXPECT_TRUE(cleared(2));
    EXPECT_TRUE(cleared(1));
    EXPECT_FALSE(cleared(3));
    EXPECT_FALSE(cleared(0));
    // The next step takes columns 3 and 0. Column 4 must still stand, or the sweep would be
    // running too fast.
    board.runner().RunSeconds(0.3);
    EXPECT_TRUE(cleared(3));
    EXPECT_TRUE(cleared(0));
    EXPECT_FALSE(cleared(4));
    board.runner().RunSeconds(2);
    ASSERT_TRUE(SettleDestruction(board));
    EXPECT_EQ(board.Pieces(), ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n");
    // Asks the scene itself, so a piece taken off its square but left in the world would be found.
    // A stripe leaves ingredients alone; two bombs do not.
    EXPECT_TRUE(ItemsOnBoard(board.world().scene()).empty()) << "the ingredient too";
    EXPECT_EQ(lm.Limit(), 19);
}

}  // namespace
}  // namespace lantaro::test
