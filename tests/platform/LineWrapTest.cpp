#include "platform/LineWrap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lantaro {
namespace {

// Every sign one unit wide, so the widths in the table are counts of signs.
int SignCount(std::string_view utf8) {
    int count = 0;
    for (const char byte : utf8) {
        count += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
    }
    return count;
}

TEST(LineWrapTest, PunctuationStaysWithTheTextItBelongsTo) {
    const struct {
        const char* text;
        int width;
        std::vector<std::string> lines;
    } cases[] = {
        // Plain breaks at spaces and between Chinese signs.
        {"one two three", 7, {"one two", "three"}},
        {"你好世界再见", 4, {"你好世界", "再见"}},
        {"first\nsecond", 0, {"first", "second"}},
        // No line starts with a closing mark: the sign before it comes along.
        {"你好世界。再见", 4, {"你好世", "界。再见"}},
        {"你好世界，再见", 4, {"你好世", "界，再见"}},
        {"你好世界、再见", 4, {"你好世", "界、再见"}},
        {"你好世界！再见", 4, {"你好世", "界！再见"}},
        {"你好世界？再见", 4, {"你好世", "界？再见"}},
        {"（五个）（六个）", 4, {"（五个）", "（六个）"}},
        {"他说「好」。", 4, {"他说", "「好」。"}},
        {"好了。」再", 2, {"好", "了。」", "再"}},
        // No line ends with an opening mark: it moves to the text it opens.
        {"他说「你好」", 3, {"他说", "「你", "好」"}},
        {"价格（五）", 3, {"价格", "（五）"}},
        // French sets a space before two-part marks; the line never breaks there.
        {"Bravo ! Encore ?", 6, {"Bravo !", "Encore ?"}},
        {"Niveau : 5", 8, {"Niveau :", "5"}},
        {"« Oui » dit-il", 5, {"« Oui »", "dit-il"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WrapLines(c.text, c.width, SignCount), c.lines) << c.text << " in " << c.width;
    }
}

}  // namespace
}  // namespace lantaro
