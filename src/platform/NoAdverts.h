#pragma once

#include "platform/AdvertService.h"

namespace lantaro {

// The service of a build without adverts: nothing is ever ready, every request reports NoFill.
class NoAdverts final : public AdvertService {
  public:
    std::string_view name() const override { return "none"; }
    bool IsReady(std::string_view) override { return false; }
    void ShowRewarded(std::string_view, std::shared_ptr<RewardedRequest> request) override;
    bool ShowInterstitial(std::string_view) override { return false; }
};

}  // namespace lantaro
