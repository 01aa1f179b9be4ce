// Where characters as a reader sees them begin, for a caret that never splits one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/CharacterBounds.h"

namespace lantaro {
namespace {

struct BoundsCase {
    const char* name;
    std::vector<std::string> characters;  // the text is these, one after the other
};

class CharacterBoundsCases : public ::testing::TestWithParam<BoundsCase> {};

// CharacterBounds gives the byte offset where each character starts, followed by the length of the
// text, so empty text still yields one entry. For "e" with a combining accent and then "t", the
// offsets begin 0, 3, 4. Cutting at neighbouring offsets must give back the pieces the text was
// joined from.
TEST_P(CharacterBoundsCases, CutTheTextIntoItsCharacters) {
    std::string text;
    for (const std::string& character : GetParam().characters) {
        text += character;
    }
    const std::vector<std::size_t> bounds = CharacterBounds(text);
    // Has to be an ASSERT, since back() on an empty vector is undefined.
    ASSERT_FALSE(bounds.empty());
    EXPECT_EQ(bounds.back(), text.size());
    std::vector<std::string> cut;
    for (std::size_t i = 0; i + 1 < bounds.size(); ++i) {
        cut.push_back(text.substr(bounds[i], bounds[i + 1] - bounds[i]));
    }
    EXPECT_EQ(cut, GetParam().characters);
}

// Flag letters pair up from the left, so a third one stands alone, and an accent with no letter
// before it is a character of its own.
INSTANTIATE_TEST_SUITE_P(
    Texts, CharacterBoundsCases,
    ::testing::Values(BoundsCase{"Empty", {}}, BoundsCase{"Accented", {"Z", "o", "é"}},
                      BoundsCase{"CombiningAccent", {"e\u0301", "t", "e\u0300"}},
                      BoundsCase{"LeadingAccentStandsAlone", {"\u0301", "a"}},
                      BoundsCase{"Chinese", {"你", "好", "！"}},
                      BoundsCase{"SkinTone", {"a", "👍🏽", "b"}},
                      BoundsCase{"JoinedFamily", {"👨‍👩‍👧", "!"}},
                      BoundsCase{"Flags", {"🇫🇷", "🇨🇦"}}, BoundsCase{"LoneFlagLetter", {"🇫🇷", "🇨"}},
                      BoundsCase{"VariationSelector", {"❤️", "x"}},
                      BoundsCase{"Keycap", {"1️⃣", "2"}},
                      BoundsCase{"TaggedFlag",
                                 {"\U0001F3F4\U000E0067\U000E0062\U000E0073\U000E0063\U000E0074"
                                  "\U000E007F",
                                  "a"}}),
    [](const ::testing::TestParamInfo<BoundsCase>& param) {
        // GoogleTest accepts only letters, digits and underscores in these names, so the case
        // names have no spaces.
        return std::string(param.param.name);
    });

}  // namespace
}  // namespace lantaro
