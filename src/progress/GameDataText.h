#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace lantaro {

class GamePlayerPrefsData;
class Log;

// One pair of the "GameData" text: its stored key and the field's value.
struct GameDataValue {
    std::string_view key;
    std::variant<bool, int, std::string> value;
};
// The 28 pairs in their stored order.
std::vector<GameDataValue> GameDataValues(const GamePlayerPrefsData& data);

// The "GameData" text: "Key=value" pairs joined by "#", in a fixed order; the last three
// (a pending map reward, tap-to-swap, reduced motion) only while set. Booleans are "1" or
// "0", text values are percent-escaped.
std::string WriteGameData(const GamePlayerPrefsData& data);
// Sets each field whose pair occurs. Unknown keys and pairs without "=" are skipped; an
// integer that does not parse keeps the field's value, with a log line.
void ReadGameData(std::string_view text, GamePlayerPrefsData& data, Log& log);

// A whole decimal number, nothing before or after it.
std::optional<int> ParseStoredInt(std::string_view text);

// Counts that cannot be negative read as 0, and a language index out of range as the first
// language, each with a log line.
void CorrectLoadedValues(GamePlayerPrefsData& data, Log& log);

}  // namespace lantaro
