// The pause menu over a level: the back key, its buttons and switches, and the board under it.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "level/LevelManager.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Popup.h"
#include "platform/World.h"
#include "platform/headless/HeadlessRunner.h"
#include "progress/GamePlayerPrefsData.h"
#include "scenes/GameScene.h"
#include "scenes/PlainTestLevel.h"

namespace lantaro {
namespace {

class PausePopupTest : public ::testing::Test {
  protected:
    World world{WorldOptions{.seed = 3, .dataRoot = {}}};
    HeadlessRunner runner{world};
    LevelManager* lm = nullptr;

    void SetUp() override {
        world.log().SetSink({});
        world.screen().width = 720;
        world.screen().height = 1280;
        world.resources().AddText("Levels/1", kPlainTestLevel);
        lm = &BuildGameScene(world);
        GamePlayerPrefsData::Instance().SetOpenLevel(1);
        lm->SetGameStatus(GameState::PrepareGame);
        ASSERT_TRUE(runner.RunUntil([&] { return lm->gameStatus() == GameState::Playing; }, 10));
    }
    GameObject* Menu() { return world.scene().Find("CanvasGlobal/MenuPause"); }
    Button* ButtonAt(const std::string& path) {
        GameObject* object = world.scene().Find("CanvasGlobal/MenuPause/Image/" + path);
        return object ? object->GetComponent<Button>() : nullptr;
    }
    void Back() {
        world.input().Queue({.phase = Input::Phase::BackKey, .position = {}});
        runner.RunSeconds(0.6);
    }
};

TEST_F(PausePopupTest, TheBackKeyPausesAndContinueOrTheBackKeyAgainGoesOnPlaying) {
    Back();
    ASSERT_NE(Menu(), nullptr);
    EXPECT_EQ(lm->gameStatus(), GameState::Pause);
    ASSERT_NE(ButtonAt("Buttons/Continue"), nullptr);
    EXPECT_TRUE(ButtonAt("Buttons/Continue")->Press());
    runner.RunSeconds(0.6);
    EXPECT_EQ(Menu(), nullptr);
    EXPECT_EQ(lm->gameStatus(), GameState::Playing);

    Back();
    EXPECT_EQ(lm->gameStatus(), GameState::Pause);
    Back();
    EXPECT_EQ(Menu(), nullptr);
    EXPECT_EQ(lm->gameStatus(), GameState::Playing);
    EXPECT_FALSE(world.quitRequested());
}

TEST_F(PausePopupTest, TheBoardHearsNoPressWhileTheMenuOpens) {
    int presses = 0;
    const Subscription counted = LevelManager::OnStartPlay().Subscribe([&] { ++presses; });
    world.input().Queue({.phase = Input::Phase::BackKey, .position = {}});
    world.input().Queue({.phase = Input::Phase::Press, .position = {360, 700}});
    world.input().Queue({.phase = Input::Phase::Release, .position = {360, 700}});
    runner.RunFrames(3);
    ASSERT_NE(Menu(), nullptr);
    EXPECT_EQ(lm->gameStatus(), GameState::Playing);  // still opening
    EXPECT_EQ(presses, 0);
}

TEST_F(PausePopupTest, TheSwitchesTurnSoundAndMusicOffAndShowTheirMarkers) {
    Back();
    ASSERT_NE(ButtonAt("SoundToggle"), nullptr);
    EXPECT_EQ(world.scene().Find("CanvasGlobal/MenuPause/Image/SoundToggle/SoundOff"), nullptr);
    EXPECT_TRUE(ButtonAt("SoundToggle")->Press());
    EXPECT_TRUE(ButtonAt("MusicToggle")->Press());
    EXPECT_FALSE(GamePlayerPrefsData::Instance().IsSoundActive);
    EXPECT_FALSE(GamePlayerPrefsData::Instance().IsMusicActive);
    EXPECT_NE(world.scene().Find("CanvasGlobal/MenuPause/Image/SoundToggle/SoundOff"), nullptr);
    EXPECT_TRUE(ButtonAt("SoundToggle")->Press());
    EXPECT_TRUE(GamePlayerPrefsData::Instance().IsSoundActive);
}

TEST_F(PausePopupTest, ExitLeavesTheLevelAndTheMenuCloses) {
    Back();
    EXPECT_TRUE(ButtonAt("Buttons/BackToMap")->Press());
    EXPECT_FALSE(ButtonAt("Buttons/BackToMap")->IsPressable());  // closing
    runner.RunSeconds(0.6);
    EXPECT_EQ(Menu(), nullptr);
    EXPECT_NE(lm->gameStatus(), GameState::Playing);
    EXPECT_NE(lm->gameStatus(), GameState::Pause);
}

}  // namespace
}  // namespace lantaro
