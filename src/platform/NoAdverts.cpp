/*
 * Finishes a rewarded request with NoFill before ShowRewarded returns.
 */
#include "platform/NoAdverts.h"

namespace lantaro {

void NoAdverts::ShowRewarded(std::string_view, std::shared_ptr<RewardedRequest> request) {
    request->Finish(AdvertOutcome::NoFill);
}

}  // namespace lantaro
