/*
 * Checks the frame drawn around a board and its holes. Each case names the pieces expected under
 * each cell, built from a few constants for sides and corners. The test starts the level, gathers
 * the children named "outline" of each square, turns them into Piece values and compares the two
 * lists after sorting. Holes have square objects too, and the pieces along a hole's sides hang
 * under the hole, not under the squares next to it.
 */
#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "LevelFixture.h"
#include "platform/SpriteRenderer.h"

namespace lantaro {
namespace {

// A straight piece lies along one side, an outer corner goes round a square that sticks out, and
// an inner corner fills the angle of a hole.
enum class Kind { Straight, OuterCorner, InnerCorner };

// One outline piece, its place in thousandths so that float noise does not matter.
struct Piece {
    // The defaulted comparison goes through the fields in this order. It serves both the sorting
    // and the equality check.
    Kind kind;
    int rotation;
    int x;
    int y;
    int z = 0;

    friend auto operator<=>(const Piece&, const Piece&) = default;
    // Lets a failed comparison print the pieces in readable form.
    friend std::ostream& operator<<(std::ostream& os, const Piece& p) {
        return os << "{" << static_cast<int>(p.kind) << " rot " << p.rotation << " at " << p.x
                  << "," << p.y << "," << p.z << "}";
    }
};

// Lengths in thousandths of a unit: a straight piece lies 0.425 from the centre of its square.
constexpr int kEdge = 425;
constexpr int kCorner = 15;
// Squares are 1200 apart, so a neighbour's edge piece, 425 from that neighbour's centre, is 1200 -
// 425 = 775 from the centre of the hole.
constexpr int kHoleSide = 775;
constexpr int kInnerCornerDepth = -10;

Piece Straight(int rotation, int x, int y) {
    return {Kind::Straight, rotation, x, y};
}
Piece Outer(int rotation, int x, int y) {
    return {Kind::OuterCorner, rotation, x, y};
}
// An inner corner sits at the centre of the hole and is told apart by its rotation; its depth puts
// it slightly in front of the straight pieces.
Piece Inner(int rotation) {
    return {Kind::InnerCorner, rotation, 0, 0, kInnerCornerDepth};
}

// The straight pieces of a square's sides on the board's edge, and of a hole's sides that
// border a square: the same piece in the same place relative to that square.
const Piece kLeftEdge = Straight(0, -kEdge, 0);
const Piece kBottomEdge = Straight(90, 0, -kEdge);
const Piece kRightEdge = Straight(180, kEdge, 0);
const Piece kTopEdge = Straight(270, 0, kEdge);
// Named by where the square lies as seen from the hole. A square to the left shows its right edge,
// hence the rotation of 180 that kRightEdge has, at x = -775.
const Piece kSquareLeft = Straight(180, -kHoleSide, 0);
const Piece kSquareBelow = Straight(270, 0, -kHoleSide);
const Piece kSquareRight = Straight(0, kHoleSide, 0);
const Piece kSquareAbove = Straight(90, 0, kHoleSide);

// Corner pieces by the corner of the square that sticks out.
const Piece kTopLeft = Outer(180, -kCorner, kCorner);
const Piece kTopRight = Outer(90, kCorner, kCorner);
const Piece kBottomLeft = Outer(270, -kCorner, -kCorner);
const Piece kBottomRight = Outer(0, kCorner, -kCorner);

using Cell = std::pair<int, int>;
using Expected = std::map<Cell, std::vector<Piece>>;

// The rim of a 3x3 board whose corners and edge middles are all squares.
Expected FullRim3x3() {
    // A corner square gets two sides and the corner between them, an edge middle one side. The
    // centre is not listed and so must have no pieces.
    return {
        {{0, 0}, {kLeftEdge, kTopEdge, kTopLeft}},
        {{1, 0}, {kTopEdge}},
        {{2, 0}, {kRightEdge, kTopEdge, kTopRight}},
        {{0, 1}, {kLeftEdge}},
        {{2, 1}, {kRightEdge}},
        {{0, 2}, {kLeftEdge, kBottomEdge, kBottomLeft}},
        {{1, 2}, {kBottomEdge}},
        {{2, 2}, {kBottomEdge, kRightEdge, kBottomRight}},
    };
}

// The board is square, so size gives both its columns and its rows.
struct OutlineCase {
    const char* name;
    int size;
    std::string grid;
    Expected pieces;  // squares not listed get none
};

std::vector<OutlineCase> Cases() {
    // The hole carries the whole inner frame, while the eight squares around it keep just their
    // rim. An inner corner comes where two sides that meet both border a square, which here is at
    // all four angles.
    Expected centreHole = FullRim3x3();
    centreHole[{1, 1}] = {kSquareAbove, kSquareBelow, kSquareLeft, kSquareRight,
                          Inner(0),     Inner(180),   Inner(270),  Inner(90)};

    // The rim's corner squares beside the hole column or row stick out at that corner too.
    Expected holeColumn = FullRim3x3();
    // The assignment replaces the rim pieces of the top and bottom cells, since a hole on the
    // board's edge draws nothing along that edge. Squares lie left and right but not above or
    // below, so no two bordered sides meet and there is no inner corner.
    for (int row = 0; row < 3; ++row) {
        holeColumn[{1, row}] = {kSquareLeft, kSquareRight};
    }
    holeColumn[{0, 0}].push_back(kTopRight);
    holeColumn[{2, 0}].push_back(kTopLeft);
    holeColumn[{0, 2}].push_back(kBottomRight);
    holeColumn[{2, 2}].push_back(kBottomLeft);

    Expected holeRow = FullRim3x3();
    // The same as the hole column, turned: the cells at both ends of the row lose their rim
    // pieces.
    for (int col = 0; col < 3; ++col) {
        holeRow[{col, 1}] = {kSquareAbove, kSquareBelow};
    }
    holeRow[{0, 0}].push_back(kBottomLeft);
    holeRow[{2, 0}].push_back(kBottomRight);
    holeRow[{0, 2}].push_back(kTopLeft);
    holeRow[{2, 2}].push_back(kTopRight);

    // Each board corner cut away by three holes.
    const Expected diamond = {
        {{1, 0}, {kSquareRight, kSquareBelow, Inner(180)}},
        {{2, 0}, {kTopEdge, kTopLeft, kTopRight}},
        {{3, 0}, {kSquareLeft, kSquareBelow, Inner(90)}},
        {{0, 1}, {kSquareRight, kSquareBelow, Inner(180)}},
        {{1, 1}, {kTopLeft}},
        {{3, 1}, {kTopRight}},
        {{4, 1}, {kSquareLeft, kSquareBelow, Inner(90)}},
        {{0, 2}, {kLeftEdge, kTopLeft, kBottomLeft}},
        {{4, 2}, {kRightEdge, kTopRight, kBottomRight}},
        {{0, 3}, {kSquareAbove, kSquareRight, Inner(270)}},
        {{1, 3}, {kBottomLeft}},
        {{3, 3}, {kBottomRight}},
        {{4, 3}, {kSquareAbove, kSquareLeft, Inner(0)}},
        {{1, 4}, {kSquareAbove, kSquareRight, Inner(270)}},
        {{2, 4}, {kBottomEdge, kBottomLeft, kBottomRight}},
        {{3, 4}, {kSquareAbove, kSquareLeft, Inner(0)}},
    };

    // In CutCorners the hole at 0,0 touches no square with a side and gets nothing. The hole at
    // 1,0 has squares to the right and below, so it gets two sides and an inner corner, and the
    // square at 1,1 adds its own outer corner at the top left.
    return {
        {"Full", 3, "11 11 11\n11 11 11\n11 11 11\n", FullRim3x3()},
        {"CentreHole", 3, "11 11 11\n11 00 11\n11 11 11\n", centreHole},
        {"HoleColumn", 3, "11 00 11\n11 00 11\n11 00 11\n", holeColumn},
        {"HoleRow", 3, "11 11 11\n00 00 00\n11 11 11\n", holeRow},
        {"CutCorners", 5,
         "00 00 11 00 00\n00 11 11 11 00\n11 11 11 11 11\n00 11 11 11 00\n00 00 11 00 00\n",
         diamond},
    };
}

using BoardOutlineTest = LevelFixture;

TEST_F(BoardOutlineTest, PiecesFollowTheBoardEdgeAndItsHoles) {
    for (const OutlineCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        StartLevel(LevelText(c.size, c.size, c.grid));
        for (int row = 0; row < c.size; ++row) {
            for (int col = 0; col < c.size; ++col) {
                SCOPED_TRACE(std::to_string(col) + "," + std::to_string(row));
                std::vector<Piece> found;
                for (GameObject* child : At(col, row).gameObject().children()) {
                    if (child->name() != "outline") {
                        continue;
                    }
                    const auto* sprite = child->GetComponent<SpriteRenderer>();
                    ASSERT_NE(sprite, nullptr);
                    EXPECT_EQ(sprite->sortingOrder, -1);
                    // Straight is the default because straight pieces can have different sprites;
                    // one that is neither corner has to be in the outline1 list.
                    Kind kind = Kind::Straight;
                    if (sprite->sprite == "outline_outer_corner") {
                        kind = Kind::OuterCorner;
                    } else if (sprite->sprite == "outline_inner_corner") {
                        kind = Kind::InnerCorner;
                    } else {
                        EXPECT_NE(std::find(lm.outline1.begin(), lm.outline1.end(), sprite->sprite),
                                  lm.outline1.end())
                            << sprite->sprite;
                    }
                    const Transform& t = child->transform();
                    // Rounding to whole thousandths lets places be compared exactly: 0.425 becomes
                    // 425 even with a little float error.
                    found.push_back({kind, static_cast<int>(std::lround(t.localRotation)),
                                     static_cast<int>(std::lround(t.localPosition.x * 1000)),
                                     static_cast<int>(std::lround(t.localPosition.y * 1000)),
                                     static_cast<int>(std::lround(t.localPosition.z * 1000))});
                }
                // A cell missing from the map stands for an empty list, so a stray piece on an
                // inner square or an outlying hole fails too.
                auto it = c.pieces.find({col, row});
                std::vector<Piece> expected =
                    it == c.pieces.end() ? std::vector<Piece>{} : it->second;
                // Both lists are sorted because the order in which the pieces were created does
                // not matter; a doubled piece still shows as a difference.
                std::sort(found.begin(), found.end());
                std::sort(expected.begin(), expected.end());
                EXPECT_EQ(found, expected);
            }
        }
        lm.SetGameStatus(GameState::Map);
    }
}

}  // namespace
}  // namespace lantaro
