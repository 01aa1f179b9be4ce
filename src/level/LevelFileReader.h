#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "level/LevelDefinition.h"

namespace lantaro {

// What the game does while a level file is read: the controller raises its limit-change event
// from a LIMIT line and re-initialises the star bar after a STARS line.
struct LevelReadHooks {
    std::function<void(int amount)> onLimit;
    std::function<void()> onStars;
};

// Why a level file stopped being read.
struct LevelReadError {
    int line = 0;  // 1-based, counting empty lines too
    std::string message;
};

// The largest grid side a level file may ask for.
inline constexpr int kMaxGridSide = 64;

// Reads a level file's text into `definition`. Returns nullopt when every line read, otherwise
// the line that stopped reading; the lines before it stay stored and the faulty line stores
// nothing. Fields the text does not mention keep their values, so a definition reused after an
// earlier level writes its grid rows into that level's cells.
std::optional<LevelReadError> ProcessGameDataFromString(std::string_view text,
                                                        LevelDefinition& definition,
                                                        const LevelReadHooks& hooks = {});

}  // namespace lantaro
