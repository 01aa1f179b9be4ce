#include "progress/GameDataCheck.h"

#include <climits>
#include <map>
#include <utility>

#include "progress/GameDataText.h"
#include "progress/GamePlayerPrefsData.h"
#include "progress/TextPieces.h"

namespace lantaro {

namespace {

using Kind = std::variant<bool, int, std::string>;

bool IsCount(std::string_view key) {
    return key == "Gems" || key.starts_with("Boost") || key == "LifeShopRefillCounter" ||
           key == "GemShopCounter";
}

std::pair<int, int> Range(std::string_view key, StartingGrant grant) {
    if (key == "Life") {
        return {0, grant.life};
    }
    if (key == "Language") {
        return {0, GamePlayerPrefsData::kLanguageCount};
    }
    return {IsCount(key) ? 0 : INT_MIN, INT_MAX};
}

std::optional<std::string> ValueProblem(std::string_view key, const Kind& kind,
                                        std::string_view value, StartingGrant grant) {
    const std::string pair = std::string(key) + "=" + std::string(value);
    if (std::holds_alternative<std::string>(kind)) {
        return std::nullopt;
    }
    if (std::holds_alternative<bool>(kind)) {
        if (value == "0" || value == "1") {
            return std::nullopt;
        }
        return pair + " is neither 0 nor 1";
    }
    const auto number = ParseStoredInt(value);
    if (!number) {
        return pair + " is not a whole number";
    }
    const auto [low, high] = Range(key, grant);
    if (*number < low || *number > high) {
        return pair + " is outside " + std::to_string(low) + " to " + std::to_string(high);
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> GameDataProblem(std::string_view text, StartingGrant grant) {
    std::map<std::string_view, Kind> kinds;
    for (const GameDataValue& pair : GameDataValues(GamePlayerPrefsData{})) {
        kinds.emplace(pair.key, pair.value);
    }
    std::map<std::string_view, std::string_view> given;
    while (!text.empty()) {
        const std::string_view piece = TakePiece(text, '#');
        if (piece.empty()) {
            continue;
        }
        const std::size_t equals = piece.find('=');
        if (equals == std::string_view::npos) {
            return "\"" + std::string(piece) + "\" is not KEY=VALUE";
        }
        const std::string_view key = piece.substr(0, equals);
        const auto kind = kinds.find(key);
        if (kind == kinds.end()) {
            return "unknown key \"" + std::string(key) + "\"";
        }
        const std::string_view value = piece.substr(equals + 1);
        if (auto problem = ValueProblem(key, kind->second, value, grant)) {
            return problem;
        }
        given[key] = value;
    }
    // A missing "Launched" reads as the grant still due, as on a first run.
    if (!given.contains("Launched") || given["Launched"] == "1") {
        const std::pair<std::string_view, int> granted[] = {{"Gems", grant.gems},
                                                            {"Life", grant.life}};
        for (const auto& [key, value] : granted) {
            if (given.contains(key) && ParseStoredInt(given[key]) != value) {
                return "Launched=1 gives the first launch's " + std::string(key) + "=" +
                       std::to_string(value) + " in place of " + std::string(key) + "=" +
                       std::string(given[key]) + "; Launched=0 keeps it";
            }
        }
    }
    return std::nullopt;
}

}  // namespace lantaro
