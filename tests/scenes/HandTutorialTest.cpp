// The first level's hand tutorial: shown once the board has a move, gone at the first touch.
#include <gtest/gtest.h>

#include "level/LevelManager.h"
#include "level/Square.h"
#include "match/Item.h"
#include "platform/GameObject.h"
#include "platform/SpriteRenderer.h"
#include "platform/World.h"
#include "platform/headless/HeadlessRunner.h"
#include "progress/GamePlayerPrefsData.h"
#include "progress/TutorialManager.h"
#include "scenes/GameScene.h"
#include "scenes/PlainTestLevel.h"

namespace lantaro {
namespace {

// Drawing orders of a square and of the piece on it, where the higher number is drawn on top.
struct Orders {
    int square;
    int piece;
};

class HandTutorialTest : public ::testing::Test {
  protected:
    World world{WorldOptions{.seed = 3, .dataRoot = {}}};
    HeadlessRunner runner{world};
    LevelManager* lm = nullptr;

    // Opens level 1 whatever highestLevel is, so the two tests differ only in progress. The level
    // text has to be registered and the progress set before PrepareGame, which starts the loading.
    // The two seconds at the end give the tutorial time to appear, or to prove that it doesn't.
    void Start(int highestLevel) {
        world.log().SetSink({});
        world.screen().width = 720;
        world.screen().height = 1280;
        world.resources().AddText("Levels/1", kPlainTestLevel);
        lm = &BuildGameScene(world);
        GamePlayerPrefsData::Instance().SetHighestLevelUnlocked(highestLevel);
        GamePlayerPrefsData::Instance().SetOpenLevel(1);
        lm->SetGameStatus(GameState::PrepareGame);
        ASSERT_TRUE(runner.RunUntil([&] { return lm->gameStatus() == GameState::Playing; }, 10));
        runner.RunSeconds(2);
    }
    TutorialManager& Manager() {
        return *world.scene().Find("Level/TutorialManager")->GetComponent<TutorialManager>();
    }
    bool Shown() { return Manager().tutorial.get()->activeSelf(); }
    // Reads the orders live, going from each piece of the shown move to the square it stands on.
    std::vector<Orders> MoveOrders() {
        std::vector<Orders> orders;
        for (const Handle<Item>& item : Manager().items) {
            orders.push_back({item.get()
                                  ->square.get()
                                  ->gameObject()
                                  .GetComponent<SpriteRenderer>()
                                  ->sortingOrder,
                              item.get()->sprRenderer.get()->sortingOrder});
        }
        return orders;
    }
};

TEST_F(HandTutorialTest, OnTheFirstLevelTheMoveIsLiftedUntilTheBoardIsTouched) {
    Start(1);
    ASSERT_TRUE(Shown());
    ASSERT_EQ(Manager().items.size(), 3u);
    for (const Orders& o : MoveOrders()) {
        // While the hint is up, the three squares and their pieces are raised from 0 and 5 to 8
        // and 9, with each piece still above its square; the touch puts the old orders back.
        EXPECT_EQ(o.square, 8);
        EXPECT_EQ(o.piece, 9);
    }
    // A touch on the board itself: the band under it holds the pause and boost buttons.
    world.input().Queue({.phase = Input::Phase::Press, .position = {360, 640}});
    runner.RunFrames(2);
    EXPECT_FALSE(Shown());
    for (const Orders& o : MoveOrders()) {
        EXPECT_EQ(o.square, 0);
        EXPECT_EQ(o.piece, 5);
    }
}

TEST_F(HandTutorialTest, OnceASecondLevelIsUnlockedItNeverShows) {
    Start(2);
    // Level 1 is being played again here, so it is the unlocked progress, not the open level, that
    // keeps the hint away, and no move is picked out.
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(Manager().items.empty());
}

}  // namespace
}  // namespace lantaro
