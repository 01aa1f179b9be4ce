/*
 * Drives scoring, winning, losing and the countdown through the fixture's level manager. Most
 * tests set score, limit or target blocks by hand, call CheckWinLose or change the state, and then
 * check flags, canvas children, recorded sounds and the log. Banners, offers and ticks need
 * simulated time, so the runner has to be advanced before their results can be seen. Tests that
 * play several levels in a loop leave the play state through Map before the next one starts.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "LevelFixture.h"
#include "progress/AnimationManager.h"
#include "progress/CanvasGlobal.h"
#include "progress/GamePlayerPrefsData.h"

namespace lantaro {
namespace {

class LevelRulesTest : public LevelFixture {
  protected:
    // Counts exact matches over everything recorded so far, so a test that wants only its own
    // sounds clears the list first.
    int Played(const std::string& clip) {
        return static_cast<int>(std::count(audio().effects.begin(), audio().effects.end(), clip));
    }
    // Find's result is dereferenced at once, so the name must be a child that exists even while
    // hidden.
    bool Shown(const char* canvasChild) { return lm.levelCanvas->Find(canvasChild)->activeSelf(); }
    AnimationManager& ContinueOffer() {
        return *CanvasGlobal::Instance().UIPreFailed->GetComponent<AnimationManager>();
    }
    // Callers wrap this in ASSERT_TRUE, so a state not reached in time ends the test before later
    // checks rely on it.
    bool RunUntilState(GameState state, double seconds) {
        return run.RunUntil([&] { return lm.gameStatus() == state; }, seconds);
    }
};

const char* kBoard = "11 11 11\n11 11 11\n11 11 11\n";

TEST_F(LevelRulesTest, StarsRiseWithTheScoreAndNeverFall) {
    StartLevel(LevelText(3, 3, kBoard));
    audio().effects.clear();
    lm.PopupScore(350, {}, 0);
    EXPECT_EQ(lm.stars, 3) << "from below the first star straight to the third";
    EXPECT_EQ(Played("Star1") + Played("Star2") + Played("Star3"), 3);
    // Dropping the score to 0 puts it below the star scores; the check may raise the star count
    // but must not take stars back.
    LevelManager::SetScore(0);
    lm.CheckStars();
    EXPECT_EQ(lm.stars, 3);
    lm.PopupScore(10, {}, 0);
    EXPECT_EQ(Played("Star1"), 1) << "a star's sound plays once";
}

TEST_F(LevelRulesTest, EveryGoalAlsoNeedsTheFirstStarScore) {
    struct Case {
        const char* name;
        int mode;
        int score;
        int limit;
        int blocks;
        bool wins;
    };
    // Rows one and two differ only in the limit: a score goal with 3 moves left plays on, with 0
    // it wins. Rows three and four differ only in the score, 150 against 50, on either side of the
    // first star.
    const Case cases[] = {
        {"ScoreWithMovesLeftPlaysOn", 0, 500, 3, 0, false},
        {"ScoreAtTheLastMove", 0, 500, 0, 0, true},
        {"BlocksClearedAboveTheFirstStar", 3, 150, 4, 0, true},
        {"BlocksClearedBelowTheFirstStar", 3, 50, 4, 0, false},
        {"BlocksLeft", 3, 500, 4, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartLevel(LevelText(3, 3, kBoard, c.mode));
        LevelManager::SetScore(c.score);
        lm.SetLimit(c.limit);
        lm.SetTargetBlocks(c.blocks);
        lm.CheckWinLose();
        EXPECT_EQ(lm.win, c.wins);
        EXPECT_EQ(lm.gameStatus() == GameState::PreWinAnimations, c.wins);
        lm.SetGameStatus(GameState::Map);
    }
}

TEST_F(LevelRulesTest, UsedUpLimitShowsTheFailedBannerThenTheOfferAndDecliningLoses) {
    StartLevel(LevelText(3, 3, kBoard, 3));
    // Three blocks left keep the goal unmet, so a limit of 0 can only lead to failure.
    lm.SetTargetBlocks(3);
    lm.SetLimit(0);
    lm.CheckWinLose();
    EXPECT_TRUE(lm.isPreFailAnimRunning);
    // The banner is still up after 2.1 s, and the offer must follow within 3.5 s more, so at most
    // 5.6 s after the check.
    run.RunSeconds(2.1);
    EXPECT_TRUE(Shown("FailedLabel"));
    EXPECT_EQ(Played("BannerLevelFailed"), 1);
    ASSERT_TRUE(RunUntilState(GameState::PreFailed, 3.5));
    EXPECT_TRUE(CanvasGlobal::Instance().UIPreFailed->activeSelf());
    run.RunSeconds(1);
    EXPECT_FALSE(Shown("FailedLabel"));
    EXPECT_FALSE(lm.isPreFailAnimRunning);

    // The limit is still 0 here, which is what makes closing the offer final.
    ContinueOffer().CloseMenu();
    EXPECT_EQ(lm.gameStatus(), GameState::GameOver);
    EXPECT_TRUE(CanvasGlobal::Instance().UIMenuFailed->activeSelf());
}

TEST_F(LevelRulesTest, SecondsWonBackDuringTheFailedBannerKeepTheLevelGoing) {
    StartLevel(LevelText(3, 3, kBoard, 0, 1));
    lm.timeTickRoutine.Stop();  // the seconds are set by hand here
    lm.SetLimit(0);
    lm.CheckWinLose();
    ASSERT_TRUE(lm.isPreFailAnimRunning);
    lm.SetLimit(5);  // a time bonus landed
    // The limit is looked at again while the banner runs: with 5 seconds back, the failure is
    // called off instead of going on to the offer.
    run.RunSeconds(2.1);
    EXPECT_FALSE(lm.isPreFailAnimRunning);
    EXPECT_FALSE(Shown("FailedLabel"));
    EXPECT_EQ(lm.gameStatus(), GameState::Playing);

    // The same after the offer opened: closing it goes back to play, not to a level stuck
    // waiting in the offer.
    lm.SetLimit(0);
    lm.CheckWinLose();
    ASSERT_TRUE(RunUntilState(GameState::PreFailed, 6));
    lm.SetLimit(5);
    ContinueOffer().CloseMenu();
    EXPECT_EQ(lm.gameStatus(), GameState::Playing);
}

TEST_F(LevelRulesTest, AcceptedOfferAddsMovesOrSecondsAndPlayResumes) {
    for (int limitKind : {0, 1}) {
        SCOPED_TRACE(limitKind);
        StartLevel(LevelText(3, 3, kBoard, 3, limitKind));
        lm.SetTargetBlocks(3);
        lm.SetLimit(0);
        lm.CheckWinLose();
        ASSERT_TRUE(RunUntilState(GameState::PreFailed, 6));
        ContinueOffer().GoOnFailed();
        EXPECT_EQ(lm.gameStatus(), GameState::Playing);
        // A time level's new counter counts its first second at once.
        EXPECT_EQ(lm.Limit(), limitKind == 0 ? 5 : 29);
        run.RunSeconds(0.5);  // its closing
        EXPECT_FALSE(CanvasGlobal::Instance().UIPreFailed->activeSelf());
        lm.SetGameStatus(GameState::Map);
    }
}

TEST_F(LevelRulesTest, SecondsCountFromTheStartOfPlayAndStopWhilePaused) {
    // The level goes in as a text resource and starts through PrepareGame, so the test can stop at
    // the moment play begins.
    world.resources().AddText("Levels/1", LevelText(3, 3, kBoard, 0, 1));
    lm.SetGameStatus(GameState::PrepareGame);
    ASSERT_TRUE(RunUntilState(GameState::Playing, 5));
    EXPECT_EQ(lm.Limit(), 19) << "the first second counts as play begins";
    // Each counted second waits a whole second of frames, so two take a little over 2 s.
    run.RunSeconds(2.1);
    EXPECT_EQ(lm.Limit(), 17);

    lm.SetGameStatus(GameState::Pause);
    // Sixty seconds would use up the remaining 17 if the counter ran on while paused.
    run.RunSeconds(60);
    EXPECT_EQ(lm.Limit(), 17);
    lm.SetGameStatus(GameState::Playing);
    EXPECT_TRUE(lm.timeTickRoutine.IsRunning()) << "the same counter goes on";
    run.RunSeconds(1.1);
    EXPECT_EQ(lm.Limit(), 16);

    lm.SetGameStatus(GameState::RegenLevel);
    run.RunSeconds(2.1);
    EXPECT_FALSE(lm.timeTickRoutine.IsRunning());
    EXPECT_TRUE(log.Contains("Time Tick Ended"));
    EXPECT_EQ(lm.Limit(), 16) << "the check that ends the counter counts nothing";
}

TEST_F(LevelRulesTest, WonMovesLevelTurnsTheMovesLeftIntoSpecialsThenWins) {
    StartLevel(LevelText(3, 3, kBoard, 0));
    int specialsMade = 0;
    // Each change of the limit raises this event. The counter is set back to 0 after every
    // SetLimit below, so only the moves spent by the winning sequence are counted: 4 down to 0
    // gives 4.
    Subscription moves = LevelManager::LimitChangeEvent().Subscribe([&](int) { ++specialsMade; });
    LevelManager::SetScore(150);
    lm.SetLimit(0);
    specialsMade = 0;
    lm.SetLimit(4);
    specialsMade = 0;
    // The win is set by hand and the state entered directly, so CheckWinLose takes no part.
    lm.win = true;
    lm.SetGameStatus(GameState::PreWinAnimations);
    run.RunSeconds(1.1);
    EXPECT_TRUE(Shown("CompleteLabel"));
    ASSERT_TRUE(RunUntilState(GameState::Win, 40));
    EXPECT_EQ(specialsMade, 4);
    EXPECT_EQ(lm.Limit(), 0);
    EXPECT_EQ(GamePlayerPrefsData::Instance().GetStarCount(1), lm.stars);
    EXPECT_EQ(audio().music, "MusicLevelCompleted");
}

}  // namespace
}  // namespace lantaro
