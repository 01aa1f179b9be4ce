#include <chrono>
#include <thread>

#include "platform/ApplicationServices.h"
#include "platform/sdl/FrameLoop.h"

namespace lantaro {

int RunFrames(const FrameStep& frame, const ApplicationServices& services) {
    for (;;) {
        const auto frameStart = std::chrono::steady_clock::now();
        if (const std::optional<int> exitCode = frame()) {
            return *exitCode;
        }
        // Offscreen too: unpaced, the renderer's queued frames pile up in memory.
        if (services.targetFrameRate > 0) {
            std::this_thread::sleep_until(
                frameStart + std::chrono::microseconds(1'000'000 / services.targetFrameRate));
        }
    }
}

}  // namespace lantaro
