#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "platform/WindowSettings.h"

namespace lantaro {

// Runs `lantaro ARGS...` (without the program name) and returns the exit code. Never throws.
// `window` opens the game window; without one only headless commands work. Progress is drawn
// in place only when `err` is a terminal.
int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                   const WindowRunner* window = nullptr, bool errIsTerminal = false);

}  // namespace lantaro
