#pragma once

#include <functional>
#include <optional>

#include "platform/AdvertOutcome.h"

namespace lantaro {

// One rewarded-video request. Services report how it ended as often and as late as they like;
// only the first report reaches the result, so a repeated or late event can never grant twice.
class RewardedRequest {
  public:
    using Result = std::function<void(AdvertOutcome)>;

    explicit RewardedRequest(Result result) : result_(std::move(result)) {}

    // Runs the result with the first outcome reported; false for every later report.
    bool Finish(AdvertOutcome outcome);
    bool finished() const { return outcome_.has_value(); }
    std::optional<AdvertOutcome> outcome() const { return outcome_; }

  private:
    Result result_;
    std::optional<AdvertOutcome> outcome_;
};

}  // namespace lantaro
