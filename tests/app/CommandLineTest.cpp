/*
 * Checks the command line's answers that need no game: the version, the help text and the errors
 * for wrong usage. Each test passes its arguments to RunLantaro and looks at the exit code and at
 * the stream the text belongs on, stdout for what was asked for and the error stream for
 * complaints.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include "CommandRun.h"
#include "app/Command.h"

namespace lantaro::test {
namespace {

TEST(CommandLine, VersionNamesTheProgram) {
    const CommandRun run = RunLantaro({"--version"});
    EXPECT_EQ(run.code, kExitOk);
    // The whole output is compared, so nothing else may be printed.
    EXPECT_EQ(run.out, std::string("lantaro ") + LANTARO_VERSION + "\n");
}

TEST(CommandLine, HelpListsEveryCommandAndItsMainOptions) {
    const CommandRun run = RunLantaro({"--help"});
    EXPECT_EQ(run.code, kExitOk);
    for (const char* word :
         {"play", "--level", "--data", "--window", "--screenshot", "--headless", "level check",
          "--json", "sim", "--pieces", "--moves", "--bot", "--runs", "--jobs", "--check",
          "--report", "--balance", "--version", "$LANTARO_DATA"}) {
        // The list is kept by hand: an option added to the program is covered only once it is
        // named above.
        EXPECT_NE(run.out.find(word), std::string::npos) << word;
    }
}

struct UsageCase {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    std::vector<std::string> args;
    int code;
    const char* says;  // on the error stream
};

class CommandUsage : public ::testing::TestWithParam<UsageCase> {};

TEST_P(CommandUsage, AloneOrWrongPrintsThatCommandsUsage) {
    const CommandRun run = RunLantaro(GetParam().args);
    EXPECT_EQ(run.code, GetParam().code);
    EXPECT_NE(run.err.find(GetParam().says), std::string::npos) << run.err;
}

// The last two cases give options without a command word, and their values are still checked:
// 100000 is one above the highest level number, and 99999 is beyond the largest window side of
// 16384.
INSTANTIATE_TEST_SUITE_P(
    Commands, CommandUsage,
    ::testing::Values(
        UsageCase{"LevelAlone", {"level"}, kExitUsage, "Usage: lantaro level check"},
        UsageCase{"LevelUnknown", {"level", "fix"}, kExitUsage, "unknown subcommand \"fix\""},
        UsageCase{"SimAlone", {"sim"}, kExitUsage, "Usage: lantaro sim"},
        UsageCase{"Unknown", {"dance"}, kExitUsage, "unknown command \"dance\""},
        UsageCase{"PlayFlagTwice",
                  {"play", "--level", "2", "--level", "3"},
                  kExitUsage,
                  "--level is given twice"},
        UsageCase{"PlayLevelTooHigh", {"--level", "100000"}, kExitUsage, "from 1 to 99999"},
        UsageCase{"HugeWindow", {"--window", "99999x99999"}, kExitUsage, "64 to 16384"}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace lantaro::test
