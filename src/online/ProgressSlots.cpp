/*
 * Swaps the progress in the saved game between accounts, with one text entry per account in the
 * preferences store. A switch writes the outgoing slot first, then loads the incoming one and
 * records the new owner.
 */
#include "online/ProgressSlots.h"

#include <algorithm>
#include <cctype>

#include "online/ProgressCopy.h"
#include "platform/PreferencesStore.h"
#include "progress/GamePlayerPrefsData.h"

namespace lantaro {

bool ProgressSlots::IsUsableUserId(std::string_view userId) {
    // The lambda takes unsigned char because isalnum is undefined for negative char values.
    return !userId.empty() && userId.size() <= 64 &&
           std::all_of(userId.begin(), userId.end(),
                       [](unsigned char c) { return std::isalnum(c) != 0; });
}

std::string ProgressSlots::KeyOf(std::string_view userId) {
    return "ProgressSlot." + (userId.empty() ? std::string("offline") : std::string(userId));
}

bool ProgressSlots::Has(std::string_view userId) const {
    return store_.HasKey(KeyOf(userId));
}

void ProgressSlots::SwitchTo(GamePlayerPrefsData& saved, const std::string& userId) {
    if (saved.UserID == userId) {
        return;
    }
    const ProgressCopy current = CaptureProgress(saved);
    store_.SetString(KeyOf(saved.UserID), SlotText(current));
    const std::optional<ProgressCopy> kept =
        Has(userId) ? ReadSlotText(store_.GetString(KeyOf(userId))) : std::nullopt;
    // From offline to a new "abc", nothing is applied and the current values stay; from "abc" to a
    // new "xyz", they are reset to the defaults.
    if (kept) {
        ApplyProgress(*kept, saved);
    } else if (!saved.UserID.empty()) {
        ApplyProgress(ProgressCopy{}, saved);
    }
    saved.UserID = userId;
}

}  // namespace lantaro
