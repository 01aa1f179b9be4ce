#pragma once

#include <string>

namespace lantaro {

// A remaining time as "mm:ss" (minutes may pass 59) or, with hours, "hh:mm:ss"; each number is
// floored and has at least two digits.
std::string TimerText(float seconds, bool withHours);

}  // namespace lantaro
