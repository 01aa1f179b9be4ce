// The map's buildings end to end through the scripted player: the meadow's gate won and the
// forest revealed, and a building's reward kept over a killed game and doubled by an advert.
// The game data is copied with the won level made a one-move score level, so `swap hint` wins it
// whatever the board.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "CommandRun.h"
#include "support/TempFolder.h"

namespace lantaro::test {
namespace {

namespace fs = std::filesystem;

const std::string kFixtures = std::string(LANTARO_FIXTURES) + "/";

class MapScriptTest : public ::testing::Test {
  protected:
    // The shipped data with `level` won by any one line.
    void EasyLevel(int level) {
        fs::copy(LANTARO_DATA, data.path(), fs::copy_options::recursive);
        std::ofstream file(data.path() / "Levels" / (std::to_string(level) + ".txt"));
        file << "MODE 0\nSIZE 9/9\nLIMIT 0/1\nCOLOR LIMIT 5\nSTARS 1/2/3\n"
                "COLLECT COUNT 0/0\nCOLLECT ITEMS 0/0\n";
        for (int row = 0; row < 9; ++row) {
            file << "10 10 10 10 10 10 10 10 10\n";
        }
    }

    std::vector<nlohmann::json> Play(const std::string& saveFile, const std::string& script) {
        const CommandRun imported = RunLantaro(
            {"save", "import", "--save", save.path().string(), kFixtures + "saves/" + saveFile});
        EXPECT_EQ(imported.code, 0) << imported.err;
        const CommandRun run = RunLantaro(
            {"play", "--headless", "--data", data.path().string(), "--save", save.path().string(),
             "--ads", "test", "--seed", "1", "--script", kFixtures + "scripts/" + script});
        EXPECT_EQ(run.code, 0) << run.err;
        std::vector<nlohmann::json> dumps;
        for (const std::string& line : Lines(run.out)) {
            dumps.push_back(nlohmann::json::parse(line));
        }
        return dumps;
    }

    static std::string StatusOf(const nlohmann::json& dump, int level) {
        for (const nlohmann::json& building : dump["map"]["buildings"]) {
            if (building["level"] == level) {
                return building["status"];
            }
        }
        return "none";
    }

    TempFolder data;
    TempFolder save;
};

TEST_F(MapScriptTest, TheGateLevelWonRevealsTheNextAreaWithItsBuildingsAndHandsOutItsReward) {
    EasyLevel(20);
    const std::vector<nlohmann::json> dumps = Play("map_gate.json", "map_gate_reveal.txt");
    ASSERT_EQ(dumps.size(), 4u);

    // The gate is finished and offers its colour bomb, or two for an advert, while the squid
    // swims over the forest.
    const nlohmann::json& offer = dumps[0]["map"];
    EXPECT_EQ(StatusOf(dumps[0], 20), "completed");
    EXPECT_EQ(offer["rewardPopup"],
              (nlohmann::json{{"type", "Colorful_bomb"}, {"value", 1}, {"better", 2}}));
    EXPECT_EQ(offer["pendingReward"], "Colorful_bomb:1");
    EXPECT_EQ(offer["revealed"], nlohmann::json::array({1}));
    EXPECT_EQ(offer["squid"], "Squid_Swim");
    EXPECT_FALSE(offer["inputEnabled"]);
    EXPECT_EQ(dumps[0]["boosts"]["Colorful_bomb"], 0);

    // Taken as it is, while the reveal goes on.
    EXPECT_EQ(dumps[1]["boosts"]["Colorful_bomb"], 1);
    EXPECT_EQ(dumps[1]["map"]["pendingReward"], "");
    EXPECT_EQ(dumps[1]["map"]["rewardPopup"], nullptr);
    EXPECT_EQ(dumps[1]["map"]["squid"], "Squid_Swim");

    // The forest is shown, each of its buildings waiting for its level, and level 21 open.
    const nlohmann::json& after = dumps[2]["map"];
    EXPECT_EQ(after["revealed"], nlohmann::json::array({1, 2}));
    int forestBuildings = 0;
    for (const nlohmann::json& building : after["buildings"]) {
        const int level = building["level"];
        if (level > 20 && level <= 40) {
            ++forestBuildings;
            EXPECT_EQ(building["status"], "locked") << level;
        }
    }
    EXPECT_GT(forestBuildings, 1);
    EXPECT_EQ(after["status"][20], "unlocked");
    EXPECT_EQ(dumps[2]["level"], 21);
    EXPECT_TRUE(after["inputEnabled"]);

    // The reward was taken once: a restart offers nothing.
    EXPECT_EQ(dumps[3]["map"]["rewardPopup"], nullptr);
    EXPECT_EQ(dumps[3]["boosts"]["Colorful_bomb"], 1);
    EXPECT_EQ(StatusOf(dumps[3], 20), "completed");
}

TEST_F(MapScriptTest, ARewardNotTakenIsOfferedAgainAfterAKillAndDoubledByAWatchedAdvert) {
    EasyLevel(3);
    const std::vector<nlohmann::json> dumps = Play("map_building.json", "map_building_reward.txt");
    ASSERT_EQ(dumps.size(), 6u);
    struct Step {
        const char* what;
        nlohmann::json popup;  // null: closed
        std::string pending;
        int gems;
    };
    const nlohmann::json gems3 = {{"type", "Gems"}, {"value", 3}, {"better", 6}};
    const nlohmann::json gems6 = {{"type", "Gems"}, {"value", 6}, {"better", nullptr}};
    const Step steps[] = {
        {"offered as the cottage is finished", gems3, "Gems:3", 20},
        {"offered again after the kill", gems3, "Gems:3", 20},
        {"while the advert plays", gems3, "Gems:3", 20},
        {"doubled, and kept doubled", gems6, "Gems:6", 20},
        {"taken", nullptr, "", 26},
        {"not offered again", nullptr, "", 26},
    };
    for (std::size_t i = 0; i < dumps.size(); ++i) {
        SCOPED_TRACE(steps[i].what);
        EXPECT_EQ(dumps[i]["map"]["rewardPopup"], steps[i].popup);
        EXPECT_EQ(dumps[i]["map"]["pendingReward"], steps[i].pending);
        EXPECT_EQ(dumps[i]["gems"], steps[i].gems);
        EXPECT_EQ(StatusOf(dumps[i], 3), "completed");
    }
    EXPECT_TRUE(dumps[2]["adverts"]["showing"]);
}

}  // namespace
}  // namespace lantaro::test
