/*
 * Checks the text form of a board: reading it, refusing bad input with a message that names the
 * line, and writing it back. Parsing and placing are separate steps, so a text can be well formed
 * and still be refused because it does not fit the board.
 */
#include "match/PiecesText.h"

#include <gtest/gtest.h>

#include "BoardFromText.h"
#include "platform/SpriteRenderer.h"

namespace lantaro::test {
namespace {

TEST(PiecesText, ReadsEveryKindOfToken) {
    std::string error;
    const auto grid = ParsePiecesText("0 1V 2H\n3P B I1\n. I2 5\n", error);
    ASSERT_TRUE(grid) << error;
    EXPECT_EQ(grid->cols, 3);
    EXPECT_EQ(grid->rows, 3);
    // Cells are listed row by row from the top. A dot is a cell without a piece and colour -1,
    // while a bomb and the ingredients carry fixed colours instead of one from 0 to 5.
    const std::vector<PieceCell> expected{
        {.hasPiece = true, .type = ItemsTypes::NONE, .color = 0},
        {.hasPiece = true, .type = ItemsTypes::VERTICAL_STRIPPED, .color = 1},
        {.hasPiece = true, .type = ItemsTypes::HORIZONTAL_STRIPPED, .color = 2},
        {.hasPiece = true, .type = ItemsTypes::PACKAGE, .color = 3},
        {.hasPiece = true, .type = ItemsTypes::BOMB, .color = 555},
        {.hasPiece = true, .type = ItemsTypes::INGREDIENT, .color = 1001},
        {.hasPiece = false, .type = ItemsTypes::NONE, .color = -1},
        {.hasPiece = true, .type = ItemsTypes::INGREDIENT, .color = 1002},
        {.hasPiece = true, .type = ItemsTypes::NONE, .color = 5},
    };
    EXPECT_EQ(grid->cells, expected);
}

struct Fault {
    const char* name;
    const char* text;
    const char* message;
};

class PiecesTextFault : public ::testing::TestWithParam<Fault> {};

TEST_P(PiecesTextFault, IsRefusedWithItsReason) {
    std::string error;
    EXPECT_FALSE(ParsePiecesText(GetParam().text, error));
    EXPECT_EQ(error, GetParam().message);
}

// Lines are counted from 1, and the first row sets the width that later rows must match. Lines
// holding only spaces are not rows, so a text made of them has no pieces at all.
INSTANTIATE_TEST_SUITE_P(
    Faults, PiecesTextFault,
    ::testing::Values(Fault{"UnknownLetter", "0 1\n2 X\n", "line 2: unknown piece \"X\""},
                      Fault{"ShortRow", "0 1 2\n2 1\n", "line 2: 2 pieces, the first row has 3"},
                      Fault{"ThreeCharacters", "0 1V2\n", "line 1: unknown piece \"1V2\""},
                      Fault{"UnknownKind", "0 1Q\n", "line 1: unknown piece \"1Q\""},
                      Fault{"UnknownIngredient", "0 I3\n", "line 1: unknown piece \"I3\""},
                      Fault{"ColourSix", "0 6\n", "line 1: unknown piece \"6\" (colours are 0-5)"},
                      Fault{"StripedColourNine", "9V 0\n",
                            "line 1: unknown piece \"9V\" (colours are 0-5)"},
                      Fault{"Empty", "\n \n", "no pieces"}),
    [](const auto& test) { return std::string(test.param.name); });

// The message must stay short however long the token is: it gives a cut piece of the token and its
// full length in bytes.
TEST(PiecesText, AHugeTokenIsCutInTheMessage) {
    std::string error;
    EXPECT_FALSE(ParsePiecesText("0 " + std::string(10'000'000, 'X') + "\n", error));
    EXPECT_LT(error.size(), 120u);
    EXPECT_NE(error.find("... (10000000 bytes)"), std::string::npos) << error;
}

// Special pieces and empty squares must survive the way onto the board and back. At takes the
// column first, so (1, 1) is the B and (1, 0) the 1V.
TEST(PiecesText, PlacedBoardWritesBackTheSameText) {
    const char* text = "0 1V 2H .\n3P B I1 4\n. 2 0 1\n";
    TestBoard board(text, LevelText());
    EXPECT_EQ(board.Pieces(), text);
    EXPECT_EQ(board.At(1, 1)->sprRenderer->sprite, "bomb");
    EXPECT_EQ(board.At(1, 0)->sprRenderer->sprite, "item_1_striped_v");
}

TEST(PiecesText, RefusesABoardOfAnotherSize) {
    TestBoard board("0 1\n1 0\n", LevelText());
    std::string error;
    const auto grid = ParsePiecesText("0 1 2\n", error);
    // Parsing succeeds, so the refusal comes from PlacePieces, which returns its reason as text
    // with columns before rows.
    ASSERT_TRUE(grid);
    EXPECT_EQ(PlacePieces(board.lm(), *grid), "the pieces are 3x1, the board 2x2");
}

}  // namespace
}  // namespace lantaro::test
