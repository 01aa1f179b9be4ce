/*
 * Keeps the gem balance and the boost counts in the saved data. Gem changes here pass through
 * SetGems and boost changes through SetBoostCount; these two store the value, mark the save as
 * changed, hand it to the network managers and raise the change event.
 */
#include <algorithm>

#include "audio/SoundBase.h"
#include "online/NetworkManager.h"
#include "platform/World.h"
#include "progress/GamePlayerPrefsData.h"
#include "progress/InitScript.h"

namespace lantaro {

int InitScript::Gems() const {
    return GamePlayerPrefsData::Instance().Gems;
}

// The count is floored at 0 first, and the balance sent and the event carry the stored value: -5
// gives 0 in all three places.
void InitScript::SetGems(int count) {
    GamePlayerPrefsData& saved = GamePlayerPrefsData::Instance();
    saved.Gems = std::max(count, 0);
    saved.MarkChanged();
    NetworkManager::currencyManager().SetBalance(saved.Gems);
    GemCountChangeEvent().Raise(saved.Gems);
}

void InitScript::AddGems(int count) {
    SetGems(Gems() + count);
}

void InitScript::SpendGems(int count) {
    if (count < 0) {
        World::Current().log().Warning("A negative amount of gems cannot be spent: " +
                                       std::to_string(count));
        return;
    }
    SoundBase::Instance().PlayOneShot(SoundBase::Instance().ButtonSpendGems);
    SetGems(Gems() - count);
}

// A type without a stored counter comes back as null and counts as 0.
int InitScript::GetBoostCount(BoostType type) const {
    const int* count = GamePlayerPrefsData::Instance().BoostCount(type);
    return count ? *count : 0;
}

void InitScript::SetBoostCount(BoostType type, int count) {
    GamePlayerPrefsData& saved = GamePlayerPrefsData::Instance();
    if (int* stored = saved.BoostCount(type)) {
        *stored = count;
        saved.MarkChanged();
        NetworkManager::dataManager().SetBoosterData();
    }
    // Raised outside the branch, so listeners hear of the change even when the type has no stored
    // counter.
    BoostCountChangeEvent().Raise(type, count);
}

void InitScript::AddBoostCount(BoostType type, int count) {
    if (count > 0) {
        SetBoostCount(type, GetBoostCount(type) + count);
    }
}

void InitScript::SpendBoost(BoostType type) {
    SetBoostCount(type, GetBoostCount(type) - 1);
}

// The price plays no part here; this method only adds the pack to the count.
void InitScript::BuyBoost(BoostType type, int /*price*/, int count) {
    if (count <= 0) {
        World::Current().log().Warning("A pack of " + std::to_string(count) +
                                       " boosts cannot be bought");
        return;
    }
    SetBoostCount(type, GetBoostCount(type) + count);
}

}  // namespace lantaro
