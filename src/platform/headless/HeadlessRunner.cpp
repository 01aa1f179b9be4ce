#include "platform/headless/HeadlessRunner.h"

#include "platform/World.h"

namespace lantaro {

void HeadlessRunner::RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
        world_.Step(frameStep_);
    }
}

void HeadlessRunner::RunSeconds(double seconds) {
    const Micros end = world_.clock().now() + SecondsToMicros(seconds);
    while (world_.clock().now() < end) {
        world_.Step(frameStep_);
    }
}

bool HeadlessRunner::RunUntil(const std::function<bool()>& condition, double maxSeconds) {
    const Micros end = world_.clock().now() + SecondsToMicros(maxSeconds);
    while (!condition()) {
        if (world_.clock().now() >= end) {
            return false;
        }
        world_.Step(frameStep_);
    }
    return true;
}

}  // namespace lantaro
