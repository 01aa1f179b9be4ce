/*
 * Calls RunLevelCheck in process, with string streams in place of the terminal, and checks its
 * exit code, stdout and stderr. The tests go through RunCheck, which hands the three back
 * together, and name their fixtures through Level, so an expected message holds the same path that
 * was passed in. A table covers how arguments and files map to exit codes; the tests after it
 * check the wording of faults and warnings, the JSON lines and the order in which a directory is
 * read.
 */
#include "app/LevelCheckCommand.h"

#include <gtest/gtest.h>

#include "CommandRun.h"

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace lantaro {
namespace {

using test::Lines;

std::string Level(const std::string& name) {
    return std::string(LANTARO_FIXTURES) + "/levels/" + name;
}

struct CheckRun {
    int exitCode;
    std::string out;
    std::string err;
};

CheckRun RunCheck(const std::vector<std::string>& args) {
    std::ostringstream out;
    std::ostringstream err;
    const int exitCode = RunLevelCheck(CommandContext{
        .args = args, .out = out, .err = err, .errIsTerminal = false, .window = nullptr});
    return {exitCode, out.str(), err.str()};
}

// Where the usage text is expected: on stdout when asked for, on stderr after a wrong call,
// nowhere when only a level is at fault.
enum class UsageOn { None, Out, Err };

struct ExitCase {
    const char* name;
    std::vector<std::string> args;
    int exitCode;
    UsageOn usage;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ExitCase; without it a failed case is printed as raw bytes.
void PrintTo(const ExitCase& c, std::ostream* os) {
    *os << c.name;
}

// A good file beside a wrong argument still gives kExitUsage, and one bad file among good ones
// gives kExitFailure. Warnings alone leave kExitOk unless --strict is given, which may stand
// between the paths.
const ExitCase kExitCases[] = {
    {"NoPaths", {}, kExitUsage, UsageOn::Err},
    {"OnlyJson", {"--json"}, kExitUsage, UsageOn::Err},
    {"UnknownFlagBeforeGoodFile", {"--lenient", Level("holes.txt")}, kExitUsage, UsageOn::Err},
    {"LoneDash", {Level("holes.txt"), "-"}, kExitUsage, UsageOn::Err},
    {"Help", {"--help"}, kExitOk, UsageOn::Out},
    {"GoodFiles", {Level("holes.txt"), Level("blocks_9x9_crlf.txt")}, kExitOk, UsageOn::None},
    {"GoodDirectory", {Level("pack")}, kExitOk, UsageOn::None},
    {"BadFile", {Level("holes.txt"), Level("bad_cell.txt")}, kExitFailure, UsageOn::None},
    {"MissingFile", {Level("no_such_level.txt")}, kExitFailure, UsageOn::None},
    {"WarningsOnly", {Level("odd_cells.txt"), Level("holes.txt")}, kExitOk, UsageOn::None},
    {"StrictWarnings",
     {Level("holes.txt"), "--strict", Level("odd_cells.txt")},
     kExitFailure,
     UsageOn::None},
};

class LevelCheckExitTest : public testing::TestWithParam<ExitCase> {};

TEST_P(LevelCheckExitTest, ExitCodeAndUsage) {
    const ExitCase& c = GetParam();
    const CheckRun run = RunCheck(c.args);
    EXPECT_EQ(run.exitCode, c.exitCode);
    // Both streams are checked in each case, so usage text on the wrong one fails too: for Help it
    // must be in out and absent from err.
    EXPECT_EQ(run.out.find("Usage: lantaro level check") != std::string::npos,
              c.usage == UsageOn::Out)
        << run.out;
    EXPECT_EQ(run.err.find("Usage: lantaro level check") != std::string::npos,
              c.usage == UsageOn::Err)
        << run.err;
}

// The case names become part of the test names, so they must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(LevelCheck, LevelCheckExitTest, testing::ValuesIn(kExitCases),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(LevelCheckTest, OneStderrLinePerBadFileNamingIt) {
    const CheckRun run =
        RunCheck({Level("bad_cell.txt"), Level("holes.txt"), Level("no_such_level.txt"),
                  Level("crlf_blank_line.txt"), Level("one_square.txt")});
    EXPECT_EQ(run.exitCode, kExitFailure);
    EXPECT_EQ(run.out, "");
    // The whole list is compared: the lines keep the order of the arguments, and holes.txt, given
    // second, must add none.
    EXPECT_EQ(Lines(run.err),
              (std::vector<std::string>{
                  Level("bad_cell.txt") + ": line 5: cell \"2x\" is not two digits",
                  Level("no_such_level.txt") + ": cannot read file",
                  Level("crlf_blank_line.txt") +
                      ": line 3: \"\\r\" stands where a cell should be (a blank line or a space "
                      "before a Windows line end)",
                  Level("one_square.txt") +
                      ": cannot be played: no swap on this board could ever make a line of "
                      "three (too few squares hold pieces that can move)",
              }));
}

TEST(LevelCheckTest, WarningsNameFileAndLineAndStrictMakesThemFaults) {
    const std::string file = Level("odd_cells.txt");
    const std::vector<std::string> warnings = {
        ": line 6: cell \"91\": 9 is no square kind, so it is read as a plain square without "
        "obstacle",
        ": line 7: cell \"18\": 8 is no obstacle kind, so the square has no obstacle",
        ": line 8: cell \"11\\t11\" holds a tab, which does not part cells: read as one cell "
        "\"11\"",
    };
    for (const bool strict : {false, true}) {
        std::vector<std::string> args = {file, "--json"};
        if (strict) {
            args.push_back("--strict");
        }
        const CheckRun run = RunCheck(args);
        std::vector<std::string> expected;
        for (const std::string& warning : warnings) {
            expected.push_back(file + ": " + (strict ? "" : "warning: ") + warning.substr(2));
        }
        EXPECT_EQ(Lines(run.err), expected) << "strict " << strict;
        EXPECT_EQ(run.exitCode, strict ? kExitFailure : kExitOk);
        EXPECT_EQ(Lines(run.out).size(), 1u);  // the file still reads
    }
}

TEST(LevelCheckTest, JsonDescribesTheLevel) {
    const CheckRun run = RunCheck({"--json", Level("blocks_9x9.txt")});
    ASSERT_EQ(run.exitCode, kExitOk) << run.err;
    const std::vector<std::string> lines = Lines(run.out);
    // lines[0] is read next, so a wrong count has to end the test here.
    ASSERT_EQ(lines.size(), 1u);
    // ordered_json keeps the keys as they were written; plain json would sort them by name, and
    // the check of their order below would fail.
    const auto level = nlohmann::ordered_json::parse(lines[0]);

    std::vector<std::string> keys;
    for (const auto& item : level.items()) {
        keys.push_back(item.key());
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"file", "target", "maxCols", "maxRows", "limitType",
                                              "limit", "colorLimit", "star1", "star2", "star3",
                                              "ingrCountTarget", "collectItems", "ingrTarget",
                                              "blocks", "cells"}));
    EXPECT_EQ(level["file"], Level("blocks_9x9.txt"));
    EXPECT_EQ(level["target"], 3);
    EXPECT_EQ(level["limit"], 25);
    EXPECT_EQ(level["colorLimit"], 5);
    EXPECT_EQ(level["star3"], 9000);
    EXPECT_EQ(level["ingrCountTarget"], nlohmann::ordered_json::array({0, 0}));
    EXPECT_EQ(level["blocks"], 52);
    ASSERT_EQ(level["cells"].size(), 9u);
    // One string for each row of the board, its cells parted by single spaces; indexes 0 and 8 are
    // the first and last of the nine rows.
    EXPECT_EQ(level["cells"][0], "11 11 21 21 10 21 21 11 11");
    EXPECT_EQ(level["cells"][8], "11 11 21 21 17 21 21 11 11");
}

TEST(LevelCheckTest, JsonSkipsBadFilesAndReportsThem) {
    const CheckRun run = RunCheck({Level("bad_cell.txt"), "--json", Level("holes.txt")});
    EXPECT_EQ(run.exitCode, kExitFailure);
    EXPECT_EQ(Lines(run.err).size(), 1u);
    const std::vector<std::string> lines = Lines(run.out);
    // The bad file gives its line on stderr and no JSON, so the only object on stdout belongs to
    // holes.txt, though it was named second.
    ASSERT_EQ(lines.size(), 1u);
    const auto level = nlohmann::ordered_json::parse(lines[0]);
    EXPECT_EQ(level["file"], Level("holes.txt"));
    EXPECT_EQ(level["limitType"], 1);
    EXPECT_EQ(level["cells"], nlohmann::ordered_json::array({"00 11 11 11 00", "11 11 00 11 11",
                                                             "11 11 00 11 11", "00 11 11 11 00"}));
}

TEST(LevelCheckTest, DirectoryReadsTxtFilesInLevelNumberOrder) {
    const CheckRun run = RunCheck({"--json", Level("pack")});
    ASSERT_EQ(run.exitCode, kExitOk) << run.err;
    std::vector<std::string> files;
    for (const std::string& line : Lines(run.out)) {
        files.push_back(nlohmann::ordered_json::parse(line)["file"]);
    }
    // Numbers are compared by value: 2 comes before 010, where a sort by text would give 010, 1,
    // 10, 2. 010 and 10 are equal as numbers, and 010 is expected first; intro, which has no
    // number, comes last.
    EXPECT_EQ(files, (std::vector<std::string>{Level("pack/1.txt"), Level("pack/2.txt"),
                                               Level("pack/010.txt"), Level("pack/10.txt"),
                                               Level("pack/intro.txt")}));
}

}  // namespace
}  // namespace lantaro
