/*
 * Checks save values before they are used and returns the first problem as text, or nothing. A
 * whole text is first split into pairs, with malformed pieces and unknown keys reported on the
 * way, and then takes the same path as ready-made pairs. That path checks each value alone, then
 * the first-launch grant, then the two level numbers against each other. The later steps rely on
 * the earlier ones having rejected unreadable numbers.
 */
#include "progress/GameDataCheck.h"

#include <climits>
#include <utility>
#include <variant>

#include "progress/GameDataText.h"
#include "progress/GamePlayerPrefsData.h"
#include "progress/TextPieces.h"

namespace lantaro {

namespace {

using Kind = std::variant<bool, int, std::string>;

bool IsCount(std::string_view key) {
    return key == "Gems" || key.starts_with("Boost") || key == "LifeShopRefillCounter" ||
           key == "GemShopCounter" || key == "HighestMapRevealed";
}

// Both ends are allowed. With limits.levels at 100, OpenLevel=1 and OpenLevel=100 pass while 0 and
// 101 do not. Counts only have to be non-negative, and a key without a rule may hold any int.
std::pair<int, int> Range(std::string_view key, SaveLimits limits) {
    if (key == "Life") {
        return {0, limits.life};
    }
    if (key == "Language") {
        return {0, GamePlayerPrefsData::kLanguageCount};
    }
    if (key == "OpenLevel" || key == "HighestLevelUnlocked") {
        return {1, limits.levels};
    }
    return {IsCount(key) ? 0 : INT_MIN, INT_MAX};
}

// The known keys and their types are taken from a default-built save, so a pair added to the table
// in GameDataText is recognised here without a second list. The map is built once, on first use.
const std::map<std::string_view, Kind>& Kinds() {
    static const std::map<std::string_view, Kind> kinds = [] {
        std::map<std::string_view, Kind> found;
        for (const GameDataValue& pair : GameDataValues(GamePlayerPrefsData{})) {
            found.emplace(pair.key, pair.value);
        }
        return found;
    }();
    return kinds;
}

std::optional<std::string> ValueProblem(std::string_view key, std::string_view value,
                                        SaveLimits limits) {
    // Throws for an unknown key, so callers have to filter first, as GameDataProblem does.
    const Kind& kind = Kinds().at(key);
    const std::string pair = std::string(key) + "=" + std::string(value);
    // Text has no range or format to break here, so any string value passes.
    if (std::holds_alternative<std::string>(kind)) {
        return std::nullopt;
    }
    if (std::holds_alternative<bool>(kind)) {
        // Stricter than the reader, which takes anything but "1" as false: "true" would silently
        // load as a cleared flag.
        if (value == "0" || value == "1") {
            return std::nullopt;
        }
        return pair + " is neither 0 nor 1";
    }
    const auto number = ParseStoredInt(value);
    if (!number) {
        return pair + " is not a whole number";
    }
    // With limits.life at 5, Life=6 yields "Life=6 is outside 0 to 5".
    const auto [low, high] = Range(key, limits);
    if (*number < low || *number > high) {
        return pair + " is outside " + std::to_string(low) + " to " + std::to_string(high);
    }
    return std::nullopt;
}

int NumberOr(const SavedPairs& pairs, std::string_view key, int fallback) {
    const auto found = pairs.find(key);
    return found == pairs.end() ? fallback : ParseStoredInt(found->second).value_or(fallback);
}

// A missing "Launched" reads as the grant still due, as on a first run.
std::optional<std::string> GrantProblem(const SavedPairs& pairs, SaveLimits limits) {
    const auto launched = pairs.find("Launched");
    if (launched != pairs.end() && launched->second != "1") {
        return std::nullopt;
    }
    const std::pair<std::string_view, int> granted[] = {{"Gems", limits.gems},
                                                        {"Life", limits.life}};
    for (const auto& [key, value] : granted) {
        const auto given = pairs.find(key);
        // Only values actually given can be overwritten unexpectedly; a missing one is no
        // conflict. With limits.gems at 10 and the grant due, Gems=25 is reported, Gems=10 passes,
        // and Launched=0 lets 25 stand.
        if (given != pairs.end() && ParseStoredInt(given->second) != value) {
            return "Launched=1 gives the first launch's " + std::string(key) + "=" +
                   std::to_string(value) + " in place of " + std::string(key) + "=" +
                   given->second + "; Launched=0 keeps it";
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> SavedPairsProblem(const SavedPairs& pairs, SaveLimits limits) {
    for (const auto& [key, value] : pairs) {
        if (auto problem = ValueProblem(key, value, limits)) {
            return problem;
        }
    }
    if (auto problem = GrantProblem(pairs, limits)) {
        return problem;
    }
    // The map would start a level it shows locked.
    const GamePlayerPrefsData fresh;
    // A missing number takes the default of a fresh save, as that is what stays in place when the
    // text lacks the key. Giving only a high OpenLevel is therefore compared with the default
    // highest level.
    const int open = NumberOr(pairs, "OpenLevel", fresh.openLevel);
    const int highest = NumberOr(pairs, "HighestLevelUnlocked", fresh.highestLevelUnlocked);
    if (open > highest) {
        return "OpenLevel=" + std::to_string(open) +
               " lies beyond HighestLevelUnlocked=" + std::to_string(highest);
    }
    return std::nullopt;
}

std::optional<std::string> GameDataProblem(std::string_view text, SaveLimits limits) {
    SavedPairs pairs;
    while (!text.empty()) {
        const std::string_view piece = TakePiece(text, '#');
        // Doubled or trailing separators leave empty pieces, which are harmless: "Gems=5##Life=3"
        // holds two pairs.
        if (piece.empty()) {
            continue;
        }
        // Only the first "=" splits, so "UserID=a=b" gives the value "a=b".
        const std::size_t equals = piece.find('=');
        if (equals == std::string_view::npos) {
            return "\"" + std::string(piece) + "\" is not KEY=VALUE";
        }
        const std::string_view key = piece.substr(0, equals);
        if (!Kinds().contains(key)) {
            return "unknown key \"" + std::string(key) + "\"";
        }
        // A later pair of the same key wins, as when the game reads the text.
        pairs.insert_or_assign(std::string(key), std::string(piece.substr(equals + 1)));
    }
    return SavedPairsProblem(pairs, limits);
}

}  // namespace lantaro
