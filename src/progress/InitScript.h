#pragma once

#include <string>
#include <vector>

#include "level/GameState.h"
#include "platform/Event.h"
#include "progress/BoostType.h"

namespace lantaro {

// What a rewarded advert grants when it is watched to the end.
enum class RewardedAdsType { GetLifes = 0, GetGems = 1, GetGoOn = 2 };

// The player economy: lives with their timer, gems, the boost inventory, the shops' advert
// periods, and the hooks the level controller calls (interstitial schedule, rating request).
// It holds the rules and the configuration; every value it manages lives in the saved data,
// and each change of lives, gems or boosts is saved at the end of its frame. One per world.
class InitScript {
  public:
    static InitScript& Instance();

    // Lives.
    int CapOfLife = 5;
    float TotalTimeForRestLifeHours = 0;
    float TotalTimeForRestLifeMin = 15;
    float TotalTimeForRestLifeSec = 60;
    float TotalTimeForLifeShopHours = 0;
    float TotalTimeForLifeShopMin = 15;
    float TotalTimeForLifeShopSec = 60;
    bool losingLifeEveryGame = false;
    // Gems.
    int FirstGems = 20;
    int rewardedGems = 5;
    float TotalTimeForGemShopHours = 0;
    float TotalTimeForGemShopMin = 15;
    float TotalTimeForGemShopSec = 60;

    static Event<>& LifeNotFullEvent();
    static Event<>& LifeFullEvent();
    static Event<int>& GemCountChangeEvent();
    static Event<BoostType, int>& BoostCountChangeEvent();

    // The first launch's lives and gems, granted once the saved data is loaded, and only once.
    void GrantFirstLaunch();

    int Life() const;
    // Stored within 0 and CapOfLife; reaching the cap raises LifeFullEvent, and every write
    // that leaves the lives below the cap raises LifeNotFullEvent.
    void SetLife(int value);
    void AddLife(int count);
    // Nothing when no life is left.
    void SpendLife(int count);
    void RestoreLifes();
    bool IsMaxLife() const;

    float TotalTimeForRestLife() const;
    float TotalTimeForLifeShop() const;
    float TotalTimeForGemShop() const;
    // Seconds left in each running period, within 0 and the period's length: 0 when none runs.
    // A start in the future (the clock was set back) or one that cannot be read starts the
    // period again from now.
    float MapLifeTimer();
    float LifeShopRefillTimer();
    float GemShopTimer();
    // The device clock's present instant as a saved start time.
    std::string Now() const;

    int Gems() const;
    // Stored as at least 0.
    void SetGems(int count);
    void AddGems(int count);
    // A negative amount spends nothing.
    void SpendGems(int count);

    // 0 for None and any value that names no boost.
    int GetBoostCount(BoostType type) const;
    // Stores the count unchanged for the eight boosts; raises BoostCountChangeEvent for every
    // type, None included.
    void SetBoostCount(BoostType type, int count);
    // Only a positive count adds.
    void AddBoostCount(BoostType type, int count);
    void SpendBoost(BoostType type);
    // A bought pack adds to the boosts already owned; the gems are taken by the caller.
    void BuyBoost(BoostType type, int price, int count);

    // The shops' advert periods: a period over gives the next advert back (the counter drops,
    // the period ends or starts again). Each returns whether the counter changed.
    bool CheckLifeShopPeriod();
    bool CheckGemShopPeriod();
    // What a watched advert grants, for the adverts to call: a full set of lives, or free gems,
    // each counting the advert and starting its period.
    void GrantLifeRefillAdvert();
    void GrantFreeGemAdvert();

    // Starts a rewarded advert that grants `reward` when watched to the end. No advert service
    // is connected yet, so a request grants nothing.
    RewardedAdsType currentReward = RewardedAdsType::GetLifes;
    void ShowRewardedAds(RewardedAdsType reward);

    // One row of the interstitial schedule: every `everyLevel`-th entry into `gameEvent`
    // shows an advert; 0 never does.
    struct AdEvent {
        GameState gameEvent;
        int everyLevel = 0;
        int calls = 0;
    };
    std::vector<AdEvent> adsEvents;
    int interstitialsShown = 0;

    void CheckAdsEvents(GameState state);
    // Opens the rating popup.
    void ShowRate();

  private:
    float PeriodLeft(std::string& start, float length);
    bool CheckAdvertPeriod(int& counter, std::string& start, float left);
};

}  // namespace lantaro
