/*
 * Checks the two saved texts and the accessors behind them. GameData holds name=value pairs joined
 * by "#", and LevelData holds one record for each level joined by "%", so a value containing those
 * signs must be escaped. Tests either set fields, save and restart to see them come back, or put a
 * text in the store or hand it to ReadGameData to see how odd input is read. The last tests cover
 * the limits on levels and what a reset leaves alone.
 */
#include <string>

#include "SavedGameFixture.h"
#include "progress/GameDataText.h"
#include "progress/PercentEscape.h"

namespace lantaro {
namespace {

using SavedDataText = SavedGameFixture;

// Subscribed before loading, so the callback runs once when Load is done and not at the time of
// subscribing.
TEST_F(SavedDataText, FirstRunKeepsTheInitialValuesAndWritesEveryLevel) {
    int loaded = 0;
    Subscription before = saved().RegisterDataLoadedEvent([&] { ++loaded; });
    saved().Load();
    EXPECT_TRUE(saved().IsDataLoaded);
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(saved().OpenLevel(), 1);
    EXPECT_EQ(saved().HighestLevelUnlocked(), 1);
    EXPECT_TRUE(saved().IsFirstTimeLaunch);
    EXPECT_TRUE(saved().IsMusicActive && saved().IsSoundActive);

    ASSERT_TRUE(saved().Save());
    std::string levels;
    // Builds 100 records with 99 separators, the "%" standing before each record but the first.
    // The record's place is its only number: the first one is level 1.
    for (int level = 0; level < 100; ++level) {
        levels += (level ? "%" : "") + std::string("Score=0#Star=0");
    }
    EXPECT_EQ(SavedText("LevelData"), levels);
    // Compares the whole text, so a renamed, moved or added pair fails here. TapToSwap and
    // ReducedMotion are off and do not appear; a later test sees them at the end once they are on.
    EXPECT_EQ(SavedText("GameData"),
              "HasAgreedToTerms=0#Launched=1#Rated=0#OpenLevel=1#HighestLevelUnlocked=1#"
              "HighestMapRevealed=0#UserID=#Language=0#Music=1#Sound=1#LifeShopRefillCounter=0#"
              "LifeShopRefillStartDate=#GemShopCounter=0#GemShopTimerStartDate=#"
              "MapLifeTimerStartDate=#Life=0#Gems=0#BoostExtraMoves=0#BoostPackages=0#"
              "BoostStripes=0#BoostExtraTime=0#BoostBomb=0#BoostColorful_bomb=0#BoostHand=0#"
              "BoostRandom_color=0");

    // Registered after loading: every subscriber is called at once.
    int late = 0;
    // A late subscriber is served immediately, but the earlier one is called again too, which
    // takes loaded to 2. A callback must therefore stand being run more than once.
    Subscription after = saved().RegisterDataLoadedEvent([&] { ++late; });
    EXPECT_EQ(late, 1);
    EXPECT_EQ(loaded, 2);
}

// User names holding the format's own signs "#", "=" and "%", what looks like an escape already,
// nothing at all, and text beyond ASCII. Each must come back unchanged and must not spill into the
// pairs around it.
TEST_F(SavedDataText, AwkwardTextsComeBackAsTheyWere) {
    for (const std::string userId :
         {"a#b", "key=value=more", "100%", "%23 is not a hash", "=#%", "", "玩家 #1", "%%%"}) {
        SCOPED_TRACE(userId);
        saved().UserID = userId;
        saved().HasAgreedToTerms = true;
        saved().Gems = 37;
        // Level 100 is the last record, so its result returns only if all the records before it
        // kept their places.
        saved().SetScore(100, 123456);
        saved().SetStarCount(100, 3);
        saved().MapLifeTimerStartDate = FormatDeviceTime(kChristmasNoon);
        ASSERT_TRUE(saved().Save());
        const std::string written = SavedText("GameData");
        Restart(0);
        EXPECT_EQ(saved().UserID, userId);
        EXPECT_TRUE(saved().HasAgreedToTerms);
        EXPECT_EQ(saved().Gems, 37);
        EXPECT_EQ(saved().GetScore(100), 123456);
        EXPECT_EQ(saved().GetStarCount(100), 3);
        EXPECT_EQ(saved().MapLifeTimerStartDate, "2026-12-24T12:00:00+01:00");
        // Saving what was just read must give the same text again. If a "%" were escaped once more
        // on each round, the text would grow with every run.
        saved().Save();
        EXPECT_EQ(SavedText("GameData"), written);
    }
}

// Older texts were stored without escaping, so a "%" not followed by two hex digits stays as it
// is. "%41%3d" is an escaped text and reads as "A=".
TEST_F(SavedDataText, ReadsPairsAsWrittenBeforeEscaping) {
    struct Case {
        const char* pair;
        std::string userId;
    };
    const Case cases[] = {
        {"UserID=abc%zz", "abc%zz"},  // no escape sequence: kept as it is
        {"UserID=a=b", "a=b"},        // the value is all after the first "="
        {"UserID=%41%3d", "A="},      // lower-case hex reads too
        {"UserID=50%", "50%"},        // a "%" at the very end
    };
    for (const Case& c : cases) {
        // New data for each case, so no user name is left over from the case before.
        GamePlayerPrefsData data;
        ReadGameData(c.pair, data, world->log());
        EXPECT_EQ(data.UserID, c.userId) << c.pair;
    }
    EXPECT_EQ(PercentUnescape(PercentEscape("#=%x")), "#=%x");
}

// Both settings come after all older pairs in the text. A text that lacks them leaves them off,
// their order does not matter, and "yes" or an empty value is not on.
TEST_F(SavedDataText, TheSwapAndMotionSettingsComeBackAndOlderTextsLeaveThemOff) {
    saved().IsTapToSwapActive = true;
    saved().IsReducedMotionActive = true;
    ASSERT_TRUE(saved().Save());
    EXPECT_TRUE(SavedText("GameData").ends_with("#TapToSwap=1#ReducedMotion=1"));
    Restart(0);
    EXPECT_TRUE(saved().IsTapToSwapActive);
    EXPECT_TRUE(saved().IsReducedMotionActive);

    struct Case {
        const char* text;
        bool tapToSwap;
        bool reducedMotion;
    };
    const Case cases[] = {
        {"Music=0#Sound=1", false, false},  // written before the two settings existed
        {"TapToSwap=1", true, false},
        {"ReducedMotion=1#TapToSwap=0", false, true},
        {"TapToSwap=yes#ReducedMotion=", false, false},  // only "1" is on
    };
    for (const Case& c : cases) {
        GamePlayerPrefsData data;
        ReadGameData(c.text, data, world->log());
        EXPECT_EQ(data.IsTapToSwapActive, c.tapToSwap) << c.text;
        EXPECT_EQ(data.IsReducedMotionActive, c.reducedMotion) << c.text;
    }
}

// Each pair is judged by itself, so "nonsense" or an unknown name does not stop those after it. A
// value that is no number, or too big for an int, leaves the field as it was: "3x" is not read as
// 3. One that parses but lies out of range is corrected: Gems of -40 become 0 and Language 9
// becomes 0.
TEST_F(SavedDataText, DamagedValuesKeepOrCorrectTheField) {
    secure->SetString("GameData",
                      "Launched=0#OpenLevel=seven#HighestLevelUnlocked=12#Gems=-40#BoostHand=-2#"
                      "BoostBomb=4#Language=9#Music=true#nonsense#Rated=1#Life=3x#Unknown=5#"
                      "HighestMapRevealed=99999999999");
    // Five records. The second has a bad score but keeps its 2 stars, the third has stars only,
    // and the empty fourth still takes a place, so the final "Score=4" belongs to level 5.
    secure->SetString("LevelData", "Score=10#Star=1%Score=ten#Star=2%Star=3#Nope=1%%Score=4");
    secure->Save();
    saved().Load();
    EXPECT_FALSE(saved().IsFirstTimeLaunch);
    EXPECT_EQ(saved().OpenLevel(), 1);  // did not parse: kept
    EXPECT_EQ(saved().HighestLevelUnlocked(), 12);
    EXPECT_EQ(saved().Gems, 0);
    EXPECT_EQ(saved().BoostHand, 0);
    EXPECT_EQ(saved().BoostBomb, 4);
    EXPECT_EQ(saved().Language, 0);
    EXPECT_FALSE(saved().IsMusicActive);  // only "1" is true
    EXPECT_TRUE(saved().IsRated);
    EXPECT_EQ(saved().Life, 0);
    EXPECT_EQ(saved().HighestMapRevealed(), 0);  // beyond int: kept
    EXPECT_FALSE(saved().HasAgreedToTerms);      // pair missing
    EXPECT_EQ(saved().GetScore(1), 10);
    EXPECT_EQ(saved().GetStarCount(1), 1);
    EXPECT_EQ(saved().GetScore(2), 0);
    EXPECT_EQ(saved().GetStarCount(2), 2);
    EXPECT_EQ(saved().GetStarCount(3), 3);
    EXPECT_EQ(saved().GetScore(5), 4);
    EXPECT_TRUE(log->Contains("Saved value of OpenLevel is not a number: kept 1"));
    EXPECT_TRUE(log->Contains("Saved Gems is negative (-40): read as 0"));
    EXPECT_TRUE(log->Contains("Saved Language 9 names no language: the device's language is used"));
}

// Each record's score is its own level number, so a score of 100 at level 100 shows that the first
// 100 of the 150 records were kept and the rest dropped.
TEST_F(SavedDataText, MoreLevelRecordsThanLevelsFillOnlyTheLevels) {
    std::string levels;
    for (int level = 1; level <= 150; ++level) {
        levels +=
            (level > 1 ? "%" : "") + std::string("Score=") + std::to_string(level) + "#Star=1";
    }
    secure->SetString("GameData", "OpenLevel=3");
    secure->SetString("LevelData", levels);
    saved().Load();
    EXPECT_EQ(saved().LevelsData.size(), 100u);
    EXPECT_EQ(saved().GetScore(100), 100);
}

// Opening level 7 also raises the highest unlocked level, and going back to 3 leaves that at 7.
// Revealed maps, scores and stars likewise only go up: 900 after 1200 changes nothing.
TEST_F(SavedDataText, AccessorsKeepTheBestAndRefuseLevelsOutOfRange) {
    saved().SetOpenLevel(7);
    EXPECT_EQ(saved().HighestLevelUnlocked(), 7);
    saved().SetOpenLevel(3);
    EXPECT_EQ(saved().OpenLevel(), 3);
    EXPECT_EQ(saved().HighestLevelUnlocked(), 7);
    saved().SetHighestMapRevealed(2);
    saved().SetHighestMapRevealed(1);
    EXPECT_EQ(saved().HighestMapRevealed(), 2);

    saved().SetScore(4, 1200);
    saved().SetScore(4, 900);
    saved().SetStarCount(4, 3);
    saved().SetStarCount(4, 1);
    EXPECT_EQ(saved().GetScore(4), 1200);
    EXPECT_EQ(saved().GetStarCount(4), 3);

    // 0 and 101 lie right beside the valid range of 1 to 100. Writing there is ignored and logged,
    // and reading gives 0.
    for (const int level : {0, -1, 101, 1 << 30}) {
        saved().SetScore(level, 50);
        EXPECT_EQ(saved().GetScore(level), 0) << level;
    }
    EXPECT_TRUE(log->Contains("Level 101 has no saved result: only levels 1 to 100 are kept"));
}

// The reset takes back levels, results and the rating, while gems, the music setting and the
// agreement to the terms stay.
TEST_F(SavedDataText, ResettingProgressKeepsTheEconomyAndSettings) {
    saved().SetOpenLevel(9);
    saved().SetScore(2, 500);
    saved().IsRated = true;
    saved().Gems = 44;
    saved().IsMusicActive = false;
    saved().HasAgreedToTerms = true;
    // A score key of the old layout, which the reset has to remove as well as the new level data.
    secure->SetInt("Score2", 500);
    saved().InitSavedData();
    EXPECT_EQ(saved().OpenLevel(), 1);
    EXPECT_EQ(saved().HighestLevelUnlocked(), 1);
    EXPECT_EQ(saved().GetScore(2), 0);
    EXPECT_FALSE(saved().IsRated);
    EXPECT_EQ(saved().Gems, 44);
    EXPECT_FALSE(saved().IsMusicActive);
    EXPECT_TRUE(saved().HasAgreedToTerms);
    EXPECT_FALSE(secure->HasKey("Score2"));
}

}  // namespace
}  // namespace lantaro
