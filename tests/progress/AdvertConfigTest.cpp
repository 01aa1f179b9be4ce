// The adverts' configuration: the shipped file, and faults that leave the economy as it was.
#include <gtest/gtest.h>

#include "platform/Resources.h"
#include "platform/World.h"
#include "progress/AdvertConfig.h"
#include "progress/InitScript.h"

namespace lantaro {
namespace {

// The shipped adverts file has to pass the same reader the game uses: ReadAdvertConfig returns
// nullopt when all went well and the fault's text otherwise, so a failure here prints the reason.
TEST(AdvertConfigTest, TheShippedFileReads) {
    World world;
    const auto text = ReadFile(std::string(LANTARO_DATA) + "/config/adverts.json");
    // Stops the test when the file cannot be read, since the text is dereferenced below.
    ASSERT_TRUE(text);
    InitScript& economy = InitScript::Instance();
    EXPECT_EQ(ReadAdvertConfig(*text, economy), std::nullopt);
    ASSERT_FALSE(economy.adsEvents.empty());
    EXPECT_FALSE(economy.admobUIDAndroid.empty());
}

// Rows keep the order of the file, so index 0 is the Win row and index 1 the GameOver row. An
// everyLevel of 0 is a valid value and is stored as 0.
TEST(AdvertConfigTest, ReadsTheTableInOrder) {
    World world;
    InitScript& economy = InitScript::Instance();
    ASSERT_EQ(ReadAdvertConfig(R"({"admobUIDAndroid": "i", "adsEvents": [
        {"gameEvent": "Win", "adType": "VideoAdsVideo", "everyLevel": 2},
        {"gameEvent": "GameOver", "adType": "AdmobInterstitial", "everyLevel": 0}]})",
                               economy),
              std::nullopt);
    ASSERT_EQ(economy.adsEvents.size(), 2u);
    EXPECT_EQ(economy.adsEvents[0].gameEvent, GameState::Win);
    EXPECT_EQ(economy.adsEvents[0].adType, InitScript::AdType::VideoAdsVideo);
    EXPECT_EQ(economy.adsEvents[0].everyLevel, 2);
    EXPECT_EQ(economy.adsEvents[1].gameEvent, GameState::GameOver);
    EXPECT_EQ(economy.adsEvents[1].everyLevel, 0);
    EXPECT_EQ(economy.admobUIDAndroid, "i");
}

// A fault names its row counted from 0: "Lunch" stands in the second row, hence adsEvents[1]. The
// good row before it must not be kept either, because the reading is all or nothing. A missing
// everyLevel gives the same text as -1.
TEST(AdvertConfigTest, AFaultNamesItsRowAndChangesNothing) {
    struct Case {
        const char* json;
        const char* fault;
    };
    const Case cases[] = {
        {"[1, 2]", "is not a JSON object"},
        {"{\"adsEvents\": 3}", "adsEvents is not a list"},
        {R"({"adsEvents": [{"gameEvent": "Win", "adType": "VideoAdsVideo", "everyLevel": 1},
            {"gameEvent": "Lunch", "adType": "VideoAdsVideo", "everyLevel": 1}]})",
         "adsEvents[1]: gameEvent names no game state"},
        {R"({"adsEvents": [{"gameEvent": "Win", "adType": "Banner", "everyLevel": 1}]})",
         "adsEvents[0]: adType is none of AdmobInterstitial, ChartboostInterstitial, "
         "VideoAdsVideo"},
        {R"({"adsEvents": [{"gameEvent": "Win", "adType": "VideoAdsVideo", "everyLevel": -1}]})",
         "adsEvents[0]: everyLevel needs a whole number from 0 to 1000000"},
        {R"({"adsEvents": [{"gameEvent": "Win", "adType": "VideoAdsVideo"}]})",
         "adsEvents[0]: everyLevel needs a whole number from 0 to 1000000"},
    };
    for (const Case& c : cases) {
        World world;
        InitScript& economy = InitScript::Instance();
        // A marker row that none of the cases contains. Had the reader cleared the list, appended
        // to it or replaced it before finding the fault, the size of 1 or the Pause state would no
        // longer hold.
        economy.adsEvents = {{.gameEvent = GameState::Pause, .everyLevel = 1}};
        EXPECT_EQ(ReadAdvertConfig(c.json, economy), std::string(c.fault)) << c.json;
        ASSERT_EQ(economy.adsEvents.size(), 1u) << c.json;
        EXPECT_EQ(economy.adsEvents[0].gameEvent, GameState::Pause) << c.json;
    }
}

}  // namespace
}  // namespace lantaro
