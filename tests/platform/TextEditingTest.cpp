// Editing a field's text a code point at a time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/TextEditing.h"

namespace lantaro {
namespace {

// `maxLength` counts code points while `caret` counts bytes, so the two differ as soon as the text
// is not plain ASCII: five Chinese signs put the caret at 15.
struct EditCase {
    const char* name;
    const char* start;  // typed into an empty field first
    std::size_t maxLength;
    std::string steps;  // B backspace, D delete, L left, R right, H home, E end, +x types x
    const char* text;
    std::size_t caret;  // in bytes
};

// Plays the steps in order, one letter for one key; letters it does not know are skipped.
void Apply(TextEditing& editing, const std::string& steps) {
    for (std::size_t i = 0; i < steps.size(); ++i) {
        switch (steps[i]) {
            case 'B':
                editing.Backspace();
                break;
            case 'D':
                editing.Delete();
                break;
            case 'L':
                editing.Left();
                break;
            case 'R':
                editing.Right();
                break;
            case 'H':
                editing.Home();
                break;
            case 'E':
                editing.End();
                break;
            // In "L+o|" the plus is at 1 and the bar at 3, so one character from index 2 is typed,
            // and the loop's own increment then steps past the bar.
            case '+': {
                // The rest up to the next '|' is typed at once.
                const std::size_t end = steps.find('|', i);
                editing.Type(steps.substr(i + 1, end - i - 1));
                // Without a closing bar the rest of the string is typed, as substr cuts the
                // oversized count. The index must then be the size and not npos, which the loop's
                // increment would wrap to 0, starting the steps again.
                i = end == std::string::npos ? steps.size() : end;
                break;
            }
            default:
                break;
        }
    }
}

class TextEditingCases : public ::testing::TestWithParam<EditCase> {};

TEST_P(TextEditingCases, EndsWithTheTextAndCaret) {
    const EditCase& c = GetParam();
    TextEditing editing(c.maxLength);
    // The start text goes through Type as well, so it is filtered and limited like any typing and
    // leaves the caret at its end. Cases with no steps test just this.
    editing.Type(c.start);
    Apply(editing, c.steps);
    EXPECT_EQ(editing.text(), c.text);
    EXPECT_EQ(editing.caret(), c.caret);
}

// In "LLB" on "a测b" the caret goes from byte 5 to 4 and then 1, and Backspace removes the "a".
// Typing past the maximum keeps what fits: with room for one more sign, only the first of two is
// taken. In broken UTF-8 the stray lead byte is dropped but the "(" after it stays.
INSTANTIATE_TEST_SUITE_P(
    Edits, TextEditingCases,
    ::testing::Values(EditCase{"BackspaceTakesAWholeAccent", "Zoé", 64, "B", "Zo", 2},
                      EditCase{"BackspaceTakesAWholeChineseSign", "玩家", 64, "B", "玩", 3},
                      EditCase{"BackspaceTakesAFourByteSign", "a😀", 64, "B", "a", 1},
                      EditCase{"DeleteTakesTheSignAfterTheCaret", "éte", 64, "HD", "te", 0},
                      EditCase{"LeftStepsOverAWholeSign", "a测b", 64, "LLB", "测b", 0},
                      EditCase{"RightStepsOverAWholeSign", "测试", 64, "HRD", "测", 3},
                      EditCase{"TypingInTheMiddleInsertsAtTheCaret", "Zé", 64, "L+o|", "Zoé", 2},
                      EditCase{"BackspaceAtTheStartDoesNothing", "ab", 64, "HB", "ab", 0},
                      EditCase{"DeleteAtTheEndDoesNothing", "ab", 64, "D", "ab", 2},
                      EditCase{"LeftAndRightStopAtTheEnds", "ab", 64, "LLLRRRR", "ab", 2},
                      EditCase{"TheMaximumCountsSignsNotBytes", "测试测试", 5, "+玩家|",
                               "测试测试玩", 15},
                      EditCase{"AFullFieldTakesNothingMore", "abc", 3, "H+x|", "abc", 0},
                      EditCase{"ControlCharactersAreDropped", "a\tb\nc\x7f", 64, "", "abc", 3},
                      EditCase{"BrokenUtf8IsDropped", "a\xC3(b\xE6\x88", 64, "", "a(b", 3},
                      EditCase{"OverlongFormsAreDropped", "a\xC0\xAF", 64, "", "a", 1},
                      EditCase{"SurrogatesAreDropped", "a\xED\xA0\x80z", 64, "", "az", 2}),
    [](const ::testing::TestParamInfo<EditCase>& param) { return std::string(param.param.name); });

TEST(TextEditing, ALowerMaximumCutsTheTextAndKeepsTheCaretInside) {
    TextEditing editing;
    editing.Type("Zoë Lefèvre");
    // The caret stood at byte 13, past the cut. It must move back to byte 4, the end of the three
    // signs that remain, or the Backspace below would work outside the text.
    editing.SetMaxLength(3);
    EXPECT_EQ(editing.text(), "Zoë");
    EXPECT_EQ(editing.caret(), editing.text().size());
    editing.Backspace();
    EXPECT_EQ(editing.text(), "Zo");
}

TEST(TextEditing, CountsAndFindsCodePoints) {
    EXPECT_EQ(TextEditing::CodePoints("Zoé测😀"), 5u);
    // The first three signs take 1, 1 and 2 bytes, so the fourth begins at byte 4.
    EXPECT_EQ(TextEditing::OffsetOf("Zoé测😀", 3), 4u);
    // An index past the last sign gives the length of the text in bytes.
    EXPECT_EQ(TextEditing::OffsetOf("ab", 7), 2u);
}

}  // namespace
}  // namespace lantaro
