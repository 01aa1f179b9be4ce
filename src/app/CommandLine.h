#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace lantaro {

// Runs `lantaro ARGS...` (without the program name) and returns the exit code. Never throws.
int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace lantaro
