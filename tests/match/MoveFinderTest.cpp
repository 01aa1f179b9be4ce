/*
 * Checks the search for a possible move, the hint that shows it, the reshuffle of a board without
 * moves and the drawing of random plain pieces. Boards are written as text, so the expected mover,
 * direction and line can be read off the picture. The search is called directly on a board that
 * has just been built, whereas the hint and the reshuffle start on their own as the runner
 * advances.
 */
#include <string>

#include "BoardFromText.h"
#include "match/AI.h"
#include "platform/Animation.h"
#include "platform/GameObject.h"

namespace lantaro::test {
namespace {

// The mover is given by column and row, with row 0 at the top, while direction is in world axes
// with y pointing up. Going up by {0, 1, 0} therefore leads from row 1 to row 0.
struct MoveCase {
    const char* name;
    const char* pieces;
    int moverCol, moverRow;
    Vec3 direction;
    CombineType family;
};

// Each board holds exactly one move of colour 0 among pieces that cannot line up.
const MoveCase kMoves[] = {
    {"FromBelowIntoARowEnd", "0 0 1\n1 2 0\n", 2, 1, {0, 1, 0}, CombineType::LShape},
    {"FromAboveIntoARowEnd", "1 2 0\n0 0 1\n", 2, 0, {0, -1, 0}, CombineType::LShape},
    {"FromBelowIntoARowStart", "1 0 0\n0 2 1\n", 0, 1, {0, 1, 0}, CombineType::LShape},
    {"FromTheLeftIntoARowStart", "0 1 0 0\n1 2 1 2\n", 0, 0, {1, 0, 0}, CombineType::LShape},
    {"FromTheRightIntoARowEnd", "0 0 1 0\n1 2 1 2\n", 3, 0, {-1, 0, 0}, CombineType::LShape},
    {"FromTheRightIntoAColumnEnd", "0 1\n0 2\n1 0\n", 1, 2, {-1, 0, 0}, CombineType::LShape},
    {"FromTheLeftIntoAColumnStart", "0 1\n2 0\n1 0\n", 0, 0, {1, 0, 0}, CombineType::LShape},
    {"FromAboveIntoAColumnStart", "0\n1\n0\n0\n", 0, 0, {0, -1, 0}, CombineType::LShape},
    // The mover comes up from the bottom row into the second-lowest: the line above it is
    // completed upwards.
    {"FromTheBottomRowUpwards", "0\n0\n1\n0\n", 0, 3, {0, 1, 0}, CombineType::LShape},
    {"FromTheSideBetweenTwoInAColumn", "1 0\n0 2\n1 0\n", 0, 1, {1, 0, 0}, CombineType::VShape},
    {"FromAboveBetweenTwoInARow", "1 0 1\n0 2 0\n", 1, 0, {0, -1, 0}, CombineType::VShape},
};

// In the first case the 0 at column 2, row 1 moves up and completes the top row 0 0 0. The finder
// must report that piece, that direction and a combine of three pieces.
TEST(MoveFinder, FindsTheOnlyMoveOfEachShape) {
    for (const MoveCase& c : kMoves) {
        SCOPED_TRACE(c.name);
        TestBoard board(c.pieces, LevelText().Colours(3));
        AI& finder = *AI::THIS();
        ASSERT_TRUE(finder.FindMove()) << board.Pieces();
        EXPECT_EQ(finder.tipItem.get(), board.At(c.moverCol, c.moverRow));
        EXPECT_EQ(finder.vDirection, c.direction);
        EXPECT_EQ(finder.combineType, c.family);
        ASSERT_EQ(finder.GetCombine().size(), 3u);
        // The mover's place in the combine is checked for the L shapes only; for the V shapes just
        // the size is.
        if (c.family == CombineType::LShape) {
            EXPECT_EQ(finder.GetCombine().front(), finder.tipItem) << "the mover comes first";
        }
    }
}

TEST(MoveFinder, FindsNoMoveWhereNoneExists) {
    const char* boards[] = {
        "0 1 2\n1 2 0\n2 0 1\n",
        // Four pieces of one colour around a square are no side move: exactly three are.
        "1 0 1\n0 2 0\n1 0 1\n",
        // A wired square's piece cannot be the mover.
        "0 0 1\n1 2 0\n",
    };
    for (const char* pieces : boards) {
        SCOPED_TRACE(pieces);
        LevelText level = LevelText().Colours(3);
        // These are the same pieces as in the first case above, where a move exists. Cell 13 lies
        // under the would-be mover at column 2, row 1, so the wire alone must take the move away.
        if (std::string(pieces) == "0 0 1\n1 2 0\n") {
            level.Size(3, 2).Cells("11 11 11\n11 11 13\n");
        }
        TestBoard board(pieces, level);
        EXPECT_FALSE(AI::THIS()->FindMove());
    }
}

TEST(MoveFinder, HintsTheMoveAboutASecondAfterTheBoardSettles) {
    TestBoard board("0 0 1\n1 2 0\n", LevelText().Colours(3));
    // The hint must not show at 0.8 seconds but must at 1.3. All pieces of the line play the tip
    // clip, while the 2 at column 1, row 1 stays out of it.
    board.runner().RunSeconds(0.8);
    Item* mover = board.At(2, 1);
    EXPECT_NE(mover->anim->playingClip(), "tip");
    board.runner().RunSeconds(0.5);
    EXPECT_EQ(mover->anim->playingClip(), "tip");
    EXPECT_EQ(board.At(0, 0)->anim->playingClip(), "tip");
    EXPECT_NE(board.At(1, 1)->anim->playingClip(), "tip");
}

TEST(DeadBoard, IsAnnouncedAndReshuffledKeepingSpecialPieces) {
    TestBoard board("0 1 2\n1 2 0V\n2 0 1\n", LevelText().Colours(3), 11);
    LevelManager& lm = board.lm();
    ASSERT_TRUE(
        board.runner().RunUntil([&] { return lm.gameStatus() == GameState::RegenLevel; }, 3));
    EXPECT_TRUE(lm.levelCanvas->Find("NoMoreMatches")->activeSelf());
    // Kept from before the reshuffle, so the later comparison proves that the very same striped
    // piece stays on its square, not just one like it.
    Item* striped = board.At(2, 1);
    // Both conditions are needed before the board is read: the status has to be back to Playing
    // and dragging has to be released.
    ASSERT_TRUE(board.runner().RunUntil(
        [&] { return lm.gameStatus() == GameState::Playing && !lm.DragBlocked(); }, 5));
    EXPECT_EQ(board.At(2, 1), striped);
    EXPECT_EQ(striped->currentType, ItemsTypes::VERTICAL_STRIPPED);
    EXPECT_TRUE(lm.GetMatches().empty()) << board.Pieces();
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            EXPECT_NE(board.At(col, row), nullptr) << col << "," << row;
        }
    }
}

// Of the six pieces four are plain (0, 2, 1 and 0), so a request for ten returns four and play
// goes on. The second board has only special pieces: the list is empty, and the call itself moves
// the level on to PreWinAnimations.
TEST(RandomItems, DrawsDistinctPlainPiecesAndEndsTheLevelWhenNoneIsLeft) {
    TestBoard board("0 1V 2\n1 B 0\n", LevelText().Colours(3));
    LevelManager& lm = board.lm();
    EXPECT_TRUE(lm.GetRandomItems(0).empty());
    const std::vector<Handle<Item>> two = lm.GetRandomItems(2);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_NE(two[0], two[1]);
    const std::vector<Handle<Item>> all = lm.GetRandomItems(10);
    EXPECT_EQ(all.size(), 4u) << "all the plain pieces, none of the special ones";
    for (const Handle<Item>& piece : all) {
        EXPECT_EQ(piece->currentType, ItemsTypes::NONE);
    }
    EXPECT_EQ(lm.gameStatus(), GameState::Playing);

    TestBoard specials("1V B\n", LevelText().Colours(3));
    EXPECT_TRUE(specials.lm().GetRandomItems(1).empty());
    EXPECT_EQ(specials.lm().gameStatus(), GameState::PreWinAnimations);
}

}  // namespace
}  // namespace lantaro::test
