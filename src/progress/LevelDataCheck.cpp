/*
 * Checks level results and returns the first problem found as a message, or nothing when all is
 * well. LevelDataProblem splits a whole text into records by "%" and pieces by "#", and hands each
 * number to LevelResultProblem for the level, name and range rules.
 */
#include "progress/LevelDataCheck.h"

#include <cstdint>
#include <limits>

#include "progress/GameDataText.h"
#include "progress/LevelData.h"
#include "progress/TextPieces.h"

namespace lantaro {

namespace {

std::string LevelName(int level) {
    return "level " + std::to_string(level);
}

}  // namespace

std::optional<std::string> LevelResultProblem(int level, std::string_view name, std::int64_t value,
                                              int levels) {
    if (level < 1 || level > levels) {
        return LevelName(level) + " is not kept: the game keeps levels 1 to " +
               std::to_string(levels);
    }
    const std::string given =
        LevelName(level) + " " + std::string(name) + "=" + std::to_string(value);
    // A score may go up to the largest int, the type LevelData stores it in; stars have the lower
    // limit. "Star=4" on level 1 gives "level 1 Star=4 is outside 0 to 3".
    std::int64_t most = std::numeric_limits<int>::max();
    if (name == "Star") {
        most = LevelData::kMostStars;
    } else if (name != "Score") {
        return LevelName(level) + ": unknown name \"" + std::string(name) + "\"";
    }
    if (value < 0 || value > most) {
        return given + " is outside 0 to " + std::to_string(most);
    }
    return std::nullopt;
}

std::optional<std::string> LevelDataProblem(std::string_view text, SaveLimits limits) {
    // The level number comes from the record's position alone, so an empty record still uses up a
    // number.
    for (int level = 1; !text.empty(); ++level) {
        std::string_view record = TakePiece(text, '%');
        while (!record.empty()) {
            const std::string_view piece = TakePiece(record, '#');
            if (piece.empty()) {
                continue;
            }
            const std::size_t equals = piece.find('=');
            if (equals == std::string_view::npos) {
                return LevelName(level) + ": \"" + std::string(piece) + "\" is not NAME=VALUE";
            }
            const std::string_view name = piece.substr(0, equals);
            const std::string_view value = piece.substr(equals + 1);
            const auto number = ParseStoredInt(value);
            // An unreadable value is reported here only for known names. With another name it goes
            // on as 0, so that the message is about the level or the name.
            if (!number && (name == "Score" || name == "Star")) {
                return LevelName(level) + " " + std::string(piece) + " is not a whole number";
            }
            if (auto problem = LevelResultProblem(level, name, number.value_or(0), limits.levels)) {
                return problem;
            }
        }
    }
    return std::nullopt;
}

}  // namespace lantaro
