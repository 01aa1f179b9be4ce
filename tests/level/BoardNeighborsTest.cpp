/*
 * Checks how squares find each other and what pieces may pass. Lookups go by column and row,
 * through the level manager or from a square to its neighbour, with an optional safe flag for
 * places off the board. The later tests read the entry and exit rules per cell code, and the
 * search for a solid above.
 */
#include <vector>

#include "LevelFixture.h"

namespace lantaro {
namespace {

using BoardNeighborsTest = LevelFixture;

TEST_F(BoardNeighborsTest, LookupsClampWhenSafeAndMissWhenNot) {
    StartLevel(LevelText(3, 3, "11 11 11\n11 00 11\n11 11 11\n"));
    EXPECT_EQ(lm.GetSquare(-1, 0), nullptr);
    EXPECT_EQ(lm.GetSquare(3, 1), nullptr);
    EXPECT_EQ(lm.GetSquare(1, 3), nullptr);
    // With the safe flag, column and row are clamped separately: 5,7 becomes 2,2 on this 3x3
    // board, and 1,-4 keeps its column and becomes 1,0.
    EXPECT_EQ(lm.GetSquare(-1, 0, true), &At(0, 0));
    EXPECT_EQ(lm.GetSquare(5, 7, true), &At(2, 2));
    EXPECT_EQ(lm.GetSquare(1, -4, true), &At(1, 0));

    Square& corner = At(0, 0);
    EXPECT_EQ(corner.GetNeighborLeft(), nullptr);
    EXPECT_EQ(corner.GetNeighborLeft(true), &corner);
    EXPECT_EQ(corner.GetNeighborTop(), nullptr);
    EXPECT_EQ(corner.GetNeighborTop(true), &corner);
    EXPECT_EQ(corner.GetNeighborRight(), &At(1, 0));
    EXPECT_EQ(corner.GetNeighborBottom(), &At(0, 1));
    EXPECT_EQ(At(2, 2).GetNeighborRight(), nullptr);
    EXPECT_EQ(At(2, 2).GetNeighborBottom(true), &At(2, 2));
}

// The vectors are compared in order, so a change in the order of the neighbours fails here. Sides
// off the board are left out rather than given as null, while the hole at 1,1 is listed like a
// square.
TEST_F(BoardNeighborsTest, AllNeighborsComeBottomTopLeftRightIncludingHoles) {
    StartLevel(LevelText(3, 3, "11 11 11\n11 00 11\n11 11 11\n"));
    EXPECT_EQ(At(1, 1).GetAllNeghbors(),
              (std::vector<Square*>{&At(1, 2), &At(1, 0), &At(0, 1), &At(2, 1)}));
    EXPECT_EQ(At(0, 0).GetAllNeghbors(), (std::vector<Square*>{&At(0, 1), &At(1, 0)}));
    EXPECT_EQ(At(2, 2).GetAllNeghbors(), (std::vector<Square*>{&At(2, 1), &At(1, 2)}));
    EXPECT_EQ(At(1, 0).GetAllNeghbors(), (std::vector<Square*>{&At(1, 1), &At(0, 0), &At(2, 0)}));
}

TEST_F(BoardNeighborsTest, PassageDependsOnTheSquareKind) {
    struct Case {
        const char* code;
        bool into;
        bool out;
    };
    // The two directions are independent. A wire lets a piece in but not out, while a hole and the
    // solid, undestroyable and thriving kinds refuse entry yet do not forbid leaving.
    const Case cases[] = {{"00", false, true}, {"11", true, true},  {"21", true, true},
                          {"51", true, true},  {"13", true, false}, {"23", true, false},
                          {"14", false, true}, {"16", false, true}, {"17", false, true}};
    std::string row;
    for (const Case& c : cases) {
        row += std::string(c.code) + " ";
    }
    const int cols = static_cast<int>(std::size(cases));
    StartLevel(LevelText(cols, 1, row + "\n"));
    for (int col = 0; col < cols; ++col) {
        SCOPED_TRACE(cases[col].code);
        EXPECT_EQ(At(col, 0).CanGoInto(), cases[col].into);
        EXPECT_EQ(At(col, 0).CanGoOut(), cases[col].out);
    }
}

TEST_F(BoardNeighborsTest, SolidAboveLooksUpTheColumnOnly) {
    // Column 0: a solid in row 1; column 1: undestroyable at the top; column 2: thriving at the
    // bottom; column 3: wire and block, which pieces pass.
    StartLevel(LevelText(4, 3, "11 16 11 13\n14 11 11 21\n11 11 17 11\n"));
    // Indexed by row, then column. The square itself counts as well: in column 0 the solid in row
    // 1 marks rows 1 and 2 but not row 0 above it, and the thriving square at the bottom of column
    // 2 marks itself alone.
    const bool expected[3][4] = {
        {false, true, false, false},
        {true, true, false, false},
        {true, true, true, false},
    };
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 4; ++col) {
            EXPECT_EQ(At(col, row).IsHaveSolidAbove(), expected[row][col]) << col << "," << row;
        }
    }
}

}  // namespace
}  // namespace lantaro
