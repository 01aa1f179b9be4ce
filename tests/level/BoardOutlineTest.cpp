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

enum class Kind { Straight, OuterCorner, InnerCorner };

// One outline piece, its place in thousandths so that float noise does not matter.
struct Piece {
    Kind kind;
    int rotation;
    int x;
    int y;

    friend auto operator<=>(const Piece&, const Piece&) = default;
    friend std::ostream& operator<<(std::ostream& os, const Piece& p) {
        return os << "{" << static_cast<int>(p.kind) << " rot " << p.rotation << " at " << p.x
                  << "," << p.y << "}";
    }
};

constexpr int kEdge = 425;
constexpr int kCorner = 15;
constexpr int kHoleSide = 395;

Piece Straight(int rotation, int x, int y) {
    return {Kind::Straight, rotation, x, y};
}
Piece Outer(int rotation, int x, int y) {
    return {Kind::OuterCorner, rotation, x, y};
}
Piece Inner(int rotation) {
    return {Kind::InnerCorner, rotation, 0, 0};
}

using Cell = std::pair<int, int>;
using Expected = std::map<Cell, std::vector<Piece>>;

// The rim of a 3x3 board whose corners and edge middles are all squares.
Expected FullRim3x3() {
    const Piece topLeft = Outer(180, -kCorner, kCorner);
    const Piece topRight = Outer(90, kCorner, kCorner);
    const Piece bottomLeft = Outer(-90, -kCorner, -kCorner);
    const Piece bottomRight = Outer(0, kCorner, -kCorner);
    return {
        {{0, 0}, {topLeft, topLeft}},        {{1, 0}, {Straight(270, 0, kEdge)}},
        {{2, 0}, {topRight, topRight}},      {{0, 1}, {Straight(0, -kEdge, 0)}},
        {{2, 1}, {Straight(180, kEdge, 0)}}, {{0, 2}, {bottomLeft, bottomLeft}},
        {{1, 2}, {Straight(90, 0, -kEdge)}}, {{2, 2}, {bottomRight, bottomRight}},
    };
}

struct OutlineCase {
    const char* name;
    int size;
    std::string grid;
    Expected pieces;  // squares not listed get none
};

std::vector<OutlineCase> Cases() {
    Expected centreHole = FullRim3x3();
    centreHole[{1, 1}] = {Inner(0), Inner(180), Inner(270), Inner(90)};

    Expected holeColumn = FullRim3x3();
    const std::vector<Piece> leftAndRight = {Straight(0, -kHoleSide, 0), Straight(0, kHoleSide, 0)};
    holeColumn[{1, 0}] = leftAndRight;
    holeColumn[{1, 1}] = leftAndRight;
    holeColumn[{1, 2}] = leftAndRight;

    Expected holeRow = FullRim3x3();
    const std::vector<Piece> aboveAndBelow = {Straight(90, 0, kHoleSide),
                                              Straight(90, 0, -kHoleSide)};
    holeRow[{0, 1}] = aboveAndBelow;
    holeRow[{1, 1}] = aboveAndBelow;
    holeRow[{2, 1}] = aboveAndBelow;

    // Each board corner cut away by three holes.
    const Expected diamond = {
        {{1, 0}, {Inner(180)}},
        {{2, 0}, {Straight(270, 0, kEdge)}},
        {{3, 0}, {Inner(90)}},
        {{0, 1}, {Inner(180)}},
        {{1, 1}, {Outer(180, -kCorner, kCorner)}},
        {{3, 1}, {Outer(90, kCorner, kCorner)}},
        {{4, 1}, {Inner(90)}},
        {{0, 2}, {Straight(0, -kEdge, 0)}},
        {{4, 2}, {Straight(180, kEdge, 0)}},
        {{0, 3}, {Inner(270)}},
        {{1, 3}, {Outer(270, -kCorner, -kCorner)}},
        {{3, 3}, {Outer(0, kCorner, -kCorner)}},
        {{4, 3}, {Inner(0)}},
        {{1, 4}, {Inner(270)}},
        {{2, 4}, {Straight(90, 0, -kEdge)}},
        {{3, 4}, {Inner(0)}},
    };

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
                    found.push_back({kind, static_cast<int>(std::lround(t.localRotation)),
                                     static_cast<int>(std::lround(t.localPosition.x * 1000)),
                                     static_cast<int>(std::lround(t.localPosition.y * 1000))});
                }
                auto it = c.pieces.find({col, row});
                std::vector<Piece> expected =
                    it == c.pieces.end() ? std::vector<Piece>{} : it->second;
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
