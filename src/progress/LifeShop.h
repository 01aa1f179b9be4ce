#pragma once

#include "progress/AdvertShop.h"

namespace lantaro {

// The life shop popup: a full refill for gems, or once per period for a rewarded advert.
class LifeShop : public AdvertShop {
  public:
    int CostIfRefill = 12;

  protected:
    void OnEnable() override;
    int AdvertCounter() const override;
    bool CheckPeriod() override;
    float TimeLeft() override;
    bool TimerWithHours() const override;
    RewardedAdsType Reward() const override { return RewardedAdsType::GetLifes; }
};

}  // namespace lantaro
