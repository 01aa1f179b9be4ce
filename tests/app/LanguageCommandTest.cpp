// `lantaro text` and `--lang`: one text for translators, and a game started in a language that
// stays the player's choice.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "CommandRun.h"

namespace lantaro {
namespace {

using test::RunLantaro;

TEST(TextCommand, PrintsOneTextOrSaysWhatIsWrong) {
    struct Case {
        std::vector<std::string> args;
        int code;
        std::string out;
        std::string err;  // a part of it
    };
    // Exit code 0 is a printed text, 1 an id or language that doesn't exist, and 2 a wrongly
    // formed command. Languages are accepted by name, such as FRENCH, or by tag, such as zh-Hant,
    // before or after the id.
    const Case cases[] = {
        {{"ID_PAUSE_HEADER"}, 0, "Paused\n", ""},
        {{"ID_PAUSE_HEADER", "--lang", "FRENCH"}, 0, "Pause\n", ""},
        {{"--lang", "zh-Hant", "ID_SETTINGS_HEADER"}, 0, "設定\n", ""},
        {{"ID_SETTINGS_HEADER", "--lang", "zh-Hans"}, 0, "设置\n", ""},
        {{"ID_PAUSE_TITLE"}, 1, "", "no text has the id \"ID_PAUSE_TITLE\""},
        {{"ID_PAUSE_HEADER", "--lang", "de"}, 1, "", "unknown language \"de\"; one of ENGLISH"},
        {{}, 2, "", "Usage: lantaro text ID"},
        {{"ID_PAUSE_HEADER", "ID_GLOBAL_YES"}, 2, "", "unexpected \"ID_GLOBAL_YES\""},
        {{"ID_PAUSE_HEADER", "--lang", "fr", "--lang", "en"}, 2, "", "--lang is given twice"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args{"text", "--data", LANTARO_DATA};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const test::CommandRun run = RunLantaro(args);
        EXPECT_EQ(run.code, c.code) << run.err;
        // Stdout is compared whole, so a failed call must leave it empty and complain on the error
        // stream only.
        EXPECT_EQ(run.out, c.out);
        EXPECT_NE(run.err.find(c.err), std::string::npos) << run.err;
    }
}

TEST(PlayLanguage, TheGameStartsInTheAskedLanguageAndKeepsItAsTheChoice) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("lantaro_lang_" + std::to_string(::getpid()));
    // A folder left by an earlier process with the same number could hold a saved language and
    // sway the first run.
    std::filesystem::remove_all(dir);
    const std::filesystem::path script = dir.string() + ".txt";
    // The temporary stream closes at the end of this statement, so the script is fully written
    // before a game reads it.
    std::ofstream(script) << "tap Play\nuntil Playing\ndump\nquit\n";
    // Each call is a separate game. They share only the script and the save folder, so whatever
    // one run passes to the next goes through that folder.
    const auto play = [&](std::vector<std::string> more) {
        std::vector<std::string> args{
            "play",          "--headless", "--data",     LANTARO_DATA, "--script",
            script.string(), "--save",     dir.string(), "--level",    "1"};
        args.insert(args.end(), more.begin(), more.end());
        return RunLantaro(args);
    };
    const test::CommandRun french = play({"--lang", "fr"});
    ASSERT_EQ(french.code, 0) << french.err;
    const auto captions = nlohmann::json::parse(french.out)["labels"]["Caption"];
    // "Coups" is the French word for moves, so finding it among the captions shows that the
    // level's own labels were translated.
    EXPECT_NE(std::find(captions.begin(), captions.end(), "Coups"), captions.end()) << captions;

    // No language is given this time, so equal captions mean that the first run's choice was saved
    // and read back.
    const test::CommandRun again = play({});
    ASSERT_EQ(again.code, 0) << again.err;
    EXPECT_EQ(nlohmann::json::parse(again.out)["labels"]["Caption"], captions);

    // `play` treats an unknown language as wrong usage and returns 2, whereas `text` returns 1 for
    // it.
    const test::CommandRun wrong = play({"--lang", "klingon"});
    EXPECT_EQ(wrong.code, 2);
    EXPECT_NE(wrong.err.find("--lang needs ENGLISH"), std::string::npos) << wrong.err;
    std::filesystem::remove_all(dir);
    std::filesystem::remove(script);
}

}  // namespace
}  // namespace lantaro
