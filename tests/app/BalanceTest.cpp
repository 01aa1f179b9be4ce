/*
 * Exercises the `sim` command in process on small level files: rewriting a level's limit and
 * stars, writing a report folder, choosing the exit code for levels that are not won, and stepping
 * through a range of levels. Tests that change a level work on a copy in TestFolder, so the
 * fixture keeps its bytes and can supply the expected text afterwards. Results are read back from
 * the files and from the captured output, and the JSON on stdout is parsed again rather than
 * compared as text.
 */
#include <gtest/gtest.h>

#include <cairo.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "CommandRun.h"
#include "app/Command.h"
#include "app/CommandLine.h"
#include "level/LevelFileReader.h"
#include "sim/LevelFileEdit.h"
#include "sim/WinRateChart.h"

namespace lantaro {
namespace {

using test::CommandRun;
using test::Lines;
using test::Sim;

namespace fs = std::filesystem;

const fs::path kFixtures = LANTARO_FIXTURES;
const fs::path kSmall = kFixtures / "sim" / "small.txt";  // 4x4 score level, 5 moves
const fs::path kUnreachable = kFixtures / "sim" / "small_unreachable.txt";
const fs::path kBlocks = kFixtures / "balance" / "blocks_crlf.txt";  // 8 blocks in 2 moves

// Binary mode keeps the "\r\n" line ends as they are on disk, which the checks on the CRLF fixture
// depend on. A file that can't be opened reads as an empty string, so it shows up in the caller's
// comparison.
std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A fresh folder per test, since tests run in parallel.
// Apart per process, as other checkouts may run the same tests at the same time; removed when
// the process ends.
const fs::path& ScratchRoot() {
    // Built on the first call and destroyed at normal process exit, so every test of one process
    // shares the same root.
    static const struct Root {
        fs::path path =
            fs::temp_directory_path() / ("lantaro-balance-tests-" + std::to_string(::getpid()));
        ~Root() {
            // The overload with an error code doesn't throw on a failed removal; an exception
            // leaving a destructor would end the program.
            std::error_code ignored;
            fs::remove_all(path, ignored);
        }
    } root;
    return root.path;
}

fs::path TestFolder() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // Named after the running test, for example "SimReport.WritesTheFiguresTheTableAndTheChart".
    // Call it only inside a test, as there is no current test info elsewhere, and only once per
    // test: a second call returns the same folder, emptied.
    const fs::path folder =
        ScratchRoot() / (std::string(info->test_suite_name()) + "." + info->name());
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

TEST(WithLimitAndStars, RewritesOnlyTheLimitAndStarsLines) {
    const fs::path copy = TestFolder() / "level.txt";
    fs::copy_file(kBlocks, copy);
    const std::string before = Read(copy);
    const std::string after = WithLimitAndStars(before, 17, {120, 340, 560});
    std::vector<std::string> expected = Lines(before);
    // Lines splits at "\n" only, so each line of this CRLF file keeps its "\r", and the expected
    // lines must carry it too.
    expected[2] = "LIMIT 0/17\r";
    expected[4] = "STARS 120/340/560\r";
    EXPECT_EQ(Lines(after), expected);
    EXPECT_EQ(after.size() + 2, before.size());  // 3 digits fewer in STARS, 1 more in LIMIT
    // Putting the fixture's own figures back must restore it byte for byte, in spite of the
    // changed digit counts in between.
    EXPECT_EQ(WithLimitAndStars(after, 2, {5000, 6000, 7000}), before);
}

TEST(SimBalance, RewritesTheLevelFileToMeetTheTargets) {
    const fs::path copy = TestFolder() / "level.txt";
    fs::copy_file(kBlocks, copy);
    const CommandRun run = Sim(
        {"--level", copy.string(), "--bot", "greedy", "--runs", "8", "--jobs", "4", "--balance"});
    ASSERT_EQ(run.code, kExitOk) << run.err;
    EXPECT_NE(run.out.find("level " + copy.string() + ": limit 2 -> "), std::string::npos)
        << run.out;
    const std::string text = Read(copy);
    LevelDefinition definition;
    ASSERT_FALSE(ProcessGameDataFromString(text, definition));
    // The fixture starts with a limit of 2 and a first star at 5000, so both figures must have
    // moved, the limit up and the star down.
    EXPECT_GT(definition.limit, 2);
    EXPECT_LT(definition.star1, 5000);
    EXPECT_LT(definition.star1, definition.star2);
    EXPECT_LT(definition.star2, definition.star3);
    // Applying the figures found to the untouched fixture must give the same bytes, which shows
    // that balancing changed no other line.
    EXPECT_EQ(text, WithLimitAndStars(Read(kBlocks), definition.limit,
                                      {definition.star1, definition.star2, definition.star3}));
}

TEST(SimReport, WritesTheFiguresTheTableAndTheChart) {
    // Only the parent folder exists at this point, so the command has to create "report" itself.
    const fs::path folder = TestFolder() / "report";
    const std::vector<std::string> level = {"--level", kSmall.string(), "--bot", "greedy", "--runs",
                                            "4",       "--jobs",        "2"};
    std::vector<std::string> args = level;
    args.insert(args.end(), {"--report", folder.string()});
    const CommandRun report = Sim(args);
    ASSERT_EQ(report.code, kExitOk) << report.err;
    // Progress goes to the error stream: one level times four runs.
    EXPECT_NE(report.err.find("1/1 levels, 4/4 runs"), std::string::npos) << report.err;
    args = level;
    args.push_back("--json");
    const CommandRun json = Sim(args);
    ASSERT_EQ(json.code, kExitOk) << json.err;
    // The report holds an array with one entry per level, while `--json` prints the bare object.
    // The two separate runs agree only because the same arguments lead to the same games.
    EXPECT_EQ(nlohmann::json::parse(Read(folder / "report.json")),
              nlohmann::json::array({nlohmann::json::parse(json.out)}));
    const std::vector<std::string> table = Lines(Read(folder / "report.md"));
    // A heading line, the separator line and one row for the single level, which is therefore at
    // index 2.
    ASSERT_EQ(table.size(), 3u);
    EXPECT_TRUE(table[2].starts_with("| " + kSmall.string() + " | score | 5 moves | ")) << table[2];
    // Cairo returns an error surface, not null, for a missing or broken picture. Its size reads as
    // 0, so the checks below fail without a crash.
    cairo_surface_t* chart = cairo_image_surface_create_from_png((folder / "winrate.png").c_str());
    EXPECT_EQ(cairo_image_surface_get_width(chart), kChartWidth);
    EXPECT_EQ(cairo_image_surface_get_height(chart), kChartHeight);
    cairo_surface_destroy(chart);
}

TEST(SimRequireWin, FailsOnlyWhenALevelIsNeverWon) {
    struct Case {
        fs::path level;
        std::vector<std::string> extra;
        int code;
    };
    // The unreachable level appears with and without the flag: losing every run is a failure only
    // when `--require-win` asks for a win.
    const Case cases[] = {
        {kSmall, {"--require-win"}, kExitOk},
        {kUnreachable, {"--require-win"}, kExitFailure},
        {kUnreachable, {}, kExitOk},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {"--level", c.level.string(), "--bot", "greedy", "--runs",
                                         "2",       "--json"};
        args.insert(args.end(), c.extra.begin(), c.extra.end());
        // The number of extra arguments, 1 or 0, tells the two cases of the unreachable level
        // apart in a failure message.
        EXPECT_EQ(Sim(args).code, c.code) << c.level << " " << c.extra.size();
    }
}

TEST(SimLevels, AStepThroughARangeSkipsNumbersWithoutAFile) {
    const fs::path data = TestFolder();
    fs::create_directories(data / "Levels");
    for (const char* number : {"1", "4", "5", "7"}) {
        fs::copy_file(kSmall, data / "Levels" / (std::string(number) + ".txt"));
    }
    // Steps of 3 from 1 visit the numbers 1, 4 and 7. Level 5 has a file but lies between two
    // steps, so it is not played: the step counts level numbers, not the files found.
    const CommandRun run = Sim({"--levels", "1-9", "--step", "3", "--data", data.string(), "--bot",
                                "greedy", "--runs", "1", "--json"});
    ASSERT_EQ(run.code, kExitOk) << run.err;
    std::vector<int> played;
    for (const std::string& line : Lines(run.out)) {
        played.push_back(nlohmann::json::parse(line)["level"]);
    }
    EXPECT_EQ(played, (std::vector<int>{1, 4, 7}));
}

}  // namespace
}  // namespace lantaro
