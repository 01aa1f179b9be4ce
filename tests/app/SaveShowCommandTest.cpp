/*
 * Checks what the save command prints, as JSON and as plain text, and what the economy dump
 * reports, against a world whose two stores live in memory. Tests of the command write raw texts
 * or old keys into the secure store, run it and compare its output. The economy test instead sets
 * fields on the GamePlayerPrefsData instance and reads them back through EconomyDumpJson. The
 * device clock is set to a fixed time, so timers can be compared as exact texts.
 */
#include "app/SaveShowCommand.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <sstream>

#include "app/EconomyDump.h"
#include "platform/PreferencesStore.h"
#include "platform/World.h"
#include "progress/GamePlayerPrefsData.h"
#include "progress/InitScript.h"

namespace lantaro {
namespace {

class SaveShow : public ::testing::Test {
  protected:
    SaveShow() {
        auto secureStore = std::make_unique<MemoryPreferencesStore>();
        // Taken before the move below gives the store to the world; from then on this pointer only
        // observes and must not outlive that store.
        secure = secureStore.get();
        world.SetStores(std::move(secureStore), std::make_unique<MemoryPreferencesStore>());
        world.deviceClock().Set(DeviceTime{1'798'110'000, 0});
    }

    nlohmann::json ShowJson() {
        std::ostringstream out;
        EXPECT_EQ(RunSaveShow(world, true, out), 0);
        return nlohmann::json::parse(out.str());
    }

    World world{WorldOptions{.seed = 1, .dataRoot = {}}};
    MemoryPreferencesStore* secure = nullptr;
};

TEST_F(SaveShow, ShowsTheTextsAsTheyWouldBeWrittenAndEveryField) {
    secure->SetString("GameData", "Gems=12#UserID=a%23b#Life=3#Music=0");
    secure->SetString("LevelData", "Score=1500#Star=2%Score=9#Star=1");
    secure->Save();
    const nlohmann::json shown = ShowJson();
    const std::string gameData = shown["GameData"];
    // rfind with position 0 tests for a prefix. Neither key was in the stored text, so finding
    // them proves the text was written anew from the loaded fields.
    EXPECT_EQ(gameData.rfind("HasAgreedToTerms=0#Launched=1#", 0), 0u);
    EXPECT_NE(gameData.find("#UserID=a%23b#"), std::string::npos);
    EXPECT_EQ(shown["LevelData"].get<std::string>().rfind("Score=1500#Star=2%Score=9#Star=1%", 0),
              0u);
    const nlohmann::json& fields = shown["fields"];
    EXPECT_EQ(fields["Gems"], 12);
    EXPECT_EQ(fields["UserID"], "a#b");
    EXPECT_EQ(fields["Music"], false);
    EXPECT_EQ(fields["Levels"].size(), 100u);
    EXPECT_EQ(fields["Levels"][0]["Score"], 1500);
    EXPECT_EQ(fields.size(), 29u);  // the 28 pairs and the levels
}

TEST_F(SaveShow, AnOldLayoutIsShownButNotMigrated) {
    secure->SetInt("OpenLevel", 4);
    secure->SetInt("HighestLevelUnlocked", 4);
    secure->SetInt("Score4", 77);
    secure->Save();
    const int saves = secure->saveCount();
    // Levels counts from 0, so the old key Score4 appears at index 3.
    EXPECT_EQ(ShowJson()["fields"]["Levels"][3]["Score"], 77);
    EXPECT_EQ(secure->saveCount(), saves);
    EXPECT_TRUE(secure->HasKey("Score4"));
    EXPECT_FALSE(secure->HasKey("GameData"));
}

TEST_F(SaveShow, PlainTextAndBytesThatAreNoText) {
    // The bytes 0xff and 0xfe never occur in UTF-8, and nlohmann's dump throws on them by default,
    // so the JSON form is run as well.
    secure->SetString("GameData", std::string("UserID=\xff\xfe#Gems=3"));
    secure->Save();
    std::ostringstream out;
    EXPECT_EQ(RunSaveShow(world, false, out), 0);
    EXPECT_NE(out.str().find("\nGems: 3\n"), std::string::npos);
    EXPECT_NE(out.str().find("Levels without a result: 100"), std::string::npos);
    EXPECT_NO_THROW(ShowJson());
}

TEST_F(SaveShow, EconomyDumpReportsCountsAndTimers) {
    GamePlayerPrefsData& saved = GamePlayerPrefsData::Instance();
    saved.Life = 3;
    saved.MapLifeTimerStartDate = FormatDeviceTime(DeviceTime{1'798'110'000 - 60, 0});
    saved.Gems = 8;
    saved.BoostHand = 2;
    saved.GemShopCounter = 1;
    saved.GemShopStartDate = FormatDeviceTime(DeviceTime{1'798'110'000 - 900, 0});
    const nlohmann::json dump = EconomyDumpJson();
    EXPECT_EQ(dump["lives"], 3);
    EXPECT_EQ(dump["gems"], 8);
    EXPECT_EQ(dump["boosts"]["Hand"], 2);
    EXPECT_EQ(dump["boosts"].size(), 8u);
    // Both timers fit a countdown of 960 s: 960 - 60 leaves 15:00, and 960 - 900 leaves 01:00.
    EXPECT_EQ(dump["livesTimer"], "15:00");
    EXPECT_EQ(dump["gemShop"]["timer"], "01:00");
    EXPECT_EQ(dump["lifeShop"]["counter"], 0);
    EXPECT_EQ(dump["lifeShop"]["timer"], "");
}

}  // namespace
}  // namespace lantaro
