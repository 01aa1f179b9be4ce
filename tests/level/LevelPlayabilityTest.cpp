/*
 * Checks the rule that refuses levels which can be read but could never be played. Each case's
 * text goes through the level reader into a definition, and WhyUnplayable then gives either a
 * reason or nothing.
 */
#include "level/LevelPlayability.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "level/LevelFileReader.h"

namespace lantaro {
namespace {

struct PlayableCase {
    const char* name;
    std::string text;
    std::optional<std::string> reason;  // a part of the reason, or nullopt when playable
};

// Has no SIZE line, so each case can add its own and the bare header serves as the case without
// one.
const std::string kHeader = "MODE 0\nLIMIT 0/20\nCOLOR LIMIT 5\nSTARS 100/200/300\n";
const std::string kNoMove = "no swap on this board could ever make a line of three";

// Three squares in line are not enough, since a swap needs a fourth beside them to bring a piece
// in. A row of four passes, but four squares split two and two by a hole do not.
const PlayableCase kCases[] = {
    {"Empty", "", "there is no SIZE line"},
    {"NoSize", kHeader, "there is no SIZE line"},
    {"NoColourLimit", "SIZE 4/1\n11 11 11 11\n", "the level has 0 piece colours"},
    {"OneSquare", kHeader + "SIZE 1/1\n11\n", kNoMove},
    {"TwoByTwo", kHeader + "SIZE 2/2\n11 11\n11 11\n", kNoMove},
    {"RowOfThreeHasNoPieceToSwapIn", kHeader + "SIZE 3/1\n11 11 11\n", kNoMove},
    {"RowOfFour", kHeader + "SIZE 4/1\n11 11 11 11\n", std::nullopt},
    {"ColumnOfThreeWithASide", kHeader + "SIZE 2/3\n11 00\n21 11\n51 00\n", std::nullopt},
    {"OnlyHoles", kHeader + "SIZE 3/3\n00 00 00\n00 00 00\n00 00 00\n", kNoMove},
    {"OnlySolidBlocks", kHeader + "SIZE 3/3\n14 14 14\n14 16 16\n17 17 17\n", kNoMove},
    {"OnlyWires", kHeader + "SIZE 3/3\n13 13 13\n13 13 13\n13 13 13\n", kNoMove},
    {"WiresWithOneFreeSquare", kHeader + "SIZE 3/3\n11 13 13\n13 13 13\n13 13 13\n", kNoMove},
    {"WiresWithTwoFreeSquares", kHeader + "SIZE 3/3\n11 13 13\n11 13 13\n13 13 13\n", std::nullopt},
    // Digits naming no kind build plain squares.
    {"UnknownDigitsArePlainSquares", kHeader + "SIZE 4/1\n91 18 31 11\n", std::nullopt},
    {"HoleBreaksTheLine", kHeader + "SIZE 5/1\n11 11 00 11 11\n", kNoMove},
};

// GoogleTest finds this by argument lookup and prints the name instead of the raw bytes.
void PrintTo(const PlayableCase& c, std::ostream* os) {
    *os << c.name;
}

class LevelPlayabilityTest : public testing::TestWithParam<PlayableCase> {};

TEST_P(LevelPlayabilityTest, RefusesBoardsNoSwapCouldEverServe) {
    const PlayableCase& c = GetParam();
    LevelDefinition definition;
    // Every case must read without error, so a refusal comes from the playability check alone.
    ASSERT_FALSE(ProcessGameDataFromString(c.text, definition).has_value());
    const std::optional<std::string> why = WhyUnplayable(definition);
    if (!c.reason) {
        EXPECT_EQ(why, std::nullopt);
        return;
    }
    ASSERT_TRUE(why.has_value());
    EXPECT_NE(why->find(*c.reason), std::string::npos) << *why;
}

// The names become part of the test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Levels, LevelPlayabilityTest, testing::ValuesIn(kCases),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace lantaro
