/*
 * Checks how lines are found on a board and how they are joined into groups that earn a special
 * piece. The GetCombine tests place a board from text, optionally set the dragged or switched
 * piece on the LevelManager, and compare the size and kind of each group. The later tests go one
 * layer down, to the line finder of a single square and the board-wide GetMatches. In the board
 * texts a dot is a square without a piece, and row 0 is the first line.
 */
#include "match/CombineManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <vector>

#include "BoardFromText.h"

namespace lantaro::test {
namespace {

// What is compared of a group: its number of entries and the special kind it earns. A piece shared
// by two lines counts twice in the size.
struct Group {
    std::size_t size;
    ItemsTypes kind;

    friend bool operator==(const Group&, const Group&) = default;
};

// GoogleTest finds this by its name and argument type and uses it to print a group in failure
// messages.
void PrintTo(const Group& g, std::ostream* os) {
    *os << "{" << g.size << " pieces, kind " << static_cast<int>(g.kind) << "}";
}

// The piece the player is taken to have moved last, and the direction of that move; the direction
// decides which way a stripe runs.
struct Dragged {
    int col;
    int row;
    Vec2 moveDirection;
};

struct ShapeCase {
    const char* name;
    const char* pieces;
    std::optional<Dragged> dragged;
    std::vector<Group> groups;
};

class GetCombine : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(GetCombine, GroupsRunsAndChoosesTheSpecialPiece) {
    const ShapeCase& c = GetParam();
    TestBoard board(c.pieces, LevelText());
    LevelManager& lm = board.lm();
    if (c.dragged) {
        Item* piece = board.At(c.dragged->col, c.dragged->row);
        ASSERT_NE(piece, nullptr);
        piece->moveDirection = c.dragged->moveDirection;
        // GetCombine reads the dragged piece from the manager, so this has to be set before the
        // call.
        lm.lastDraggedItem = piece->handle();
    }
    const auto lists = lm.combineManager->GetCombine();
    std::vector<Group> found;
    // The combines are read after the call that fills them. Entry g here and lists[g] describe the
    // same group, which is why the sizes are asserted equal before the loop indexes both.
    for (const Combine* group : lm.combineManager->combines) {
        found.push_back({group->items.size(), group->nextType});
    }
    EXPECT_EQ(found, c.groups) << board.Pieces();
    ASSERT_EQ(lists.size(), found.size());

    // The special kind lands on exactly one piece of its group: the dragged one when it is in it.
    for (std::size_t g = 0; g < lists.size(); ++g) {
        int marked = 0;
        for (const Handle<Item>& piece : lists[g]) {
            marked += piece->nextType != ItemsTypes::NONE ? 1 : 0;
        }
        const bool special = found[g].kind != ItemsTypes::NONE;
        // A joined group lists its shared piece twice.
        const bool shared = std::any_of(lists[g].begin(), lists[g].end(), [&](const auto& p) {
            return p->nextType != ItemsTypes::NONE &&
                   std::count(lists[g].begin(), lists[g].end(), p) == 2;
        });
        // The sum counts entries, not pieces. In the L shape the corner belongs to the column and
        // the row, so it is listed twice: marked there, the kind is counted 2 times, on another
        // piece once. In the T shape the dragged foot of the column lies in one line and gives 1.
        EXPECT_EQ(marked, special ? (shared ? 2 : 1) : 0) << "group " << g;
    }
    // Where a piece was dragged, it has to be the one that carries the kind of the first group.
    if (c.dragged && !c.groups.empty()) {
        EXPECT_EQ(board.At(c.dragged->col, c.dragged->row)->nextType, c.groups[0].kind);
    }
}

const Vec2 kAcross{1.2f, 0};
const Vec2 kDown{0, -1.2f};

// Sizes add up the lines of a shape: an L of 3 and 3 gives 6 although it covers five squares, 4
// and 3 crossing give 7, 5 and 3 give 8. A line of five outranks the crossing, so the last of
// these earns a bomb and not a package.
INSTANTIATE_TEST_SUITE_P(
    Shapes, GetCombine,
    ::testing::Values(
        ShapeCase{
            "LineOfThree", ". . . .\n0 0 0 .\n. . . .\n", std::nullopt, {{3, ItemsTypes::NONE}}},
        ShapeCase{"TwoByTwoIsNothing", "0 0 .\n0 0 .\n. . .\n", std::nullopt, {}},
        ShapeCase{"FourAcrossAfterAHorizontalSwap",
                  "1 1 1 1\n. . . .\n",
                  Dragged{1, 0, kAcross},
                  {{4, ItemsTypes::HORIZONTAL_STRIPPED}}},
        ShapeCase{"FourAcrossAfterAVerticalSwap",
                  "1 1 1 1\n. . . .\n",
                  Dragged{2, 0, kDown},
                  {{4, ItemsTypes::VERTICAL_STRIPPED}}},
        ShapeCase{"FourDownAfterAHorizontalSwap",
                  "2 .\n2 .\n2 .\n2 .\n",
                  Dragged{0, 3, kAcross},
                  {{4, ItemsTypes::HORIZONTAL_STRIPPED}}},
        ShapeCase{"FiveIsABomb",
                  "3 3 3 3 3\n. . . . .\n",
                  Dragged{0, 0, kAcross},
                  {{5, ItemsTypes::BOMB}}},
        ShapeCase{
            "LShapeIsAPackage", "4 . .\n4 . .\n4 4 4\n", std::nullopt, {{6, ItemsTypes::PACKAGE}}},
        ShapeCase{"TShapeIsAPackage",
                  "4 4 4\n. 4 .\n. 4 .\n",
                  Dragged{1, 2, kDown},
                  {{6, ItemsTypes::PACKAGE}}},
        ShapeCase{
            "CrossIsAPackage", ". 4 .\n4 4 4\n. 4 .\n", std::nullopt, {{6, ItemsTypes::PACKAGE}}},
        ShapeCase{"FourAndThreeCrossingIsAPackage",
                  "4 4 4 4\n4 . . .\n4 . . .\n",
                  std::nullopt,
                  {{7, ItemsTypes::PACKAGE}}},
        ShapeCase{"FiveInAShapeIsABomb",
                  "4 4 4 4 4\n4 . . . .\n4 . . . .\n",
                  std::nullopt,
                  {{8, ItemsTypes::BOMB}}},
        ShapeCase{"TwoSeparateLines",
                  "0 0 0 .\n. . . .\n1 1 1 .\n",
                  std::nullopt,
                  {{3, ItemsTypes::NONE}, {3, ItemsTypes::NONE}}},
        ShapeCase{
            "StripedPieceJoinsItsColour", "0 0V 0\n. . .\n", std::nullopt, {{3, ItemsTypes::NONE}}},
        ShapeCase{"BombSplitsARun", "0 0 B 0 0\n. . . . .\n", std::nullopt, {}},
        ShapeCase{"IngredientSplitsARun", "0 I1 0 0\n. . . .\n", std::nullopt, {}}),
    [](const auto& p) { return std::string(p.param.name); });

// The plain test can share its name with the fixture because the parameterised suite is registered
// under the prefix Shapes.
TEST(GetCombine, WithoutADraggedPieceAFourGetsEitherStripe) {
    std::set<ItemsTypes> kinds;
    // Without a dragged piece the stripe is picked at random, so eight seeds are tried and both
    // kinds have to turn up among them. A change in the order of random draws could make this set
    // of seeds too small.
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        TestBoard board("1 1 1 1\n. . . .\n", LevelText(), seed);
        board.lm().combineManager->GetCombine();
        ASSERT_EQ(board.lm().combineManager->combines.size(), 1u);
        kinds.insert(board.lm().combineManager->combines[0]->nextType);
    }
    EXPECT_EQ(kinds, (std::set{ItemsTypes::VERTICAL_STRIPPED, ItemsTypes::HORIZONTAL_STRIPPED}));
}

TEST(GetCombine, TheSwitchedPieceTakesTheKindWhenTheDraggedOneIsAnotherColour) {
    // The dragged piece has colour 5 and stands below the row of 2s, so it is in no group. The
    // piece it changed places with is in the row and takes the kind, while the stripe still
    // follows the dragged piece's direction.
    TestBoard board("2 2 2 2\n. 5 . .\n", LevelText());
    board.At(1, 1)->moveDirection = kDown;
    board.lm().lastDraggedItem = board.At(1, 1)->handle();
    board.lm().lastSwitchedItem = board.At(1, 0)->handle();
    board.lm().combineManager->GetCombine();
    EXPECT_EQ(board.At(1, 0)->nextType, ItemsTypes::VERTICAL_STRIPPED);
    EXPECT_EQ(board.At(1, 1)->nextType, ItemsTypes::NONE);
}

// --- the line finder ---

TEST(FindMatchesAround, GivesTheColumnFirstAndNeverBothLines) {
    TestBoard board(". 4 .\n4 4 4\n. 4 .\n", LevelText());
    Square& middle = *board.lm().GetSquare(1, 1);
    // The middle square lies in a column and a row of three. With no direction given, the column
    // comes back alone, so a caller that wants the row has to ask for it.
    const auto both = middle.FindMatchesAround(FindSeparating::NONE, 3);
    ASSERT_EQ(both.size(), 3u);
    for (const Handle<Item>& piece : both) {
        EXPECT_EQ(piece->square->col, 1);
    }
    const auto row = middle.FindMatchesAround(FindSeparating::HORIZONTAL, 3);
    ASSERT_EQ(row.size(), 3u);
    for (const Handle<Item>& piece : row) {
        EXPECT_EQ(piece->square->row, 1);
    }
    // The corner holds no piece, and a search from there gives an empty result.
    EXPECT_TRUE(board.lm().GetSquare(0, 0)->FindMatchesAround().empty());
}

// A stale square may still name a piece standing elsewhere in the same row: the run takes that
// piece once, so two pieces and their echo make no line of three.
TEST(FindMatchesAround, TakesAPieceNamedTwiceOnce) {
    TestBoard board("0 0 1 6\n7 8 9 6\n", LevelText());
    LevelManager& lm = board.lm();
    const Handle<Item> own = lm.GetSquare(2, 0)->item;
    // The row now reads as 0 0 0 by its squares, but the first and third name the same piece.
    lm.GetSquare(2, 0)->item = board.At(0, 0)->handle();
    Square& first = *lm.GetSquare(0, 0);
    EXPECT_TRUE(first.FindMatchesAround(FindSeparating::HORIZONTAL, 3).empty());
    EXPECT_EQ(first.LineLengthAround(FindSeparating::HORIZONTAL, 3), 0);
    // A run shorter than the minimum counts as 0, not as its real length: the two pieces give 0
    // when 3 are asked for and 2 when 2 are.
    EXPECT_EQ(first.LineLengthAround(FindSeparating::HORIZONTAL, 2), 2);
    EXPECT_TRUE(lm.GetMatches().empty()) << board.Pieces();
    // Gives the square its own piece back, so the board is whole again when it is torn down.
    lm.GetSquare(2, 0)->item = own;
}

struct LinesCase {
    const char* name;
    const char* pieces;
    std::vector<std::size_t> lengths;
};

class GetMatches : public ::testing::TestWithParam<LinesCase> {};

// One length is expected per line, so a row of five has to come back as a single 5 and not as
// overlapping threes.
TEST_P(GetMatches, FindsEveryLineOnce) {
    TestBoard board(GetParam().pieces, LevelText());
    std::vector<std::size_t> lengths;
    for (const auto& line : board.lm().GetMatches()) {
        lengths.push_back(line.size());
    }
    EXPECT_EQ(lengths, GetParam().lengths);
}

INSTANTIATE_TEST_SUITE_P(Boards, GetMatches,
                         ::testing::Values(LinesCase{"None", "0 1 0\n1 0 1\n0 1 0\n", {}},
                                           LinesCase{"TwoByTwo", "0 0 1\n0 0 1\n1 2 2\n", {}},
                                           LinesCase{"ColumnAndRow", "0 1 2\n0 1 2\n0 2 1\n", {3}},
                                           LinesCase{"RowOfFive", "3 3 3 3 3\n0 1 0 1 0\n", {5}},
                                           LinesCase{"TwoLines", "0 0 0\n1 2 1\n2 2 2\n", {3, 3}},
                                           LinesCase{"BombBreaksIt", "0 0 B 0\n1 2 1 2\n", {}}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(GetMatches, WhileOnlyFallingCountsNewPiecesAlone) {
    TestBoard board("0 0 0\n1 1 1\n. . .\n", LevelText());
    board.lm().onlyFalling = true;
    for (int col = 0; col < 3; ++col) {
        board.At(col, 1)->justCreatedItem = true;
    }
    // One new piece in the row of 0s is not enough: that line still holds two old pieces and must
    // stay out, while the row of 1s is new throughout.
    board.At(2, 0)->justCreatedItem = true;
    const auto lines = board.lm().GetMatches();
    ASSERT_EQ(lines.size(), 1u);
    // The line found has to be the row of 1s.
    EXPECT_EQ(lines[0][0]->color, 1);
}

}  // namespace
}  // namespace lantaro::test
