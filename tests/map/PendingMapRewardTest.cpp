/*
 * Checks the text form of a waiting map reward, first alone through Parse and Text, then inside
 * the saved game through WriteGameData and ReadGameData. Reading back goes into a fresh data
 * object, so a value set before cannot pass for one that was read.
 */
#include <gtest/gtest.h>

#include "map/PendingMapReward.h"
#include "platform/Log.h"
#include "platform/World.h"
#include "progress/GameDataText.h"
#include "progress/GamePlayerPrefsData.h"

namespace lantaro {
namespace {

TEST(PendingMapRewardTest, ReadsOnlyARewardWithAPositiveCount) {
    struct Case {
        const char* text;
        BuildingRewardType type;
        int count;  // 0: nothing pending
    };
    const Case cases[] = {
        {"Gems:3", BuildingRewardType::Gems, 3},
        {"Colorful_bomb:2", BuildingRewardType::Colorful_bomb, 2},
        {"Life:10", BuildingRewardType::Life, 10},
        {"", BuildingRewardType::none, 0},
        {"Gems", BuildingRewardType::none, 0},
        {"Gems:0", BuildingRewardType::none, 0},
        {"Gems:-4", BuildingRewardType::none, 0},
        {"Gems:3x", BuildingRewardType::none, 0},
        {"none:3", BuildingRewardType::none, 0},
        {"Coins:3", BuildingRewardType::none, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto read = PendingMapReward::Parse(c.text);
        // The row's count doubles as the verdict: above 0 the text has to parse, at 0 it has to
        // give no value, and the row's type is then not compared.
        ASSERT_EQ(read.has_value(), c.count > 0);
        if (read) {
            EXPECT_EQ(read->type, c.type);
            EXPECT_EQ(read->count, c.count);
            // Writing the parsed pair back has to give the very same text, which keeps Parse and
            // Text in step.
            EXPECT_EQ(PendingMapReward::Text(read->type, read->count), c.text);
        }
    }
}

// The pair is in the saved text only while a reward waits, and an older reader's text without
// it reads as nothing pending.
TEST(PendingMapRewardTest, TravelsInTheSavedTextOnlyWhileItWaits) {
    World world{WorldOptions{.seed = 1, .dataRoot = LANTARO_DATA}};
    GamePlayerPrefsData data;
    EXPECT_EQ(WriteGameData(data).find("MapRewardPending"), std::string::npos);
    data.MapRewardPending = PendingMapReward::Text(BuildingRewardType::Stripes, 2);
    const std::string text = WriteGameData(data);
    EXPECT_NE(text.find("#MapRewardPending=Stripes:2"), std::string::npos);

    GamePlayerPrefsData read;
    ReadGameData(text, read, world.log());
    EXPECT_EQ(read.MapRewardPending, "Stripes:2");
    GamePlayerPrefsData older;
    ReadGameData("Gems=4#Future=1", older, world.log());
    EXPECT_EQ(older.MapRewardPending, "");
    // Gems reading as 4 proves the text was taken in, so the empty reward above is not just a
    // failed read.
    EXPECT_EQ(older.Gems, 4);
}

}  // namespace
}  // namespace lantaro
