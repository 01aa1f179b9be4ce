/*
 * Starts the built program through the shell and checks that a usage error, a bad level and a good
 * one come back as exit codes 2, 1 and 0.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>

namespace {

// The exit code the shell sees from `lantaro ARGS`.
int RunLantaro(const std::string& args) {
    const std::string command = "'" LANTARO_BINARY "' " + args + " >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    // A child ended by a signal has no exit code; -1 matches none of the expected values.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(LevelCheckBinaryTest, ExitCodesReachTheShell) {
    const struct {
        const char* args;
        int exitCode;
    } cases[] = {
        {"level check --lenient '" LANTARO_FIXTURES "/levels/holes.txt'", 2},
        {"level check '" LANTARO_FIXTURES "/levels/bad_cell.txt'", 1},
        {"level check '" LANTARO_FIXTURES "/levels/holes.txt'", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RunLantaro(c.args), c.exitCode) << c.args;
    }
}

}  // namespace
