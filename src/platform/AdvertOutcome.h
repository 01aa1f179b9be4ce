#pragma once

#include <string_view>

namespace lantaro {

// How an advert request ended: watched to the end, nothing to show (no fill), the service
// failed, or the player closed it early.
enum class AdvertOutcome { Watched, NoFill, Failed, Skipped };

std::string_view AdvertOutcomeName(AdvertOutcome outcome);

}  // namespace lantaro
