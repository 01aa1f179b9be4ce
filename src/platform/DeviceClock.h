#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Clock.h"

namespace lantaro {

// One instant of the device's calendar: seconds since 1970-01-01 00:00 UTC, and the offset of
// the local time it was read in.
struct DeviceTime {
    std::int64_t utcSeconds = 0;
    int utcOffsetSeconds = 0;  // east of UTC

    friend bool operator==(const DeviceTime&, const DeviceTime&) = default;
};

// "2026-12-24T16:03:24+01:00": the local date and time with its offset, so the text means one
// instant whatever the device's language or zone.
std::string FormatDeviceTime(const DeviceTime& time);
// Reads "YYYY-MM-DDTHH:MM:SS" (a space may stand for the T, fractions of a second are dropped)
// followed by "Z", "+HH:MM", "+HHMM" or nothing; with nothing the text is taken as local time
// at `defaultOffsetSeconds`. Nothing for anything else or an impossible date.
std::optional<DeviceTime> ParseDeviceTime(std::string_view text, int defaultOffsetSeconds = 0);

// The device's date and time, apart from game time: the lives timer and the shops' periods run
// on it, also while the game is closed. It follows the system clock until it is set (tests, the
// scripted player's --clock); from then on it moves with game time and with jumps, as when the
// game is closed or the phone sleeps, so a headless run gives the same result every time.
class DeviceClock {
  public:
    explicit DeviceClock(const Clock& gameClock) : gameClock_(gameClock) {}

    DeviceTime Now() const;
    void Set(const DeviceTime& time);
    // Moves a set clock on; a clock that follows the system is set first at its present reading.
    void Advance(std::int64_t seconds);
    bool isSet() const { return set_.has_value(); }

  private:
    const Clock& gameClock_;
    std::optional<DeviceTime> set_;
    Micros gameTimeAtSet_ = 0;
};

}  // namespace lantaro
