#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "match/BoardFromText.h"
#include "platform/Audio.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"

namespace lantaro::test {
namespace {

// Runs the cascade on the board as it stands and waits for its end.
void Cascade(TestBoard& board) {
    board.lm().FallingDown();
    ASSERT_TRUE(board.runner().RunUntil([&] { return !board.lm().IsCascadeRunning(); }, 30));
}

std::vector<std::string> Tokens(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> tokens;
    for (std::string t; in >> t;) {
        tokens.push_back(t);
    }
    return tokens;
}

// `n` in the pattern stands for a piece dropped in by the refill: a plain colour below 5.
// The fixtures use colours 5 to 9 for the pieces already there, so a new one is never
// mistaken for an old one and never lines up with one.
bool Matches(const std::string& board, const std::string& pattern) {
    const auto got = Tokens(board);
    const auto want = Tokens(pattern);
    if (got.size() != want.size()) {
        return false;
    }
    for (std::size_t i = 0; i < got.size(); ++i) {
        const bool fresh = got[i].size() == 1 && got[i][0] >= '0' && got[i][0] <= '4';
        if (want[i] == "n" ? !fresh : want[i] != got[i]) {
            return false;
        }
    }
    return true;
}

int Drops(TestBoard& board) {
    const auto& effects = static_cast<RecordingAudio&>(board.world().audio()).effects;
    return static_cast<int>(std::count_if(effects.begin(), effects.end(), [](const auto& clip) {
        return clip.starts_with("ItemDrop");
    }));
}

struct FallCase {
    const char* name;
    const char* cells;  // the level's grid; empty: all plain squares
    const char* before;
    const char* after;
    int drops;  // pieces that landed after a fall: the moved ones and the new ones
};

class FallAndRefill : public ::testing::TestWithParam<FallCase> {};

TEST_P(FallAndRefill, SettlesTheBoard) {
    const FallCase& c = GetParam();
    LevelText level;
    level.Cells(c.cells);
    TestBoard board(c.before, level);
    const int dropsBefore = Drops(board);
    Cascade(board);
    EXPECT_TRUE(Matches(board.Pieces(), c.after)) << board.Pieces();
    EXPECT_EQ(Drops(board) - dropsBefore, c.drops);
    EXPECT_FALSE(board.lm().DragBlocked());
    for (Item* piece : board.lm().GetItems()) {
        if (piece) {
            const Vec3 expected = piece->square->transform().position() - Vec3{0, 0, 0.2f};
            EXPECT_EQ(piece->transform().position(), expected);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Boards, FallAndRefill,
    ::testing::Values(
        FallCase{"GravityIntoGaps", "", "5 6\n. 7\n8 .\n. 9\n", "n n\nn 6\n5 7\n8 9\n", 7},
        FallCase{"ThroughAHoleInTheBoard", "11 11\n00 11\n11 11\n", "5 6\n. 7\n. 8\n",
                 "n 6\n. 7\n5 8\n", 2},
        FallCase{"NothingToDo", "", "5 6\n7 8\n", "5 6\n7 8\n", 0},
        // Nothing refills under the solid: the 8 slides in from the left, the 6 from above
        // right into the square the 8 left, and the refill takes the 6's place.
        FallCase{"SlideUnderASolid", "11 11 11\n11 14 11\n11 11 11\n", "5 6 7\n8 . 9\n5 . 6\n",
                 "5 n 7\n6 . 9\n5 8 6\n", 3},
        // Down-right before down-left: the 8 goes right; the square it leaves takes the 7
        // from above-right, whose place the refill takes, and so on until nothing moves.
        FallCase{"DownRightFirst", "11 11 11\n14 11 14\n11 11 11\n", "5 6 7\n. 8 .\n. 9 .\n",
                 "5 6 n\n. n .\n7 9 8\n", 6},
        // Wire holds a piece against swaps, not against gravity.
        FallCase{"WiredPieceFalls", "13 11\n11 11\n", "5 6\n. 7\n", "n 6\n5 7\n", 2}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(FallingDown, SameSeedSameRefill) {
    const char* before = ". . .\n. . .\n5 6 7\n";
    std::string first;
    for (int run = 0; run < 2; ++run) {
        TestBoard board(before, LevelText(), 11);
        Cascade(board);
        if (run == 0) {
            first = board.Pieces();
        } else {
            EXPECT_EQ(board.Pieces(), first);
        }
    }
}

TEST(FallingDown, EndsEvenWithALineOnTheBoard) {
    TestBoard board("5 5 5\n6 7 8\n", LevelText());
    Cascade(board);
    EXPECT_FALSE(board.lm().DragBlocked());
}

TEST(FallingDown, AskedWhileRunningMakesOneMorePass) {
    TestBoard board("5 6\n7 8\n", LevelText());
    LevelManager& lm = board.lm();
    lm.FallingDown();
    board.runner().RunSeconds(0.5);
    // A board boost takes a piece off while the cascade runs and asks for the cascade again.
    Square* top = lm.GetSquare(0, 0);
    board.world().scene().DestroyImmediate(top->item->gameObject());
    lm.FallingDown();
    ASSERT_TRUE(board.runner().RunUntil([&] { return !lm.IsCascadeRunning(); }, 30));
    EXPECT_TRUE(Matches(board.Pieces(), "n 6\n7 8\n")) << board.Pieces();
}

TEST(FallingDown, DelayedStartWaitsAFifthOfASecond) {
    TestBoard board("5 6\n7 8\n", LevelText());
    board.lm().FindMatchDelay();
    board.runner().RunSeconds(0.15);
    EXPECT_FALSE(board.lm().IsCascadeRunning());
    board.runner().RunSeconds(0.1);
    EXPECT_TRUE(board.lm().IsCascadeRunning());
}

struct ThrivingCase {
    const char* name;
    bool destroyedDuringCascade;
    bool grows;
};

class RestOfTheBoard : public ::testing::TestWithParam<ThrivingCase> {};

TEST_P(RestOfTheBoard, ThrivingBlocksGrowUnlessOneWasDestroyed) {
    TestBoard board(". 5\n6 7\n", LevelText().Cells("17 11\n11 11\n"));
    board.lm().thrivingBlockDestroyed = GetParam().destroyedDuringCascade;
    Cascade(board);
    int thriving = 0;
    for (int row = 0; row < 2; ++row) {
        for (int col = 0; col < 2; ++col) {
            thriving += board.lm().GetSquare(col, row)->type == SquareTypes::THRIVING ? 1 : 0;
        }
    }
    EXPECT_EQ(thriving, GetParam().grows ? 2 : 1);
    EXPECT_FALSE(board.lm().thrivingBlockDestroyed);
}

INSTANTIATE_TEST_SUITE_P(Thriving, RestOfTheBoard,
                         ::testing::Values(ThrivingCase{"LeftAlone", false, true},
                                           ThrivingCase{"OneDestroyed", true, false}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(FallingDown, StaleReferencesAreDroppedAtTheEnd) {
    TestBoard board("5 6\n7 8\n", LevelText());
    LevelManager& lm = board.lm();
    Square* a = lm.GetSquare(0, 0);
    Square* b = lm.GetSquare(1, 0);
    Item* kept = b->item.get();
    Item* orphan = a->item.get();
    // (0, 0) names the piece of (1, 0) as well, and the piece that stood there belongs nowhere.
    orphan->square.Reset();
    a->item = kept->handle();
    Square* c = lm.GetSquare(0, 1);
    Item* lost = c->item.get();
    lost->square = b->HandleOf(b);
    const Handle<Item> lostHandle = lost->handle();
    const Handle<Item> orphanHandle = orphan->handle();
    Cascade(board);
    EXPECT_EQ(b->item.get(), kept);
    EXPECT_EQ(kept->square.get(), b);
    EXPECT_NE(a->item.get(), kept);
    EXPECT_FALSE(lostHandle) << "a piece whose square holds another is removed";
    EXPECT_TRUE(orphanHandle) << "a piece no square names is not the board's to remove";
}

struct BottomCase {
    const char* name;
    const char* cells;
    const char* pieces;
    int queued;  // ingredients that leave at the next pass
};

class IngredientExit : public ::testing::TestWithParam<BottomCase> {};

TEST_P(IngredientExit, OnlyTheLowestRealSquareOfAColumnLetsAnIngredientOut) {
    const BottomCase& c = GetParam();
    TestBoard board(c.pieces, LevelText().Cells(c.cells));
    board.lm().CheckIngredient();
    board.lm().CheckIngredient();  // asked twice, each ingredient is listed once
    EXPECT_EQ(static_cast<int>(board.lm().destroyAnyway.size()), c.queued);
    for (const Handle<Item>& piece : board.lm().destroyAnyway) {
        EXPECT_EQ(piece->currentType, ItemsTypes::INGREDIENT);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Boards, IngredientExit,
    ::testing::Values(BottomCase{"BottomRow", "11 11\n11 11\n", "5 6\nI1 I2\n", 2},
                      BottomCase{"AboveTheBottom", "11 11\n11 11\n", "I1 I2\n5 6\n", 0},
                      BottomCase{"AboveAHoleAtTheBottom", "11 11\n11 00\n", "5 I2\n6 .\n", 1}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(FallingDown, GravityBringsAnIngredientToTheExit) {
    TestBoard board("I1 5\n. 6\n", LevelText());
    LevelManager& lm = board.lm();
    lm.FallingDown();
    // The first pass lowers it onto the bottom row and lists it for the next one.
    ASSERT_TRUE(board.runner().RunUntil([&] { return !lm.destroyAnyway.empty(); }, 5));
    EXPECT_EQ(lm.destroyAnyway.front().get(), board.At(0, 1));
    ASSERT_TRUE(board.runner().RunUntil([&] { return !lm.IsCascadeRunning(); }, 30));
}

TEST(FallingDown, NothingCountsAsFallingOnceTheLevelIsWon) {
    TestBoard board(". 5\n6 7\n", LevelText());
    LevelManager& lm = board.lm();
    lm.GenerateNewItems(true);
    board.runner().RunFrames(1);
    EXPECT_FALSE(lm.IsAllItemsFallDown());
    lm.SetGameStatus(GameState::PreWinAnimations);
    EXPECT_TRUE(lm.IsAllItemsFallDown());
    EXPECT_TRUE(lm.IsIngredientFalling());
}

}  // namespace
}  // namespace lantaro::test
