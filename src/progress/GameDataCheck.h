#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace lantaro {

// What a save is read against: the lives and gems the first launch grants (they replace the
// saved ones while the grant is still due) and the number of levels the game keeps.
struct SaveLimits {
    int life;
    int gems;
    int levels;
};

// A save's values by their "GameData" key, each as its text there ("1" for a set flag).
using SavedPairs = std::map<std::string, std::string, std::less<>>;

// Why the game would not show these values as given (one it would read differently, bound or
// replace, an open level beyond the highest unlocked), naming the key; nothing when every
// value reads as written. Keys must be "GameData" keys.
std::optional<std::string> SavedPairsProblem(const SavedPairs& pairs, SaveLimits limits);

// The same for a whole "GameData" text, which may also hold a pair the game skips (no "=", an
// unknown key).
std::optional<std::string> GameDataProblem(std::string_view text, SaveLimits limits);

}  // namespace lantaro
