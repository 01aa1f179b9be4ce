/*
 * Converts level results to and from the saved text. Reading goes by position, the first record
 * filling the first level, and changes only the fields the text supplies.
 */
#include "progress/LevelDataText.h"

#include "platform/Log.h"
#include "progress/GameDataText.h"
#include "progress/TextPieces.h"

namespace lantaro {

namespace {

void SetNumber(int& field, std::string_view value, std::size_t level, Log& log) {
    if (const auto parsed = ParseStoredInt(value)) {
        field = *parsed;
    } else {
        log.Warning("Saved result of level " + std::to_string(level + 1) +
                    " is not a number: kept " + std::to_string(field));
    }
}

// Pieces may come in any order, and a repeated name overwrites the earlier value. The index counts
// from 0; the log line adds 1.
void ReadRecord(std::string_view record, LevelData& level, std::size_t index, Log& log) {
    while (!record.empty()) {
        const std::string_view piece = TakePiece(record, '#');
        const std::size_t equals = piece.find('=');
        if (equals == std::string_view::npos) {
            continue;
        }
        const std::string_view name = piece.substr(0, equals);
        if (name == "Score") {
            SetNumber(level.Score, piece.substr(equals + 1), index, log);
        } else if (name == "Star") {
            SetNumber(level.StarCount, piece.substr(equals + 1), index, log);
        }
    }
}

}  // namespace

std::string WriteLevelData(const std::vector<LevelData>& levels) {
    std::string text;
    // "Score=0#Star=0" and its separator take 15 characters, so 16 per level suits short scores;
    // longer ones make the string grow.
    text.reserve(levels.size() * 16);
    for (const LevelData& level : levels) {
        if (!text.empty()) {
            text += '%';
        }
        text += "Score=" + std::to_string(level.Score) + "#Star=" + std::to_string(level.StarCount);
    }
    return text;
}

// With fewer records than levels, the remaining levels keep the values they came in with.
void ReadLevelData(std::string_view text, std::vector<LevelData>& levels, Log& log) {
    for (std::size_t index = 0; index < levels.size() && !text.empty(); ++index) {
        ReadRecord(TakePiece(text, '%'), levels[index], index, log);
    }
}

}  // namespace lantaro
