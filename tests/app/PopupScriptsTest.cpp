#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "CommandRun.h"
#include "support/TempFolder.h"

namespace lantaro::test {
namespace {

// The popups' roads played end to end on small levels: level 1 is won by one swap, level 2
// lost by it (one move, an out-of-reach score), level 3 lost after three seconds.
class PopupScriptsTest : public ::testing::Test {
  protected:
    std::vector<nlohmann::json> Play(const std::string& script, int level,
                                     const std::string& ads = "none") {
        return PlayFile(std::string(LANTARO_FIXTURES) + "/scripts/" + script, level, ads);
    }
    std::vector<nlohmann::json> PlayFile(const std::string& script, int level,
                                         const std::string& ads) {
        const CommandRun run =
            RunLantaro({"play", "--headless", "--data", std::string(LANTARO_FIXTURES) + "/popups",
                        "--save", save.path().string(), "--level", std::to_string(level), "--ads",
                        ads, "--script", script});
        EXPECT_EQ(run.code, 0) << run.err;
        std::vector<nlohmann::json> dumps;
        for (const std::string& line : Lines(run.out)) {
            dumps.push_back(nlohmann::json::parse(line));
        }
        return dumps;
    }

    // The button of an open popup, from the dump's "popupButtons".
    static nlohmann::json Button(const nlohmann::json& dump, const char* popup, const char* name) {
        for (const nlohmann::json& button : dump["popupButtons"][popup]) {
            if (button["name"] == name) {
                return button;
            }
        }
        ADD_FAILURE() << "no button " << name << " on " << popup;
        return {};
    }

    TempFolder save;
};

TEST_F(PopupScriptsTest, AWonLevelShowsItsCompletePopupAndNextOpensTheNextLevel) {
    const std::vector<nlohmann::json> dumps = Play("popups_win.txt", 1);
    ASSERT_EQ(dumps.size(), 3u);
    EXPECT_EQ(dumps[0]["popups"], nlohmann::json::array({"MenuPlay"}));
    EXPECT_EQ(dumps[0]["lives"], 5);
    EXPECT_EQ(dumps[1]["state"], "Win");
    EXPECT_EQ(dumps[1]["popups"], nlohmann::json::array({"MenuComplete"}));
    EXPECT_EQ(Button(dumps[1], "MenuComplete", "Close")["text"], "Next");
    EXPECT_EQ(dumps[1]["labels"]["Score"], "30");  // the score has rolled up to the level's
    EXPECT_EQ(dumps[1]["lives"], 4);               // the one Play spent
    // The level's best, stored by the win, and the offline board with the player's own.
    EXPECT_EQ(dumps[1]["labels"]["BestScore"], "Best score 30");
    EXPECT_EQ(dumps[1]["labels"]["PlayerScore"], "30");
    EXPECT_EQ(dumps[2]["state"], "Map");
    EXPECT_EQ(dumps[2]["level"], 2);
    EXPECT_EQ(dumps[2]["popups"], nlohmann::json::array({"MenuPlay"}));
}

TEST_F(PopupScriptsTest, ADeclinedOfferLosesTheLevelAndRetryOpensItAgain) {
    const std::vector<nlohmann::json> dumps = Play("popups_decline.txt", 2);
    ASSERT_EQ(dumps.size(), 4u);
    EXPECT_EQ(dumps[0]["popups"], nlohmann::json::array({"PreFailed"}));
    EXPECT_EQ(dumps[0]["labels"]["Offer"], "+5 moves");
    EXPECT_EQ(Button(dumps[0], "PreFailed", "BuyFailed")["text"], "12");
    EXPECT_EQ(Button(dumps[0], "PreFailed", "ShowAds")["interactable"], true);
    // No advert service answers: the offer still waits, nothing granted.
    EXPECT_EQ(dumps[1]["state"], "PreFailed");
    EXPECT_EQ(dumps[1]["gems"], dumps[0]["gems"]);
    EXPECT_EQ(dumps[2]["state"], "GameOver");
    EXPECT_EQ(dumps[2]["popups"], nlohmann::json::array({"MenuFailed"}));
    EXPECT_EQ(Button(dumps[2], "MenuFailed", "Play")["text"], "Try again");
    EXPECT_EQ(dumps[3]["state"], "Map");
    EXPECT_EQ(dumps[3]["level"], 2);
    EXPECT_EQ(dumps[3]["popups"], nlohmann::json::array({"MenuPlay"}));
}

// The test advert grants the continue only when watched to the end, while its offer is open.
TEST_F(PopupScriptsTest, TheAdvertContinueIsGrantedOnlyForAnAdvertWatchedToTheEnd) {
    struct Case {
        const char* outcome;
        bool shown;      // the stand-in advert plays
        bool noVideo;    // the player is told there is none
        bool continued;  // the level goes on with the extra moves
    };
    const Case cases[] = {
        {"fill", true, false, true},
        {"skip", false, false, false},  // closed before its end
        {"nofill", false, true, false},
        {"fail", false, true, false},
    };
    std::ifstream base(std::string(LANTARO_FIXTURES) + "/scripts/popups_advert.txt");
    const std::string steps{std::istreambuf_iterator<char>(base), {}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.outcome);
        const std::filesystem::path script = save.path() / "advert.txt";
        std::ofstream(script) << "ads " << c.outcome << "\n" << steps;
        const std::vector<nlohmann::json> dumps = PlayFile(script.string(), 2, "test");
        ASSERT_EQ(dumps.size(), 2u);
        EXPECT_EQ(dumps[0]["adverts"]["showing"], c.shown);
        EXPECT_EQ(dumps[0]["menus"].dump().find("NoVideo") != std::string::npos, c.noVideo)
            << dumps[0]["menus"];
        EXPECT_EQ(dumps[1]["state"], c.continued ? "Playing" : "PreFailed");
        EXPECT_EQ(dumps[1]["labels"]["Value"][0], c.continued ? "5" : "0");
        EXPECT_EQ(dumps[1]["gems"], 20);  // an advert, not gems
        std::filesystem::remove_all(save.path());
        std::filesystem::create_directories(save.path());
    }
}

TEST_F(PopupScriptsTest, ABoughtContinueGivesMovesAndIsPaidOnce) {
    const std::vector<nlohmann::json> dumps = Play("popups_continue.txt", 2);
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_EQ(dumps[0]["state"], "Playing");
    EXPECT_EQ(dumps[0]["popups"], nlohmann::json::array());
    EXPECT_EQ(dumps[0]["labels"]["Value"][0], "5");
    EXPECT_EQ(dumps[0]["gems"], 20 - 12);
}

TEST_F(PopupScriptsTest, ThePauseMenuLeavesTheLevelLostAndTheFailedPopupReturnsToTheMap) {
    const std::vector<nlohmann::json> dumps = Play("popups_pause_leave.txt", 2);
    ASSERT_EQ(dumps.size(), 3u);
    EXPECT_EQ(dumps[0]["state"], "Pause");
    EXPECT_EQ(Button(dumps[0], "MenuPause", "BackToMap")["pressable"], true);
    EXPECT_EQ(dumps[1]["state"], "GameOver");
    EXPECT_EQ(dumps[1]["popups"], nlohmann::json::array({"MenuFailed"}));
    EXPECT_EQ(Button(dumps[1], "MenuFailed", "Close")["text"], "Map");
    // On the map, nothing over it and nothing earned.
    EXPECT_EQ(dumps[2]["state"], "Map");
    EXPECT_EQ(dumps[2]["popups"], nlohmann::json::array());
    EXPECT_EQ(dumps[2]["map"]["stars"][1], 0);
    EXPECT_EQ(dumps[2]["lives"], 4);
}

TEST_F(PopupScriptsTest, WithNoLifePlayOpensTheLifeShopAndARefillBringsThemBack) {
    const std::vector<nlohmann::json> dumps = Play("popups_no_lives.txt", 3);
    ASSERT_EQ(dumps.size(), 4u);
    EXPECT_EQ(dumps[0]["lives"], 0);
    EXPECT_EQ(dumps[1]["state"], "Map");
    EXPECT_EQ(dumps[1]["popups"], nlohmann::json::array({"LiveShop", "MenuPlay"}));
    EXPECT_EQ(Button(dumps[1], "MenuPlay", "Play")["pressable"], false);  // the shop covers it
    // One refill however fast the taps: the lives back, its price taken once, the reward shown.
    EXPECT_EQ(dumps[2]["lives"], 5);
    EXPECT_EQ(dumps[2]["gems"], 20 - 12);
    EXPECT_EQ(dumps[2]["popups"], nlohmann::json::array({"Reward", "MenuPlay"}));
    EXPECT_EQ(dumps[3]["state"], "WaitForPopup");
    EXPECT_EQ(dumps[3]["lives"], 4);
}

}  // namespace
}  // namespace lantaro::test
