/*
 * Runs the whole game scene without a display and checks what the player sees of the economy: the
 * map bar, the shop popups and the save made by the level-complete popup. The tests press buttons
 * by their scene path, let frames or seconds run, then read labels, saved text and the economy's
 * balances. Labels and popups catch up only as frames run, so a check usually follows a short run.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include <string>

#include "level/LevelManager.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/TextLabel.h"
#include "platform/World.h"
#include "platform/headless/HeadlessRunner.h"
#include "progress/BoostShop.h"
#include "progress/CanvasGlobal.h"
#include "progress/InitScript.h"
#include "scenes/GameScene.h"

namespace lantaro {
namespace {

class EconomyFaces : public ::testing::Test {
  protected:
    // Without data there is no map to reveal (the bar shows at once) and no language table.
    explicit EconomyFaces(std::filesystem::path data = {})
        : world{WorldOptions{.seed = 2, .dataRoot = std::move(data)}} {
        // This body runs after the members below are initialised, so the scene is already built,
        // but the clock is set before a test runs its first frame.
        world.deviceClock().Set(DeviceTime{1'798'110'000, 0});
    }

    TextLabel& Label(const char* path) {
        GameObject* object = world.scene().Find(path);
        EXPECT_NE(object, nullptr) << path;
        return *object->GetComponent<TextLabel>();
    }
    // Returns whether the button took the press; a button that can't be pressed gives false, as
    // the life shop's does while lives are full.
    bool Press(const char* path) {
        return world.scene().Find(path)->GetComponent<Button>()->Press();
    }

    // The order matters: the scene and the runner need the world, and the log capture is in place
    // before the scene is built. Destruction goes the other way, with the world last.
    World world;
    LogCapture log{world.log()};
    LevelManager& lm = BuildGameScene(world);
    HeadlessRunner run{world};
};

// With the shipped data: the texts come from the English table.
class EconomyFacesInEnglish : public EconomyFaces {
  protected:
    EconomyFacesInEnglish() : EconomyFaces(LANTARO_DATA) {}
};

TEST_F(EconomyFaces, TheMapBarFollowsLivesAndGemsAndOpensTheShops) {
    run.RunFrames(2);
    EXPECT_EQ(Label("LevelsMap/EconomyBar/GemCount").text, "20");  // the first launch's gems
    EXPECT_EQ(Label("LevelsMap/EconomyBar/LifeTimer").text, "");
    EXPECT_FALSE(Press("LevelsMap/EconomyBar/BuyLifeShop"));  // lives are full

    InitScript::Instance().SpendLife(1);
    InitScript::Instance().AddGems(7);
    run.RunFrames(1);
    EXPECT_EQ(Label("LevelsMap/EconomyBar/GemCount").text, "27");
    // The whole 960-second wait for one life, counted from the frame just run.
    EXPECT_EQ(Label("LevelsMap/EconomyBar/LifeTimer").text, "16:00");
    EXPECT_TRUE(Press("LevelsMap/EconomyBar/BuyLifeShop"));
    GameObject& lifeShop = *CanvasGlobal::Instance().UILiveShop;
    EXPECT_TRUE(lifeShop.activeSelf());
    EXPECT_EQ(Label("CanvasGlobal/LiveShop/Image/Buttons/BuyLife/Price").text, "12");
    EXPECT_TRUE(Press("CanvasGlobal/LiveShop/Image/Close"));
    run.RunSeconds(0.5);  // its closing
    EXPECT_FALSE(lifeShop.activeSelf());

    EXPECT_TRUE(Press("LevelsMap/EconomyBar/GemShopButton"));
    EXPECT_TRUE(CanvasGlobal::Instance().UIGemsShop->activeSelf());
    EXPECT_EQ(Label("CanvasGlobal/GemsShop/Image/FreeGemCount").text, "x5");
}

TEST_F(EconomyFacesInEnglish, BoostShopSellsAPackFromItsButtons) {
    run.RunFrames(1);  // the language table loads
    CanvasGlobal::Instance().UIBoostShop->GetComponent<BoostShop>()->SetBoost(BoostType::Hand);
    EXPECT_EQ(Label("CanvasGlobal/BoostShop/Image/BuyBoost2/ShopCount").text, "x3");
    EXPECT_EQ(Label("CanvasGlobal/BoostShop/Image/Description").text, "Swap any two pieces");
    EXPECT_TRUE(Press("CanvasGlobal/BoostShop/Image/BuyBoost2"));
    EXPECT_EQ(InitScript::Instance().GetBoostCount(BoostType::Hand), 3);
    // The pack of three costs 15 of the first launch's 20 gems.
    EXPECT_EQ(InitScript::Instance().Gems(), 5);
    run.RunSeconds(0.5);  // its closing
    EXPECT_FALSE(CanvasGlobal::Instance().UIBoostShop->activeSelf());
}

TEST_F(EconomyFaces, TheLevelCompletePopupSavesOnceItHasOpened) {
    run.RunFrames(2);
    const std::string before = world.secureStore().GetString("LevelData");
    // rfind with position 0 can match only at the start, so this checks the prefix and ignores the
    // rest of the text.
    EXPECT_EQ(before.rfind("Score=0#Star=0%", 0), 0u);  // the first launch's grant was saved
    LevelManager::SetScore(4321);
    lm.stars = 2;
    lm.SetGameStatus(GameState::Win);
    // Winning alone writes nothing. The score reaches the store during the second that follows,
    // while the popup opens.
    EXPECT_EQ(world.secureStore().GetString("LevelData"), before);
    run.RunSeconds(1);
    EXPECT_EQ(world.secureStore().GetString("LevelData").rfind("Score=4321#Star=2%", 0), 0u);
}

}  // namespace
}  // namespace lantaro
