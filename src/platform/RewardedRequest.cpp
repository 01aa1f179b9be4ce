#include "platform/RewardedRequest.h"

namespace lantaro {

bool RewardedRequest::Finish(AdvertOutcome outcome) {
    if (outcome_) {
        return false;
    }
    outcome_ = outcome;
    // Dropped before it runs: whatever it captured goes with it, and a result that reports
    // again from inside itself finds the request finished.
    Result result = std::move(result_);
    result_ = nullptr;
    if (result) {
        result(outcome);
    }
    return true;
}

}  // namespace lantaro
