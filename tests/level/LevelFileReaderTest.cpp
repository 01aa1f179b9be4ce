/*
 * Checks the reader that turns level text into a LevelDefinition, line by line. Two tables carry
 * most of the cases: one pairs faulty text with the expected line and message, the other pairs
 * accepted text with the fields it should change. Both compare whole definitions, so a field
 * changed by mistake fails the test as well. The remaining tests read fixture files, read a second
 * level into a used definition, and watch the hooks that report limits, stars and doubtful cells
 * during the read.
 */
#include "level/LevelFileReader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace lantaro {

// Lets a failed comparison show what was read instead of raw bytes.
void PrintTo(const LevelDefinition& d, std::ostream* os) {
    *os << "{target " << static_cast<int>(d.target) << ", " << d.maxCols << "x" << d.maxRows
        << ", limit " << static_cast<int>(d.limitType) << "/" << d.limit << ", colours "
        << d.colorLimit << ", stars " << d.star1 << "/" << d.star2 << "/" << d.star3 << ", count "
        << d.ingrCountTarget[0] << "/" << d.ingrCountTarget[1] << ", items "
        << static_cast<int>(d.collectItems[0]) << "/" << static_cast<int>(d.collectItems[1])
        << ", ingredients " << static_cast<int>(d.ingrTarget[0]) << "/"
        << static_cast<int>(d.ingrTarget[1]) << ", cells";
    // Each cell prints as the number of its square followed by that of its obstacle, the same
    // order as the two digits in a level file.
    for (const SquareBlocks& cell : d.levelSquaresFile) {
        *os << " " << static_cast<int>(cell.block) << static_cast<int>(cell.obstacle);
    }
    *os << "}";
}

namespace {

// The state a SIZE line gives to each cell of the grid before any row is read, so it also stands
// for cells that no row reached.
constexpr SquareBlocks kEmpty{};
// In the texts below this cell is written "00", and the next three are "21", "51" and "13": the
// first digit is the square, the second the obstacle.
constexpr SquareBlocks kHole{SquareTypes::NONE, SquareTypes::NONE};
constexpr SquareBlocks kBlock{SquareTypes::BLOCK, SquareTypes::EMPTY};
constexpr SquareBlocks kDoubleBlock{SquareTypes::DOUBLEBLOCK, SquareTypes::EMPTY};
constexpr SquareBlocks kWire{SquareTypes::EMPTY, SquareTypes::WIREBLOCK};

// Opened in binary mode so that Windows line ends reach the reader unchanged; text mode may turn
// them into plain ones on some platforms. A file that cannot be opened is reported by name, and
// the text is then empty.
std::string ReadFixture(const std::string& name) {
    std::ifstream in(std::string(LANTARO_FIXTURES) + "/levels/" + name, std::ios::binary);
    EXPECT_TRUE(in) << name;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The text of the lines before 1-based `line`.
std::string LinesBefore(const std::string& text, int line) {
    std::size_t end = 0;
    for (int i = 1; i < line; ++i) {
        end = text.find('\n', end) + 1;
    }
    return text.substr(0, end);
}

// The text is a std::string rather than a literal because one case takes it from a fixture file.
// The name becomes part of the test's name, so it may hold only letters, digits and underscores.
struct ErrorCase {
    const char* name;
    std::string text;
    int line;
    std::string message;
};

const ErrorCase kErrorCases[] = {
    {"ModeNotANumber", "MODE x\nSIZE 2/2\n", 1, R"("MODE x": value "x" is not a whole number)"},
    {"ValueOutOfRange", "MODE 3\nLIMIT 0/99999999999\nSIZE 2/2\n", 2,
     R"("LIMIT 0/99999999999": value "99999999999" is out of range)"},
    {"ModeWithoutValue", "MODE\r\n", 1, R"("MODE" needs a value (the goal kind))"},
    {"SizeWithOneValue", "MODE 3\n\n\nSIZE 9\n", 4, R"("SIZE 9" needs two values (columns/rows))"},
    {"SizeNotANumber", "SIZE 9/x\n", 1, R"("SIZE 9/x": value "x" is not a whole number)"},
    {"SizeZero", "SIZE 0/9\n", 1, R"("SIZE 0/9": columns and rows must be 1 to 64)"},
    {"SizeTooLarge", "SIZE 9/65\n", 1, R"("SIZE 9/65": columns and rows must be 1 to 64)"},
    {"LimitWithOneValue", "LIMIT 25\n", 1, R"("LIMIT 25" needs two values (kind/amount))"},
    {"DoubleSign", "LIMIT 0/+-5\n", 1, R"("LIMIT 0/+-5": value "+-5" is not a whole number)"},
    {"StarsWithTwoValues", "STARS 1/2\n", 1,
     R"("STARS 1/2" needs three values (star1/star2/star3))"},
    {"BlankStarValue", "STARS 1/ /3\n", 1, R"("STARS 1/ /3": value "" is not a whole number)"},
    {"CollectCountWithThreeValues", "COLLECT COUNT 1/2/3\n", 1,
     R"("COLLECT COUNT 1/2/3" has more than two values)"},
    {"CollectItemsWithoutValue", "MODE 1\nCOLLECT ITEMS \n", 2,
     R"("COLLECT ITEMS" needs one or two values)"},
    {"CollectItemsFaultyInScoreLevel", "MODE 0\nCOLLECT ITEMS 1/2/3\n", 2,
     R"("COLLECT ITEMS 1/2/3" has more than two values)"},
    {"GridRowBeforeSize", "11 11\nSIZE 2/2\n", 1, R"(grid row "11 11" comes before the SIZE line)"},
    {"CellOfOneDigit", "SIZE 2/1\n11 1\n", 2, R"(cell "1" is not two digits)"},
    {"CellWithLetter", "SIZE 2/1\n11 2x\n", 2, R"(cell "2x" is not two digits)"},
    {"SizeWithoutSpaceIsGridRow", "SIZE 1/1\nSIZE9/9\n", 2, R"(cell "SIZE9/9" is not two digits)"},
    {"RowPastLastCell", "SIZE 2/1\n11 11 11\n", 2,
     R"(cell "11" is past the last cell of the 2x1 grid)"},
    {"RowBelowLastRow", "SIZE 2/2\n11 11\n11 11\n11\n", 4,
     R"(cell "11" is past the last cell of the 2x2 grid)"},
    // Numbers the game cannot use stop reading where they stand.
    {"UnknownGoal", "MODE 4\n", 1, R"("MODE 4": the goal kind 4 is not 0 to 3)"},
    {"UnknownLimitKind", "LIMIT 2/10\n", 1, R"("LIMIT 2/10": the limit kind 2 is not 0 to 1)"},
    {"NoMoves", "LIMIT 0/0\n", 1, R"("LIMIT 0/0": the amount 0 is not 1 to 9999)"},
    {"TimeFarBelowZero", "LIMIT 1/-2147483648\n", 1,
     R"("LIMIT 1/-2147483648": the amount -2147483648 is not 1 to 9999)"},
    {"OneColour", "COLOR LIMIT 1\n", 1,
     R"("COLOR LIMIT 1": the number of colours 1 is not 2 to 6)"},
    {"HugeColourCount", "COLOR LIMIT 2147483647\n", 1,
     R"("COLOR LIMIT 2147483647": the number of colours 2147483647 is not 2 to 6)"},
    {"StarScoreBeyondTheBar", "STARS 1/2/21000000\n", 1,
     R"("STARS 1/2/21000000": the score 21000000 is not 0 to 10000000)"},
    {"NegativeCount", "COLLECT COUNT 5/-1\n", 1,
     R"("COLLECT COUNT 5/-1": the count -1 is not 0 to 9999)"},
    {"UnknownColour", "MODE 1\nCOLLECT ITEMS 7\n", 2,
     R"("COLLECT ITEMS 7": the colour 7 is not 0 to 6)"},
    {"UnknownIngredient", "MODE 2\nCOLLECT ITEMS 1/3\n", 2,
     R"("COLLECT ITEMS 1/3": the ingredient 3 is not 0 to 2)"},
    {"BlankWindowsLine", "SIZE 2/2\r\n\r\n11 11\r\n", 2,
     R"("\r" stands where a cell should be (a blank line or a space before a Windows line end))"},
    {"BlankWindowsLineInFile", ReadFixture("crlf_blank_line.txt"), 3,
     R"("\r" stands where a cell should be (a blank line or a space before a Windows line end))"},
};

// GoogleTest finds this overload through the namespace of its argument and shows the case by name
// instead of printing its bytes.
void PrintTo(const ErrorCase& c, std::ostream* os) {
    *os << c.name;
}

class LevelFileErrorTest : public testing::TestWithParam<ErrorCase> {};

TEST_P(LevelFileErrorTest, StopsAtTheFaultyLineAndKeepsEarlierLines) {
    const ErrorCase& c = GetParam();
    LevelDefinition definition;
    const auto error = ProcessGameDataFromString(c.text, definition);
    // Stops the test when no error came back, since the next lines read through the optional.
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->line, c.line);
    EXPECT_EQ(error->message, c.message);

    // Nothing of the faulty line or after it is stored.
    LevelDefinition earlier;
    ASSERT_FALSE(ProcessGameDataFromString(LinesBefore(c.text, c.line), earlier).has_value());
    EXPECT_EQ(definition, earlier);
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelFileErrorTest, testing::ValuesIn(kErrorCases),
                         [](const auto& test) { return std::string(test.param.name); });

struct ReadCase {
    const char* name;
    const char* text;
    // A plain function pointer is enough because the lambdas in the table capture nothing. Fields
    // they leave alone are expected to keep their defaults.
    void (*expect)(LevelDefinition&);  // edits a fresh definition into the expected one
};

// The entries that look odd fix how loosely the format is read. "COLLECT ITEMS 3" ahead of "MODE
// 1", for example, changes only the target: the items are interpreted by the goal known when their
// line is reached, and the later MODE line does not go back to them.
const ReadCase kReadCases[] = {
    {"SizeIsColumnsThenRows", "SIZE 8/9\n",
     [](LevelDefinition& d) {
         d.maxCols = 8;
         d.maxRows = 9;
         // 8 columns times 9 rows makes 72 cells, present as soon as the SIZE line is read.
         d.levelSquaresFile.assign(72, kEmpty);
     }},
    {"SignsSpacesAndExtraValues", "STARS  +100 / 200 /-0/400 \n",
     [](LevelDefinition& d) {
         d.star1 = 100;
         d.star2 = 200;
         // "-0" reads as 0, the plus sign and the spaces around values are accepted, and the
         // fourth value, 400, is ignored.
         d.star3 = 0;
     }},
    {"EmptyPiecesSkipped", "LIMIT 1//90/\n",
     [](LevelDefinition& d) {
         d.limitType = LIMIT::TIME;
         // "1//90/" splits into 1, an empty piece, 90 and another empty piece. The empty ones are
         // dropped, so 90 counts as the second value.
         d.limit = 90;
     }},
    {"RepeatedKeywordRemoved", "STARS 10/STARS 20/30\n",
     [](LevelDefinition& d) {
         // Taking out both occurrences of the keyword leaves "10/20/30", so the line yields three
         // values.
         d.star1 = 10;
         d.star2 = 20;
         d.star3 = 30;
     }},
    {"WindowsLineEnds", "MODE 2\r\nCOLOR LIMIT 6\r\nLIMIT 0/40\r\n",
     [](LevelDefinition& d) {
         d.target = Target::INGREDIENT;
         d.colorLimit = 6;
         d.limit = 40;
     }},
    {"CollectLevelTakesSameItemTwice", "MODE 1\nCOLLECT ITEMS 2/2\n",
     [](LevelDefinition& d) {
         d.target = Target::COLLECT;
         // The same item may fill both slots; a repeated value is not merged into one.
         d.collectItems = {CollectItems::Item2, CollectItems::Item2};
     }},
    {"IngredientLevelTakesIngredients", "MODE 2\nCOLLECT ITEMS 1/2\n",
     [](LevelDefinition& d) {
         d.target = Target::INGREDIENT;
         // The keyword is the same as in a collect level, but under MODE 2 its numbers pick
         // ingredients and collectItems stays untouched.
         d.ingrTarget = {Ingredients::Ingredient1, Ingredients::Ingredient2};
     }},
    {"ItemsFollowTheGoalSetSoFar", "COLLECT ITEMS 3\nMODE 1\n",
     [](LevelDefinition& d) { d.target = Target::COLLECT; }},
    {"OneCountFillsFirstSlot", "COLLECT COUNT 7\n",
     [](LevelDefinition& d) {
         d.ingrCountTarget = {7, 0};
     }},
    {"SpacesOnlyRowUsesARowNumber", "SIZE 2/2\n   \n21  00 \n",
     [](LevelDefinition& d) {
         d.maxCols = 2;
         d.maxRows = 2;
         // The line of spaces stores nothing yet uses up row 0, so "21  00" lands in row 1, at
         // cells 2 and 3. The double space between the two does not make an empty cell.
         d.levelSquaresFile = {kEmpty, kEmpty, kBlock, kHole};
     }},
    {"LongRowRunsOnAndIsOverwritten", "SIZE 2/2\n21 21 51\n00\n",
     [](LevelDefinition& d) {
         d.maxCols = 2;
         d.maxRows = 2;
         // The first row runs on into cell 2 with its "51". The next line still starts at row 1,
         // which is cell 1 * 2 = 2, so "00" replaces it; cell 3 is not reached.
         d.levelSquaresFile = {kBlock, kBlock, kHole, kEmpty};
     }},
    {"CellReadsOnlyTwoCharacters", "SIZE 3/1\n517x 13\r\n",
     [](LevelDefinition& d) {
         d.maxCols = 3;
         d.maxRows = 1;
         // "517x" gives only "51" and its tail is dropped, letter included. "13" reads normally
         // although a carriage return follows it, and the third cell keeps its default because the
         // row is short.
         d.levelSquaresFile = {kDoubleBlock, kWire, kEmpty};
     }},
    {"SizeStartsFreshCells", "SIZE 2/1\n21 21\nSIZE 1/2\n",
     [](LevelDefinition& d) {
         d.maxCols = 1;
         d.maxRows = 2;
         // Both sizes have two cells, so blocks left over from the first grid would show up here.
         d.levelSquaresFile = {kEmpty, kEmpty};
     }},
};

void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << c.name;
}

class LevelFileReadTest : public testing::TestWithParam<ReadCase> {};

TEST_P(LevelFileReadTest, StoresWhatTheLinesSay) {
    const ReadCase& c = GetParam();
    LevelDefinition definition;
    ASSERT_FALSE(ProcessGameDataFromString(c.text, definition).has_value());
    LevelDefinition expected;
    // Starts from a fresh definition, as the reader did, so the comparison covers both the changes
    // and the absence of others.
    c.expect(expected);
    EXPECT_EQ(definition, expected);
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelFileReadTest, testing::ValuesIn(kReadCases),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(LevelFileTest, ReadsABlocksLevel) {
    LevelDefinition d;
    ASSERT_FALSE(ProcessGameDataFromString(ReadFixture("blocks_9x9.txt"), d).has_value());
    EXPECT_EQ(d.target, Target::BLOCKS);
    EXPECT_EQ(d.maxCols, 9);
    EXPECT_EQ(d.maxRows, 9);
    EXPECT_EQ(d.limitType, LIMIT::MOVES);
    EXPECT_EQ(d.limit, 25);
    EXPECT_EQ(d.colorLimit, 5);
    EXPECT_EQ(d.star1, 3000);
    EXPECT_EQ(d.star2, 6000);
    EXPECT_EQ(d.star3, 9000);
    EXPECT_EQ(CountBlockGoal(d), 36 + 2 * 8);
    EXPECT_EQ(d.Cell(1, 1), kBlock);
    EXPECT_EQ(d.Cell(2, 1), kDoubleBlock);
    EXPECT_EQ(d.Cell(2, 2), kWire);
    EXPECT_EQ(d.Cell(4, 4).obstacle, SquareTypes::UNDESTROYABLE);
    EXPECT_EQ(d.Cell(4, 8).obstacle, SquareTypes::THRIVING);
}

TEST(LevelFileTest, WindowsLineEndsReadLikeUnixOnes) {
    LevelDefinition unix;
    LevelDefinition windows;
    ASSERT_FALSE(ProcessGameDataFromString(ReadFixture("blocks_9x9.txt"), unix).has_value());
    ASSERT_FALSE(
        ProcessGameDataFromString(ReadFixture("blocks_9x9_crlf.txt"), windows).has_value());
    // The comparison covers the whole definition, so a carriage return left in a value or a cell
    // would show.
    EXPECT_EQ(windows, unix);
}

TEST(LevelFileTest, ReadsHoles) {
    LevelDefinition d;
    ASSERT_FALSE(ProcessGameDataFromString(ReadFixture("holes.txt"), d).has_value());
    EXPECT_EQ(d.limitType, LIMIT::TIME);
    std::vector<int> holeIndices;
    for (std::size_t i = 0; i < d.levelSquaresFile.size(); ++i) {
        // Both parts have to be NONE to match, so a square that merely lacks an obstacle is not
        // listed.
        if (d.levelSquaresFile[i] == kHole) {
            holeIndices.push_back(static_cast<int>(i));
        }
    }
    EXPECT_EQ(holeIndices, (std::vector<int>{0, 4, 7, 12, 15, 19}));
}

TEST(LevelFileTest, NextLevelWithoutSizeOrStarsBuildsOnThePreviousOne) {
    LevelDefinition d;
    ASSERT_FALSE(ProcessGameDataFromString(ReadFixture("blocks_9x9.txt"), d).has_value());
    LevelDefinition expected = d;
    // The definition is reused without a reset. The same kind of row fails in a fresh definition
    // (GridRowBeforeSize above), but here the 9x9 grid from the first read takes it. Rows count
    // from 0 again in the second read, so "00 00" replaces cells 0 and 1 and leaves the others as
    // they were.
    ASSERT_FALSE(ProcessGameDataFromString("MODE 1\n00 00\n", d).has_value());
    expected.target = Target::COLLECT;
    expected.levelSquaresFile[0] = kHole;
    expected.levelSquaresFile[1] = kHole;
    EXPECT_EQ(d, expected);
}

// Cells that read, as stored files rely on, but most likely mean something else.
TEST(LevelFileTest, WarnsAboutCellsThatSayNothingOrLoseCharacters) {
    const std::string text =
        "SIZE 4/3\n"
        "11 91 18 21\r\n"
        "12 31 03 00\n"
        "11\t21 123 54 13\n";
    LevelDefinition d;
    std::vector<LevelLineNote> warnings;
    // The hooks are, in order, for limits, stars and warnings. The first two stay empty, which the
    // reader accepts.
    const LevelReadHooks hooks{{}, {}, [&](const LevelLineNote& w) { warnings.push_back(w); }};
    ASSERT_FALSE(ProcessGameDataFromString(text, d, hooks).has_value());
    const std::vector<std::pair<int, std::string>> expected = {
        {2, R"(cell "91": 9 is no square kind, so it is read as a plain square without obstacle)"},
        {2, R"(cell "18": 8 is no obstacle kind, so the square has no obstacle)"},
        {3, R"(cell "12": 2 (block) is no obstacle kind, so the square has no obstacle)"},
        {3, R"(cell "31": 3 (wire) is no square kind, so it is read as a plain square without )"
            "obstacle"},
        {3, R"(cell "03": a hole takes no obstacle, so 3 (wire) is not used)"},
        {4, R"(cell "11\t21" holds a tab, which does not part cells: read as one cell "11")"},
        {4, R"(cell "123" has more than two digits: read as "12")"},
    };
    std::vector<std::pair<int, std::string>> got;
    for (const LevelLineNote& w : warnings) {
        got.emplace_back(w.line, w.message);
    }
    EXPECT_EQ(got, expected);
    // They still read as they always did.
    EXPECT_EQ(d.levelSquaresFile[1], (SquareBlocks{SquareTypes{9}, SquareTypes::EMPTY}));
    // Index 8 is 2 * 4 + 0, the first cell of the third row. The tab joins "11" and "21" into one
    // cell, so the "21" is lost and "123" follows at index 9.
    EXPECT_EQ(d.levelSquaresFile[8], (SquareBlocks{SquareTypes::EMPTY, SquareTypes::EMPTY}));
    // "12" is stored with BLOCK as its obstacle even though the warning says the square has none:
    // the definition keeps the digits as read.
    EXPECT_EQ(d.levelSquaresFile[9], (SquareBlocks{SquareTypes::EMPTY, SquareTypes::BLOCK}));

    // A row that stops reading warns about none of its cells.
    warnings.clear();
    // "91" comes before the faulty "1" and would warn by itself, so warnings must be held back
    // until the whole row has been read.
    ASSERT_TRUE(ProcessGameDataFromString("SIZE 2/1\n91 1\n", d, hooks).has_value());
    EXPECT_TRUE(warnings.empty());
}

TEST(LevelFileTest, HooksFollowLimitAndStarsLines) {
    LevelDefinition d;
    std::vector<int> limits;
    std::vector<int> topStarsSeen;
    // The limit hook is handed the amount, while the stars hook gets nothing and looks into d.
    // Seeing 3 there shows that the scores are stored before the hook runs.
    const LevelReadHooks hooks{[&](int amount) { limits.push_back(amount); },
                               [&] { topStarsSeen.push_back(d.star3); },
                               {}};
    const auto error =
        ProcessGameDataFromString("LIMIT 1/45\nSTARS 1/2/3\nLIMIT 0/20\nLIMIT 0/x\n", d, hooks);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->line, 4);
    // The last LIMIT line fails on "x" and does not reach the hook; the calls made for the earlier
    // lines stand even though the read ends in an error.
    EXPECT_EQ(limits, (std::vector<int>{45, 20}));
    EXPECT_EQ(topStarsSeen, (std::vector<int>{3}));
}

}  // namespace
}  // namespace lantaro
