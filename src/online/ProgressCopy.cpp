/*
 * Converts progress between the live save, a plain ProgressCopy and JSON. CaptureProgress and
 * ApplyProgress copy out of and into the save; BackendFields and ReadBackendProgress write and
 * read the backend's record; SlotText and ReadSlotText build on those two and add the chosen level
 * and the revealed areas, which that record lacks. Writing holds numbers within their limits,
 * while reading gives none if a field the record needs is unusable.
 */
#include "online/ProgressCopy.h"

#include <algorithm>

#include "online/JsonFields.h"
#include "progress/GamePlayerPrefsData.h"

namespace lantaro {

namespace {

int Held(int value, int low, int high) {
    return std::clamp(value, low, high);
}

// Holds each value within [0, high], the range ReadList accepts: with a high of 3, a value of 5 is
// written as 3.
template <class List>
nlohmann::json HeldList(const List& values, int high) {
    nlohmann::json list = nlohmann::json::array();
    for (const int value : values) {
        list.push_back(Held(value, 0, high));
    }
    return list;
}

// `count` whole numbers within [0, high] into `target`, or false.
template <class List>
bool ReadList(const nlohmann::json& record, const char* key, std::size_t count, int high,
              List& target) {
    const auto found = record.find(key);
    // The length must match exactly; a shorter or longer list is refused rather than filled up or
    // cut.
    if (found == record.end() || !found->is_array() || found->size() != count) {
        return false;
    }
    for (std::size_t i = 0; i < count; ++i) {
        const nlohmann::json& value = (*found)[i];
        // Compared as long long before narrowing to int, so 4294967297 is refused instead of
        // turning into 1. A number with a fraction part, even 2.0, is refused as well.
        if (!value.is_number_integer() || value.get<long long>() < 0 ||
            value.get<long long>() > high) {
            // Earlier entries of the target are already written by now, so the caller must drop it
            // on false, as ReadBackendProgress does with its whole copy.
            return false;
        }
        target[i] = value.get<int>();
    }
    return true;
}

}  // namespace

// The chosen level and the revealed areas are not compared, so copies that differ only in those
// count as the same.
bool ProgressCopy::SameAs(const ProgressCopy& other) const {
    return openLevel == other.openLevel && stars == other.stars && scores == other.scores &&
           gems == other.gems && boosts == other.boosts;
}

ProgressCopy CaptureProgress(const GamePlayerPrefsData& saved) {
    ProgressCopy copy;
    copy.openLevel = saved.HighestLevelUnlocked();
    // Levels count from 1 and the arrays from 0. The loop ends at the smaller of the two level
    // counts, so neither side is read or written past its end.
    for (int level = 1; level <= ProgressCopy::kLevels && level <= saved.LevelCount; ++level) {
        const LevelData& data = saved.LevelsData[static_cast<std::size_t>(level - 1)];
        copy.stars[static_cast<std::size_t>(level - 1)] = data.StarCount;
        copy.scores[static_cast<std::size_t>(level - 1)] = data.Score;
    }
    copy.gems = saved.Gems;
    for (int b = 0; b < kBoostTypeCount; ++b) {
        copy.boosts[static_cast<std::size_t>(b)] = *saved.BoostCount(static_cast<BoostType>(b));
    }
    copy.chosenLevel = saved.OpenLevel();
    copy.areasRevealed = saved.HighestMapRevealed();
    return copy;
}

void ApplyProgress(const ProgressCopy& copy, GamePlayerPrefsData& saved) {
    saved.InitSavedData();
    for (int level = 1; level <= ProgressCopy::kLevels && level <= saved.LevelCount; ++level) {
        LevelData& data = saved.LevelsData[static_cast<std::size_t>(level - 1)];
        data.StarCount = copy.stars[static_cast<std::size_t>(level - 1)];
        data.Score = copy.scores[static_cast<std::size_t>(level - 1)];
    }
    saved.SetHighestLevelUnlocked(copy.openLevel);
    // The chosen level is held to the levels this copy has open: 12 chosen with 9 open gives 9.
    // The open level must be at least 1, as std::clamp needs its low bound not above its high one.
    saved.SetOpenLevel(std::clamp(copy.chosenLevel, 1, copy.openLevel));
    saved.SetHighestMapRevealed(copy.areasRevealed);
    saved.Gems = copy.gems;
    for (int b = 0; b < kBoostTypeCount; ++b) {
        *saved.BoostCount(static_cast<BoostType>(b)) = copy.boosts[static_cast<std::size_t>(b)];
    }
}

nlohmann::json BackendFields(const ProgressCopy& copy, const std::string& savedAt) {
    return {{"openLevel", Held(copy.openLevel, 1, ProgressCopy::kLevels)},
            {"stars", HeldList(copy.stars, 3)},
            {"scores", HeldList(copy.scores, ProgressCopy::kMaxScore)},
            {"gems", Held(copy.gems, 0, ProgressCopy::kMaxGems)},
            {"boosts", HeldList(copy.boosts, ProgressCopy::kMaxBoosts)},
            {"savedAt", savedAt}};
}

std::optional<ProgressCopy> ReadBackendProgress(const nlohmann::json& record) {
    if (!record.is_object()) {
        return std::nullopt;
    }
    ProgressCopy copy;
    const auto open = IntField(record, "openLevel", 1, ProgressCopy::kLevels);
    const auto gems = IntField(record, "gems", 0, ProgressCopy::kMaxGems);
    if (!open || !gems || !ReadList(record, "stars", ProgressCopy::kLevels, 3, copy.stars) ||
        !ReadList(record, "scores", ProgressCopy::kLevels, ProgressCopy::kMaxScore, copy.scores) ||
        !ReadList(record, "boosts", kBoostTypeCount, ProgressCopy::kMaxBoosts, copy.boosts)) {
        return std::nullopt;
    }
    copy.openLevel = *open;
    copy.gems = *gems;
    // The record holds neither of the next two values, so both come from the open level: level 20
    // gives (20 - 1) / 20 + 1 = 1 area, and level 21 gives 2.
    copy.chosenLevel = *open;
    // Twenty levels an area: every area up to the open level's has been shown.
    copy.areasRevealed = (*open - 1) / 20 + 1;
    return copy;
}

std::string SlotText(const ProgressCopy& copy) {
    nlohmann::json text = BackendFields(copy, {});
    text.erase("savedAt");
    text["chosenLevel"] = copy.chosenLevel;
    text["areasRevealed"] = copy.areasRevealed;
    return text.dump();
}

std::optional<ProgressCopy> ReadSlotText(const std::string& text) {
    // With exceptions turned off, bad text parses to a discarded value, which is no object, so
    // ReadBackendProgress returns none for it.
    const nlohmann::json record = nlohmann::json::parse(text, nullptr, false);
    std::optional<ProgressCopy> copy = ReadBackendProgress(record);
    if (copy) {
        // These replace the values derived from the open level. An unusable one falls back to
        // level 1 or no areas instead of losing the whole slot.
        copy->chosenLevel = IntField(record, "chosenLevel", 1, copy->openLevel).value_or(1);
        copy->areasRevealed = IntField(record, "areasRevealed", 0, 1000).value_or(0);
    }
    return copy;
}

}  // namespace lantaro
