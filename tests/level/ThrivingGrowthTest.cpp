/*
 * Checks which piece a thriving block takes over when it spreads, and which squares and pieces
 * stop it. Boards are written as text, pieces are put or removed by hand, and SpreadThrivingBlock
 * is called directly, so no move or match is involved. The growth tests compare all thriving
 * squares with the expected set, which also catches a second growth in one call. A flag set when a
 * thriving block was broken uses up one spread.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "LevelFixture.h"
#include "platform/SpriteRenderer.h"

namespace lantaro {
namespace {

// Row 0 is the first line of the grid text, the top of the board, so the bottom neighbour has the
// higher row.
struct Cell {
    int col;
    int row;
};

// A 3x3 board of plain squares and thriving blocks; every plain square holds a plain piece
// except the listed ones.
struct GrowthCase {
    const char* name;
    std::string grid;
    std::vector<Cell> withoutPiece;
    // The one square expected to turn thriving in a single spread.
    Cell grows;
};

// 17 is a thriving block, 11 a plain square. In the second case (0, 1) has no piece, so the block
// at (0, 2) grows right to (1, 2), although the one at (0, 0) could have taken (1, 0). Each of the
// last three cases also removes the piece the case before it grew onto, which brings out the next
// neighbour in the order.
const GrowthCase kOrder[] = {
    // Column 0 is scanned before the bottom row.
    {"ColumnsLeftToRight", "17 11 11\n11 11 11\n11 17 11\n", {}, {0, 1}},
    // Within a column the bottom thriving block comes first.
    {"BottomUpWithinAColumn", "17 11 11\n11 11 11\n17 11 11\n", {{0, 1}}, {1, 2}},
    {"BottomNeighbourFirst", "11 11 11\n11 17 11\n11 11 11\n", {}, {1, 2}},
    {"ThenTop", "11 11 11\n11 17 11\n11 11 11\n", {{1, 2}}, {1, 0}},
    {"ThenLeft", "11 11 11\n11 17 11\n11 11 11\n", {{1, 2}, {1, 0}}, {0, 1}},
    {"ThenRight", "11 11 11\n11 17 11\n11 11 11\n", {{1, 2}, {1, 0}, {0, 1}}, {2, 1}},
};

class ThrivingGrowthTest : public LevelFixture {
  protected:
    // Starts the level with a plain piece on every plain square except the listed ones.
    void StartWithPieces(const std::string& grid, int cols, const std::vector<Cell>& without) {
        // The height is fixed at 3, so every grid passed in needs three lines.
        StartLevel(LevelText(cols, 3, grid));
        for (int row = 0; row < 3; ++row) {
            for (int col = 0; col < cols; ++col) {
                const bool skip = std::any_of(without.begin(), without.end(),
                                              [&](Cell c) { return c.col == col && c.row == row; });
                // Thriving squares are left as the level made them, so listing one as without a
                // piece has no effect.
                if (At(col, row).type != SquareTypes::EMPTY) {
                    continue;
                }
                // Both branches act on the square, so the outcome does not depend on what the
                // level start left there.
                if (skip) {
                    RemovePiece(At(col, row));
                } else {
                    PutPiece(At(col, row));
                }
            }
        }
    }

    // Sorted by column, then row.
    std::vector<std::pair<int, int>> ThrivingCells(int cols) {
        std::vector<std::pair<int, int>> cells;
        for (int col = 0; col < cols; ++col) {
            for (int row = 0; row < 3; ++row) {
                if (At(col, row).type == SquareTypes::THRIVING) {
                    cells.emplace_back(col, row);
                }
            }
        }
        return cells;
    }
};

TEST_F(ThrivingGrowthTest, OneBlockGrowsOntoTheFirstFreePieceInScanOrder) {
    for (const GrowthCase& c : kOrder) {
        SCOPED_TRACE(c.name);
        StartWithPieces(c.grid, 3, c.withoutPiece);
        // The squares before the spread plus the expected one. Pairs sort by column and then row,
        // the order ThrivingCells returns, so the lists can be compared directly.
        std::vector<std::pair<int, int>> expected = ThrivingCells(3);
        expected.emplace_back(c.grows.col, c.grows.row);
        std::sort(expected.begin(), expected.end());
        lm.SpreadThrivingBlock();
        EXPECT_EQ(ThrivingCells(3), expected);
        lm.SetGameStatus(GameState::Map);
    }
}

TEST_F(ThrivingGrowthTest, GrownBlockReplacesThePiece) {
    StartWithPieces("11 11\n17 11\n11 11\n", 2, {});
    // The square below the block at (0, 1), the first neighbour it tries.
    Square& target = At(0, 2);
    // Taken before the spread, which empties target.item. The piece's object is checked only after
    // a further frame, when it must be gone.
    const Handle<GameObject> piece = target.item->gameObject().handle();
    lm.SpreadThrivingBlock();
    ASSERT_EQ(target.type, SquareTypes::THRIVING);
    EXPECT_FALSE(target.item);
    ASSERT_EQ(target.block.size(), 1u);
    EXPECT_EQ(target.block[0]->GetComponent<SpriteRenderer>()->sprite, "thriving");
    EXPECT_EQ(target.block[0]->GetComponent<SpriteRenderer>()->sortingOrder, 3);
    run.RunFrames(1);
    EXPECT_FALSE(piece);
}

TEST_F(ThrivingGrowthTest, NeverGrowsWhereNoPlainPieceStandsFree) {
    struct Case {
        const char* name;
        std::string neighbour;
        bool piece;
        ItemsTypes kind;
    };
    // The first five rows put a plain piece on a square that cannot be overgrown, the next three a
    // special piece on a plain square, and the last leaves a plain square empty.
    const Case cases[] = {
        {"Block", "21", true, ItemsTypes::NONE},
        {"DoubleBlock", "51", true, ItemsTypes::NONE},
        {"Wire", "13", true, ItemsTypes::NONE},
        {"Hole", "00", true, ItemsTypes::NONE},
        {"Solid", "14", true, ItemsTypes::NONE},
        {"StripedPiece", "11", true, ItemsTypes::VERTICAL_STRIPPED},
        {"Bomb", "11", true, ItemsTypes::BOMB},
        {"Ingredient", "11", true, ItemsTypes::INGREDIENT},
        {"NoPiece", "11", false, ItemsTypes::NONE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // With only two squares, the neighbour is the one place the block could grow, so a refusal
        // cannot be hidden by growth elsewhere.
        StartLevel(LevelText(2, 1, "17 " + c.neighbour + "\n"));
        Square& neighbour = At(1, 0);
        if (c.piece) {
            PutPiece(neighbour, c.kind);
        } else {
            RemovePiece(neighbour);
        }
        const SquareTypes before = neighbour.type;
        // Layers are compared with their own start, since some squares already begin with blocks
        // on them.
        const std::size_t layers = neighbour.block.size();
        lm.SpreadThrivingBlock();
        EXPECT_EQ(neighbour.type, before);
        EXPECT_EQ(neighbour.block.size(), layers);
        // The piece was put even on a hole or a solid square, so it is the square that prevents
        // the growth, not a lack of a piece.
        EXPECT_EQ(static_cast<bool>(neighbour.item), c.piece);
        lm.SetGameStatus(GameState::Map);
    }
}

TEST_F(ThrivingGrowthTest, ABrokenThrivingBlockStopsOneGrowth) {
    StartWithPieces("11 11\n17 11\n11 11\n", 2, {});
    // The first spread only clears the flag and leaves (0, 1) alone; the second grows to (0, 2) as
    // usual.
    lm.thrivingBlockDestroyed = true;
    lm.SpreadThrivingBlock();
    EXPECT_EQ(ThrivingCells(2), (std::vector<std::pair<int, int>>{{0, 1}}));
    EXPECT_FALSE(lm.thrivingBlockDestroyed);
    lm.SpreadThrivingBlock();
    EXPECT_EQ(ThrivingCells(2), (std::vector<std::pair<int, int>>{{0, 1}, {0, 2}}));
    EXPECT_FALSE(lm.thrivingBlockDestroyed);
}

}  // namespace
}  // namespace lantaro
