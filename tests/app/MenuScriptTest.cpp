#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "CommandRun.h"
#include "support/TempFolder.h"

namespace lantaro::test {
namespace {

// Plays a script of the main menu on a save folder of its own from a fixed device clock and
// returns its dumps.
struct MenuScript {
    TempFolder save;
    CommandRun run;
    std::vector<nlohmann::json> dumps;

    explicit MenuScript(const std::string& name) {
        run = RunLantaro({"play", "--headless", "--data", LANTARO_DATA, "--save",
                          save.path().string(), "--clock", "2026-12-24T09:00:00", "--script",
                          std::string(LANTARO_FIXTURES) + "/scripts/" + name});
        for (const std::string& line : Lines(run.out)) {
            dumps.push_back(nlohmann::json::parse(line));
        }
    }
};

const nlohmann::json kNone = nlohmann::json::array();

TEST(MenuScriptTest, AFirstRunAsksForTheTermsBeforeTheLevelSceneLoads) {
    const MenuScript script("menu_first_run.txt");
    ASSERT_EQ(script.run.code, 0) << script.run.err;
    ASSERT_EQ(script.dumps.size(), 3u);
    const nlohmann::json& gate = script.dumps[0];
    EXPECT_EQ(gate["scene"], "menu");
    EXPECT_EQ(gate["menus"], nlohmann::json::array({"Agreement"}));
    EXPECT_EQ(gate["buttons"],
              nlohmann::json::array({"PrivacyPolicy", "TermsOfService", "AcceptTerms"}));
    EXPECT_EQ(gate["settings"]["terms"], false);

    // Accepted: the menu, with the level scene held until Play.
    const nlohmann::json& menu = script.dumps[1];
    EXPECT_EQ(menu["scene"], "menu");
    EXPECT_EQ(menu["menus"], kNone);
    EXPECT_EQ(menu["buttons"], nlohmann::json::array({"Play", "Settings", "Info"}));
    EXPECT_EQ(menu["settings"]["terms"], true);
    EXPECT_EQ(menu["openedUrls"], nlohmann::json::array({"https://lantaro.example/privacy",
                                                         "https://lantaro.example/terms"}));

    EXPECT_EQ(script.dumps[2]["scene"], "game");
    EXPECT_EQ(script.dumps[2]["state"], "Map");
}

TEST(MenuScriptTest, SettingsAreKeptAcrossARestartAndTheCreditsOpenAndClose) {
    const MenuScript script("menu_settings.txt");
    ASSERT_EQ(script.run.code, 0) << script.run.err;
    ASSERT_EQ(script.dumps.size(), 4u);
    const nlohmann::json off = {
        {"music", false}, {"rated", false}, {"sound", false}, {"terms", true}};
    EXPECT_EQ(script.dumps[0]["settings"], off);
    // The next game: no terms again, the switches still off.
    EXPECT_EQ(script.dumps[1]["menus"], nlohmann::json::array({"Settings"}));
    EXPECT_EQ(script.dumps[1]["settings"], off);
    EXPECT_EQ(script.dumps[2]["menus"], nlohmann::json::array({"Credits"}));
    EXPECT_EQ(script.dumps[3]["menus"], kNone);
}

TEST(MenuScriptTest, TheRatingRequestComesEveryThirdLevelStartUntilARatingIsGiven) {
    const MenuScript script("menu_rating.txt");
    ASSERT_EQ(script.run.code, 0) << script.run.err;
    ASSERT_EQ(script.dumps.size(), 4u);
    EXPECT_EQ(script.dumps[0]["menus"], nlohmann::json::array({"Rate"}));

    // Declined towards the feedback form: its message waits in the outbox, owner-only.
    const nlohmann::json& sent = script.dumps[1];
    ASSERT_EQ(sent["outbox"].size(), 1u);
    const nlohmann::json message = nlohmann::json::parse(sent["outbox"][0].get<std::string>());
    EXPECT_EQ(message["message"], "Levels are too hard");
    EXPECT_EQ(message["highestLevel"], 1);
    EXPECT_EQ(message["sent"].get<std::string>().substr(0, 10), "2026-12-24");
    const std::filesystem::path outbox = script.save.path() / "outbox.jsonl";
    std::ifstream in(outbox);
    std::string line;
    ASSERT_TRUE(std::getline(in, line));
    EXPECT_EQ(line, sent["outbox"][0]);
    struct stat info {};
    ASSERT_EQ(::stat(outbox.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(sent["settings"]["rated"], false);

    // Three starts later it comes again; a rating opens the store page and ends it.
    EXPECT_EQ(script.dumps[2]["menus"], nlohmann::json::array({"Rate"}));
    EXPECT_EQ(script.dumps[3]["settings"]["rated"], true);
    EXPECT_EQ(script.dumps[3]["openedUrls"],
              nlohmann::json::array({"https://lantaro.example/store"}));
    EXPECT_EQ(script.dumps[3]["menus"], kNone);
}

TEST(MenuScriptTest, APictureChosenOfflineIsKeptAndAFileOfOnesOwnReplacesIt) {
    const MenuScript script("picture_choice.txt");
    ASSERT_EQ(script.run.code, 0) << script.run.err;
    ASSERT_EQ(script.dumps.size(), 5u);
    // Nothing chosen yet: the dump is as it always was.
    EXPECT_FALSE(script.dumps[0].contains("picture"));
    EXPECT_EQ(script.dumps[1]["picture"]["own"], "generated 12");
    // A PNG named .jpg is taken; a text file after it is refused and changes nothing.
    EXPECT_EQ(script.dumps[2]["picture"]["own"], "uploaded");
    EXPECT_EQ(script.dumps[2]["picture"]["fault"], "the file is not a PNG or JPEG picture");
    EXPECT_NE(script.run.err.find("Picture: not taken"), std::string::npos);
    // The next game still shows it, in the popup the settings open.
    const nlohmann::json& popup = script.dumps[3];
    EXPECT_EQ(popup["picture"]["own"], "uploaded");
    EXPECT_EQ(popup["menus"], nlohmann::json::array({"Picture"}));
    const nlohmann::json& buttons = popup["buttons"];
    EXPECT_EQ(std::count_if(buttons.begin(), buttons.end(),
                            [](const nlohmann::json& b) {
                                return b.get<std::string>().starts_with("ChoosePicture");
                            }),
              32);
    EXPECT_EQ(script.dumps[4]["picture"]["own"], "generated 3");
}

}  // namespace
}  // namespace lantaro::test
