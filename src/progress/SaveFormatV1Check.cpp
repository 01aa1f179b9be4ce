/*
 * Finds the first reason why a save in the one-entry-per-value layout would not be read as
 * written. It rejects entries of the newer layout beside it, gathers the values into pairs, has
 * those checked by the shared pair check, and last tests the level results against the highest
 * unlocked level. Each step returns its problem at once, so later steps can build on what earlier
 * ones accepted.
 */
#include "progress/SaveFormatV1Check.h"

#include <climits>
#include <variant>

#include "progress/GameDataText.h"
#include "progress/GamePlayerPrefsData.h"
#include "progress/LevelDataCheck.h"
#include "progress/SaveFormatV1.h"

namespace lantaro {

namespace {

using Map = MemoryPreferencesStore::Map;

std::string Entry(bool plain, std::string_view key) {
    return std::string(plain ? "plain" : "secure") + " \"" + std::string(key) + "\"";
}

// The expected kind is taken from a default GamePlayerPrefsData: a key whose value there is a
// string is a text. A key not found among its values counts as a number.
bool IsTextKey(std::string_view key) {
    for (const GameDataValue& pair : GameDataValues(GamePlayerPrefsData{})) {
        if (pair.key == key) {
            return std::holds_alternative<std::string>(pair.value);
        }
    }
    return false;
}

// The values as their "GameData" pairs would hold them, or why one cannot be.
std::optional<std::string> CollectPairs(const Map& secure, const Map& plain, SavedPairs& pairs) {
    for (const SaveFormatV1Key& key : SaveFormatV1Keys()) {
        const Map& store = key.plain ? plain : secure;
        const auto found = store.find(key.key);
        // A missing entry is no problem, since reading falls back to a default.
        if (found == store.end()) {
            continue;
        }
        const auto* number = std::get_if<std::int64_t>(&found->second);
        // True when the kinds disagree: a text key holding a number, or a number key holding a
        // text.
        if (IsTextKey(key.key) != !number) {
            return Entry(key.plain, key.key) +
                   (number ? " is a number, not a text" : " is a text, not a number");
        }
        // ReadInt would bound such a number, so the game would show a different value from the
        // stored one.
        if (number && (*number < INT_MIN || *number > INT_MAX)) {
            return Entry(key.plain, key.key) + " does not fit in a 32-bit number";
        }
        pairs.emplace(key.key,
                      number ? std::to_string(*number) : std::get<std::string>(found->second));
    }
    return std::nullopt;
}

struct ResultKey {
    int level;
    std::string_view name;
};

// The level a result key of the older layout names, in its exact spelling, or nothing.
std::optional<ResultKey> ParseResultKey(std::string_view key) {
    std::string_view digits;
    std::string_view name;
    if (key.starts_with("Score")) {
        digits = key.substr(5);
        name = "Score";
    } else if (key.starts_with("Level.") && key.ends_with(".StarsCount")) {
        // Cuts off "Level." (6 characters) and ".StarsCount" (11): "Level.007.StarsCount" has 20,
        // which leaves the 3 in "007".
        digits = key.substr(6, key.size() - 6 - 11);
        name = "Star";
    } else {
        return std::nullopt;
    }
    const auto level = ParseStoredInt(digits);
    const std::string spelled =
        level ? (name == "Score" ? SaveFormatV1ScoreKey(*level) : SaveFormatV1StarsKey(*level))
              : std::string();
    // The key is spelled anew from its number and must match exactly. "Score007" or
    // "Level.7.StarsCount" does not, and comes back as level 0, which ResultsProblem reports as
    // never read.
    return ResultKey{spelled == key ? level.value_or(0) : 0, name};
}

std::optional<std::string> ResultsProblem(const Map& secure, int highest, SaveLimits limits) {
    for (const auto& [key, value] : secure) {
        const auto result = ParseResultKey(key);
        // Keys that are not level results are passed over here; CollectPairs looks up the plain
        // values by name.
        if (!result) {
            continue;
        }
        if (result->level < 1 || result->level > highest) {
            return Entry(false, key) + " is never read: results are read for levels 1 to " +
                   "HighestLevelUnlocked=" + std::to_string(highest);
        }
        const auto* number = std::get_if<std::int64_t>(&value);
        if (!number) {
            return Entry(false, key) + " is a text, not a number";
        }
        if (auto problem =
                LevelResultProblem(result->level, result->name, *number, limits.levels)) {
            return Entry(false, key) + ": " + *problem;
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> SaveFormatV1Problem(const Map& secure, const Map& plain,
                                               SaveLimits limits) {
    for (const char* replaced : {"GameData", "LevelData"}) {
        if (secure.contains(replaced)) {
            return Entry(false, replaced) +
                   ": the one-key layout (\"OpenLevel\") is read in its place and replaces it";
        }
    }
    SavedPairs pairs;
    if (auto problem = CollectPairs(secure, plain, pairs)) {
        return problem;
    }
    if (auto problem = SavedPairsProblem(pairs, limits)) {
        return "one-key layout: " + *problem;
    }
    // Without the entry the highest level is 1, the same default ReadSaveFormatV1 uses, so results
    // of level 1 are still accepted.
    const auto highest = pairs.find("HighestLevelUnlocked");
    return ResultsProblem(
        secure, highest == pairs.end() ? 1 : ParseStoredInt(highest->second).value_or(1), limits);
}

}  // namespace lantaro
