/*
 * Checks how level text is quoted for messages: control characters are spelt out, and text longer
 * than sixty shown bytes is cut, with its full length in bytes added. A table pairs inputs with
 * expected quotes, and a last test sends a huge line through the level reader.
 */
#include "level/QuotedText.h"

#include <gtest/gtest.h>

#include "level/LevelFileReader.h"

namespace lantaro::test {
namespace {

struct QuoteCase {
    const char* name;
    std::string text;
    std::string quoted;
};

class QuotedTextTest : public ::testing::TestWithParam<QuoteCase> {};

TEST_P(QuotedTextTest, SpellsOutControlsAndCutsLongText) {
    EXPECT_EQ(Quoted(GetParam().text), GetParam().quoted);
}

// The longest text still shown whole; one byte more brings the cut and the note "(61 bytes)".
const std::string k60(60, 'a');

// In a raw string \x01 is four visible characters, so fifteen copies make the sixty.
std::string Repeated(std::string_view piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) {
        text += piece;
    }
    return text;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, QuotedTextTest,
    ::testing::Values(QuoteCase{"Plain", "MODE 3", "\"MODE 3\""},
                      QuoteCase{"Controls", "a\tb\r\x01\x7f", R"("a\tb\r\x01\x7f")"},
                      QuoteCase{"JustShortEnough", k60, "\"" + k60 + "\""},
                      QuoteCase{"OneByteTooLong", k60 + "b", "\"" + k60 + "\"... (61 bytes)"},
                      // "é" is two bytes; the cut at byte 60 would fall between them.
                      QuoteCase{"CutBeforeASplitCharacter", std::string(59, 'a') + "\xc3\xa9z",
                                "\"" + std::string(59, 'a') + "\"... (62 bytes)"},
                      // Spelt-out controls count as they show: fifteen fill the sixty.
                      QuoteCase{"ControlsCountAsShown", std::string(20, '\x01'),
                                "\"" + Repeated(R"(\x01)", 15) + "\"... (20 bytes)"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(QuotedText, AHugeLevelLineIsNotEchoedWhole) {
    LevelDefinition definition;
    const auto error = ProcessGameDataFromString(
        "SIZE 2/1\n11 " + std::string(10'000'000, 'x') + "\n", definition);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->line, 2);
    EXPECT_LT(error->message.size(), 200u) << error->message.substr(0, 300);
}

}  // namespace
}  // namespace lantaro::test
