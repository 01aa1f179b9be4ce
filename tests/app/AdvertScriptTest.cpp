// The rewarded adverts end to end through the scripted player: the free gems of the gem shop
// with the stand-in advert, and a request no service can fill.
#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "CommandRun.h"

namespace lantaro::test {
namespace {

const std::string kScripts = std::string(LANTARO_FIXTURES) + "/scripts/";

class AdvertScriptTest : public ::testing::Test {
  protected:
    std::filesystem::path save =
        std::filesystem::temp_directory_path() / ("lantaro_adverts_" + std::to_string(::getpid()));

    void SetUp() override { std::filesystem::create_directories(save); }
    void TearDown() override { std::filesystem::remove_all(save); }

    std::vector<nlohmann::json> Play(const std::filesystem::path& script, const std::string& ads) {
        const CommandRun run =
            RunLantaro({"play", "--headless", "--data", LANTARO_DATA, "--save", save.string(),
                        "--ads", ads, "--level", "1", "--script", script.string()});
        EXPECT_EQ(run.code, 0) << run.err;
        std::vector<nlohmann::json> dumps;
        for (const std::string& line : Lines(run.out)) {
            dumps.push_back(nlohmann::json::parse(line));
        }
        return dumps;
    }
};

TEST_F(AdvertScriptTest, TheFreeGemsArriveOnceTheTestAdvertIsWatchedToTheEnd) {
    const std::vector<nlohmann::json> dumps = Play(kScripts + "free_gems_advert.txt", "test");
    ASSERT_EQ(dumps.size(), 3u);
    // Playing: the shop closed, nothing granted yet.
    EXPECT_TRUE(dumps[0]["adverts"]["showing"]);
    EXPECT_EQ(dumps[0]["labels"]["Title"], "Test advert");
    EXPECT_EQ(dumps[0]["gems"], 20);
    EXPECT_EQ(dumps[0]["gemShop"]["counter"], 0);
    // Watched: five gems, the reward popup, and the shop's period started.
    EXPECT_FALSE(dumps[1]["adverts"]["showing"]);
    EXPECT_EQ(dumps[1]["gems"], 25);
    EXPECT_EQ(dumps[1]["labels"]["Title"], "Reward");
    EXPECT_EQ(dumps[1]["labels"]["Count"], "5");
    EXPECT_EQ(dumps[1]["gemShop"]["counter"], 1);
    // Until the period is over the shop has no advert to offer.
    EXPECT_EQ(dumps[2]["labels"]["Title"], "Free gems");
    const nlohmann::json& buttons = dumps[2]["buttons"];
    EXPECT_NE(std::find(buttons.begin(), buttons.end(), "Close"), buttons.end()) << buttons;
    EXPECT_EQ(std::find(buttons.begin(), buttons.end(), "WatchAds"), buttons.end()) << buttons;
    EXPECT_EQ(dumps[2]["gems"], 25);
}

TEST_F(AdvertScriptTest, WithNoVideoThePlayerIsToldAndNothingIsGranted) {
    // The build without adverts, and the test adverts told not to fill the next request.
    const std::filesystem::path none = kScripts + "no_video.txt";
    const std::filesystem::path nofill = save / "nofill.txt";
    std::ofstream(nofill) << "ads nofill\n" << std::ifstream(none).rdbuf();
    for (const auto& [ads, script] : {std::pair{"none", none}, std::pair{"test", nofill}}) {
        SCOPED_TRACE(ads);
        const std::vector<nlohmann::json> dumps = Play(script, ads);
        ASSERT_EQ(dumps.size(), 1u);
        EXPECT_EQ(dumps[0]["labels"]["Title"], "No video");
        EXPECT_EQ(dumps[0]["adverts"]["provider"], ads);
        EXPECT_FALSE(dumps[0]["adverts"]["showing"]);
        EXPECT_EQ(dumps[0]["gems"], 20);
        EXPECT_EQ(dumps[0]["gemShop"]["counter"], 0);
    }
}

}  // namespace
}  // namespace lantaro::test
