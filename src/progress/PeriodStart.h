#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/DeviceClock.h"

namespace lantaro {

// The saved start of a period that runs while the game is closed (the lives timer, the shops'
// adverts). Written as ISO 8601 with the offset, so it means one instant whatever the device's
// language or zone; the local "month/day/year hour:minute:second" text of older saves is still
// read, as local time at `localOffsetSeconds`.
std::string FormatPeriodStart(const DeviceTime& time);
std::optional<DeviceTime> ParsePeriodStart(std::string_view text, int localOffsetSeconds);
// Empty text and the zero date (1 January of year 1, midnight) both mean no period runs.
bool IsNoPeriod(std::string_view text);

}  // namespace lantaro
