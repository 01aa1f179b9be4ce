/*
 * Plays batches of bot games through `sim` and checks the figures summed up per level. The batches
 * are compared between bots and between thread counts, which works because a run is fixed by its
 * seed. JSON results are read from stdout one line per level, while progress is looked for on the
 * error stream.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "CommandRun.h"
#include "app/Command.h"
#include "app/CommandLine.h"

namespace lantaro {
namespace {

using test::CommandRun;
using test::Sim;

std::vector<nlohmann::json> JsonLines(const std::string& text) {
    std::vector<nlohmann::json> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        // Parsing throws on anything that isn't JSON, so a stray line on stdout fails the test.
        lines.push_back(nlohmann::json::parse(line));
    }
    return lines;
}

// Level 1 is a 9x9 score level of 20 moves.
std::vector<std::string> Runs(const char* bot, const char* jobs) {
    return {"--level", "1",      "--data", LANTARO_DATA, "--bot", bot,     "--seed",
            "10",      "--runs", "6",      "--jobs",     jobs,    "--json"};
}

TEST(BotRuns, GreedyScoresMoreThanRandomOverTheSameSeeds) {
    const CommandRun greedy = Sim(Runs("greedy", "4"));
    const CommandRun random = Sim(Runs("random", "4"));
    ASSERT_EQ(greedy.code, kExitOk) << greedy.err;
    ASSERT_EQ(random.code, kExitOk) << random.err;
    const auto g = JsonLines(greedy.out).at(0);
    const auto r = JsonLines(random.out).at(0);
    EXPECT_EQ(g["runs"], 6);
    EXPECT_GT(g["avgScore"].get<double>(), r["avgScore"].get<double>());
    // Wins may tie, as both bots can win the same number of the six games; only the average score
    // must be strictly higher.
    EXPECT_GE(g["wins"].get<int>(), r["wins"].get<int>());
}

TEST(BotRuns, ResultsDoNotDependOnTheNumberOfThreads) {
    const CommandRun one = Sim(Runs("random", "1"));
    const CommandRun four = Sim(Runs("random", "4"));
    ASSERT_EQ(one.code, kExitOk) << one.err;
    // Compares the full text, so the figures must not depend on which thread finishes first.
    EXPECT_EQ(one.out, four.out);
    EXPECT_NE(one.err.find("level 1: 6/6 runs"), std::string::npos) << one.err;
}

TEST(BotRuns, FiguresAddUpOnePerLevel) {
    const CommandRun run = Sim({"--levels", "1-2", "--data", LANTARO_DATA, "--bot", "greedy",
                                "--runs", "3", "--jobs", "3", "--json"});
    ASSERT_EQ(run.code, kExitOk) << run.err;
    const auto lines = JsonLines(run.out);
    ASSERT_EQ(lines.size(), 2u);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto& stats = lines[i];
        EXPECT_EQ(stats["level"], static_cast<int>(i) + 1);
        int starRuns = 0;
        for (const auto& count : stats["starRuns"]) {
            starRuns += count.get<int>();
        }
        // Each run is counted under exactly one number of stars, so the counts add up to the 3
        // runs.
        EXPECT_EQ(starRuns, 3);
        // A fraction, not a percentage: 2 wins in 3 runs give 0.667.
        EXPECT_DOUBLE_EQ(stats["winRate"].get<double>(), stats["wins"].get<double>() / 3);
        EXPECT_GE(stats["avgMovesLeft"].get<double>(), 0);
    }
}

TEST(BotRuns, WithoutJsonATable) {
    const CommandRun run =
        Sim({"--level", "1", "--data", LANTARO_DATA, "--bot", "greedy", "--runs", "2"});
    ASSERT_EQ(run.code, kExitOk) << run.err;
    // Searching backwards from position 0 can match only at the very start, so the table must open
    // with its heading.
    EXPECT_EQ(run.out.rfind("level ", 0), 0u) << run.out;
    EXPECT_NE(run.out.find("\n1 "), std::string::npos) << run.out;
}

}  // namespace
}  // namespace lantaro
