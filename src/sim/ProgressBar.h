#pragma once

#include <iosfwd>
#include <optional>
#include <string>

namespace lantaro {

// One line of progress over many levels, e.g. "[####--------] 42/100 levels, 8400/20000 runs";
// without a known total of runs only the runs so far are counted.
std::string ProgressLine(int levelsDone, int levels, int runsDone, std::optional<int> runs,
                         int width = 30);

// How far along a progress line is.
enum class ProgressMark {
    kRunning,   // part of a step
    kStepDone,  // a step (a level) is finished
    kAllDone,   // the last step is finished
};

// Progress on the error stream. A terminal gets one line redrawn in place; anything else (a log,
// a pipe in CI) gets a line per finished step only, so it is not flooded with redraws.
class ProgressStream {
  public:
    ProgressStream(std::ostream& err, bool terminal) : err_(err), terminal_(terminal) {}

    void Show(const std::string& line, ProgressMark mark);

  private:
    std::ostream& err_;
    bool terminal_;
};

}  // namespace lantaro
