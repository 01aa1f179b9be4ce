/*
 * Checks a piece's life on the board: the random fill at level start, the choice of colour,
 * creation on an empty square, change of kind, idle breathing and removal. Boards are built either
 * from a level text and a seed, or from a text of pieces that fixes each colour. Some checks look
 * at the board as soon as it is built or a method has been called; others advance the board's
 * runner by frames or seconds, because landing, kind changes and removal finish only as game time
 * passes.
 */
#include "match/Item.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>

#include "BoardFromText.h"
#include "platform/BoxCollider2D.h"
#include "platform/GameObject.h"
#include "platform/SpriteRenderer.h"

namespace lantaro::test {
namespace {

// The cast makes no run-time check, so it holds only for a world whose audio object really is a
// RecordingAudio. The reference gives access to the world's own record, which is why a test can
// clear the list of effects and later count what was added.
RecordingAudio& Audio(World& world) {
    return static_cast<RecordingAudio&>(world.audio());
}

std::string Picture(const Item& piece) {
    return piece.sprRenderer->sprite;
}

// --- the fill at level start ---

struct FillCase {
    const char* name;
    LevelText level;
};

// Each parameter is a level paired with a seed. The three levels with seeds 1 to 5 make fifteen
// boards.
class BoardFill : public ::testing::TestWithParam<std::tuple<FillCase, int>> {};

TEST_P(BoardFill, EveryOpenSquareHoldsOnePlainPieceAndNoLineIsReady) {
    const auto& [fill, seed] = GetParam();
    TestBoard board(fill.level, static_cast<std::uint64_t>(seed));
    LevelManager& lm = board.lm();
    int open = 0;
    // Filled while walking the squares: insert reports false when the same piece was already met
    // on an earlier square.
    std::set<const Item*> seen;
    for (int row = 0; row < lm.maxRows; ++row) {
        for (int col = 0; col < lm.maxCols; ++col) {
            Square* square = lm.GetSquare(col, row);
            ASSERT_NE(square, nullptr);
            Item* piece = square->item.get();
            // A square that cannot be entered must hold no piece. It is left out of the open
            // count, which is compared with the number of pieces in the scene at the end.
            if (!square->CanGoInto()) {
                EXPECT_EQ(piece, nullptr) << col << "," << row;
                continue;
            }
            ++open;
            ASSERT_NE(piece, nullptr) << col << "," << row;
            // The link has to agree in both directions: the square holds the piece, and the piece
            // names that same square.
            EXPECT_EQ(piece->square.get(), square) << col << "," << row;
            EXPECT_TRUE(seen.insert(piece).second) << "piece on two squares";
            EXPECT_EQ(piece->currentType, ItemsTypes::NONE);
            EXPECT_GE(piece->color, 0);
            EXPECT_LT(piece->color, lm.colorLimit);
            EXPECT_EQ(Picture(*piece), "item_" + std::to_string(piece->color));
            EXPECT_FALSE(piece->falling);
            EXPECT_FALSE(piece->justCreatedItem);
        }
    }
    // The walk above sees only pieces that a square holds. Counting by tag over the whole scene
    // also reveals a piece that was created but belongs to no square.
    EXPECT_EQ(board.world().scene().FindGameObjectsWithTag("Item").size(),
              static_cast<std::size_t>(open));
    EXPECT_TRUE(lm.GetMatches().empty()) << board.Pieces();
}

const std::array kFills{
    FillCase{"Plain9x9FiveColours", LevelText{}},
    FillCase{"ThreeColours", LevelText().Size(6, 6).Colours(3)},
    FillCase{"HolesWiresAndSolids", LevelText().Size(6, 5).Colours(4).Cells("00 11 11 11 11 00\n"
                                                                            "11 13 11 14 11 11\n"
                                                                            "11 11 16 11 13 11\n"
                                                                            "11 21 11 11 17 11\n"
                                                                            "00 11 11 11 11 00\n")},
};

// Range leaves out its upper end, so the seeds are 1 to 5. The name built below joins level and
// seed, for example ThreeColours_seed4, which keeps the names unique.
INSTANTIATE_TEST_SUITE_P(Seeds, BoardFill,
                         ::testing::Combine(::testing::ValuesIn(kFills), ::testing::Range(1, 6)),
                         [](const auto& p) {
                             return std::string(std::get<0>(p.param).name) + "_seed" +
                                    std::to_string(std::get<1>(p.param));
                         });

// Equal text for equal seeds alone would also pass if the seed were ignored, so the last check
// asks that another seed deals a different board.
TEST(BoardFill, SameSeedGivesTheSameColours) {
    const std::string first = TestBoard(LevelText{}, 11).Pieces();
    EXPECT_EQ(TestBoard(LevelText{}, 11).Pieces(), first);
    EXPECT_NE(TestBoard(LevelText{}, 12).Pieces(), first);
}

TEST(BoardFill, IngredientsFillTheirCountFromTheFirstEligibleSquares) {
    // With one move left every eligible piece is an ingredient until three stand on the board;
    // pieces start column by column from the bottom, and never on the last row.
    TestBoard board(LevelText().Size(5, 5).Mode("2").Limit("0/1").Collect("3/0", "1/0"));
    std::vector<std::pair<int, int>> places;
    for (GameObject* object : board.world().scene().FindGameObjectsWithTag("Item")) {
        Item& piece = *object->GetComponent<Item>();
        if (piece.currentType == ItemsTypes::INGREDIENT) {
            EXPECT_EQ(piece.color, 1001);
            EXPECT_EQ(object->name(), "ingredient_1001");
            EXPECT_EQ(Picture(piece), "ingredient_1");
            places.emplace_back(piece.square->col, piece.square->row);
        }
    }
    // Sorted by column and then row, so the comparison doesn't depend on the order in which the
    // scene returns its objects.
    std::sort(places.begin(), places.end());
    EXPECT_EQ(places, (std::vector<std::pair<int, int>>{{0, 1}, {0, 2}, {0, 3}}));
    EXPECT_EQ(board.lm().GetIngredients(0).size(), 3u);
}

// The counts are summed over three seeds, so a single timed board that happens to get no bonus
// does not fail the test. For boards limited by moves the sum must be exactly zero.
TEST(BoardFill, TimeBonusPiecesOnlyOnTimedLevels) {
    int timed = 0;
    int moves = 0;
    for (std::uint64_t seed = 1; seed <= 3; ++seed) {
        TestBoard timedBoard(LevelText().Limit("1/60"), seed);
        for (GameObject* object : timedBoard.world().scene().FindGameObjectsWithTag("Item")) {
            // The bonus is a child object of the piece. Find gives null for a piece without one,
            // and such pieces are passed over.
            if (GameObject* bonus = object->Find("5sec")) {
                ++timed;
                EXPECT_EQ(bonus->transform().localScale, (Vec3{0.65f, 0.65f, 0.65f}));
                EXPECT_EQ(bonus->transform().localPosition, (Vec3{0.404f, 0.383f, 0}));
            }
        }
        TestBoard movesBoard(LevelText{}, seed);
        for (GameObject* object : movesBoard.world().scene().FindGameObjectsWithTag("Item")) {
            moves += object->Find("5sec") ? 1 : 0;
        }
    }
    EXPECT_GT(timed, 0);
    EXPECT_EQ(moves, 0);
}

// --- the colour rule ---

struct NeighbourCase {
    const char* name;
    const char* cells;
    const char* pieces;
    bool topJustCreated;
    std::set<int> expected;  // the colours the rule leaves for the middle piece
};

class PieceColour : public ::testing::TestWithParam<NeighbourCase> {};

// The draw is random, so shares are tested. If one draw in four takes any of the three colours
// evenly, an excluded colour gets about 300/12 = 25 draws, below the limit of 45. A single allowed
// colour gets about 225 + 25 = 250, above the required 210.
TEST_P(PieceColour, KeepsOffTheColoursOfSettledNeighbours) {
    const NeighbourCase& c = GetParam();
    TestBoard board(c.pieces, LevelText().Colours(3).Cells(c.cells));
    // Set on the finished board, before any draw. The top piece has colour 2, and once it counts
    // as just created that colour is open again, so the case expects 0 and 2 instead of 0 alone.
    if (c.topJustCreated) {
        board.At(1, 0)->justCreatedItem = true;
    }
    Item& middle = *board.At(1, 1);
    std::map<int, int> drawn;
    constexpr int kDraws = 300;
    for (int i = 0; i < kDraws; ++i) {
        middle.GenColor(-1, false);
        ++drawn[middle.color];
    }
    int inSet = 0;
    // The map has an entry only for a colour that was drawn at least once, which is why its size
    // can later show that all three came up.
    for (const auto& [colour, count] : drawn) {
        EXPECT_GE(colour, 0);
        EXPECT_LT(colour, 3);
        if (c.expected.contains(colour)) {
            inSet += count;
        } else {
            EXPECT_LT(count, kDraws * 15 / 100) << "colour " << colour;  // only the 1-in-4 fallback
        }
    }
    EXPECT_GT(inSet, kDraws * 70 / 100);
    EXPECT_EQ(drawn.size(), 3u) << "the fallback draws from every colour";
}

// The two wired cases show that the sides are treated differently. On the right, the wired 0 is
// ignored: top, left and bottom exclude 2, 1 and 1, leaving 0. On the left, the wired 0 counts:
// together with three neighbours of colour 1 it leaves only 2.
INSTANTIATE_TEST_SUITE_P(Neighbours, PieceColour,
                         ::testing::Values(NeighbourCase{"AllFourCount",
                                                         "11 11 11\n11 11 11\n11 11 11\n",
                                                         "0 2 0\n1 0 1\n0 1 0\n",
                                                         false,
                                                         {0}},
                                           NeighbourCase{"WiredRightIgnored",
                                                         "11 11 11\n11 11 13\n11 11 11\n",
                                                         "0 2 0\n1 0 0\n0 1 0\n",
                                                         false,
                                                         {0}},
                                           NeighbourCase{"WiredLeftCounts",
                                                         "11 11 11\n13 11 11\n11 11 11\n",
                                                         "0 1 0\n0 0 1\n0 1 0\n",
                                                         false,
                                                         {2}},
                                           NeighbourCase{"FreshTopIgnored",
                                                         "11 11 11\n11 11 11\n11 11 11\n",
                                                         "0 2 0\n1 0 1\n0 1 0\n",
                                                         true,
                                                         {0, 2}}),
                         [](const auto& p) { return std::string(p.param.name); });

// A striped piece must keep its kind, and its picture must follow the new colour. A bomb keeps its
// own colour 555 even when a new one is asked for.
TEST(PieceColour, RandomColorKeepsTheKindAndAvoidsTheExcludedColour) {
    TestBoard board("0V 1 2\n1 B 0\n2 0 1\n", LevelText().Colours(4));
    Item& striped = *board.At(0, 0);
    // Repeated because one draw could miss the excluded colour by chance. With four colours and 2
    // excluded, the results can be 0, 1 or 3.
    for (int i = 0; i < 50; ++i) {
        striped.RandomColor(2);
        EXPECT_NE(striped.color, 2);
        EXPECT_LT(striped.color, 4);
        EXPECT_EQ(striped.currentType, ItemsTypes::VERTICAL_STRIPPED);
        EXPECT_EQ(Picture(striped), "item_" + std::to_string(striped.color) + "_striped_v");
    }
    Item& bomb = *board.At(1, 1);
    bomb.RandomColor(-1);
    EXPECT_EQ(bomb.color, 555);
}

// --- creating a piece ---

TEST(GenItem, FallingPieceStartsAboveAndLandsOnItsSquare) {
    // The dot leaves the square at column 2, row 0 open but empty, so GenItem has somewhere to put
    // the new piece.
    TestBoard board("0 1 .\n1 2 0\n", LevelText().Colours(3));
    Square& square = *board.lm().GetSquare(2, 0);
    Item* piece = square.GenItem(true);
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(square.item.get(), piece);
    EXPECT_EQ(piece->square.get(), &square);
    EXPECT_TRUE(piece->justCreatedItem);
    // The resting place is the square's position with z lowered by 0.2. The piece starts 3 units
    // above it in y and must end exactly on it.
    const Vec3 target = square.transform().position() - Vec3{0, 0, 0.2f};
    EXPECT_FLOAT_EQ(piece->transform().position().y, target.y + 3);
    EXPECT_EQ(piece->transform().localScale, (Vec3{0.6f, 0.6f, 1}));
    // This has to be read before the runner advances, because the first frames run the start step
    // that picks the colour.
    EXPECT_EQ(piece->color, -1) << "the colour is chosen in the start step";

    board.runner().RunSeconds(1);
    EXPECT_FALSE(piece->justCreatedItem);
    EXPECT_FALSE(piece->falling);
    EXPECT_EQ(piece->transform().position(), target);
    const auto& effects = Audio(board.world()).effects;
    // Compared by the start of the name, so it does not matter which of the drop sounds was
    // played.
    EXPECT_TRUE(std::any_of(effects.begin(), effects.end(),
                            [](const std::string& e) { return e.starts_with("ItemDrop"); }));
}

// The second cell of the top row is 00, a hole. GenItem must answer null there, so a caller has to
// test the result before using it.
TEST(GenItem, HoleGetsNoPiece) {
    TestBoard board("0 .\n1 2\n", LevelText().Cells("11 00\n11 11\n"));
    EXPECT_EQ(board.lm().GetSquare(1, 0)->GenItem(false), nullptr);
}

// --- kinds ---

struct TypeChangeCase {
    const char* name;
    void (*prepare)(Item&);
    ItemsTypes kind;
    const char* pictureSuffix;  // after "item_<colour>"; null for the bomb picture
};

class ChangeType : public ::testing::TestWithParam<TypeChangeCase> {};

// The piece starts as a plain one of colour 2, so every kind except the bomb must keep that 2 in
// both its colour and its picture, as in item_2_striped_h. Half a second is run first because the
// change is not finished when ChangeType returns.
TEST_P(ChangeType, TurnsThePieceOnceItHasAppeared) {
    const TypeChangeCase& c = GetParam();
    TestBoard board("2 0\n1 1\n", LevelText().Colours(3));
    Item& piece = *board.At(0, 0);
    // Drops the sounds recorded while the board was set up, so the count of exactly one
    // BoosterAppear covers this change alone.
    Audio(board.world()).effects.clear();
    c.prepare(piece);
    board.runner().RunSeconds(0.5);
    EXPECT_EQ(piece.currentType, c.kind);
    EXPECT_EQ(piece.debugType(), c.kind);
    // The requested kind must be used up by the change; a value left here would still ask for
    // another one.
    EXPECT_EQ(piece.nextType, ItemsTypes::NONE);
    if (c.pictureSuffix) {
        EXPECT_EQ(piece.color, 2);
        EXPECT_EQ(Picture(piece), std::string("item_2") + c.pictureSuffix);
    } else {
        EXPECT_EQ(piece.color, 555);
        EXPECT_EQ(Picture(piece), "bomb");
    }
    const auto& effects = Audio(board.world()).effects;
    EXPECT_EQ(std::count(effects.begin(), effects.end(), "BoosterAppear"), 1);
}

// The striped cases get their kind from the direction passed to SetStrippedExtra: movement along x
// gives horizontal stripes and movement along y vertical ones, with a negative y accepted too. The
// last case never calls ChangeType itself; setting the debug type has to be enough.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ChangeType,
    ::testing::Values(TypeChangeCase{"HorizontalSwap",
                                     [](Item& p) {
                                         p.SetStrippedExtra({1.2f, 0, 0});
                                         p.ChangeType();
                                     },
                                     ItemsTypes::HORIZONTAL_STRIPPED, "_striped_h"},
                      TypeChangeCase{"VerticalSwap",
                                     [](Item& p) {
                                         p.SetStrippedExtra({0, -1.2f, 0});
                                         p.ChangeType();
                                     },
                                     ItemsTypes::VERTICAL_STRIPPED, "_striped_v"},
                      TypeChangeCase{"Package",
                                     [](Item& p) {
                                         p.nextType = ItemsTypes::PACKAGE;
                                         p.ChangeType();
                                     },
                                     ItemsTypes::PACKAGE, "_package"},
                      TypeChangeCase{"Bomb",
                                     [](Item& p) {
                                         p.nextType = ItemsTypes::BOMB;
                                         p.ChangeType();
                                     },
                                     ItemsTypes::BOMB, nullptr},
                      TypeChangeCase{"DebugTypeForcesIt",
                                     [](Item& p) { p.SetDebugType(ItemsTypes::PACKAGE); },
                                     ItemsTypes::PACKAGE, "_package"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(ChangeType, WaitsForTheAppearanceToEnd) {
    TestBoard board("2 0\n1 1\n", LevelText().Colours(3));
    Item& piece = *board.At(0, 0);
    // Clearing the flag puts the piece back into the state before its appearance has ended. The
    // request made next must stay pending for two frames and be carried out once the clip reports
    // its end.
    piece.appeared = false;
    piece.nextType = ItemsTypes::PACKAGE;
    piece.ChangeType();
    board.runner().RunFrames(2);
    EXPECT_EQ(piece.currentType, ItemsTypes::NONE);
    board.runner().RunSeconds(0.5);  // the "appear" trigger replays the clip, which reports its end
    EXPECT_EQ(piece.currentType, ItemsTypes::PACKAGE);
}

// --- animation and quiet removal ---

TEST(IdleAnimation, BreathesBetweenItsBoundsKeepingTheArea) {
    // A board with a move, so the move finder never reshuffles it under the test.
    TestBoard board("2 0 1\n1 1 0\n", LevelText().Colours(3));
    Item& piece = *board.At(1, 1);
    // Breathing is measured from a piece that has finished appearing; otherwise the scale could
    // still belong to the appear clip.
    ASSERT_TRUE(piece.appeared);
    float lowest = 1;
    for (int frame = 0; frame < 120; ++frame) {
        board.runner().RunFrames(1);
        const Vec3 scale = piece.transform().upToDateLocalScale();
        // What is checked is that the two scales add up to 1.2: when x narrows to 0.55, y must
        // have grown to 0.65.
        EXPECT_NEAR(scale.x + scale.y, 1.2f, 1e-4f);
        EXPECT_GE(scale.x, 0.55f - 0.002f);
        EXPECT_LE(scale.x, 0.6f + 0.002f);
        // The bounds alone would also accept a piece that stays at 0.6. Keeping the smallest x and
        // asking for less than 0.57 proves that it really moved.
        lowest = std::min(lowest, scale.x);
    }
    EXPECT_LT(lowest, 0.57f);
}

TEST(SmoothDestroy, ReleasesTheSquareAtOnceAndRemovesThePieceASecondLater) {
    TestBoard board("2 0\n1 1\n", LevelText().Colours(3));
    Item* piece = board.At(0, 0);
    // The handle turns false once the piece is gone, so it can be asked after the removal, when
    // the raw pointer must no longer be followed.
    Handle<Item> handle = piece->handle();
    piece->SmoothDestroy();
    EXPECT_EQ(board.At(0, 0), nullptr);
    EXPECT_FALSE(piece->touchBox->enabled());
    // The piece must outlive its release from the square: it still exists at 0.9 seconds and is
    // gone by 1.1.
    board.runner().RunSeconds(0.9);
    EXPECT_TRUE(handle);
    board.runner().RunSeconds(0.2);
    EXPECT_FALSE(handle);
}

}  // namespace
}  // namespace lantaro::test
