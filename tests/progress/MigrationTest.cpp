/*
 * Checks the move from the old layout, with one key for each value spread over the secure and the
 * plain store, to the texts kept in the secure store. WriteVersion1 lays down an old player's
 * keys, and Load reads them, writes the new texts and removes the old keys. The order matters: old
 * keys may go only once the new texts are stored, so a failed save leaves the old player whole and
 * the move is made again later.
 */
#include "SavedGameFixture.h"

namespace lantaro {
namespace {

class Migration : public SavedGameFixture {
  protected:
    // A player of the old version: three levels played, settings in the plain store.
    void WriteVersion1() {
        // Launched at 0 means that the first launch is over. Rated at 5 still reads as rated,
        // while Music at 2 reads as off, so the two flags follow different rules.
        secure->SetInt("Launched", 0);
        secure->SetInt("Rated", 5);
        secure->SetInt("OpenLevel", 3);
        secure->SetInt("HighestLevelUnlocked", 3);
        secure->SetInt("HighestMapRevealed", 1);
        secure->SetInt("OpenLevelTest", 1);
        secure->SetString("UserID", "player#7");
        secure->SetInt("Life", 2);
        secure->SetInt("Gems", 31);
        secure->SetInt("BoostHand", 4);
        secure->SetInt("GemShopCounter", 1);
        secure->SetString("GemShopTimerStartDate", "12/24/2026 11:50:00 AM");
        secure->SetString("MapLifeTimerStartDate", "");
        // Scores use the bare level number and stars a three-digit one: level 3 has "Score3" and
        // "Level.003.StarsCount". Level 2 has no result, which leaves a gap in the reading.
        secure->SetInt("Score1", 1500);
        secure->SetInt("Level.001.StarsCount", 2);
        secure->SetInt("Score3", 800);
        secure->SetInt("Level.003.StarsCount", 1);
        plain->SetInt("Language", 3);
        plain->SetInt("Music", 2);
        plain->SetInt("Sound", 1);
        // Both stores must be saved, since the tests and a restarted game look at what is stored,
        // not at values merely set.
        secure->Save();
        plain->Save();
    }

    // Asks what the last successful save left in the secure store; changes still waiting in memory
    // do not count.
    bool SavedHas(const char* key) const { return secure->saved().count(key) != 0; }
};

// Finding old keys makes Load take them even though a GameData text is there: the gems are 31, not
// 999.
TEST_F(Migration, ReadsTheOldLayoutAndReplacesItInOneSave) {
    WriteVersion1();
    secure->SetString("GameData", "Gems=999");  // the old layout wins
    secure->Save();
    const int savesBefore = secure->saveCount();
    saved().Load();

    EXPECT_FALSE(saved().IsFirstTimeLaunch);
    EXPECT_TRUE(saved().IsRated);
    EXPECT_EQ(saved().OpenLevel(), 3);
    EXPECT_EQ(saved().HighestMapRevealed(), 1);
    EXPECT_EQ(saved().UserID, "player#7");
    EXPECT_EQ(saved().Gems, 31);
    EXPECT_EQ(saved().BoostHand, 4);
    EXPECT_EQ(saved().Life, 2);
    EXPECT_EQ(saved().Language, 3);
    EXPECT_FALSE(saved().IsMusicActive);  // 2 is not "on"
    EXPECT_TRUE(saved().IsSoundActive);
    EXPECT_EQ(saved().GetScore(1), 1500);
    EXPECT_EQ(saved().GetStarCount(1), 2);
    EXPECT_EQ(saved().GetScore(3), 800);
    EXPECT_EQ(saved().GemShopStartDate, "12/24/2026 11:50:00 AM");
    EXPECT_TRUE(log->Contains("Loading game data, format version 1"));

    // New texts and removed keys go out in one save of the secure store, so there is no stored
    // state with half of each.
    EXPECT_EQ(secure->saveCount(), savesBefore + 1);
    for (const char* key :
         {"Launched", "Rated", "OpenLevel", "HighestLevelUnlocked", "OpenLevelTest", "UserID",
          "Life", "Gems", "BoostHand", "Score1", "Level.001.StarsCount", "Score3",
          "GemShopTimerStartDate", "MapLifeTimerStartDate"}) {
        EXPECT_FALSE(SavedHas(key)) << key;
    }
    // The three settings lived in the plain store and have to be gone from there as well.
    for (const char* key : {"Language", "Music", "Sound"}) {
        EXPECT_FALSE(plain->saved().count(key)) << key;
    }

    // The second run finds the new texts and reads them as version 2; the values must be the same
    // as right after the move.
    Restart(0);
    EXPECT_TRUE(log->Contains("Loading game data, format version 2"));
    EXPECT_EQ(saved().UserID, "player#7");
    EXPECT_EQ(saved().GetScore(3), 800);
    EXPECT_EQ(saved().Language, 3);
    EXPECT_EQ(saved().Gems, 31);
}

// With saving refused, the game runs on the values in memory while the device keeps the old layout
// untouched in both stores.
TEST_F(Migration, AFailedSaveLeavesTheOldLayoutWholeUntilTheNextTrigger) {
    WriteVersion1();
    secure->SetFailSaves(true);
    saved().Load();
    EXPECT_EQ(saved().Gems, 31);  // playable from memory
    EXPECT_TRUE(log->ContainsError("could not be saved"));
    EXPECT_TRUE(SavedHas("OpenLevel"));
    EXPECT_TRUE(SavedHas("Score3"));
    EXPECT_FALSE(SavedHas("GameData"));
    EXPECT_TRUE(plain->saved().count("Language"));  // deleted only after the texts are safe

    // Killed now: the next run migrates again from the intact old layout.
    {
        // A second store opened on the stored content shows what a new run would find, without
        // ending the game that is still running here.
        auto device = DeviceCopy(*secure);
        EXPECT_TRUE(device->HasKey("OpenLevel"));
        EXPECT_EQ(device->GetInt("Score3"), 800);
    }

    // Or the game lives on: the next save writes the new texts and drops the old keys.
    secure->SetFailSaves(false);
    // Gives the frame a change to save; the move is completed together with it.
    economy().AddGems(1);
    run->RunFrames(1);
    EXPECT_TRUE(SavedHas("GameData"));
    EXPECT_FALSE(SavedHas("OpenLevel"));
    EXPECT_FALSE(SavedHas("Score3"));
}

// The highest level is cut to 100, the last one. The bound includes that level: its score of 7 is
// still read, and its old key is removed like the others.
TEST_F(Migration, AHighestLevelBeyondTheLevelsIsBounded) {
    secure->SetInt("OpenLevel", 1);
    secure->SetInt("HighestLevelUnlocked", 2'000'000'000);
    secure->SetInt("Score100", 7);
    secure->Save();
    saved().Load();
    EXPECT_EQ(saved().HighestLevelUnlocked(), 100);
    EXPECT_EQ(saved().GetScore(100), 7);
    EXPECT_TRUE(
        log->Contains("Saved highest level 2000000000 lies beyond the last level: 100 used"));
    EXPECT_FALSE(SavedHas("Score100"));
}

}  // namespace
}  // namespace lantaro
