#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "platform/WindowSettings.h"

namespace lantaro {

// Runs `lantaro ARGS...` (without the program name) and returns the exit code. Never throws.
// `window` opens the game window; without one only headless commands work.
int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                   const WindowRunner* window = nullptr);

}  // namespace lantaro
