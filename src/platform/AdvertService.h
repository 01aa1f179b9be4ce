#pragma once

#include <memory>
#include <string_view>

#include "platform/RewardedRequest.h"

namespace lantaro {

// An outside advertising service, addressed by placement names (or ad unit ids). Every call
// is made on the main thread and a service reports back there.
class AdvertService {
  public:
    virtual ~AdvertService() = default;

    virtual std::string_view name() const = 0;
    // Whether the placement has a video ready to show now.
    virtual bool IsReady(std::string_view placement) = 0;
    // Shows the placement's rewarded video and reports how it ended on `request`, at once or
    // in a later frame; a placement with nothing ready reports NoFill.
    virtual void ShowRewarded(std::string_view placement,
                              std::shared_ptr<RewardedRequest> request) = 0;
    // Shows a plain video or interstitial; whether one was shown.
    virtual bool ShowInterstitial(std::string_view placement) = 0;
};

}  // namespace lantaro
