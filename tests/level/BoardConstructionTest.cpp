/*
 * Checks the board that a level text builds, before a move is made. One test puts many cell codes
 * side by side in a single row and compares each square's type and layer objects with a table. The
 * others check the drawing order of stacked layers, the light and dark pattern, and the squares'
 * places under the game field. The layers are read from the square's block list, which runs from
 * bottom to top.
 */
#include <string>
#include <utility>
#include <vector>

#include "LevelFixture.h"
#include "platform/SpriteRenderer.h"

namespace lantaro {
namespace {

// What one layer object should look like; z is its local depth under the square, where a lower
// value is nearer the camera.
struct Layer {
    std::string name;
    std::string sprite;
    int order;
    float z;
};

// A two-digit cell code and the square it should build.
struct CellCase {
    const char* code;
    SquareTypes type;
    bool squareVisible;
    std::vector<Layer> layers;  // bottom first
};

// Both block layers share one depth, so the sorting order alone puts the second above the first.
// The obstacles are ahead in both order and depth.
const Layer kBlock{"Block(Clone)", "block", 0, -0.01f};
const Layer kDoubleTop{"Block(Clone)", "block_double", 1, -0.01f};
const Layer kWire{"WireBlock(Clone)", "wire", 3, -0.5f};
const Layer kSolid{"SolidBlock(Clone)", "solid", 3, -0.5f};
// The test gives the undestroyable template order 5: that layer keeps its own order.
const Layer kUndestroyable{"UndestroyableBlock(Clone)", "undestroyable", 5, -0.5f};
const Layer kThriving{"ThrivingBlock(Clone)", "thriving", 3, -0.5f};

// In the codes starting with 1, 2 or 5 the first digit sets the blocks (none, one, two) and the
// second may add an obstacle on top: 3 wire, 4 solid, 6 undestroyable, 7 thriving. So 54 gives
// block, double block and solid, and the square takes its type from the top layer. A leading 0
// gives a hole whatever follows, and pairs such as 33 or 86 give a plain square without layers.
const CellCase kCells[] = {
    {"00", SquareTypes::NONE, false, {}},
    {"03", SquareTypes::NONE, false, {}},
    {"07", SquareTypes::NONE, false, {}},
    {"10", SquareTypes::EMPTY, true, {}},
    {"11", SquareTypes::EMPTY, true, {}},
    {"12", SquareTypes::EMPTY, true, {}},
    {"15", SquareTypes::EMPTY, true, {}},
    {"18", SquareTypes::EMPTY, true, {}},
    {"13", SquareTypes::WIREBLOCK, true, {kWire}},
    {"14", SquareTypes::SOLIDBLOCK, true, {kSolid}},
    {"16", SquareTypes::UNDESTROYABLE, true, {kUndestroyable}},
    {"17", SquareTypes::THRIVING, true, {kThriving}},
    {"21", SquareTypes::BLOCK, true, {kBlock}},
    {"23", SquareTypes::WIREBLOCK, true, {kBlock, kWire}},
    {"26", SquareTypes::UNDESTROYABLE, true, {kBlock, kUndestroyable}},
    {"51", SquareTypes::BLOCK, true, {kBlock, kDoubleTop}},
    {"54", SquareTypes::SOLIDBLOCK, true, {kBlock, kDoubleTop, kSolid}},
    {"57", SquareTypes::THRIVING, true, {kBlock, kDoubleTop, kThriving}},
    {"33", SquareTypes::EMPTY, true, {}},
    {"44", SquareTypes::EMPTY, true, {}},
    {"63", SquareTypes::EMPTY, true, {}},
    {"74", SquareTypes::EMPTY, true, {}},
    {"86", SquareTypes::EMPTY, true, {}},
    {"97", SquareTypes::EMPTY, true, {}},
};

using BoardConstructionTest = LevelFixture;

TEST_F(BoardConstructionTest, CellCodeBuildsTypeLayersAndSprites) {
    lm.undestroyableBlockTemplate = Template{
        "UndestroyableBlock",
        [](GameObject& object) { object.AddComponent<SpriteRenderer>("undestroyable", 5); }};
    // All cases side by side in one row.
    std::string row;
    // Column n of the row holds case n, which the loop below relies on.
    for (const CellCase& cell : kCells) {
        row += std::string(cell.code) + " ";
    }
    const int cols = static_cast<int>(std::size(kCells));
    StartLevel(LevelText(cols, 1, row + "\n"));

    for (int col = 0; col < cols; ++col) {
        const CellCase& cell = kCells[col];
        SCOPED_TRACE(cell.code);
        Square& square = At(col, 0);
        EXPECT_EQ(square.type, cell.type);
        EXPECT_EQ(square.gameObject().GetComponent<SpriteRenderer>()->visible, cell.squareVisible);
        // This stops the test on a wrong count, since the loop below indexes the square's list by
        // the expected layers.
        ASSERT_EQ(square.block.size(), cell.layers.size());
        for (std::size_t i = 0; i < cell.layers.size(); ++i) {
            const Layer& want = cell.layers[i];
            GameObject* layer = square.block[i].get();
            ASSERT_NE(layer, nullptr);
            EXPECT_EQ(layer->name(), want.name);
            EXPECT_EQ(layer->parent(), &square.gameObject());
            EXPECT_FLOAT_EQ(layer->transform().localPosition.z, want.z);
            const auto* sprite = layer->GetComponent<SpriteRenderer>();
            ASSERT_NE(sprite, nullptr);
            EXPECT_EQ(sprite->sprite, want.sprite);
            EXPECT_EQ(sprite->sortingOrder, want.order);
            EXPECT_TRUE(sprite->visible);
        }
    }
}

// How far in front an object draws: sorting order first, then nearness to the camera.
std::pair<int, float> DrawDepth(const GameObject& object) {
    // Pairs compare by their first member and use the second on a tie. The depth is negated so
    // that nearer means greater: a block at order 0 and z -0.01 gives {0, 0.01}, a solid at order
    // 3 and z -0.5 gives {3, 0.5}.
    return {object.GetComponent<SpriteRenderer>()->sortingOrder,
            -object.transform().localPosition.z};
}

TEST_F(BoardConstructionTest, LayersStackInDrawingOrder) {
    StartLevel(LevelText(1, 1, "54\n"));
    Square& square = At(0, 0);
    // The climb starts from the square's own sprite, so the lowest layer has to draw in front of
    // that too.
    std::pair<int, float> below = DrawDepth(square.gameObject());
    for (const Handle<GameObject>& layer : square.block) {
        EXPECT_LT(below, DrawDepth(*layer));
        below = DrawDepth(*layer);
    }
    // Taken before the hit removes the layer from the list; its object lives on for a while. below
    // still holds the depth the solid had in place, so the last check says that a broken obstacle
    // moves further to the front.
    GameObject& top = *square.block.back();
    square.DestroyBlock();
    EXPECT_LT(below, DrawDepth(top));
}

struct ChequerCase {
    int cols;
    int rows;
    bool darkTopLeft;
};

TEST_F(BoardConstructionTest, SquaresAlternateLikeAChessboard) {
    // The corner's shade goes with the number of columns: 8 and 2 start dark, 9, 3 and 1 start
    // light. The row counts differ between 9x3 and 3x2 without changing the result.
    const ChequerCase cases[] = {
        {9, 3, false}, {8, 3, true}, {3, 2, false}, {2, 3, true}, {1, 3, false}};
    for (const ChequerCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.cols) + "x" + std::to_string(c.rows));
        std::string grid;
        for (int r = 0; r < c.rows; ++r) {
            for (int col = 0; col < c.cols; ++col) {
                grid += "11 ";
            }
            grid += "\n";
        }
        StartLevel(LevelText(c.cols, c.rows, grid));
        for (int r = 0; r < c.rows; ++r) {
            for (int col = 0; col < c.cols; ++col) {
                // A square whose column and row add up to an even number has the corner's shade.
                // On the 8x3 board 0,0 is dark and 1,0 light; on 3x2 it is the other way round.
                const bool dark = ((col + r) % 2 == 0) == c.darkTopLeft;
                EXPECT_EQ(At(col, r).gameObject().GetComponent<SpriteRenderer>()->sprite,
                          dark ? "square_dark" : "square")
                    << col << "," << r;
            }
        }
        lm.SetGameStatus(GameState::Map);
    }
}

TEST_F(BoardConstructionTest, SquaresSitOnTheGridUnderTheBoardFromItsOrigin) {
    // A board left away from the origin by an earlier level must not shift the new squares.
    lm.GameField->transform().localPosition = {5, 5, 0};
    StartLevel(LevelText(3, 2, "11 00 21\n14 11 51\n"));
    ASSERT_EQ(lm.squaresArray.size(), 6u);
    for (int row = 0; row < 2; ++row) {
        for (int col = 0; col < 3; ++col) {
            SCOPED_TRACE(std::to_string(col) + "," + std::to_string(row));
            // Squares are stored row by row, holes included: column 2 of row 1 is at index 2 + 1 *
            // 3 = 5.
            Square* square = lm.squaresArray[static_cast<std::size_t>(col + row * 3)].get();
            ASSERT_NE(square, nullptr);
            EXPECT_EQ(square->col, col);
            EXPECT_EQ(square->row, row);
            EXPECT_EQ(square->gameObject().parent(), lm.GameField.get());
            const Vec3 p = square->transform().localPosition;
            // Squares are 1.2 apart and rows run downwards, so column 2 of row 1 sits at 2.4,
            // -1.2.
            EXPECT_NEAR(p.x, 1.2f * col, 1e-5);
            EXPECT_NEAR(p.y, -1.2f * row, 1e-5);
            EXPECT_EQ(p.z, 0);
        }
    }
}

}  // namespace
}  // namespace lantaro
