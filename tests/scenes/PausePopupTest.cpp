// The pause menu over a level: the back key, its buttons and switches, and the board under it.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "level/LevelManager.h"
#include "platform/Audio.h"
#include "platform/Button.h"
#include "platform/CanvasFit.h"
#include "platform/GameObject.h"
#include "platform/Popup.h"
#include "platform/World.h"
#include "platform/headless/HeadlessRunner.h"
#include "progress/GamePlayerPrefsData.h"
#include "scenes/GameScene.h"
#include "scenes/PlainTestLevel.h"

namespace lantaro {
namespace {

// Each test starts in play on level 1 in a 720 x 1280 window. The helpers look objects up by path
// on every call, because the menu leaves the scene when it closes and a pointer kept from before
// would go stale.
class PausePopupTest : public ::testing::Test {
  protected:
    World world{WorldOptions{.seed = 3, .dataRoot = {}}};
    HeadlessRunner runner{world};
    LevelManager* lm = nullptr;

    void SetUp() override {
        world.log().SetSink({});
        world.screen().width = 720;
        world.screen().height = 1280;
        // The level's text and the open level number are put in place before PrepareGame sets the
        // level going.
        world.resources().AddText("Levels/1", kPlainTestLevel);
        lm = &BuildGameScene(world);
        GamePlayerPrefsData::Instance().SetOpenLevel(1);
        lm->SetGameStatus(GameState::PrepareGame);
        // A fatal failure here makes googletest skip the test's body, so the tests may take
        // Playing as given.
        ASSERT_TRUE(runner.RunUntil([&] { return lm->gameStatus() == GameState::Playing; }, 10));
    }
    GameObject* Menu() { return world.scene().Find("CanvasGlobal/MenuPause"); }
    // The path is relative to the menu's Image. The result is null while the menu is closed, so a
    // test that calls Press() on it straight away must have the menu open.
    Button* ButtonAt(const std::string& path) {
        GameObject* object = world.scene().Find("CanvasGlobal/MenuPause/Image/" + path);
        return object ? object->GetComponent<Button>() : nullptr;
    }
    // The queued key is only handled once frames run. The 0.6 seconds also cover the popup's
    // opening or closing, as the status changes to Pause only when the menu has finished opening.
    void Back() {
        world.input().Queue({.phase = Input::Phase::BackKey, .position = {}});
        runner.RunSeconds(0.6);
    }
    GameObject& PauseButtonObject() { return *world.scene().Find("Level/Canvas/BoostBar/Pause"); }
    // A finger's tap on the HUD's pause button, where the window shows it.
    void TapPause() {
        const Vec3 at = PauseButtonObject().transform().position();
        // The tap goes through window pixels and the input queue instead of calling Press(), so
        // anything lying over the button stops it as it would stop a finger.
        const Vec2 pixel = CanvasFit(world.screen()).ToPixel({at.x, at.y});
        world.input().Queue({.phase = Input::Phase::Press, .position = pixel});
        world.input().Queue({.phase = Input::Phase::Release, .position = pixel});
        runner.RunSeconds(0.6);
    }
    // Returned by reference so that a test can clear the list before the action it listens to. The
    // cast needs the world's audio to be a RecordingAudio.
    std::vector<std::string>& Sounds() {
        return static_cast<RecordingAudio&>(world.audio()).effects;
    }
};

TEST_F(PausePopupTest, TheHudsPauseButtonPausesAsTheBackKeyDoes) {
    Sounds().clear();
    Back();
    // A copy, since Sounds() refers to the live list, which is cleared before the tap below.
    const std::vector<std::string> backSounds = Sounds();
    ASSERT_EQ(lm->gameStatus(), GameState::Pause);
    ASSERT_TRUE(ButtonAt("Buttons/Continue")->Press());
    runner.RunSeconds(0.6);
    ASSERT_EQ(lm->gameStatus(), GameState::Playing);

    Sounds().clear();
    TapPause();
    ASSERT_NE(Menu(), nullptr);
    EXPECT_EQ(lm->gameStatus(), GameState::Pause);
    // Without this, two silent pauses would compare equal and the next check would prove nothing.
    EXPECT_FALSE(backSounds.empty());
    EXPECT_EQ(Sounds(), backSounds);
    // The menu covers it: a second tap reaches nothing under the popup.
    EXPECT_FALSE(PauseButtonObject().GetComponent<Button>()->IsPressable());
    ASSERT_TRUE(ButtonAt("Buttons/Continue")->Press());
    runner.RunSeconds(0.6);
    EXPECT_EQ(lm->gameStatus(), GameState::Playing);
    EXPECT_TRUE(PauseButtonObject().GetComponent<Button>()->IsPressable());
    EXPECT_FALSE(world.quitRequested());
}

// Outside play (a board reshuffled, the bonus show of a won level) the button stays inert, with
// no popup over it; the back key would quit there, the button must not.
TEST_F(PausePopupTest, ThePauseButtonIsInertOutsidePlay) {
    for (const GameState state : {GameState::RegenLevel, GameState::PreWinAnimations}) {
        lm->SetGameStatus(state);
        // The button follows the status while frames run, so it gets two of them before it is
        // asked.
        runner.RunFrames(2);
        EXPECT_FALSE(PauseButtonObject().GetComponent<Button>()->IsPressable())
            << GameStateName(state);
        TapPause();
        EXPECT_EQ(Menu(), nullptr) << GameStateName(state);
        EXPECT_FALSE(world.quitRequested());
    }
}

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
    // With the menu open the same key closes it, so the second press must neither quit nor leave
    // the game paused.
    Back();
    EXPECT_EQ(Menu(), nullptr);
    EXPECT_EQ(lm->gameStatus(), GameState::Playing);
    EXPECT_FALSE(world.quitRequested());
}

TEST_F(PausePopupTest, TheBoardHearsNoPressWhileTheMenuOpens) {
    int presses = 0;
    // Held in a named variable so that the subscription lasts until the end of the test.
    const Subscription counted = LevelManager::OnStartPlay().Subscribe([&] { ++presses; });
    // All three events are queued before any frame runs, so the tap comes right behind the back
    // key, while the popup is still on its way in.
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
    // The marker can be found only while its sound is off: null here, found after the first press.
    EXPECT_EQ(world.scene().Find("CanvasGlobal/MenuPause/Image/SoundToggle/SoundOff"), nullptr);
    EXPECT_TRUE(ButtonAt("SoundToggle")->Press());
    EXPECT_TRUE(ButtonAt("MusicToggle")->Press());
    EXPECT_FALSE(GamePlayerPrefsData::Instance().IsSoundActive);
    EXPECT_FALSE(GamePlayerPrefsData::Instance().IsMusicActive);
    EXPECT_NE(world.scene().Find("CanvasGlobal/MenuPause/Image/SoundToggle/SoundOff"), nullptr);
    // Each press flips the setting, so the second one brings the sound back.
    EXPECT_TRUE(ButtonAt("SoundToggle")->Press());
    EXPECT_TRUE(GamePlayerPrefsData::Instance().IsSoundActive);
}

TEST_F(PausePopupTest, ExitLeavesTheLevelAndTheMenuCloses) {
    Back();
    EXPECT_TRUE(ButtonAt("Buttons/BackToMap")->Press());
    // The menu is still in the scene during its closing, so the button is found, but it takes no
    // second press.
    EXPECT_FALSE(ButtonAt("Buttons/BackToMap")->IsPressable());  // closing
    runner.RunSeconds(0.6);
    EXPECT_EQ(Menu(), nullptr);
    // Only the two statuses of a running level are ruled out; which one follows the exit is left
    // open.
    EXPECT_NE(lm->gameStatus(), GameState::Playing);
    EXPECT_NE(lm->gameStatus(), GameState::Pause);
}

}  // namespace
}  // namespace lantaro
