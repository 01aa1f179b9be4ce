/*
 * Stores one untaken reward as text in the player's saved data and reads it back, where an empty
 * or malformed text counts as no reward.
 */
#include "map/PendingMapReward.h"

#include "progress/GameDataText.h"
#include "progress/GamePlayerPrefsData.h"

namespace lantaro {

std::string PendingMapReward::Text(BuildingRewardType type, int count) {
    return std::string(BuildingRewardName(type)) + ":" + std::to_string(count);
}

// Splits at the first colon and needs a known name other than none and a count above zero.
// "Gems:0" therefore yields nothing, and so does a text without a colon, such as the one Clear
// leaves.
std::optional<PendingMapReward> PendingMapReward::Parse(std::string_view text) {
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos) {
        return std::nullopt;
    }
    const auto type = BuildingRewardByName(text.substr(0, colon));
    const auto count = ParseStoredInt(text.substr(colon + 1));
    if (!type || *type == BuildingRewardType::none || !count || *count <= 0) {
        return std::nullopt;
    }
    return PendingMapReward{*type, *count};
}

std::optional<PendingMapReward> PendingMapReward::Saved() {
    return Parse(GamePlayerPrefsData::Instance().MapRewardPending);
}

// There is one slot, so keeping a reward replaces an earlier one still waiting.
void PendingMapReward::Keep(BuildingRewardType type, int count) {
    GamePlayerPrefsData& saved = GamePlayerPrefsData::Instance();
    saved.MapRewardPending = Text(type, count);
    saved.Save();
}

void PendingMapReward::Clear() {
    GamePlayerPrefsData& saved = GamePlayerPrefsData::Instance();
    saved.MapRewardPending.clear();
    saved.Save();
}

}  // namespace lantaro
