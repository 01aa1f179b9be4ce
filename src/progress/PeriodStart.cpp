/*
 * Writes and reads the start time of a period as text. Parsing tries the ISO form first; only when
 * that fails is the older local form rewritten as ISO and sent through the same parser, so both
 * end in one kind of result.
 */
#include "progress/PeriodStart.h"

#include <cstdio>

namespace lantaro {

namespace {

// Local seconds of 0001-01-01T00:00:00 counted from 1970-01-01T00:00:00.
constexpr std::int64_t kZeroDateLocalSeconds = -62'135'596'800;

// "12/24/2026 4:03:24 PM" or "12/24/2026 16:03:24" as the ISO text of the same local time.
std::optional<std::string> OldLocalFormToIso(std::string_view text) {
    const std::string copy(text);
    int month = 0;
    int day = 0;
    int year = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int used = 0;
    // %n is not counted among the six conversions; it records where the AM/PM mark, if there is
    // one, must begin.
    if (std::sscanf(copy.c_str(), "%2d/%2d/%4d %2d:%2d:%2d%n", &month, &day, &year, &hour, &minute,
                    &second, &used) != 6) {
        return std::nullopt;
    }
    const std::string_view rest = text.substr(static_cast<std::size_t>(used));
    if (rest == " PM" || rest == " AM") {
        if (hour < 1 || hour > 12) {
            return std::nullopt;
        }
        // 12 wraps to 0 before the PM half is added: 12 AM gives 0, 12 PM gives 12 and 4 PM gives
        // 16.
        hour = hour % 12 + (rest == " PM" ? 12 : 0);
    } else if (!rest.empty()) {
        return std::nullopt;
    }
    char iso[32];
    std::snprintf(iso, sizeof iso, "%04d-%02d-%02dT%02d:%02d:%02d", year, month, day, hour, minute,
                  second);
    return std::string(iso);
}

}  // namespace

std::string FormatPeriodStart(const DeviceTime& time) {
    return FormatDeviceTime(time);
}

std::optional<DeviceTime> ParsePeriodStart(std::string_view text, int localOffsetSeconds) {
    if (auto iso = ParseDeviceTime(text, localOffsetSeconds)) {
        return iso;
    }
    if (const auto converted = OldLocalFormToIso(text)) {
        return ParseDeviceTime(*converted, localOffsetSeconds);
    }
    return std::nullopt;
}

bool IsNoPeriod(std::string_view text) {
    if (text.empty()) {
        return true;
    }
    // Adding the offset back gives local seconds, so a zero date matches whatever offset it was
    // written with. Text that cannot be parsed gives false, not "no period".
    const auto time = ParsePeriodStart(text, 0);
    return time && time->utcSeconds + time->utcOffsetSeconds == kZeroDateLocalSeconds;
}

}  // namespace lantaro
