/*
 * Plays a world frame by frame with no window and no waiting between frames. Played frames go
 * through Step, which turns a quit request into the application's quit and whose false result ends
 * the loops of the run methods. Time limits are counted on the world's clock, not in real time.
 */
#include "platform/headless/HeadlessRunner.h"

#include <algorithm>

#include "platform/ApplicationEvents.h"
#include "platform/World.h"

namespace lantaro {

bool HeadlessRunner::Step() {
    if (quit_) {
        return false;
    }
    world_.Step(frameStep_);
    if (world_.quitRequested()) {
        quit_ = true;
        ApplicationEvents::Quit(world_);
    }
    return !quit_;
}

void HeadlessRunner::RunFrames(int frames) {
    for (int i = 0; i < frames && Step(); ++i) {
    }
}

void HeadlessRunner::RunSeconds(double seconds) {
    const Micros end = world_.clock().now() + SecondsToMicros(seconds);
    while (world_.clock().now() < end && Step()) {
    }
}

bool HeadlessRunner::RunUntil(const std::function<bool()>& condition, double maxSeconds) {
    return RunUntil(condition, maxSeconds, false);
}

bool HeadlessRunner::RunUntilSkippingQuiet(const std::function<bool()>& condition,
                                           double maxSeconds) {
    return RunUntil(condition, maxSeconds, true);
}

bool HeadlessRunner::RunUntil(const std::function<bool()>& condition, double maxSeconds,
                              bool skipQuiet) {
    const Micros end = world_.clock().now() + SecondsToMicros(maxSeconds);
    while (!condition()) {
        const Micros now = world_.clock().now();
        if (now >= end) {
            return false;
        }
        // Only frames that start before the end would run; a skipped frame cannot quit.
        const auto startingBeforeEnd = static_cast<int>(
            std::min<Micros>((end - now + frameStep_ - 1) / frameStep_, 1'000'000));
        // The count is rounded up: with 100 left and frames of 30, (100 + 29) / 30 gives 4,
        // starting at 0, 30, 60 and 90. A skip of 0 means the next frame may do something, so Step
        // plays it whole.
        if ((!skipQuiet || world_.SkipQuietFrames(frameStep_, startingBeforeEnd) == 0) && !Step()) {
            return false;
        }
    }
    return true;
}

}  // namespace lantaro
