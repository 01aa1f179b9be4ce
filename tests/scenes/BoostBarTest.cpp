// The boost bar under the board and the pre-level boost buttons: choosing, locking, paying,
// and what each boost does to the board and the limit.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "level/BoostIcon.h"
#include "level/LevelFixture.h"
#include "platform/Button.h"
#include "progress/BoostShop.h"
#include "progress/CanvasGlobal.h"
#include "progress/InitScript.h"
#include "scenes/BoostBar.h"
#include "sim/ScriptedDrag.h"

namespace lantaro {
namespace {

// Builds the level's grid text, cells parted by spaces and each row ended by a newline: Rows(3, 2)
// gives "10 10 10\n10 10 10\n".
std::string Rows(int cols, int rows) {
    std::string grid;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            grid += c ? " 10" : "10";
        }
        grid += "\n";
    }
    return grid;
}

class BoostBarTest : public LevelFixture {
  protected:
    // A limitKind of 0 gives a level limited by moves, 1 one limited by time. Calling it again
    // within a test starts a fresh level in the same world.
    void Start(int limitKind = 0) { StartLevel(LevelText(6, 6, Rows(6, 6), 3, limitKind)); }
    static InitScript& Economy() { return InitScript::Instance(); }

    // Finds both the bar's buttons and the pre-level ones, since it goes by object name alone:
    // "Boost" followed by the type's name.
    BoostIcon& Icon(BoostType type) {
        GameObject* object = world.scene().Find("Boost" + std::string(BoostTypeName(type)));
        EXPECT_NE(object, nullptr) << BoostTypeName(type);
        return *object->GetComponent<BoostIcon>();
    }
    bool Press(BoostType type) { return Icon(type).BoostButton->Press(); }
    Item& PieceAt(int col, int row) { return *At(col, row).item.get(); }
    // Every square of the board in a colour pattern that holds no line, nor makes one when
    // two upright neighbours swap.
    void ColourWithoutLines() {
        for (int col = 0; col < 6; ++col) {
            for (int row = 0; row < 6; ++row) {
                // Colours step by 1 along a row and by 2 down a column, modulo 5, so no two
                // neighbours match. Row 2 reads 4 0 1 2 3 4 and row 3 reads 1 2 3 4 0 1; swapping
                // their pieces in column 2 gives 4 0 3 2 3 4 and 1 2 1 4 0 1, still without a
                // line.
                PieceAt(col, row).SetColor((col + 2 * row) % 5);
            }
        }
        ASSERT_TRUE(lm.GetMatches().empty());
    }
};

TEST_F(BoostBarTest, ABoardBoostChosenLocksTheOthersAndPressedAgainIsDroppedUnpaid) {
    Start();
    for (const BoostType type :
         {BoostType::Bomb, BoostType::Random_color, BoostType::Hand, BoostType::ExtraMoves}) {
        // Owning some of each matters: a button with a count of zero would open the shop instead
        // of choosing its boost.
        Economy().SetBoostCount(type, 2);
    }
    ASSERT_TRUE(Press(BoostType::Bomb));
    EXPECT_EQ(lm.SelectedBoost(), BoostType::Bomb);
    EXPECT_FALSE(Icon(BoostType::Bomb).IsLocked());
    for (const BoostType other :
         {BoostType::Random_color, BoostType::Hand, BoostType::ExtraMoves}) {
        EXPECT_TRUE(Icon(other).IsLocked()) << BoostTypeName(other);
    }
    // A locked button does nothing.
    Press(BoostType::Hand);
    EXPECT_EQ(lm.SelectedBoost(), BoostType::Bomb);
    EXPECT_EQ(lm.Limit(), 20);

    Press(BoostType::Bomb);
    EXPECT_EQ(lm.SelectedBoost(), BoostType::None);
    // Choosing takes nothing from the count, so dropping the boost has nothing to hand back and
    // both bombs remain.
    EXPECT_EQ(Economy().GetBoostCount(BoostType::Bomb), 2);
    for (const BoostType type : {BoostType::Bomb, BoostType::Random_color, BoostType::Hand}) {
        EXPECT_FALSE(Icon(type).IsLocked()) << BoostTypeName(type);
    }
}

TEST_F(BoostBarTest, ClearingTheSelectionPaysOnlyInPlay) {
    struct Case {
        GameState state;
        int left;
    };
    Start();
    for (const Case c : {Case{GameState::Playing, 2}, Case{GameState::Pause, 3}}) {
        SCOPED_TRACE(GameStateName(c.state));
        Economy().SetBoostCount(BoostType::Hand, 3);
        // Each case chooses its boost in play, whatever state the case before left behind; only
        // the clearing below then happens in the state under test.
        lm.SetGameStatus(GameState::Playing);
        ASSERT_TRUE(Press(BoostType::Hand));
        lm.SetGameStatus(c.state);
        // Clearing the selection is the moment of payment: in play the count falls from 3 to 2, in
        // a pause it stays at 3. The other buttons unlock either way.
        lm.SetActivatedBoost(nullptr);
        EXPECT_EQ(Economy().GetBoostCount(BoostType::Hand), c.left);
        EXPECT_FALSE(Icon(BoostType::Bomb).IsLocked());
    }
}

TEST_F(BoostBarTest, AButtonWithNoneOwnedOpensTheBoostShopForItsBoost) {
    Start();
    Economy().SetBoostCount(BoostType::Random_color, 0);
    EXPECT_TRUE(Icon(BoostType::Random_color).plusObject->activeSelf());
    // The press itself succeeds, but it selects nothing; the shop opens already set to the boost
    // that was pressed.
    ASSERT_TRUE(Press(BoostType::Random_color));
    EXPECT_EQ(lm.SelectedBoost(), BoostType::None);
    GameObject* shop = CanvasGlobal::Instance().UIBoostShop.get();
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(shop->activeSelf());
    EXPECT_EQ(shop->GetComponent<BoostShop>()->boostType, BoostType::Random_color);
}

// The hammer spares colour bombs and ingredients, the wand colour bombs: such a press is an
// ordinary one and the boost stays chosen.
TEST_F(BoostBarTest, TheHammerAndTheWandActOnlyOnPiecesTheyTake) {
    struct Case {
        BoostType boost;
        ItemsTypes piece;
        bool acts;
    };
    const Case cases[] = {{BoostType::Bomb, ItemsTypes::NONE, true},
                          {BoostType::Bomb, ItemsTypes::BOMB, false},
                          {BoostType::Bomb, ItemsTypes::INGREDIENT, false},
                          {BoostType::Random_color, ItemsTypes::BOMB, false},
                          {BoostType::Random_color, ItemsTypes::NONE, true}};
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(BoostTypeName(c.boost)) + " on " +
                     std::to_string(static_cast<int>(c.piece)));
        Economy().SetBoostCount(c.boost, 1);
        // A hammer from an earlier case may still have the board falling and refilling. The piece
        // is looked up only after this wait, because the one that stood here may be gone.
        ASSERT_TRUE(run.RunUntil([&] { return !lm.DragBlocked(); }, 5));
        Item& piece = PieceAt(3, 3);
        const ItemsTypes kept = piece.currentType;
        // The type is overwritten just for the call and put back before another frame runs, so the
        // board never plays on with a made-up piece.
        piece.currentType = c.piece;
        ASSERT_TRUE(Press(c.boost));
        EXPECT_EQ(lm.UseBoostOn(piece), c.acts);
        piece.currentType = kept;
        EXPECT_EQ(Economy().GetBoostCount(c.boost), c.acts ? 0 : 1);
        EXPECT_EQ(lm.SelectedBoost(), c.acts ? BoostType::None : c.boost);
        // A refused boost is still chosen and unpaid. Left that way, the next case's press would
        // drop it, or meet a locked button, instead of choosing.
        if (!c.acts) {
            Press(c.boost);  // dropped for the next case
        }
    }
    // The last hammer destroyed its piece and the board played on to rest.
    EXPECT_TRUE(run.RunUntil([&] { return !lm.DragBlocked(); }, 5));
    EXPECT_EQ(lm.Limit(), 20);
}

TEST_F(BoostBarTest, TheWandRecoloursEveryPieceOfTheBlockAroundTheSquare) {
    Start();
    for (const auto& [col, row, count] : {std::tuple{2, 2, 9}, std::tuple{0, 0, 4}}) {
        std::vector<std::pair<Item*, int>> before;
        // The block is cut off at the board's edge: around (2, 2) it has 3 x 3 = 9 squares, around
        // (0, 0) only columns 0 to 1 and rows 0 to 1, so 4. Only the low side is clamped, which
        // means squares on the last column or row can't be added as cases.
        for (int c = std::max(col - 1, 0); c <= col + 1; ++c) {
            for (int r = std::max(row - 1, 0); r <= row + 1; ++r) {
                before.emplace_back(&PieceAt(c, r), PieceAt(c, r).color);
            }
        }
        ASSERT_EQ(static_cast<int>(before.size()), count);
        // Applied directly, without a button or a count. The colours are compared before any frame
        // runs, while the stored pointers still refer to the same pieces.
        lm.ApplyBoardBoost(BoostType::Random_color, At(col, row));
        for (const auto& [piece, colour] : before) {
            EXPECT_NE(piece->color, colour);
        }
        // New colours can form lines, so the board has to settle before the next case notes its
        // pieces.
        ASSERT_TRUE(run.RunUntil([&] { return !lm.DragBlocked() && !lm.IsCascadeRunning(); }, 10));
    }
}

// The extra moves or seconds come with the press that pays for them: a pause straight after
// neither loses them nor gives them free.
TEST_F(BoostBarTest, ExtraMovesOrSecondsAreGrantedAndPaidOnThePress) {
    struct Case {
        int limitKind;
        BoostType boost;
        int from;
        int to;
    };
    for (const Case c :
         {Case{0, BoostType::ExtraMoves, 3, 8}, Case{1, BoostType::ExtraTime, 3, 33}}) {
        SCOPED_TRACE(BoostTypeName(c.boost));
        // The level's limit has to be of the kind the boost adds to, so each case starts its own
        // level.
        Start(c.limitKind);
        Economy().SetBoostCount(c.boost, 2);
        lm.SetLimit(c.from);
        ASSERT_TRUE(Press(c.boost));
        // Five moves, 3 + 5 = 8, or thirty seconds, 3 + 30 = 33, are there before a single frame
        // has run.
        EXPECT_EQ(lm.Limit(), c.to);
        EXPECT_EQ(Economy().GetBoostCount(c.boost), 1);
        // Resting while its badge flies.
        EXPECT_FALSE(Icon(c.boost).BoostButton->IsPressable());
        // Paused before the badge's flight can go on. The seconds must not run down here either,
        // so 33 still stands two seconds later.
        lm.SetGameStatus(GameState::Pause);
        run.RunSeconds(2);
        EXPECT_EQ(lm.Limit(), c.to);
        EXPECT_EQ(Economy().GetBoostCount(c.boost), 1);
        EXPECT_TRUE(Icon(c.boost).BoostButton->IsPressable());
    }
}

TEST_F(BoostBarTest, TheHandSwapsWithoutALineAndCostsNoMove) {
    Start();
    ColourWithoutLines();
    Economy().SetBoostCount(BoostType::Hand, 1);
    Item& top = PieceAt(2, 2);
    Item& below = PieceAt(2, 3);
    const int moveID = lm.moveID;
    ASSERT_TRUE(Press(BoostType::Hand));
    QueueDrag(world, At(2, 2), 'D');
    // The queued drag is read only once frames run, so the board may still count as free at this
    // point. Waiting for the boost to be used up first makes sure the swap has begun before the
    // next wait looks for rest.
    ASSERT_TRUE(run.RunUntil([&] { return lm.SelectedBoost() == BoostType::None; }, 5));
    ASSERT_TRUE(run.RunUntil([&] { return !lm.DragBlocked(); }, 5));
    EXPECT_EQ(At(2, 3).item.get(), &top);
    EXPECT_EQ(At(2, 2).item.get(), &below);
    EXPECT_EQ(lm.Limit(), 20);
    EXPECT_EQ(lm.moveID, moveID);
    EXPECT_EQ(Economy().GetBoostCount(BoostType::Hand), 0);

    // Without the hand the same swap goes back and costs nothing either.
    QueueDrag(world, At(2, 2), 'D');
    run.RunSeconds(2);
    EXPECT_EQ(At(2, 2).item.get(), &below);
}

TEST_F(BoostBarTest, PreLevelBoostsTurnRandomPlainPiecesAndSpendOneBoostEach) {
    struct Case {
        BoostType boost;
        int pieces;
        std::set<ItemsTypes> kinds;
    };
    const Case cases[] = {
        {BoostType::Packages, 5, {ItemsTypes::PACKAGE}},
        {BoostType::Stripes, 5, {ItemsTypes::VERTICAL_STRIPPED, ItemsTypes::HORIZONTAL_STRIPPED}},
        {BoostType::Colorful_bomb, 1, {ItemsTypes::BOMB}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(BoostTypeName(c.boost));
        Economy().SetBoostCount(c.boost, 3);
        // Has to come before Start, as the pieces are turned while the level is being set up.
        lm.SetPreLevelBoost(c.boost, true);
        Start();  // placed once the board is filled
        int turned = 0;
        for (Item* piece : lm.GetItems()) {
            // Stripes may come out in either direction, so both kinds count. An empty place in the
            // list is skipped.
            if (piece && piece->boost && c.kinds.contains(piece->currentType)) {
                ++turned;
            }
        }
        EXPECT_EQ(turned, c.pieces);
        // One boost pays for the whole batch, five pieces or one: 3 becomes 2. The three pending
        // numbers go back to zero so that the next level doesn't place them again.
        EXPECT_EQ(Economy().GetBoostCount(c.boost), 2);
        EXPECT_EQ(lm.BoostPackage + lm.BoostStriped + lm.BoostColorfullBomb, 0);
    }
}

// As the level-start popup shows them: an owned boost is chosen whenever its button shows, a
// press drops it, another press takes it again.
TEST_F(BoostBarTest, PreLevelButtonsChooseOwnedBoostsAndAPressDropsOne) {
    lm.SetGameStatus(GameState::Map);
    Economy().SetBoostCount(BoostType::Stripes, 2);
    GameObject& parent = world.scene().CreateObject("Boosts");
    // Built after the count is set, so the stripes button comes up already chosen, with 5 pieces
    // pending, while the unowned package button shows its plus.
    BuildPreLevelBoostButtons(world, parent);
    ASSERT_EQ(parent.children().size(), 3u);
    EXPECT_TRUE(Icon(BoostType::Stripes).check);
    EXPECT_TRUE(Icon(BoostType::Stripes).checkObject->activeSelf());
    EXPECT_EQ(lm.BoostStriped, 5);
    EXPECT_FALSE(Icon(BoostType::Packages).check);
    EXPECT_TRUE(Icon(BoostType::Packages).plusObject->activeSelf());

    ASSERT_TRUE(Press(BoostType::Stripes));
    EXPECT_FALSE(Icon(BoostType::Stripes).check);
    EXPECT_EQ(lm.BoostStriped, 0);
    ASSERT_TRUE(Press(BoostType::Stripes));
    EXPECT_EQ(lm.BoostStriped, 5);
    Press(BoostType::Stripes);
    // Hiding and showing the parent forgets the drop made just before: the owned stripes are
    // chosen again.
    parent.SetActive(false);
    parent.SetActive(true);
    EXPECT_TRUE(Icon(BoostType::Stripes).check);
    EXPECT_EQ(lm.BoostStriped, 5);
    // Buying one picks the colour bomb at once.
    Economy().AddBoostCount(BoostType::Colorful_bomb, 1);
    EXPECT_TRUE(Icon(BoostType::Colorful_bomb).check);
    EXPECT_EQ(lm.BoostColorfullBomb, 1);
}

}  // namespace
}  // namespace lantaro
