#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "progress/BoostType.h"

namespace lantaro {

class GamePlayerPrefsData;

// One player's progress as it is kept in a slot on the device and as the backend keeps it:
// levels reached, stars and best scores, gems and boosts. Lives, timers and settings belong to
// the device, not to an account, and are not part of it.
struct ProgressCopy {
    static constexpr int kLevels = 100;
    static constexpr int kMaxScore = 100'000'000;
    static constexpr int kMaxGems = 1'000'000;
    static constexpr int kMaxBoosts = 9999;

    int openLevel = 1;  // the highest level open
    std::vector<int> stars = std::vector<int>(kLevels);
    std::vector<int> scores = std::vector<int>(kLevels);
    int gems = 0;
    std::array<int, kBoostTypeCount> boosts{};
    // Kept only on the device: the level the map has chosen and the areas shown.
    int chosenLevel = 1;
    int areasRevealed = 0;

    // The values the backend compares and keeps.
    bool SameAs(const ProgressCopy& other) const;
};

ProgressCopy CaptureProgress(const GamePlayerPrefsData& saved);
void ApplyProgress(const ProgressCopy& copy, GamePlayerPrefsData& saved);

// The fields of the backend's Progress record; values are held to the ranges it accepts.
nlohmann::json BackendFields(const ProgressCopy& copy, const std::string& savedAt);
// A Progress record from the backend, or nothing when a field is missing or out of range.
std::optional<ProgressCopy> ReadBackendProgress(const nlohmann::json& record);

// The device slot's text: the backend's fields and the device-only ones.
std::string SlotText(const ProgressCopy& copy);
std::optional<ProgressCopy> ReadSlotText(const std::string& text);

}  // namespace lantaro
