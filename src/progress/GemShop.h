#pragma once

#include "progress/AdvertShop.h"

namespace lantaro {

// The free-gem part of the gem shop popup: once per period a rewarded advert grants gems.
class GemShop : public AdvertShop {
  public:
    Handle<TextLabel> FreeGemCount;

  protected:
    void OnEnable() override;
    int AdvertCounter() const override;
    bool CheckPeriod() override;
    float TimeLeft() override;
    bool TimerWithHours() const override;
    RewardedAdsType Reward() const override { return RewardedAdsType::GetGems; }
};

}  // namespace lantaro
