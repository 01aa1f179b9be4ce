#pragma once

#include <functional>
#include <string>
#include <vector>

#include "level/GameState.h"
#include "platform/AdvertOutcome.h"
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

    // Adverts. The services are asked in turn, video adverts first: an even request tries the
    // video-advert service and falls back to the mobile-ads service when it has nothing ready.
    enum class AdSourceType { VideoAds = 0, AdMob = 1 };
    RewardedAdsType currentReward = RewardedAdsType::GetLifes;
    AdSourceType LastAdSource = AdSourceType::VideoAds;
    int adSourceCounter = 0;
    bool enableVideoAds = true;
    bool enableGoogleMobileAds = true;
    bool enableChartboostAds = false;
    std::string rewardedVideoZone;
    std::string admobUIDAndroid;
    std::string admobRewardedUIDAndroid;

    // Starts one rewarded advert. Its own reward travels with it and is granted at most once,
    // only when it is watched to the end; a continue only while the second-chance offer it
    // was asked from is still open. With no video to show the player is told so.
    void ShowRewardedAds(RewardedAdsType reward);
    // The same for a reward of the caller's: `watched` runs only when the advert was watched to
    // the end.
    void ShowRewardedAds(std::function<void()> watched);
    // Whether the video-advert service has a rewarded placement ready; picks that placement.
    bool GetRewardedVideoAdsReady();
    // Grants a watched advert's reward; `offer` is the state entry the advert was asked in.
    void CheckRewardedAds(RewardedAdsType reward, int offer);

    enum class AdType { AdmobInterstitial = 0, ChartboostInterstitial = 1, VideoAdsVideo = 2 };
    // One row of the interstitial schedule: every `everyLevel`-th entry into `gameEvent`
    // shows an advert; 0 never does. `calls` counts the entries of this run.
    struct AdEvent {
        GameState gameEvent;
        AdType adType = AdType::AdmobInterstitial;
        int everyLevel = 0;
        int calls = 0;
    };
    std::vector<AdEvent> adsEvents;
    int interstitialsShown = 0;

    void CheckAdsEvents(GameState state);
    void ShowAdByType(AdType adType);
    void ShowAds(bool chartboost);
    void ShowVideo();
    // Opens the rating popup.
    void ShowRate();

  private:
    float PeriodLeft(std::string& start, float length);
    bool CheckAdvertPeriod(int& counter, std::string& start, float left);
    void RequestRewarded(std::function<void()> watched);
    void RewardedFinished(AdvertOutcome outcome, const std::function<void()>& watched);
    bool GrantContinue(int offer);

    // Entries into a game state so far: a continue advert grants only if none came after
    // the one it was asked in.
    int stateEntries_ = 0;
};

}  // namespace lantaro
