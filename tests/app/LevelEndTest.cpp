/*
 * Runs the sim command in process through RunCommandLine and reads from its JSON report how a
 * level ends: won, lost once no further offer is taken, or still being played. SimJson adds the
 * command name and --json to each call, so the tests differ only in level, pieces, bot and moves.
 * Some tests compare two runs, such as one that gives a hint and one that plays it.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/Command.h"
#include "app/CommandLine.h"

namespace lantaro {
namespace {

const std::string kFixtures = std::string(LANTARO_FIXTURES) + "/sim/";
const std::string kLevel = kFixtures + "small.txt";  // 4x4 score level, 5 moves, stars 100/200/300
// The same level with a first star no one reaches in 5 or 10 moves, and a 10-second one.
const std::string kUnreachable = kFixtures + "small_unreachable.txt";
const std::string kTimed = kFixtures + "small_timed.txt";
const std::string kPieces = kFixtures + "small_pieces.txt";
const std::string kDeadPieces = kFixtures + "dead_pieces.txt";  // no swap makes a line

// A failed run is recorded with its stderr and yields a null value, so its output is not parsed as
// JSON.
nlohmann::json SimJson(std::vector<std::string> args) {
    args.insert(args.begin(), "sim");
    args.push_back("--json");
    std::ostringstream out;
    std::ostringstream err;
    const int code = RunCommandLine(args, out, err);
    EXPECT_EQ(code, kExitOk) << err.str();
    return code == kExitOk ? nlohmann::json::parse(out.str()) : nlohmann::json();
}

TEST(LevelEnd, AScoreLevelPlayedOutIsWonAfterTheBonusShow) {
    const auto report = SimJson({"--level", kLevel, "--pieces", kPieces, "--bot", "greedy"});
    EXPECT_EQ(report["state"], "Win");
    EXPECT_EQ(report["limit"], 0);
    EXPECT_EQ(report["moveID"], 5);
    EXPECT_GE(report["stars"].get<int>(), 1);
    EXPECT_GE(report["score"].get<int>(), 100);
    // The bonus show is over: nothing special is left on the board.
    for (const auto& row : report["board"]) {
        EXPECT_EQ(row.get<std::string>().find_first_of("VHPB"), std::string::npos) << row;
    }
}

struct EndCase {
    const char* name;
    std::vector<std::string> args;
    int moveID;
    int continued;
};

class LevelLost : public ::testing::TestWithParam<EndCase> {};

TEST_P(LevelLost, EndsInGameOverOnceTheOfferIsDeclined) {
    const auto report = SimJson(GetParam().args);
    EXPECT_EQ(report["state"], "GameOver");
    EXPECT_EQ(report["limit"], 0);
    EXPECT_EQ(report["moveID"], GetParam().moveID);
    EXPECT_EQ(report["continued"], GetParam().continued);
    EXPECT_EQ(report["stars"], 0);
}

// With --continue the offer is taken once and the next one declined: 5 + 5 = 10 moves, continued
// 1. The timed cases name no bot, so no move is made and moveID stays 0 even with the added
// seconds.
INSTANTIATE_TEST_SUITE_P(
    Limits, LevelLost,
    ::testing::Values(
        EndCase{"MovesSpent", {"--level", kUnreachable, "--bot", "greedy"}, 5, 0},
        EndCase{"FiveMoreMoves", {"--level", kUnreachable, "--bot", "greedy", "--continue"}, 10, 1},
        EndCase{"SecondsUsedUpWithoutMoves", {"--level", kTimed}, 0, 0},
        EndCase{"ThirtyMoreSeconds", {"--level", kTimed, "--continue"}, 0, 1}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(LevelEnd, ADeadBoardIsReshuffledUntilTheFinderHasAMove) {
    // A board without a move must come back changed, with at least one reshuffle counted; the live
    // board below must come back exactly as it was, with none.
    const auto dead = SimJson({"--level", kLevel, "--pieces", kDeadPieces});
    EXPECT_EQ(dead["state"], "Playing");
    EXPECT_GE(dead["reshuffles"].get<int>(), 1);
    EXPECT_TRUE(dead["hint"].is_string());
    EXPECT_NE(dead["board"], nlohmann::json::array({"0 1 2 3", "2 . 0 1", "0 1 2 3", "2 3 0 1"}));

    const auto live = SimJson({"--level", kLevel, "--pieces", kPieces});
    EXPECT_EQ(live["reshuffles"], 0);
    EXPECT_EQ(live["board"], nlohmann::json::array({"0 1 2 3", "1 . 3 0", "2 0 2 1", "0 2 1 3"}));
    EXPECT_TRUE(live["hint"].is_string());
}

TEST(LevelEnd, TheHintIsAMoveTheGameTakes) {
    const auto before = SimJson({"--level", kLevel, "--pieces", kPieces});
    const std::string hint = before["hint"];
    // The hint goes back in as it was printed, so its text must be in the form --moves reads. Both
    // runs use the same level and pieces, or the hint would belong to another board.
    const auto after = SimJson({"--level", kLevel, "--pieces", kPieces, "--moves", hint});
    EXPECT_EQ(after["moves"][0]["accepted"], true) << hint;
}

TEST(LevelEnd, TheRandomBotPlaysOnlyMovesTheGameTakes) {
    for (const char* seed : {"1", "2", "3"}) {
        const auto report =
            SimJson({"--level", "2", "--data", LANTARO_DATA, "--seed", seed, "--bot", "random"});
        // With no moves in the report the loop below would check nothing and pass.
        ASSERT_FALSE(report["moves"].empty()) << seed;
        for (const auto& move : report["moves"]) {
            EXPECT_EQ(move["accepted"], true) << seed << " " << move["move"];
        }
        EXPECT_EQ(report["moveID"].get<std::size_t>(), report["moves"].size()) << seed;
        EXPECT_TRUE(report["state"] == "Win" || report["state"] == "GameOver") << seed;
    }
}

}  // namespace
}  // namespace lantaro
