/*
 * Answers questions about a language from one constant table indexed by the enum's number. The
 * lookups by key go through Row, which gives null for a number outside the table, and each caller
 * then picks its own fallback.
 */
#include "localization/LanguageKeys.h"

#include <array>

namespace lantaro {

namespace {

struct LanguageRow {
    std::string_view name;
    std::string_view displayName;
    std::string_view tablePath;
    std::string_view tag;
};

// The row order must match the LanguageKeys numbers, since the key is used directly as the index.
// A new language needs its enum value, its row here and a higher kLanguageKeyCount.
constexpr std::array<LanguageRow, kLanguageKeyCount> kLanguages{{
    {"NULL", "", "Localization/Localization_English", ""},
    {"ENGLISH", "English", "Localization/Localization_English", "en"},
    {"CHINESE_TRADITIONAL", "繁體中文", "Localization/Localization_ChineseTraditional", "zh-Hant"},
    {"CHINESE_SIMPLIFIED", "简体中文", "Localization/Localization_ChineseSimplified", "zh-Hans"},
    {"FRENCH", "Français", "Localization/Localization_French", "fr"},
}};

const LanguageRow* Row(LanguageKeys key) {
    const auto index = static_cast<std::int32_t>(key);
    return index >= 0 && index < kLanguageKeyCount ? &kLanguages[static_cast<std::size_t>(index)]
                                                   : nullptr;
}

}  // namespace

std::string_view LanguageKeyName(LanguageKeys key) {
    const LanguageRow* row = Row(key);
    return row ? row->name : "UNKNOWN";
}

std::string_view LanguageDisplayName(LanguageKeys key) {
    const LanguageRow* row = Row(key);
    return row ? row->displayName : "";
}

std::string_view LanguageTablePath(LanguageKeys key) {
    const LanguageRow* row = Row(key);
    return row ? row->tablePath : kLanguages[1].tablePath;
}

// Starts at row 1, so the name NULL is not accepted. The comparison is exact: "fr" and "FRENCH"
// give FRENCH, while "FR" or "french" give no value.
std::optional<LanguageKeys> ParseLanguageKey(std::string_view text) {
    for (std::size_t i = 1; i < kLanguages.size(); ++i) {
        if (text == kLanguages[i].name || text == kLanguages[i].tag) {
            return static_cast<LanguageKeys>(i);
        }
    }
    return std::nullopt;
}

bool NamesLanguage(int number) {
    return number >= 1 && number < kLanguageKeyCount;
}

}  // namespace lantaro
