#pragma once

#include <iosfwd>
#include <span>
#include <string>

#include "platform/WindowSettings.h"

namespace lantaro {

// What a subcommand gets: its own arguments (after the subcommand's words) and the two streams.
struct CommandContext {
    std::span<const std::string> args;
    std::ostream& out;
    std::ostream& err;
    bool errIsTerminal;          // progress is redrawn in place only on a terminal
    const WindowRunner* window;  // null in builds (and tests) without a window backend
};

// Exit codes of the command line.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;  // the command ran and found a fault (a bad level file)
inline constexpr int kExitUsage = 2;    // the command line itself was wrong

}  // namespace lantaro
