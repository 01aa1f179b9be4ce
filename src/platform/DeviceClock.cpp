/*
 * Tells the device's time as UTC seconds with an offset, and turns such times into text and back.
 * Until a time is set, Now reads the system clock; after Set or Advance it counts on from the set
 * time by the game clock. Text holds local time, so the offset is added before formatting and
 * subtracted after parsing, with the day conversions between date and day number in the middle.
 */
#include "platform/DeviceClock.h"

#include <charconv>
#include <cstdio>
#include <ctime>

namespace lantaro {

namespace {

constexpr std::int64_t kSecondsPerDay = 86'400;

// Days since 1970-01-01 of a proleptic Gregorian date, and back (H. Hinnant's algorithms).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // Years run from March here, which puts the leap day last; January and February count to the
    // year before.
    y -= m <= 2;
    // Division rounds towards zero, so negative years are shifted first: year -1 gives -400 / 400
    // = -1, not 0.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    // March is month 0: 1 March gives day 0 and 1 January (153 * 10 + 2) / 5 = 306.
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

struct Civil {
    std::int64_t year;
    unsigned month;
    unsigned day;
};

Civil CivilFromDays(std::int64_t z) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    // Takes out the leap days before dividing: the era's last day, 146096, gives 145999 / 365 =
    // 399, where a plain division would give 400.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    // January and February go back to the calendar year that begins with them.
    return {static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2), m, d};
}

// Rounds down, so one second before 1970 is day -1 with second of day 86399, not a negative time
// on day 0.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

bool IsLeap(std::int64_t y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

unsigned DaysInMonth(std::int64_t y, unsigned m) {
    static constexpr unsigned kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

// Reads exactly `digits` digits at `pos`.
bool ReadNumber(std::string_view text, std::size_t& pos, int digits, int& value) {
    if (pos + static_cast<std::size_t>(digits) > text.size()) {
        return false;
    }
    const char* begin = text.data() + pos;
    const char* end = begin + digits;
    // Checked first because from_chars would take a minus sign or stop early at a stray character.
    for (const char* c = begin; c != end; ++c) {
        if (*c < '0' || *c > '9') {
            return false;
        }
    }
    std::from_chars(begin, end, value);
    pos += static_cast<std::size_t>(digits);
    return true;
}

// Moves pos only on a match, so a caller can try one character after another.
bool Expect(std::string_view text, std::size_t& pos, char c) {
    if (pos < text.size() && text[pos] == c) {
        ++pos;
        return true;
    }
    return false;
}

std::optional<int> ReadOffset(std::string_view text, std::size_t& pos, int defaultOffset) {
    // Must come first, as the tests below read text[pos].
    if (pos == text.size()) {
        return defaultOffset;
    }
    if (text[pos] == 'Z' && pos + 1 == text.size()) {
        ++pos;
        return 0;
    }
    if (text[pos] != '+' && text[pos] != '-') {
        return std::nullopt;
    }
    const int sign = text[pos++] == '-' ? -1 : 1;
    int hours = 0;
    int minutes = 0;
    if (!ReadNumber(text, pos, 2, hours)) {
        return std::nullopt;
    }
    // The colon is optional: +05:30 and +0530 both give 19800.
    Expect(text, pos, ':');
    if (!ReadNumber(text, pos, 2, minutes) || pos != text.size() || hours > 18 || minutes > 59) {
        return std::nullopt;
    }
    return sign * (hours * 3600 + minutes * 60);
}

DeviceTime SystemNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {static_cast<std::int64_t>(now), static_cast<int>(local.tm_gmtoff)};
}

}  // namespace

std::string FormatDeviceTime(const DeviceTime& time) {
    const std::int64_t local = time.utcSeconds + time.utcOffsetSeconds;
    const std::int64_t days = FloorDiv(local, kSecondsPerDay);
    const std::int64_t secondOfDay = local - days * kSecondsPerDay;
    const Civil date = CivilFromDays(days);
    // The sign is printed on its own, so -5400 becomes -01:30.
    const int offset = time.utcOffsetSeconds < 0 ? -time.utcOffsetSeconds : time.utcOffsetSeconds;
    char text[48];
    std::snprintf(text, sizeof text, "%04lld-%02u-%02uT%02d:%02d:%02d%c%02d:%02d",
                  static_cast<long long>(date.year), date.month, date.day,
                  static_cast<int>(secondOfDay / 3600), static_cast<int>(secondOfDay / 60 % 60),
                  static_cast<int>(secondOfDay % 60), time.utcOffsetSeconds < 0 ? '-' : '+',
                  offset / 3600, offset / 60 % 60);
    return text;
}

std::optional<DeviceTime> ParseDeviceTime(std::string_view text, int defaultOffsetSeconds) {
    std::size_t pos = 0;
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    if (!ReadNumber(text, pos, 4, year) || !Expect(text, pos, '-') ||
        !ReadNumber(text, pos, 2, month) || !Expect(text, pos, '-') ||
        !ReadNumber(text, pos, 2, day) || !(Expect(text, pos, 'T') || Expect(text, pos, ' ')) ||
        !ReadNumber(text, pos, 2, hour) || !Expect(text, pos, ':') ||
        !ReadNumber(text, pos, 2, minute) || !Expect(text, pos, ':') ||
        !ReadNumber(text, pos, 2, second)) {
        return std::nullopt;
    }
    // Fractions of a second are skipped, not rounded.
    if (Expect(text, pos, '.')) {
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
            ++pos;
        }
    }
    const auto offset = ReadOffset(text, pos, defaultOffsetSeconds);
    // The month is checked before DaysInMonth uses it as an index; 29 February passes only in a
    // leap year.
    if (!offset || month < 1 || month > 12 || day < 1 ||
        static_cast<unsigned>(day) > DaysInMonth(year, static_cast<unsigned>(month)) || hour > 23 ||
        minute > 59 || second > 59) {
        return std::nullopt;
    }
    const std::int64_t local =
        DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) *
            kSecondsPerDay +
        hour * 3600 + minute * 60 + second;
    // 02:00 at +02:00 becomes 00:00 UTC.
    return DeviceTime{local - *offset, *offset};
}

DeviceTime DeviceClock::Now() const {
    if (!set_) {
        return SystemNow();
    }
    const Micros elapsed = gameClock_.now() - gameTimeAtSet_;
    return {set_->utcSeconds + elapsed / kMicrosPerSecond, set_->utcOffsetSeconds};
}

void DeviceClock::Set(const DeviceTime& time) {
    set_ = time;
    gameTimeAtSet_ = gameClock_.now();
}

void DeviceClock::Advance(std::int64_t seconds) {
    // Starts from the system's time, and from then on the clock follows game time.
    if (!set_) {
        Set(SystemNow());
    }
    // gameTimeAtSet_ stays, so game time already elapsed still counts.
    set_->utcSeconds += seconds;
}

}  // namespace lantaro
