#pragma once

#include <functional>
#include <optional>

namespace lantaro {

struct ApplicationServices;

// One frame of the game: nothing to go on, or the exit code that ends the run.
using FrameStep = std::function<std::optional<int>()>;

// Calls `frame` at the services' target frame rate until it gives an exit code. On the desktop
// that code is returned. A browser needs control back after every frame, so there this hands
// the frames to the page's loop and never returns (the caller's objects stay alive); the last
// frame's code ends the page's program.
int RunFrames(const FrameStep& frame, const ApplicationServices& services);

}  // namespace lantaro
