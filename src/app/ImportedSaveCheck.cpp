/*
 * Picks the check that suits the format of an imported save and passes on the first problem it
 * reports. Entries that hold the V1 format go whole to that format's check; otherwise the GameData
 * and LevelData texts are checked one after the other, against the same limits.
 */
#include "app/ImportedSaveCheck.h"

#include "progress/GameDataCheck.h"
#include "progress/GamePlayerPrefsData.h"
#include "progress/InitScript.h"
#include "progress/LevelDataCheck.h"
#include "progress/SaveFormatV1.h"
#include "progress/SaveFormatV1Check.h"

namespace lantaro {

namespace {

using Check = std::optional<std::string> (*)(std::string_view, SaveLimits);

// A missing key is no problem. A number under the key "GameData" gives: secure "GameData": is a
// number, not a text.
std::optional<std::string> TextProblem(const SaveEntries& entries, const char* key, Check check,
                                       SaveLimits limits) {
    const auto found = entries.secure.find(key);
    if (found == entries.secure.end()) {
        return std::nullopt;
    }
    const std::string entry = std::string("secure \"") + key + "\": ";
    const auto* text = std::get_if<std::string>(&found->second);
    if (!text) {
        return entry + "is a number, not a text";
    }
    if (auto problem = check(*text, limits)) {
        return entry + *problem;
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> ImportedSaveProblem(const SaveEntries& entries) {
    // The limits come from freshly made objects, not from the singletons of a game in progress.
    const InitScript economy;
    const SaveLimits limits{economy.CapOfLife, economy.FirstGems, GamePlayerPrefsData{}.LevelCount};
    if (HasSaveFormatV1(MemoryPreferencesStore(entries.secure))) {
        return SaveFormatV1Problem(entries.secure, entries.plain, limits);
    }
    if (auto problem = TextProblem(entries, "GameData", GameDataProblem, limits)) {
        return problem;
    }
    return TextProblem(entries, "LevelData", LevelDataProblem, limits);
}

}  // namespace lantaro
