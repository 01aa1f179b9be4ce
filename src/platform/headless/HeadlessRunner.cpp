#include "platform/headless/HeadlessRunner.h"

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
    const Micros end = world_.clock().now() + SecondsToMicros(maxSeconds);
    while (!condition()) {
        if (world_.clock().now() >= end || !Step()) {
            return false;
        }
    }
    return true;
}

}  // namespace lantaro
