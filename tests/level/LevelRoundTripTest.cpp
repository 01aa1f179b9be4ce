/*
 * Plays whole levels from start back to the map with a LevelRoundTrip component in the scene. The
 * tests only force the win or the loss; closing popups and declining the offer is left to that
 * component while frames run.
 */
#include "LevelFixture.h"
#include "progress/AnimationManager.h"
#include "progress/CanvasGlobal.h"
#include "progress/GamePlayerPrefsData.h"
#include "scenes/LevelRoundTrip.h"

namespace lantaro {
namespace {

class LevelRoundTripTest : public LevelFixture {
  protected:
    void SetUp() override {
        for (int level = 1; level <= 2; ++level) {
            world.resources().AddText("Levels/" + std::to_string(level),
                                      LevelText(3, 3, "11 11 11\n11 11 11\n11 11 11\n"));
        }
        // Without this component nothing here would answer the popups.
        world.scene().CreateObject("RoundTrip").AddComponent<LevelRoundTrip>();
    }
    bool RunUntilState(GameState state, double seconds) {
        return run.RunUntil([&] { return lm.gameStatus() == state; }, seconds);
    }
};

TEST_F(LevelRoundTripTest, AWonLevelReturnsToTheMapWithItsPopupClosed) {
    StartLevel(world.resources().LoadText("Levels/1").value());
    lm.SetGameStatus(GameState::Win);
    EXPECT_TRUE(CanvasGlobal::Instance().UIMenuComplete->activeSelf());
    ASSERT_TRUE(RunUntilState(GameState::Map, 10));
    EXPECT_FALSE(CanvasGlobal::Instance().UIMenuComplete->activeSelf());
    EXPECT_EQ(GamePlayerPrefsData::Instance().GetStarCount(1), lm.stars);
}

TEST_F(LevelRoundTripTest, AFailedLevelDeclinesTheOfferAndReturnsToTheMap) {
    StartLevel(world.resources().LoadText("Levels/1").value());
    // With the limit at zero and the score short, CheckWinLose starts the failure. The longer wait
    // covers the declined offer before GameOver.
    lm.SetLimit(0);
    lm.CheckWinLose();
    ASSERT_TRUE(RunUntilState(GameState::GameOver, 15));
    ASSERT_TRUE(RunUntilState(GameState::Map, 10));
    EXPECT_EQ(GamePlayerPrefsData::Instance().OpenLevel(), 1);
    EXPECT_FALSE(CanvasGlobal::Instance().UIMenuFailed->activeSelf());
}

}  // namespace
}  // namespace lantaro
