/*
 * Splits a time into whole parts and prints them zero-padded.
 */
#include "progress/TimerText.h"

#include <cmath>
#include <cstdio>

namespace lantaro {

std::string TimerText(float seconds, bool withHours) {
    char text[48];
    if (withHours) {
        // 3725 seconds gives h 1, m floor(125 / 60) = 2 and s 5, so "01:02:05"; without hours it
        // gives "62:05".
        const double h = std::floor(seconds / 3600.0);
        const double m = std::floor((seconds - h * 3600) / 60);
        const double s = std::floor(seconds - h * 3600 - m * 60);
        std::snprintf(text, sizeof text, "%02.0f:%02.0f:%02.0f", h, m, s);
    } else {
        const double m = std::floor(seconds / 60.0);
        const double s = std::floor(seconds - m * 60);
        std::snprintf(text, sizeof text, "%02.0f:%02.0f", m, s);
    }
    return text;
}

}  // namespace lantaro
