#pragma once

#include <optional>
#include <string>

namespace lantaro {

// One line of progress over many levels, e.g. "[####--------] 42/100 levels, 8400/20000 runs";
// without a known total of runs only the runs so far are counted.
std::string ProgressLine(int levelsDone, int levels, int runsDone, std::optional<int> runs,
                         int width = 30);

}  // namespace lantaro
