/*
 * Builds the text of a progress line and writes it out, either over the previous one or as a new
 * line.
 */
#include "sim/ProgressBar.h"

#include <algorithm>
#include <ostream>

namespace lantaro {

std::string ProgressLine(int levelsDone, int levels, int runsDone, std::optional<int> runs,
                         int width) {
    // Within a level the runs move the bar on when their total is known.
    const double done = runs && *runs > 0 ? static_cast<double>(runsDone) / *runs
                        : levels > 0      ? static_cast<double>(levelsDone) / levels
                                          : 0;
    // At 42 of 100 levels, with no run total and a width of 30, 12.6 is cut to 12 marks and 18
    // dashes. The clamp keeps the count of dashes from going below 0, which the cast would turn
    // into a huge length.
    const int filled = std::clamp(static_cast<int>(done * width), 0, width);
    std::string line = "[" + std::string(static_cast<std::size_t>(filled), '#') +
                       std::string(static_cast<std::size_t>(width - filled), '-') + "] " +
                       std::to_string(levelsDone) + "/" + std::to_string(levels) + " levels, " +
                       std::to_string(runsDone);
    return line + (runs ? "/" + std::to_string(*runs) : std::string()) + " runs";
}

void ProgressStream::Show(const std::string& line, ProgressMark mark) {
    if (terminal_) {
        // There is no newline until the end, so the flush is what makes each redraw show.
        err_ << "\r" << line << (mark == ProgressMark::kAllDone ? "\n" : "") << std::flush;
    } else if (mark != ProgressMark::kRunning) {
        err_ << line << "\n" << std::flush;
    }
}

}  // namespace lantaro
