/*
 * Checks the drags that AcceptedSwaps lists against a plain scan that measures each neighbouring
 * pair afresh for every direction. Each case builds a board from text, and both sides write a drag
 * as column, row and direction, such as "1,0R". The two vectors are compared as sequences, so a
 * right set of drags in another order still fails.
 */
#include "sim/SwapChoices.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match/BoardFromText.h"
#include "match/SwapLines.h"

namespace lantaro::test {
namespace {

struct Step {
    char dir;
    int dCol, dRow;
};

// Rows grow downwards, so D adds 1 to the row. This order decides how drags from one square are
// sequenced in the expected list.
constexpr Step kSteps[] = {{'R', 1, 0}, {'D', 0, 1}, {'L', -1, 0}, {'U', 0, -1}};

// Every drag the game takes, each measured on its own, in the bot's order.
std::vector<std::string> MeasuredOneByOne(LevelManager& lm) {
    std::vector<std::string> taken;
    for (int row = 0; row < lm.maxRows; ++row) {
        for (int col = 0; col < lm.maxCols; ++col) {
            Square* own = lm.GetSquare(col, row);
            for (const Step& step : kSteps) {
                // At an edge this asks for a place outside the grid, such as column -1 for L from
                // column 0; a null result is skipped below.
                Square* target = lm.GetSquare(col + step.dCol, row + step.dRow);
                if (!own || !target || !own->item || !target->item || !own->IsSwappable() ||
                    !target->IsSwappable()) {
                    continue;
                }
                const SwapLines lines = MeasureSwap(*own, *target);
                // The dragged piece's type goes first, so R from 0,0 and L from 1,0 ask about the
                // same pair with the types exchanged.
                if (lines.Taken(own->item->currentType, target->item->currentType)) {
                    taken.push_back(std::to_string(col) + "," + std::to_string(row) + step.dir);
                }
            }
        }
    }
    return taken;
}

struct SwapsCase {
    // Becomes part of the gtest name, so it must be unique here and hold no spaces.
    const char* name;
    const char* pieces;
};

class AcceptedSwaps : public ::testing::TestWithParam<SwapsCase> {};

// The list measures each pair once and reads the drag back from it; the kinds make the two
// directions differ (a bomb, an ingredient), so both must still come out as measured alone.
TEST_P(AcceptedSwaps, AreTheDragsTheGameTakesMeasuredOneByOne) {
    TestBoard board(GetParam().pieces, LevelText());
    LevelManager& lm = board.lm();
    std::vector<std::string> listed;
    for (const SwapChoice& choice : lantaro::AcceptedSwaps(lm)) {
        listed.push_back(std::to_string(choice.move.col) + "," + std::to_string(choice.move.row) +
                         choice.move.dir);
    }
    const std::vector<std::string> expected = MeasuredOneByOne(lm);
    // Two empty lists would compare equal and prove nothing.
    EXPECT_FALSE(expected.empty());
    EXPECT_EQ(listed, expected) << board.Pieces();
}

INSTANTIATE_TEST_SUITE_P(Boards, AcceptedSwaps,
                         ::testing::Values(SwapsCase{"Plain", "0 1 0 0\n1 0 1 2\n2 2 0 1\n"},
                                           SwapsCase{"BombBeside", "0 B 6 7\n8 9 6 0\n1 2 3 4\n"},
                                           SwapsCase{"Ingredient", "0 I1 0 7\n8 0 6 9\n1 2 3 4\n"},
                                           SwapsCase{"Specials", "0V 1H 6 7\n8 9P 6 0\n1 2 3 4\n"},
                                           SwapsCase{"EmptySquares",
                                                     "0 1 0 0\n. 0 . 2\n2 . 0 1\n"}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace lantaro::test
