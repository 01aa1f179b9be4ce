#pragma once

#include <functional>

#include "platform/Clock.h"

namespace lantaro {

class World;

// Drives a world without a window: fixed frames of game time as fast as the CPU allows, so a
// whole level plays in milliseconds and a seed replays exactly.
class HeadlessRunner {
  public:
    explicit HeadlessRunner(World& world, Micros frameStep = kFrameStep30)
        : world_(world), frameStep_(frameStep) {}

    void RunFrames(int frames);
    void RunSeconds(double seconds);
    // Runs frames until the condition holds (checked before each frame) or the limit of game
    // time passes; true when the condition held.
    bool RunUntil(const std::function<bool()>& condition, double maxSeconds);

    Micros frameStep() const { return frameStep_; }

  private:
    World& world_;
    Micros frameStep_;
};

}  // namespace lantaro
