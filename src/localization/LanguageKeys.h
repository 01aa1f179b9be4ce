#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace lantaro {

// The game's languages, in the numbers the saved `Language` keeps. NONE (0) is "not chosen";
// it stands for the name NULL, which C++ keeps for itself.
enum class LanguageKeys : std::int32_t {
    NONE = 0,
    ENGLISH = 1,
    CHINESE_TRADITIONAL = 2,
    CHINESE_SIMPLIFIED = 3,
    FRENCH = 4,
};

inline constexpr int kLanguageKeyCount = 5;
// What ParseLanguageKey takes, for messages.
inline constexpr std::string_view kLanguageKeyChoices =
    "ENGLISH, CHINESE_TRADITIONAL, CHINESE_SIMPLIFIED, FRENCH or en, zh-Hant, zh-Hans, fr";

// "NULL", "ENGLISH", ... as log lines write them; "UNKNOWN" for a number outside the table.
std::string_view LanguageKeyName(LanguageKeys key);
// The language's own name ("Français"); empty for NONE and numbers outside the table.
std::string_view LanguageDisplayName(LanguageKeys key);
// The resource of its table; English for NONE and numbers outside the table.
std::string_view LanguageTablePath(LanguageKeys key);
// A name (FRENCH) or a tag (fr, zh-Hant, zh-Hans, en) as the command line takes it.
std::optional<LanguageKeys> ParseLanguageKey(std::string_view text);
// Whether a saved number names a language (1 to 4).
bool NamesLanguage(int number);

}  // namespace lantaro
