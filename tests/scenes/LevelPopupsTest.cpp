// The popups around a level, built as the game builds them: what their buttons refuse.
#include <gtest/gtest.h>

#include "level/LevelManager.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/World.h"
#include "platform/headless/HeadlessRunner.h"
#include "progress/AnimationManager.h"
#include "progress/CanvasGlobal.h"
#include "progress/GamePlayerPrefsData.h"
#include "progress/InitScript.h"
#include "progress/LifeShop.h"
#include "scenes/GameScene.h"
#include "scenes/PlainTestLevel.h"

namespace lantaro {
namespace {

class LevelPopupsTest : public ::testing::Test {
  protected:
    World world{WorldOptions{.seed = 3, .dataRoot = {}}};
    HeadlessRunner run{world};
    LevelManager* lm = nullptr;

    void SetUp() override {
        world.log().SetSink({});
        world.resources().AddText("Levels/1", kPlainTestLevel);
        lm = &BuildGameScene(world);
        run.RunFrames(1);  // the saved data loads, with the first launch's lives and gems
    }

    // As a tap on the level's node does.
    void OpenLevel(int level) {
        GamePlayerPrefsData::Instance().SetOpenLevel(level);
        lm->LoadLevel();
        CanvasGlobal::Show(CanvasGlobal::Instance().UIMenuPlay);
        run.RunSeconds(0.5);
    }
    bool Press(const char* path) {
        GameObject* object = world.scene().Find(path);
        return object && object->GetComponent<Button>()->Press();
    }
    bool Open(const Handle<GameObject>& popup) { return popup && popup->activeSelf(); }
};

TEST_F(LevelPopupsTest, PlaySpendsALifeOnlyOnceTheLevelHasLoaded) {
    OpenLevel(7);  // no such level file
    ASSERT_TRUE(Open(CanvasGlobal::Instance().UIMenuPlay));
    EXPECT_TRUE(Press("CanvasGlobal/MenuPlay/Image/Play"));
    EXPECT_EQ(InitScript::Instance().Life(), 5);
    EXPECT_EQ(lm->gameStatus(), GameState::Map);
    EXPECT_TRUE(Open(CanvasGlobal::Instance().UIMenuPlay));

    OpenLevel(1);
    EXPECT_TRUE(Press("CanvasGlobal/MenuPlay/Image/Play"));
    EXPECT_EQ(InitScript::Instance().Life(), 4);
    EXPECT_EQ(lm->gameStatus(), GameState::PrepareGame);
    // A second tap while the popup closes is not heard: one life, one start.
    EXPECT_FALSE(Press("CanvasGlobal/MenuPlay/Image/Play"));
    EXPECT_EQ(InitScript::Instance().Life(), 4);
}

TEST_F(LevelPopupsTest, TheLifeRefillIsRefusedWhileLivesAreFullOrWithoutAPrice) {
    AnimationManager& shop = *CanvasGlobal::Instance().UILiveShop->GetComponent<AnimationManager>();
    struct Case {
        const char* name;
        int lives;
        int price;
        int gemsAfter;
        int livesAfter;
    };
    const Case cases[] = {
        {"Full", 5, 12, 20, 5},
        {"Free", 2, 0, 20, 2},
        {"Negative", 2, -4, 20, 2},
        {"Sold", 2, 12, 8, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InitScript::Instance().SetGems(20);
        InitScript::Instance().SetLife(c.lives);
        shop.gameObject().GetComponent<LifeShop>()->CostIfRefill = c.price;
        CanvasGlobal::Show(CanvasGlobal::Instance().UILiveShop);
        shop.BuyLife();
        EXPECT_EQ(InitScript::Instance().Gems(), c.gemsAfter);
        EXPECT_EQ(InitScript::Instance().Life(), c.livesAfter);
        run.RunSeconds(0.5);
        CanvasGlobal::Instance().UILiveShop->SetActive(false);
        CanvasGlobal::Instance().UIReward->SetActive(false);
    }
}

TEST_F(LevelPopupsTest, TheContinueIsSoldOnlyInTheOfferAtAPrice) {
    OpenLevel(1);
    ASSERT_TRUE(Press("CanvasGlobal/MenuPlay/Image/Play"));
    ASSERT_TRUE(run.RunUntil([&] { return lm->gameStatus() == GameState::Playing; }, 10));
    AnimationManager& offer =
        *CanvasGlobal::Instance().UIPreFailed->GetComponent<AnimationManager>();
    // Out of the offer (a late advert, a level left) nothing is granted.
    offer.GoOnFailed();
    EXPECT_EQ(lm->Limit(), 20);

    lm->SetLimit(0);
    lm->CheckWinLose();
    ASSERT_TRUE(run.RunUntil([&] { return lm->gameStatus() == GameState::PreFailed; }, 6));
    run.RunSeconds(0.5);
    lm->FailedCost = 0;
    offer.BuyFailed();
    EXPECT_EQ(lm->gameStatus(), GameState::PreFailed);
    EXPECT_EQ(InitScript::Instance().Gems(), 20);

    lm->FailedCost = 30;  // more than the player has: the gem shop opens, nothing spent
    offer.BuyFailed();
    EXPECT_EQ(lm->gameStatus(), GameState::PreFailed);
    EXPECT_TRUE(Open(CanvasGlobal::Instance().UIGemsShop));
    EXPECT_EQ(InitScript::Instance().Gems(), 20);
}

}  // namespace
}  // namespace lantaro
