#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "CommandRun.h"
#include "support/TempFolder.h"

namespace lantaro::test {
namespace {

const std::string kScripts = std::string(LANTARO_FIXTURES) + "/scripts/";
// The device clock fixed, so the life timer a spent life starts reads the same in every run.
constexpr const char* kClock = "2026-12-24T09:00:00";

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
    const CommandRun run =
        Play({"--script", kScripts + "level_round.txt", "--seed", "0", "--clock", kClock});
    ASSERT_EQ(run.code, 0) << run.err;
    const std::vector<nlohmann::json> dumps = Dumps(run.out);
    ASSERT_EQ(dumps.size(), 4u);

    EXPECT_EQ(dumps[0]["scene"], "game");
    EXPECT_EQ(dumps[0]["state"], "Map");
    EXPECT_EQ(dumps[0]["level"], 1);
    EXPECT_EQ(dumps[0]["popups"], nlohmann::json::array());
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

    const CommandRun again =
        Play({"--script", kScripts + "level_round.txt", "--seed", "0", "--clock", kClock});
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

// The pause button under the board opens the pause menu over the level as the back key does;
// Continue returns to play, the button answers again and the next swap counts.
TEST(PlayScriptTest, ThePauseButtonPausesAndPlayGoesOnAfterContinue) {
    const TempFolder save;
    const CommandRun run = Play({"--script", kScripts + "pause_button.txt", "--level", "1",
                                 "--seed", "0", "--save", save.path().string()});
    ASSERT_EQ(run.code, 0) << run.err;
    const std::vector<nlohmann::json> dumps = Dumps(run.out);
    ASSERT_EQ(dumps.size(), 3u);
    const auto pressable = [&](std::size_t dump) {
        const nlohmann::json& buttons = dumps[dump]["buttons"];
        return std::find(buttons.begin(), buttons.end(), "Pause") != buttons.end();
    };
    EXPECT_EQ(dumps[0]["state"], "Pause");
    EXPECT_EQ(dumps[0]["popups"], nlohmann::json::array({"MenuPause"}));
    EXPECT_FALSE(pressable(0));  // the menu covers it
    EXPECT_EQ(dumps[1]["state"], "Playing");
    EXPECT_EQ(dumps[1]["popups"], nlohmann::json::array());
    EXPECT_TRUE(pressable(1));
    EXPECT_EQ(dumps[2]["state"], "Playing");
    EXPECT_EQ(dumps[2]["labels"]["Value"][0], "24");
    EXPECT_GT(std::stoi(dumps[2]["labels"]["Value"][1].get<std::string>()), 0);
}

// One of each in-level boost on level 1, used in turn by their buttons (boost_bar.txt).
TEST(PlayScriptTest, EachInLevelBoostIsUsedFromTheBoostBar) {
    const TempFolder save;
    const CommandRun imported = RunLantaro(
        {"save", "import", std::string(LANTARO_FIXTURES) + "/saves/one-of-each-boost.json",
         "--save", save.path().string(), "--data", LANTARO_DATA});
    ASSERT_EQ(imported.code, 0) << imported.err;
    const CommandRun run = Play({"--script", kScripts + "boost_bar.txt", "--level", "1", "--seed",
                                 "0", "--save", save.path().string()});
    ASSERT_EQ(run.code, 0) << run.err;
    const std::vector<nlohmann::json> dumps = Dumps(run.out);
    ASSERT_EQ(dumps.size(), 8u);
    const auto owned = [&](std::size_t dump, const char* boost) {
        return dumps[dump]["boosts"][boost].get<int>();
    };
    const auto moves = [&](std::size_t dump) { return dumps[dump]["labels"]["Value"][0]; };
    const auto score = [&](std::size_t dump) {
        return std::stoi(dumps[dump]["labels"]["Value"][1].get<std::string>());
    };

    EXPECT_EQ(dumps[0]["boost"]["selected"], "None");
    EXPECT_EQ(dumps[0]["labels"]["BoostCount"], nlohmann::json({"1", "1", "1", "1"}));
    // The hammer chosen: the other buttons locked; chosen again: dropped, nothing spent.
    EXPECT_EQ(dumps[1]["boost"]["selected"], "Bomb");
    EXPECT_EQ(dumps[1]["boost"]["locked"],
              nlohmann::json({"BoostExtraMoves", "BoostRandom_color", "BoostHand"}));
    EXPECT_EQ(dumps[2]["boost"]["selected"], "None");
    EXPECT_EQ(dumps[2]["boost"]["locked"], nlohmann::json::array());
    EXPECT_EQ(owned(2, "Bomb"), 1);
    // The hammer on a piece: it scores, costs no move, and is paid for.
    EXPECT_EQ(owned(3, "Bomb"), 0);
    EXPECT_GT(score(3), score(2));
    EXPECT_EQ(moves(3), "25");
    // The wand, then the hand's swap: each paid for, neither a move.
    EXPECT_EQ(owned(4, "Random_color"), 0);
    EXPECT_EQ(owned(5, "Hand"), 0);
    EXPECT_EQ(moves(5), "25");
    for (std::size_t dump = 3; dump < 6; ++dump) {
        EXPECT_EQ(dumps[dump]["boost"]["selected"], "None") << dump;
    }
    // Five moves more.
    EXPECT_EQ(owned(6, "ExtraMoves"), 0);
    EXPECT_EQ(moves(6), "30");
    // None left: the hammer opens the boost shop.
    EXPECT_EQ(dumps[6]["labels"].count("Description"), 0u);
    EXPECT_EQ(dumps[7]["labels"]["Description"], "Smash any one piece");
    EXPECT_EQ(dumps[7]["boost"]["selected"], "None");
    // The shop is a popup over the bar: none of the bar's buttons can be pressed under it.
    EXPECT_EQ(dumps[7]["popups"], nlohmann::json::array({"BoostShop"}));
    for (const nlohmann::json& button : dumps[7]["buttons"]) {
        EXPECT_EQ(button.get<std::string>().rfind("Boost", 0), std::string::npos) << button;
    }
}

// The same swaps on level 1, dragged and then made by tapping a piece and its neighbour, give
// the same moves and scores after each of them.
TEST(PlayScriptTest, TapToSwapPlaysAsTheSameSwapsDragged) {
    const std::filesystem::path dragged = TempScript("dragged");
    const std::filesystem::path tapped = TempScript("tapped");
    std::ofstream drags(dragged);
    std::ofstream taps(tapped);
    drags << "tap Play\nuntil Playing\n";
    taps << "tap Play\nuntil Playing\n";
    const char* const moves[][3] = {{"2,6,R", "2,6", "3,6"},
                                    {"4,4,D", "4,4", "4,5"},
                                    {"3,3,R", "3,3", "4,3"},
                                    {"1,2,U", "1,2", "1,1"}};
    for (const auto& move : moves) {
        drags << "swap " << move[0] << "\nwait 3\ndump\n";
        taps << "touch " << move[1] << "\ntouch " << move[2] << "\nwait 3\ndump\n";
    }
    drags.close();
    taps.close();
    const CommandRun byDrag = Play({"--script", dragged.string(), "--level", "1"});
    const CommandRun byTap = Play({"--script", tapped.string(), "--level", "1", "--tap-to-swap"});
    ASSERT_EQ(byDrag.code, 0) << byDrag.err;
    ASSERT_EQ(byTap.code, 0) << byTap.err;
    const std::vector<nlohmann::json> dumps = Dumps(byDrag.out);
    ASSERT_EQ(dumps.size(), 4u);
    EXPECT_NE(dumps.back()["labels"]["Value"][0], "25");  // some swaps were taken
    EXPECT_EQ(Dumps(byTap.out), dumps);

    // Without the setting the taps swap nothing.
    const CommandRun off = Play({"--script", tapped.string(), "--level", "1"});
    ASSERT_EQ(off.code, 0) << off.err;
    EXPECT_EQ(Dumps(off.out).back()["labels"]["Value"][0], "25");
    std::filesystem::remove(dragged);
    std::filesystem::remove(tapped);
}

// Each flag turns its setting on and keeps it in the save; the other stays off.
TEST(PlayScriptTest, SwapAndMotionFlagsAreKeptAsSettings) {
    struct Case {
        const char* flag;
        const char* kept;
        const char* off;  // written only while on
    };
    const Case cases[] = {{"--tap-to-swap", "TapToSwap=1", "ReducedMotion"},
                          {"--reduced-motion", "ReducedMotion=1", "TapToSwap"}};
    const std::filesystem::path script = TempScript("flags");
    std::ofstream(script) << "wait 1\nquit\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flag);
        const TempFolder save;
        const CommandRun run =
            Play({"--script", script.string(), "--save", save.path().string(), c.flag});
        ASSERT_EQ(run.code, 0) << run.err;
        const CommandRun shown = RunLantaro(
            {"save", "show", "--json", "--save", save.path().string(), "--data", LANTARO_DATA});
        ASSERT_EQ(shown.code, 0) << shown.err;
        const std::string game = nlohmann::json::parse(shown.out)["GameData"];
        EXPECT_NE(game.find(c.kept), std::string::npos) << game;
        EXPECT_EQ(game.find(c.off), std::string::npos) << game;
    }
    std::filesystem::remove(script);
}

// The level-start popup's boosts (pre_level_boosts.txt): the owned ones chosen, a missing one
// bought in the shop over the popup, each found on the board once the level starts; the info
// button tells what they do.
TEST(PlayScriptTest, PreLevelBoostsChosenOnTheStartPopupAreOnTheBoard) {
    const TempFolder save;
    const CommandRun imported = RunLantaro(
        {"save", "import", std::string(LANTARO_FIXTURES) + "/saves/pre-level-boosts.json", "--save",
         save.path().string(), "--data", LANTARO_DATA});
    ASSERT_EQ(imported.code, 0) << imported.err;
    const CommandRun run = Play({"--script", kScripts + "pre_level_boosts.txt", "--level", "1",
                                 "--seed", "0", "--save", save.path().string()});
    ASSERT_EQ(run.code, 0) << run.err;
    const std::vector<nlohmann::json> dumps = Dumps(run.out);
    ASSERT_EQ(dumps.size(), 6u);
    const auto chosen = [&](std::size_t dump, const char* boost) {
        return dumps[dump]["boost"]["preLevel"][boost].get<int>();
    };
    EXPECT_EQ(chosen(0, "Packages"), 5);
    EXPECT_EQ(chosen(0, "Stripes"), 5);
    EXPECT_EQ(chosen(0, "Colorful_bomb"), 0);
    // The info popup over the start popup, which cannot be pressed under it.
    EXPECT_EQ(dumps[1]["popups"], nlohmann::json::array({"BoostInfo", "MenuPlay"}));
    EXPECT_EQ(dumps[1]["labels"]["AboutPackages"], "A package on the board");
    for (const nlohmann::json& button : dumps[1]["popupButtons"]["MenuPlay"]) {
        EXPECT_FALSE(button["pressable"]) << button;
    }
    // None owned: the shop opens over the popup, whose Play it covers.
    EXPECT_EQ(dumps[2]["popups"], nlohmann::json::array({"BoostShop", "MenuPlay"}));
    EXPECT_EQ(dumps[2]["labels"]["Description"], "A colour bomb on the board");
    // Six for 27 gems is too dear with 20: the gem shop, nothing spent.
    EXPECT_EQ(dumps[3]["popups"], nlohmann::json::array({"BoostShop", "GemsShop", "MenuPlay"}));
    EXPECT_EQ(dumps[3]["gems"], 20);
    EXPECT_EQ(dumps[3]["boosts"]["Colorful_bomb"], 0);
    // One for 6: bought and chosen at once.
    EXPECT_EQ(dumps[4]["popups"], nlohmann::json::array({"MenuPlay"}));
    EXPECT_EQ(dumps[4]["gems"], 14);
    EXPECT_EQ(chosen(4, "Colorful_bomb"), 1);
    // On the board, and spent.
    EXPECT_EQ(dumps[5]["state"], "Playing");
    EXPECT_EQ(dumps[5]["specials"], nlohmann::json({{"bomb", 1}, {"package", 5}, {"striped", 5}}));
    for (const char* boost : {"Packages", "Stripes", "Colorful_bomb"}) {
        EXPECT_EQ(dumps[5]["boosts"][boost], 0) << boost;
    }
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
        {"ads\n", 1, "ads: needs one of fill, nofill, fail, skip"},
        {"ads maybe\n", 1, "ads: needs one of fill, nofill, fail, skip"},
        {"ads fill\n", 1, "ads fill: needs the test adverts (--ads test)"},
        {"show\n", 1, "show: needs one popup name"},
        {"show Nowhere\n", 1, "show Nowhere: no popup named \"Nowhere\""},
        {"tap node:x\n", 1, "tap: node: needs a level number"},
        {"tap node:0\n", 1, "tap: node: needs a level number"},
        {"tap node:2\n", 1, "tap node:2: no map node 2 that can be tapped"},  // under a popup
        {"dump\ntap Continue\n", 2, "tap Continue: no pressable button named \"Continue\""},
        {"tap Play\nuntil Playing\nuntil Win 2\n", 3,
         "until Win 2: not reached within 2 s (the state is "
         "Playing)"},
        {"tap Play\nswap 40,40,R\n", 2, "swap 40,40,R: there is no square at 40,40"},
        {"touch 3\n", 1, "touch: needs COL,ROW"},
        {"touch 3,-1\n", 1, "touch: needs COL,ROW"},
        {"touch 3,4,D\n", 1, "touch: needs COL,ROW"},
        {"tap Play\ntouch 40,40\n", 2, "touch 40,40: there is no square at 40,40"},
        {"kill\ndump\n", 2, "dump: the game has ended; only restart can follow"},
        {"online\n", 1, "online: needs signin NAME PASSWORD, signup NAME PASSWORD"},
        {"online signin ann\n", 1, "online: needs signin NAME PASSWORD"},
        {"online befriend\n", 1, "online: needs signin NAME PASSWORD"},
        {"online dance\n", 1, "online: needs signin NAME PASSWORD"},
        {"online wait\n", 1, "online wait: needs a backend (--online URL)"},
        {"picture\n", 1, "picture: needs choose N (0 to 31) or file PATH"},
        {"picture choose 32\n", 1, "picture: needs choose N (0 to 31) or file PATH"},
        {"picture choose -1\n", 1, "picture: needs choose N (0 to 31) or file PATH"},
        {"picture choose 3x\n", 1, "picture: needs choose N (0 to 31) or file PATH"},
        {"picture paint x.png\n", 1, "picture: needs choose N (0 to 31) or file PATH"},
        {"picture file\n", 1, "picture: needs choose N (0 to 31) or file PATH"},
        // A password never shows in a message.
        {"online signin ann pw123\n", 1, "online signin ann ***: needs a backend"},
        // The back key closes the start popup, and off the board it quits the game, as it
        // does in the window.
        {"back\nback\nuntil Playing\n", 3, "until Playing: the game has ended"},
    };
    const std::filesystem::path script = TempScript("bad_script");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        std::ofstream(script) << c.script;
        const CommandRun run = Play({"--script", script.string(), "--level", "1"});
        EXPECT_EQ(run.code, 1);
        const std::vector<std::string> err = Lines(run.err);
        ASSERT_EQ(err.size(), 1u) << run.err;
        const std::string where =
            "lantaro play: " + script.string() + ":" + std::to_string(c.line) + ": ";
        EXPECT_EQ(err[0].rfind(where, 0), 0u) << err[0];
        EXPECT_NE(err[0].find(c.says), std::string::npos) << err[0];
        EXPECT_EQ(err[0].find("pw123"), std::string::npos) << err[0];
    }
    std::filesystem::remove(script);
}

// Without --level the game opens on the map of the save: a tap on a node walks the avatar there
// and opens the level-start popup; a node of a hidden area cannot be tapped.
TEST(PlayScriptTest, TheGameOpensOnTheMapWhereATapOnANodeWalksThereAndOpensTheLevel) {
    const TempFolder save;
    ASSERT_EQ(RunLantaro({"save", "import", "--save", save.path().string(),
                          std::string(LANTARO_FIXTURES) + "/saves/map_area3.json"})
                  .code,
              0);
    const std::filesystem::path script = TempScript("map_tap");
    std::ofstream(script) << "wait 0.5\ntap-if AcceptTerms\nwait 1\ntap Play\nwait 1\ndump\n"
                             "tap node:42\nwait 3\ndump\ntap Play\nuntil Playing\nback\n"
                             "wait 1\ntap BackToMap\nwait 1\ntap Close\nwait 2\n"
                             "tap node:61\n";
    const CommandRun run = Play({"--script", script.string(), "--save", save.path().string()});
    std::filesystem::remove(script);
    EXPECT_EQ(run.code, 1);
    EXPECT_NE(run.err.find("tap node:61: no map node 61 that can be tapped"), std::string::npos)
        << run.err;
    const std::vector<nlohmann::json> dumps = Dumps(run.out);
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_EQ(dumps[0]["state"], "Map");
    EXPECT_EQ(dumps[0]["map"]["avatar"], 45);
    EXPECT_EQ(dumps[0]["map"]["revealed"], nlohmann::json::array({1, 2, 3}));
    EXPECT_EQ(dumps[0]["map"]["status"][43], "starred");
    EXPECT_EQ(dumps[0]["map"]["stars"][42], 3);
    EXPECT_EQ(dumps[0]["map"]["status"][44], "unlocked");
    EXPECT_EQ(dumps[0]["map"]["status"][45], "locked");
    EXPECT_EQ(dumps[1]["map"]["avatar"], 42);
    EXPECT_EQ(dumps[1]["level"], 42);
    EXPECT_EQ(dumps[1]["popups"], nlohmann::json::array({"MenuPlay"}));  // the level's start
}

TEST(PlayScriptTest, BadOptionsAreUsageErrors) {
    EXPECT_EQ(RunLantaro({"play", "--script", kScripts + "level_round.txt"}).code, 2);
    EXPECT_EQ(Play({"--script", kScripts + "level_round.txt", "--clock", "tomorrow"}).code, 2);
    EXPECT_EQ(Play({"--script", kScripts + "level_round.txt", "--ads", "many"}).code, 2);
    for (const char* address : {"ftp://127.0.0.1/parse", "127.0.0.1:1337", "http://h/p?x=1"}) {
        EXPECT_EQ(Play({"--script", kScripts + "level_round.txt", "--online", address}).code, 2)
            << address;
    }
    const CommandRun missing = Play({"--script", kScripts + "no_such_script.txt"});
    EXPECT_EQ(missing.code, 1);
    EXPECT_NE(missing.err.find("cannot read the script"), std::string::npos);
}

}  // namespace
}  // namespace lantaro::test
