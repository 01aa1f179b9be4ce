/*
 * Drives the simulator's command line through Sim, which takes an argument list and gives back a
 * CommandRun with the exit code and the text of both output streams. Reports are read from out, as
 * JSON or plain lines, while notes, check summaries and error messages are looked for in err. The
 * first tests play fixed moves on a small board whose outcome is known, the next ones let a bot
 * play and read the totals back. A parameterized table then feeds in bad input, one BadInput row
 * to a test, and expects a message and an empty out.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "CommandRun.h"
#include "app/Command.h"
#include "app/CommandLine.h"

namespace lantaro {
namespace {

using test::CommandRun;
using test::Sim;

// Has to stay above kLevel and kPieces: globals of one file are initialised in the order they are
// declared, and both are built from this one. The std::string around the macro lets + join it to a
// literal.
const std::string kFixtures = std::string(LANTARO_FIXTURES) + "/sim/";
const std::string kLevel = kFixtures + "small.txt";  // 4x4, a solid at (1, 1), 5 moves
// Dragging (1, 2) down makes the row 2 2 2 1; dragging (0, 0) right makes no line.
const std::string kPieces = kFixtures + "small_pieces.txt";

// The three moves cover the three outcomes: a swap that makes no line, a swap that does, and one
// that lies outside the 4x4 board. Only the second is accepted, so the limit drops from 5 to 4 and
// moveID stands at 1, while all three are still listed under moves.
TEST(SimCommand, JsonReportsEveryMoveAndTheEndState) {
    const CommandRun run =
        Sim({"--level", kLevel, "--pieces", kPieces, "--moves", "0,0,R 1,2,D 9,9,L", "--json"});
    ASSERT_EQ(run.code, kExitOk) << run.err;
    const auto report = nlohmann::json::parse(run.out);
    EXPECT_EQ(report["state"], "Playing");
    EXPECT_EQ(report["limit"], 4);
    EXPECT_EQ(report["moveID"], 1);
    EXPECT_EQ(report["targetBlocks"], 0);
    EXPECT_EQ(report["ingrCountTarget"], nlohmann::json::array({0, 0}));
    ASSERT_EQ(report["moves"].size(), 3u);
    // In the order of the moves above: no line, a line, off the board.
    const bool accepted[] = {false, true, false};
    int score = 0;
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(report["moves"][i]["accepted"], accepted[i]) << i;
        // The score in each entry is the running total, so it may stay level on a refused move but
        // must not fall. After the loop, score holds the last entry's total, which has to match
        // the report's own.
        EXPECT_GE(report["moves"][i]["score"].get<int>(), score) << i;
        score = report["moves"][i]["score"];
    }
    EXPECT_EQ(report["moves"][1]["move"], "1,2,D");
    EXPECT_EQ(report["score"], score);
    // Each row is one string of single-character cells with a space between them, so column c
    // stands at index 2 * c. The substr(2, 1) below therefore reads column 1 of row 1, where the
    // solid was.
    ASSERT_EQ(report["board"].size(), 4u);
    // The line in row 2 broke the solid block above it, and a piece fell into its place.
    EXPECT_NE(report["board"][1].get<std::string>().substr(2, 1), ".");
    EXPECT_EQ(report["squares"],
              nlohmann::json::array({"1 1 1 1", "1 1 1 1", "1 1 1 1", "1 1 1 1"}));
    // The floor is 130. It is not an exact value because the pieces that fall in may form more
    // lines and add to the score.
    EXPECT_GE(score, 3 * 10 + 100);
    // The sounds tell what went off: one block broken, no special made; no win, nothing left.
    EXPECT_EQ(report["sounds"]["BlockDestroy"], 1);
    // A sound that was not played has no entry at all. The report is const, and operator[] on a
    // const json must not be given an absent key, hence contains.
    EXPECT_FALSE(report["sounds"].contains("BoosterAppear"));
    EXPECT_TRUE(report["leftAtWin"].is_null());
}

// No moves are given, so the reported board is the one that was loaded.
TEST(SimCommand, ThePiecesFileIsTheStartingBoard) {
    const CommandRun run = Sim({"--level", kLevel, "--pieces", kPieces, "--json"});
    ASSERT_EQ(run.code, kExitOk) << run.err;
    // Row 2 is 2 0 2 1 and row 3 is 0 2 1 3. Swapping column 1 between them gives 2 2 2 1 above 0
    // 0 1 3, which is the line the move 1,2,D relies on elsewhere in these tests. The dot marks
    // the solid, which holds no piece.
    EXPECT_EQ(nlohmann::json::parse(run.out)["board"],
              nlohmann::json::array({"0 1 2 3", "1 . 3 0", "2 0 2 1", "0 2 1 3"}));
}

// A level played alone needs neither the map nor a language table: nothing to warn about,
// whether it comes from a file or from the game's own levels.
TEST(SimCommand, PlaysALevelWithoutWarnings) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--level", kLevel, "--moves", "1,2,D"},
          std::vector<std::string>{"--level", "1", "--moves", "2,6,R"}}) {
        const CommandRun run = Sim(args);
        EXPECT_EQ(run.code, kExitOk) << args[1] << ": " << run.err;
        // Compares the whole stream, so even a harmless note on err fails the test although the
        // exit code is fine.
        EXPECT_EQ(run.err, "") << args[1];
    }
}

// With the seed fixed, the two outputs must match byte for byte. Equal outputs could also be
// equally empty, so the last two checks make sure that all six moves were reported and that the
// level was still in play at the end.
TEST(SimCommand, SameInputSameOutput) {
    const std::vector<std::string> args = {
        "--level", "2", "--data",  LANTARO_DATA,
        "--seed",  "5", "--moves", "0,0,R 3,3,D 4,4,U 2,5,L 6,1,U 5,5,R"};
    const CommandRun first = Sim(args);
    const CommandRun second = Sim(args);
    ASSERT_EQ(first.code, kExitOk) << first.err;
    EXPECT_EQ(first.out, second.out);
    EXPECT_NE(first.out.find("Move 6 5,5,R: "), std::string::npos) << first.out;
    EXPECT_NE(first.out.find("State: Playing"), std::string::npos) << first.out;
}

// One row of the table below. The name becomes the end of the test's name, so it must be unique
// and made of letters and digits.
struct BadInput {
    const char* name;
    std::vector<std::string> args;
    int code;
    // Only a part of the message, searched for anywhere in err, so the wording around it can
    // change freely.
    std::string says;
};

// Too many jobs are cut down with a note, not refused: the exit code is still kExitOk. On a
// machine with 8 cores the note reads "--jobs 1000000 is more than the 8 cores; running 8".
TEST(SimCommand, MoreJobsThanCoresRunOnTheCoresAndSaySo) {
    const CommandRun run =
        Sim({"--level", kLevel, "--bot", "random", "--runs", "2", "--jobs", "1000000", "--json"});
    ASSERT_EQ(run.code, kExitOk) << run.err;
    // hardware_concurrency may return 0 when the number is not known, so 1 is the least that is
    // expected.
    const std::string cores = std::to_string(std::max(1u, std::thread::hardware_concurrency()));
    EXPECT_NE(run.err.find("--jobs 1000000 is more than the " + cores + " cores; running " + cores),
              std::string::npos)
        << run.err;
}

TEST(SimCommand, CheckLooksAtTheBoardAfterEveryMoveAndFindsNoFault) {
    const CommandRun run =
        Sim({"--level", kLevel, "--bot", "random", "--runs", "3", "--check", "--json"});
    ASSERT_EQ(run.code, kExitOk) << run.err;
    long long boards = 0;
    long long moves = 0;
    // The two numbers are cut out of a sentence of the form "--check: the board checked N times at
    // rest over M moves, no fault". Reading into an integer stops at the first character that is
    // not a digit, so the rest of the text does no harm.
    const std::string said = "--check: the board checked ";
    const auto at = run.err.find(said);
    ASSERT_NE(at, std::string::npos) << run.err;
    std::istringstream(run.err.substr(at + said.size())) >> boards;
    // The search starts at the summary, so an earlier " over " in err cannot match. The 6 added
    // below is the length of " over ".
    const auto over = run.err.find(" over ", at);
    std::istringstream(run.err.substr(over + 6)) >> moves;
    // Three runs of a five-move level: every move's cascade ends at rest, and so does each
    // opening.
    EXPECT_GE(moves, 3);
    // Each run adds one opening to the boards checked after its moves. If all three runs used
    // their five moves, 15 moves would call for at least 18 boards.
    EXPECT_GE(boards, moves + 3);
    EXPECT_NE(run.err.find("no fault"), std::string::npos) << run.err;
}

TEST(SimCommand, CheckOnOnePlayTellsItsChecksToo) {
    const CommandRun run =
        Sim({"--level", kLevel, "--pieces", kPieces, "--moves", "1,2,D", "--check"});
    ASSERT_EQ(run.code, kExitOk) << run.err;
    // The opening and the one move's cascade.
    EXPECT_NE(run.err.find("the board checked 2 times at rest over 1 moves, no fault"),
              std::string::npos)
        << run.err;
}

// The summary counts runs, not playthroughs: two runs, each played both ways, are reported as 2
// plays.
TEST(SimCommand, CheckSkipPlaysEachRunBothWaysAndFindsThemAlike) {
    const CommandRun run =
        Sim({"--level", kLevel, "--bot", "greedy", "--runs", "2", "--check-skip"});
    ASSERT_EQ(run.code, kExitOk) << run.err;
    EXPECT_NE(run.err.find("--check-skip: 2 plays alike, 0 differ"), std::string::npos) << run.err;
}

// Adds nothing to the base class; it exists to give the parameterized tests their name and their
// GetParam.
class SimCommandRefuses : public ::testing::TestWithParam<BadInput> {};

// A refusal leaves out empty, so whoever reads the results from there never gets half a report
// along with an error code.
TEST_P(SimCommandRefuses, WithAClearMessage) {
    const CommandRun run = Sim(GetParam().args);
    EXPECT_EQ(run.code, GetParam().code);
    EXPECT_NE(run.err.find(GetParam().says), std::string::npos) << run.err;
    EXPECT_TRUE(run.out.empty());
}

// kExitUsage goes with arguments that are wrong in themselves, kExitFailure with a level or pieces
// that cannot be used. A level number that is too high falls on either side: --level 100000 is a
// failure, a --levels range beyond the limit a usage error. Moves are counted from 1 in messages,
// so in "0,0,R 1,D" the bad one is move 2. The huge flag is two dashes and 10,000,000 letters,
// hence 10000002 bytes, and the message must shorten it.
INSTANTIATE_TEST_SUITE_P(
    Inputs, SimCommandRefuses,
    ::testing::Values(
        BadInput{"UnknownFlag", {"--level", kLevel, "--fast"}, kExitUsage, "unknown option"},
        BadInput{"NoLevel", {"--json"}, kExitUsage, "--level is required"},
        BadInput{"FlagWithoutValue", {"--level"}, kExitUsage, "--level needs a value"},
        BadInput{"BadSeed", {"--level", kLevel, "--seed", "x1"}, kExitUsage, "--seed"},
        BadInput{"BadDirection", {"--level", kLevel, "--moves", "1,2,X"}, kExitUsage, "'1,2,X'"},
        BadInput{
            "MoveWithoutRow", {"--level", kLevel, "--moves", "0,0,R 1,D"}, kExitUsage, "move 2"},
        BadInput{"NegativeColumn", {"--level", kLevel, "--moves", "-1,0,R"}, kExitUsage, "move 1"},
        BadInput{"UnknownBot", {"--level", kLevel, "--bot", "smart"}, kExitUsage, "--bot"},
        BadInput{"NoRuns", {"--level", kLevel, "--runs", "0"}, kExitUsage, "--runs"},
        BadInput{"JobsNotANumber", {"--level", kLevel, "--jobs", "x"}, kExitUsage, "--jobs"},
        BadInput{"BackwardRange", {"--levels", "5-2"}, kExitUsage, "--levels"},
        // The step past the top of an int once looped for ever.
        BadInput{"RangeToTheTopOfAnInt",
                 {"--levels", "2147483640-2147483647"},
                 kExitUsage,
                 "level numbers from 1 to 99999"},
        BadInput{"HugeStep", {"--levels", "1-5", "--step", "2147483647"}, kExitUsage, "--step"},
        BadInput{"TooManyRuns", {"--level", kLevel, "--runs", "2000000000"}, kExitUsage, "--runs"},
        BadInput{"LevelNumberTooHigh", {"--level", "100000"}, kExitFailure, "from 1 to 99999"},
        BadInput{"SeedTwice",
                 {"--level", kLevel, "--seed", "1", "--seed", "2"},
                 kExitUsage,
                 "--seed is given twice"},
        BadInput{"SwitchTwice", {"--level", kLevel, "--json", "--json"}, kExitUsage, "twice"},
        BadInput{"HugeUnknownFlag",
                 {"--level", kLevel, "--" + std::string(10'000'000, 'x')},
                 kExitUsage,
                 "... (10000002 bytes)"},
        BadInput{"PieceColourSeven",
                 {"--level", kLevel, "--pieces", kFixtures + "colour_seven_pieces.txt"},
                 kExitFailure,
                 "line 3: unknown piece \"7\" (colours are 0-5)"},
        BadInput{"PiecesMissing",
                 {"--level", kLevel, "--pieces", kFixtures + "missing.txt"},
                 kExitFailure,
                 "missing.txt: cannot read file: it does not exist"},
        BadInput{"LevelIsADirectory",
                 {"--level", kFixtures},
                 kExitFailure,
                 "cannot read level file " + kFixtures + ": it is a directory"},
        BadInput{"RunsWithoutValue", {"--level", kLevel, "--runs"}, kExitUsage, "--runs needs"},
        BadInput{"UnreadableLevel",
                 {"--level", kFixtures + "missing.txt"},
                 kExitFailure,
                 "missing.txt: it does not exist"},
        BadInput{"LevelNumberNotThere",
                 {"--level", "999", "--data", LANTARO_DATA},
                 kExitFailure,
                 "cannot read level file"},
        BadInput{"BrokenLevel",
                 {"--level", std::string(LANTARO_FIXTURES) + "/levels/bad_cell.txt"},
                 kExitFailure,
                 "line "},
        BadInput{"RaggedPieces",
                 {"--level", kLevel, "--pieces", kFixtures + "ragged_pieces.txt"},
                 kExitFailure,
                 "line 2"},
        BadInput{"PiecesOfAnotherSize",
                 {"--level", kLevel, "--pieces", kFixtures + "short_pieces.txt"},
                 kExitFailure,
                 "the pieces are 4x2, the board 4x4"},
        BadInput{"PieceOnASolid",
                 {"--level", kLevel, "--pieces", kFixtures + "solid_piece.txt"},
                 kExitFailure,
                 "no piece can stand at column 1, row 1"}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace lantaro
