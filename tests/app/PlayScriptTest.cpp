#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "CommandRun.h"

namespace lantaro::test {
namespace {

const std::string kScripts = std::string(LANTARO_FIXTURES) + "/scripts/";

CommandRun Play(std::vector<std::string> args) {
    args.insert(args.begin(), {"play", "--headless", "--data", LANTARO_DATA});
    return RunLantaro(args);
}

// A script file of its own for this process, so parallel runs never share one.
std::filesystem::path TempScript(const std::string& name) {
    return std::filesystem::temp_directory_path() /
           ("lantaro_" + name + "_" + std::to_string(::getpid()) + ".txt");
}

std::vector<nlohmann::json> Dumps(const std::string& out) {
    std::vector<nlohmann::json> dumps;
    for (const std::string& line : Lines(out)) {
        dumps.push_back(nlohmann::json::parse(line));
    }
    return dumps;
}

TEST(PlayScriptTest, PlaysTheGameFromStartUpAndAgainAfterARestart) {
    const CommandRun run = Play({"--script", kScripts + "level_round.txt", "--seed", "0"});
    ASSERT_EQ(run.code, 0) << run.err;
    const std::vector<nlohmann::json> dumps = Dumps(run.out);
    ASSERT_EQ(dumps.size(), 4u);

    EXPECT_EQ(dumps[0]["scene"], "game");
    // The game opens on the open level's start popup.
    EXPECT_EQ(dumps[0]["state"], "Map");
    EXPECT_EQ(dumps[0]["level"], 1);
    EXPECT_EQ(dumps[0]["popups"], nlohmann::json::array({"MenuPlay"}));
    // The swap made a line: a move spent and its score counted.
    EXPECT_EQ(dumps[1]["state"], "Playing");
    EXPECT_EQ(dumps[1]["labels"]["Value"][0], "24");
    EXPECT_EQ(dumps[1]["labels"]["Value"][1], "30");
    EXPECT_EQ(dumps[2]["popups"], nlohmann::json::array({"MenuPause"}));
    // A new game: the level from its start.
    EXPECT_EQ(dumps[3]["state"], "Playing");
    EXPECT_EQ(dumps[3]["labels"]["Value"][0], "25");
    EXPECT_EQ(dumps[3]["popups"], nlohmann::json::array());
    // The economy reports itself; the new game has what the first one saved, less the life
    // each Play spent.
    ASSERT_TRUE(dumps[0].contains("lives"));
    EXPECT_EQ(dumps[1]["lives"], dumps[0]["lives"].get<int>() - 1);
    EXPECT_EQ(dumps[3]["lives"], dumps[0]["lives"].get<int>() - 2);
    EXPECT_EQ(dumps[3]["gems"], dumps[0]["gems"]);

    const CommandRun again = Play({"--script", kScripts + "level_round.txt", "--seed", "0"});
    EXPECT_EQ(again.out, run.out);
}

// --level opens that level over the one the save holds; --json ends with the end state.
TEST(PlayScriptTest, OpensTheGivenLevelAndEndsWithTheEndState) {
    const std::filesystem::path script = TempScript("play_json");
    std::ofstream(script) << "tap Play\nuntil Playing\n";
    const CommandRun run = Play({"--script", script.string(), "--json", "--level", "2"});
    ASSERT_EQ(run.code, 0) << run.err;
    const std::vector<nlohmann::json> dumps = Dumps(run.out);
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_EQ(dumps[0]["state"], "Playing");
    EXPECT_EQ(dumps[0]["level"], 2);
    EXPECT_EQ(dumps[0]["labels"]["Count"], "13");  // level 2's blocks to clear
    std::filesystem::remove(script);
}

// Each bad script fails at its line with one line on stderr, before or while it runs.
TEST(PlayScriptTest, BadLinesFailWithTheirLineNumber) {
    struct Case {
        const char* script;
        int line;
        const char* says;
    };
    const Case cases[] = {
        {"dump\njump 3\n", 2, "unknown command 'jump'"},
        {"tap\n", 1, "tap: needs one button name"},
        {"tap A B\n", 1, "tap: needs one button name"},
        {"# fine\n\nswap 2,6\n", 3, "swap: needs COL,ROW,DIR"},
        {"swap 2,6,X\n", 1, "swap: needs COL,ROW,DIR"},
        {"wait -1\n", 1, "wait: needs seconds"},
        {"wait soon\n", 1, "wait: needs seconds"},
        {"wait 99999\n", 1, "wait: needs seconds"},
        {"until\n", 1, "until: needs a game state"},
        {"until Winning\n", 1, "until: needs a game state"},
        {"until Win x\n", 1, "until: timeout needs seconds"},
        {"clock 60\n", 1, "clock: needs +SECONDS"},
        {"clock +1.5\n", 1, "clock: needs +SECONDS"},
        {"clock +-5\n", 1, "clock: needs +SECONDS"},
        {"clock +99999999999999999999\n", 1, "clock: needs +SECONDS"},
        {"clock +9000000000000000000\n", 1, "clock: needs +SECONDS"},
        {"back now\n", 1, "back: takes no arguments"},
        {"dump\ntap Continue\n", 2, "tap Continue: no pressable button named \"Continue\""},
        {"tap Play\nuntil Playing\nuntil Win 2\n", 3,
         "until Win 2: not reached within 2 s (the state is "
         "Playing)"},
        {"tap Play\nswap 40,40,R\n", 2, "swap 40,40,R: there is no square at 40,40"},
        {"kill\ndump\n", 2, "dump: the game has ended; only restart can follow"},
        // The back key closes the start popup, and off the board it quits the game, as it
        // does in the window.
        {"back\nback\nuntil Playing\n", 3, "until Playing: the game has ended"},
    };
    const std::filesystem::path script = TempScript("bad_script");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        std::ofstream(script) << c.script;
        const CommandRun run = Play({"--script", script.string()});
        EXPECT_EQ(run.code, 1);
        const std::vector<std::string> err = Lines(run.err);
        ASSERT_EQ(err.size(), 1u) << run.err;
        const std::string where =
            "lantaro play: " + script.string() + ":" + std::to_string(c.line) + ": ";
        EXPECT_EQ(err[0].rfind(where, 0), 0u) << err[0];
        EXPECT_NE(err[0].find(c.says), std::string::npos) << err[0];
    }
    std::filesystem::remove(script);
}

TEST(PlayScriptTest, BadOptionsAreUsageErrors) {
    EXPECT_EQ(RunLantaro({"play", "--script", kScripts + "level_round.txt"}).code, 2);
    EXPECT_EQ(Play({"--script", kScripts + "level_round.txt", "--clock", "tomorrow"}).code, 2);
    const CommandRun missing = Play({"--script", kScripts + "no_such_script.txt"});
    EXPECT_EQ(missing.code, 1);
    EXPECT_NE(missing.err.find("cannot read the script"), std::string::npos);
}

}  // namespace
}  // namespace lantaro::test
