/*
 * Follows a piece from DestroyItem to its removal and checks what happens on the way: the emptied
 * square, the score, the block underneath, a special piece born in its place, the time badge and
 * the colour bomb of the bonus show. The square is emptied during the call, while the piece itself
 * lives on until its animation ends, so the tests check some things at once and others after
 * SettleDestruction. The score is static, so tests that compare it set it to 0 first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "BoardActions.h"
#include "platform/BoxCollider2D.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

namespace lantaro::test {
namespace {

int CountOf(const std::vector<std::string>& effects, std::string_view clip) {
    return static_cast<int>(std::count(effects.begin(), effects.end(), clip));
}

TEST(DestroyItem, LeavesTheSquareAtOnceAndTheBoardAfterItsAnimation) {
    TestBoard board(kDiagonal5, LevelText());
    LevelManager::SetScore(0);
    Item* piece = board.At(1, 1);
    // The handle turns false once the piece is gone and can still be asked then; the raw pointer
    // must not be followed after that.
    Handle<Item> handle = piece->handle();
    piece->DestroyItem(true, false);
    // The checks on the score of 10 and on a single match sound below would show 20 or two sounds
    // if this call counted again.
    piece->DestroyItem(true, false);  // a second call is harmless
    EXPECT_TRUE(piece->destroying);
    EXPECT_EQ(board.At(1, 1), nullptr);
    // The link goes one way from here on: the square has dropped the piece, but the piece still
    // knows its square.
    EXPECT_EQ(piece->square.get(), board.lm().GetSquare(1, 1)) << "it keeps its square";
    EXPECT_FALSE(piece->touchBox->enabled());
    EXPECT_EQ(LevelManager::Score(), 10);
    board.runner().RunSeconds(0.2);
    EXPECT_TRUE(handle) << "the destroy clip still plays";
    ASSERT_TRUE(SettleDestruction(board, 1));
    EXPECT_FALSE(handle);
    EXPECT_EQ(LevelManager::Score(), 10);
    const auto& effects = static_cast<RecordingAudio&>(board.world().audio()).effects;
    // The sound may be one of three clips, so the counts are added up and exactly one has to have
    // played.
    EXPECT_EQ(CountOf(effects, "ItemMatch1") + CountOf(effects, "ItemMatch2") +
                  CountOf(effects, "ItemMatch3"),
              1);
}

TEST(DestroyItem, WithoutScoreAddsNothing) {
    TestBoard board(kDiagonal5, LevelText());
    LevelManager::SetScore(0);
    board.At(1, 1)->DestroyItem(false, false);
    ASSERT_TRUE(SettleDestruction(board));
    EXPECT_EQ(LevelManager::Score(), 0);
}

TEST(DestroyItem, AnAnimationThatNeverEndsIsCutShort) {
    TestBoard board(kDiagonal5, LevelText());
    LogCapture log(board.world().log());
    Item* piece = board.At(2, 2);
    piece->anim.Reset();  // nothing will report the end of the destroy clip
    Handle<Item> handle = piece->handle();
    piece->DestroyItem(true, false);
    // The two waits bracket the time limit: the piece is still there after 0.9 seconds and gone
    // after 1.1, so the cut falls between them.
    board.runner().RunSeconds(0.9);
    ASSERT_TRUE(handle);
    EXPECT_FALSE(handle->animationFinished);
    board.runner().RunSeconds(0.2);
    EXPECT_FALSE(handle);
    std::vector<std::string> warnings;
    for (const LogLine& line : log.lines()) {
        if (line.level != LogLevel::Info) {
            warnings.push_back(line.text);
        }
    }
    // Cutting the wait short has to leave exactly one line above Info level, and that line says
    // the animation did not end.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings.front().find("did not end"), std::string::npos);
}

TEST(DestroyItem, DamagesTheBlockUnderThePiece) {
    TestBoard board("0 1 2\n1 2 0\n2 0 1\n",
                    LevelText().Mode("3").Cells("11 11 11\n11 21 11\n11 11 11\n"));
    LevelManager& lm = board.lm();
    // The middle cell is the one written 21 instead of 11, and it is the one block counted.
    ASSERT_EQ(lm.TargetBlocks(), 1);
    LevelManager::SetScore(0);
    board.At(1, 1)->DestroyItem(true, false);
    board.runner().RunSeconds(0.2);
    EXPECT_EQ(lm.TargetBlocks(), 1) << "the block breaks when the piece's animation ends";
    ASSERT_TRUE(SettleDestruction(board));
    EXPECT_EQ(lm.TargetBlocks(), 0);
    EXPECT_EQ(lm.GetSquare(1, 1)->type, SquareTypes::EMPTY);
    // 10 for the piece and 100 for the block.
    EXPECT_EQ(LevelManager::Score(), 10 + 100);
}

struct BirthCase {
    const char* name;
    ItemsTypes next;
    int color;  // what the born piece shows
};

class BornSpecial : public ::testing::TestWithParam<BirthCase> {};

TEST_P(BornSpecial, TakesThePlaceOfTheDestroyedPiece) {
    TestBoard board(kDiagonal5, LevelText());
    // Row 1 of the board reads 1 2 3 4 0. Striped and package pieces keep that colour 3, while a
    // colour bomb shows 555 whatever it replaces.
    Item* piece = board.At(2, 1);  // colour 3
    piece->nextType = GetParam().next;
    piece->DestroyItem(true, false);
    ASSERT_TRUE(SettleDestruction(board));
    board.runner().RunSeconds(0.5);  // the new piece appears
    Item* born = board.At(2, 1);
    ASSERT_NE(born, nullptr);
    EXPECT_NE(born, piece);
    EXPECT_EQ(born->currentType, GetParam().next);
    EXPECT_EQ(born->color, GetParam().color);
    EXPECT_EQ(born->square.get(), board.lm().GetSquare(2, 1));
    // The born piece has to stand 0.2 nearer on the z axis than its square, not just at the same
    // place.
    EXPECT_EQ(born->transform().position(),
              (board.lm().GetSquare(2, 1)->transform().position() - Vec3{0, 0, 0.2f}));
}

INSTANTIATE_TEST_SUITE_P(Kinds, BornSpecial,
                         ::testing::Values(BirthCase{"Striped", ItemsTypes::HORIZONTAL_STRIPPED, 3},
                                           BirthCase{"Package", ItemsTypes::PACKAGE, 3},
                                           BirthCase{"ColourBomb", ItemsTypes::BOMB, 555}),
                         [](const auto& p) { return std::string(p.param.name); });

// The last field is the change in the limit, not its final value.
struct TimeBonusCase {
    const char* name;
    const char* limit;
    GameState state;
    int limitAfter;
};

class TimeBonus : public ::testing::TestWithParam<TimeBonusCase> {};

TEST_P(TimeBonus, AddsFiveSecondsOnlyWhilePlayingATimedLevel) {
    const TimeBonusCase& c = GetParam();
    TestBoard board(kDiagonal5, LevelText().Limit(c.limit));
    World& world = board.world();
    Item* piece = board.At(0, 0);
    GameObject& badge =
        Instantiate(world.scene(), *world.templates().Find("Prefabs/5sec"), &piece->gameObject());
    // The badge is looked up by this name, so the instantiated copy has to be given it.
    badge.SetName("5sec");
    Handle<GameObject> bonus = badge.handle();
    board.lm().SetGameStatus(c.state);
    // Read after the state change, so that only the effect of DestroyItem is measured.
    const int before = board.lm().Limit();
    piece->DestroyItem(true, false);
    // The bonus is added within the call, before a frame has run.
    EXPECT_EQ(board.lm().Limit(), before + c.limitAfter);
    ASSERT_TRUE(SettleDestruction(board));
    ASSERT_TRUE(bonus) << "the badge outlives its piece while it flies off";
    // The badge has to be detached from the piece, or it would be destroyed along with it.
    EXPECT_EQ(bonus->parent(), nullptr);
    board.runner().RunSeconds(1.1);
    EXPECT_FALSE(bonus);
}

INSTANTIATE_TEST_SUITE_P(Levels, TimeBonus,
                         ::testing::Values(TimeBonusCase{"TimedWhilePlaying", "1/60",
                                                         GameState::Playing, 5},
                                           TimeBonusCase{"TimedDuringTheBonusShow", "1/60",
                                                         GameState::PreWinAnimations, 0}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(TimeBonus, MovesLevelLeavesTheBadgeOnThePiece) {
    TestBoard board(kDiagonal5, LevelText());
    World& world = board.world();
    Item* piece = board.At(0, 0);
    Instantiate(world.scene(), *world.templates().Find("Prefabs/5sec"), &piece->gameObject())
        .SetName("5sec");
    piece->DestroyItem(true, false);
    // The default limit text is 0/20, a level counted in moves, and its 20 has to stay as it was.
    EXPECT_EQ(board.lm().Limit(), 20);
    EXPECT_EQ(piece->gameObject().Find("5sec")->parent(), &piece->gameObject());
}

// --- a colour bomb destroyed in the bonus show ---

std::map<int, int> Colours(TestBoard& board) {
    // Counts the pieces left by colour; a colour bomb shows up under 555.
    std::map<int, int> counts;
    for (const Handle<Item>& piece : ItemsOnBoard(board.world().scene())) {
        counts[piece->color] += 1;
    }
    return counts;
}

TEST(BonusShowBomb, TakesTheColourOfARandomPlainPiece) {
    TestBoard board("B 1 2 3 4\n1 2 3 4 0\n2 3 4 0 1\n3 4 0 1 2\n4 0 1 2 3\n", LevelText());
    board.lm().SetGameStatus(GameState::PreWinAnimations);
    board.At(0, 0)->DestroyItem(true, false);
    ASSERT_TRUE(SettleDestruction(board));
    const std::map<int, int> left = Colours(board);
    EXPECT_FALSE(left.contains(555));
    EXPECT_EQ(left.size(), 4u) << "one colour is gone entirely";
    for (const auto& [colour, count] : left) {
        // The bomb stands where the pattern had a 0, so colour 0 starts with four pieces and the
        // others with five. The colours that remain must have lost none.
        EXPECT_EQ(count, colour == 0 ? 4 : 5) << colour;
    }
}

TEST(BonusShowBomb, WithNoPlainPieceLeftItJustLeaves) {
    TestBoard board("B 0H\n1V 2P\n", LevelText());
    LevelManager& lm = board.lm();
    lm.SetGameStatus(GameState::PreWinAnimations);
    // Capturing starts after the status was set above, so a matching line can come only from a
    // second change to it.
    LogCapture log(board.world().log());
    Handle<Item> bomb = board.At(0, 0)->handle();
    bomb->DestroyItem(true, false);
    ASSERT_TRUE(SettleDestruction(board));
    EXPECT_FALSE(bomb);
    // The three striped and package pieces have to stay untouched, with just the bomb's square
    // left empty.
    EXPECT_EQ(board.Pieces(), ". 0H\n1V 2P\n");
    EXPECT_EQ(lm.gameStatus(), GameState::PreWinAnimations);
    EXPECT_FALSE(log.Contains("Game Status is PreWinAnimations")) << "the show is not restarted";
}

}  // namespace
}  // namespace lantaro::test
