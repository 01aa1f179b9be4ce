#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "level/LevelDefinition.h"

namespace lantaro {

// A note on one line of a level file: why reading stopped there, or a warning about a cell
// that reads but most likely says something the game maker did not mean.
struct LevelLineNote {
    int line = 0;  // 1-based, counting empty lines too; 0 for the file as a whole
    std::string message;
};
using LevelReadError = LevelLineNote;

// "line N: message", or the message alone for the file as a whole.
std::string DescribeNote(const LevelLineNote& note);

// What the game does while a level file is read: the controller raises its limit-change event
// from a LIMIT line and re-initialises the star bar after a STARS line. Warnings go to
// `onWarning` when it is set.
struct LevelReadHooks {
    std::function<void(int amount)> onLimit;
    std::function<void()> onStars;
    std::function<void(const LevelLineNote& warning)> onWarning;
};

// The ranges the game can play; a value outside them stops reading at its line.
inline constexpr int kMaxGridSide = 64;
inline constexpr int kMaxLimit = 9999;            // moves or seconds
inline constexpr int kMaxStarScore = 10'000'000;  // the star bar scales scores by 100
inline constexpr int kMaxCollectCount = 9999;
inline constexpr int kPieceColors = 6;     // the colours pieces come in
inline constexpr int kMinPieceColors = 2;  // one colour would match without end

// Reads a level file's text into `definition`. Returns nullopt when every line read, otherwise
// the line that stopped reading; the lines before it stay stored and the faulty line stores
// nothing. Fields the text does not mention keep their values, so a definition reused after an
// earlier level writes its grid rows into that level's cells.
std::optional<LevelReadError> ProcessGameDataFromString(std::string_view text,
                                                        LevelDefinition& definition,
                                                        const LevelReadHooks& hooks = {});

}  // namespace lantaro
