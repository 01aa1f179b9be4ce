/*
 * Converts the player's data to and from one line of KEY=VALUE pairs joined by "#". A single table
 * links each key to a data member, and writing, reading and listing all go through it, so they
 * agree on names and types. Reading changes only the members whose keys occur in the text; range
 * correction is the separate step CorrectLoadedValues, meant for data already read.
 */
#include "progress/GameDataText.h"

#include <array>
#include <charconv>
#include <variant>

#include "platform/Log.h"
#include "progress/GamePlayerPrefsData.h"
#include "progress/PercentEscape.h"
#include "progress/TextPieces.h"

namespace lantaro {

namespace {

using Data = GamePlayerPrefsData;
using Field = std::variant<bool Data::*, int Data::*, std::string Data::*>;

struct Pair {
    std::string_view key;
    Field field;
};

// The keys are the save format, and some differ from their members, such as "Launched" for
// IsFirstTimeLaunch. Renaming a key makes the reader skip that value in existing saves. The order
// here is the order of writing, and the size must match the entries: a larger one would leave
// pairs with an empty key and a null member.
constexpr std::array<Pair, 28> kPairs{{
    {"HasAgreedToTerms", &Data::HasAgreedToTerms},
    {"Launched", &Data::IsFirstTimeLaunch},
    {"Rated", &Data::IsRated},
    {"OpenLevel", &Data::openLevel},
    {"HighestLevelUnlocked", &Data::highestLevelUnlocked},
    {"HighestMapRevealed", &Data::highestMapRevealed},
    {"UserID", &Data::UserID},
    {"Language", &Data::Language},
    {"Music", &Data::IsMusicActive},
    {"Sound", &Data::IsSoundActive},
    {"LifeShopRefillCounter", &Data::LifeShopRefillCounter},
    {"LifeShopRefillStartDate", &Data::LifeShopRefillStartDate},
    {"GemShopCounter", &Data::GemShopCounter},
    {"GemShopTimerStartDate", &Data::GemShopStartDate},
    {"MapLifeTimerStartDate", &Data::MapLifeTimerStartDate},
    {"Life", &Data::Life},
    {"Gems", &Data::Gems},
    {"BoostExtraMoves", &Data::BoostExtraMoves},
    {"BoostPackages", &Data::BoostPackages},
    {"BoostStripes", &Data::BoostStripes},
    {"BoostExtraTime", &Data::BoostExtraTime},
    {"BoostBomb", &Data::BoostBomb},
    {"BoostColorful_bomb", &Data::BoostColorful_bomb},
    {"BoostHand", &Data::BoostHand},
    {"BoostRandom_color", &Data::BoostRandom_color},
    {"MapRewardPending", &Data::MapRewardPending},
    {"TapToSwap", &Data::IsTapToSwapActive},
    {"ReducedMotion", &Data::IsReducedMotionActive},
}};

bool IsWrittenOnlyWhileSet(std::string_view key) {
    return key == "MapRewardPending" || key == "TapToSwap" || key == "ReducedMotion";
}

// Numbers never count as unset, not even 0; only a false flag or an empty string does.
bool IsUnset(const std::variant<bool, int, std::string>& value) {
    const auto* flag = std::get_if<bool>(&value);
    const auto* text = std::get_if<std::string>(&value);
    return (flag && !*flag) || (text && text->empty());
}

const Pair* FindPair(std::string_view key) {
    for (const Pair& pair : kPairs) {
        if (pair.key == key) {
            return &pair;
        }
    }
    return nullptr;
}

void SetField(const Pair& pair, std::string_view value, Data& data, Log& log) {
    // The member's type decides how the text is read. Only "1" sets a flag; "true" or an empty
    // value clears it.
    if (const auto* flag = std::get_if<bool Data::*>(&pair.field)) {
        data.*(*flag) = value == "1";
    } else if (const auto* number = std::get_if<int Data::*>(&pair.field)) {
        // An unreadable number leaves the member at its current value, which is the default or
        // that of an earlier pair with the same key.
        if (const auto parsed = ParseStoredInt(value)) {
            data.*(*number) = *parsed;
        } else {
            log.Warning("Saved value of " + std::string(pair.key) + " is not a number: kept " +
                        std::to_string(data.*(*number)));
        }
    } else {
        data.*std::get<std::string Data::*>(pair.field) = PercentUnescape(value);
    }
}

void NotBelowZero(int& value, std::string_view name, Log& log) {
    if (value < 0) {
        log.Warning("Saved " + std::string(name) + " is negative (" + std::to_string(value) +
                    "): read as 0");
        value = 0;
    }
}

}  // namespace

// Accepts a whole decimal int and nothing around it: "12" and "-3" are read, while "12a", " 5",
// "+5", an empty text and a number too big for int give nothing. The save check uses this same
// function, so both agree on what a number is.
std::optional<int> ParseStoredInt(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The parser stops quietly at the first foreign character, so the end position has to be
    // compared too: "12a" yields 12 without an error but stops before the "a".
    if (text.empty() || error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return value;
}

std::vector<GameDataValue> GameDataValues(const Data& data) {
    std::vector<GameDataValue> values;
    values.reserve(kPairs.size());
    for (const Pair& pair : kPairs) {
        // Each variant alternative is a pointer to a member, so one generic lambda copies a bool,
        // int or string into the listed value.
        std::visit([&](auto field) { values.push_back({pair.key, data.*field}); }, pair.field);
    }
    return values;
}

std::string WriteGameData(const Data& data) {
    std::string text;
    for (const GameDataValue& pair : GameDataValues(data)) {
        // The later pairs are written only while set, so the texts of every other save stay
        // as they were.
        if (IsWrittenOnlyWhileSet(pair.key) && IsUnset(pair.value)) {
            continue;
        }
        // The separator goes before each pair except the first one written. Testing the text
        // rather than the position keeps this right when pairs are skipped.
        if (!text.empty()) {
            text += '#';
        }
        text += pair.key;
        text += '=';
        if (const auto* flag = std::get_if<bool>(&pair.value)) {
            text += *flag ? '1' : '0';
        } else if (const auto* number = std::get_if<int>(&pair.value)) {
            text += std::to_string(*number);
        } else {
            // Strings are escaped here and unescaped in SetField; changing one side alone would
            // alter stored text on reading.
            text += PercentEscape(std::get<std::string>(pair.value));
        }
    }
    return text;
}

// Pairs are applied in order, so the last of a repeated key wins: "Gems=5#Gems=8" leaves 8. A
// piece without "=" or with an unknown key is passed over without a warning.
void ReadGameData(std::string_view text, Data& data, Log& log) {
    while (!text.empty()) {
        const std::string_view piece = TakePiece(text, '#');
        const std::size_t equals = piece.find('=');
        if (equals == std::string_view::npos) {
            continue;
        }
        if (const Pair* pair = FindPair(piece.substr(0, equals))) {
            SetField(*pair, piece.substr(equals + 1), data, log);
        }
    }
}

void CorrectLoadedValues(Data& data, Log& log) {
    NotBelowZero(data.Gems, "Gems", log);
    // Runs over the values 0 to 7, which leaves out None (8), as it has no count to correct.
    for (int type = 0; type < kBoostTypeCount; ++type) {
        const auto boost = static_cast<BoostType>(type);
        NotBelowZero(*data.BoostCount(boost), "Boost" + std::string(BoostTypeName(boost)), log);
    }
    // 0 is "not chosen yet", 1 to kLanguageCount a language.
    if (data.Language < 0 || data.Language > Data::kLanguageCount) {
        log.Warning("Saved Language " + std::to_string(data.Language) +
                    " names no language: the device's language is used");
        data.Language = 0;
    }
}

}  // namespace lantaro
