#pragma once

#include <optional>
#include <string>

#include "platform/PreferencesStore.h"
#include "progress/GameDataCheck.h"

namespace lantaro {

// Why the game would not show an older one-key-per-value save as given: a value of the wrong
// kind or out of range, a level result it never reads, "GameData" or "LevelData" beside it
// (the older layout is read in their place and replaces them), naming the store and key;
// nothing when every value reads as written.
std::optional<std::string> SaveFormatV1Problem(const MemoryPreferencesStore::Map& secure,
                                               const MemoryPreferencesStore::Map& plain,
                                               SaveLimits limits);

}  // namespace lantaro
