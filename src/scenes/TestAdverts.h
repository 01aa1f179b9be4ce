#pragma once

#include "platform/AdvertService.h"

namespace lantaro {

// The advertising service for trying every advert flow without an outside service: a
// full-screen stand-in advert with a countdown and a close button. It stands in for both
// services. Told what the next rewarded request does, it fills it (the advert shows), has
// nothing to show, fails or reports it skipped; each request then goes back to filling.
class TestAdverts final : public AdvertService {
  public:
    static constexpr float kAdvertSeconds = 5;

    std::string_view name() const override { return "test"; }
    // Watched stands for filling: the advert shows and the player decides.
    void TellNext(AdvertOutcome outcome) { next_ = outcome; }
    AdvertOutcome next() const { return next_; }
    bool showing() const;

    bool IsReady(std::string_view placement) override;
    void ShowRewarded(std::string_view placement,
                      std::shared_ptr<RewardedRequest> request) override;
    bool ShowInterstitial(std::string_view placement) override;

  private:
    AdvertOutcome next_ = AdvertOutcome::Watched;
};

}  // namespace lantaro
