/*
 * Runs map check on the shipped map and on a copy with one value spoiled, expecting exit code 1
 * for a faulty or absent file and 2 for a wrong call.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "CommandRun.h"
#include "support/TempFolder.h"

namespace lantaro::test {
namespace {

TEST(MapCheckCommandTest, TheShippedMapPassesAndABrokenOneNamesItsFault) {
    const CommandRun shipped = RunLantaro({"map", "check", "--data", LANTARO_DATA});
    EXPECT_EQ(shipped.code, 0) << shipped.err;
    EXPECT_NE(shipped.out.find("5 areas, 100 levels"), std::string::npos) << shipped.out;

    const TempFolder folder;
    const std::filesystem::path broken = folder.path() / "map.json";
    std::ifstream in(std::string(LANTARO_DATA) + "/Map/map.json");
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // The 12 is the length of "speed": 3.5 with its quotes. If the map no longer holds that text,
    // find gives npos and replace throws.
    text.replace(text.find("\"speed\": 3.5"), 12, "\"speed\": -1");
    // The unnamed stream closes at the end of this statement, so the file is complete before the
    // command reads it.
    std::ofstream(broken) << text;
    const CommandRun run = RunLantaro({"map", "check", broken.string()});
    EXPECT_EQ(run.code, 1);
    EXPECT_EQ(run.err, broken.string() + ": speed: must be a number from 0.01 to 1000\n");

    EXPECT_EQ(RunLantaro({"map", "check", (folder.path() / "none.json").string()}).code, 1);
    EXPECT_EQ(RunLantaro({"map", "check", "a.json", "b.json"}).code, 2);
    EXPECT_EQ(RunLantaro({"map", "lint"}).code, 2);
}

}  // namespace
}  // namespace lantaro::test
