// The best-score label and the score board of the level-complete popup.
#include <gtest/gtest.h>

#include "level/LevelManager.h"
#include "localization/LocalizationManager.h"
#include "online/SocialSignIn.h"
#include "platform/GameObject.h"
#include "platform/TextLabel.h"
#include "platform/World.h"
#include "platform/headless/HeadlessRunner.h"
#include "progress/GamePlayerPrefsData.h"
#include "scores/BestScore.h"
#include "scores/Offlineleadboard.h"

namespace lantaro {
namespace {

// Uses the real data directory, for the language tables. The saved game is filled in by hand and
// marked as loaded, with level 3 open and a best of 1500 on that same level, the figure both tests
// expect to see.
class BestScoresTest : public ::testing::Test {
  protected:
    World world{WorldOptions{.seed = 1, .dataRoot = LANTARO_DATA}};
    HeadlessRunner run{world};

    void SetUp() override {
        world.log().SetSink({});
        world.deviceLanguage().Set("en_GB.UTF-8");
        GamePlayerPrefsData& saved = GamePlayerPrefsData::Instance();
        saved.IsDataLoaded = true;
        saved.SetOpenLevel(3);
        saved.SetScore(3, 1500);
    }
};

TEST_F(BestScoresTest, TheLabelReadsTheLanguagesWordsAndTheHigherOfSavedAndCurrentScore) {
    GameObject& object = world.scene().CreateObject("BestScore");
    auto& label = object.AddComponent<TextLabel>();
    // The current score is static and belongs to no object here, so it is set before the label
    // first reads it.
    LevelManager::SetScore(0);
    object.AddComponent<BestScore>();
    EXPECT_EQ(label.text, "Best score 1500");  // before any table: its own words
    LevelManager::SetScore(1800);
    EXPECT_EQ(label.text, "Best score 1800");

    // The manager comes after the label, which therefore has to swap its words while it is already
    // showing.
    auto& manager = world.scene().CreateObject("Localization").AddComponent<LocalizationManager>();
    run.RunFrames(2);
    manager.SetLanguage(LanguageKeys::FRENCH);
    EXPECT_EQ(label.text, "Record 1800");
    // 1800 was never saved, yet it stays: while enabled, the label keeps the highest score it has
    // seen.
    LevelManager::SetScore(900);  // lower: the best stays
    EXPECT_EQ(label.text, "Record 1800");
    // A disabled label does not follow the change of language and keeps its French words.
    object.SetActive(false);
    manager.SetLanguage(LanguageKeys::CHINESE_TRADITIONAL);
    EXPECT_EQ(label.text, "Record 1800");
    object.SetActive(true);
    run.RunFrames(1);
    // Enabling starts afresh from the saved 1500 and the current 900, so the 1800 seen earlier is
    // gone.
    EXPECT_EQ(label.text, "最高分 1500");  // enabled again: the saved best and this score
}

TEST_F(BestScoresTest, TheBoardShowsTheSavedBestOfflineAndFollowsSigningInAndOut) {
    GameObject& board = world.scene().CreateObject("Board", nullptr);
    // Kept inactive while it is put together, so the first showing finds the label and all three
    // objects in place.
    board.SetActive(false);
    GameObject& offline = world.scene().CreateObject("Offline", &board);
    auto& score = world.scene().CreateObject("Score", &offline).AddComponent<TextLabel>();
    GameObject& online = world.scene().CreateObject("Online", &board);
    GameObject& share = world.scene().CreateObject("Share", &board);
    board.AddComponentWith<Offlineleadboard>([&](Offlineleadboard& b) {
        b.playerScore = score.HandleOf(&score);
        b.group = offline.handle();
        b.LeadboardManager = online.handle();
        b.ShareButton = share.handle();
    });
    board.SetActive(true);
    EXPECT_TRUE(offline.activeSelf());
    EXPECT_FALSE(online.activeSelf());
    EXPECT_FALSE(share.activeSelf());
    EXPECT_EQ(score.text, "1500");

    // The board switches within the call, with no frame run in between.
    SocialSignIn::Of(world).SetSignedIn(true);
    EXPECT_FALSE(offline.activeSelf());
    EXPECT_TRUE(online.activeSelf());
    EXPECT_TRUE(share.activeSelf());
    SocialSignIn::Of(world).SetSignedIn(false);
    EXPECT_TRUE(offline.activeSelf());

    board.SetActive(false);
    // Hiding the board empties the score, which is read again when it is next shown offline.
    EXPECT_EQ(score.text, "");
    SocialSignIn::Of(world).SetSignedIn(true);  // no longer listening
    EXPECT_TRUE(offline.activeSelf());
    board.SetActive(true);  // signed in when shown: online at once
    EXPECT_TRUE(online.activeSelf());
    EXPECT_FALSE(offline.activeSelf());
}

}  // namespace
}  // namespace lantaro
