#pragma once

#include <functional>

#include "platform/Clock.h"

namespace lantaro {

class World;

// Drives a world without a window: fixed frames of game time as fast as the CPU allows, so a
// whole level plays in milliseconds and a seed replays exactly. A quit the game asks for
// (World::RequestQuit) ends the run after its frame as the application quits
// (ApplicationEvents::Quit); no frame runs after it.
class HeadlessRunner {
  public:
    explicit HeadlessRunner(World& world, Micros frameStep = kFrameStep30)
        : world_(world), frameStep_(frameStep) {}

    void RunFrames(int frames);
    void RunSeconds(double seconds);
    // Runs frames until the condition holds (checked before each frame) or the limit of game
    // time passes; true when the condition held.
    bool RunUntil(const std::function<bool()>& condition, double maxSeconds);
    // RunUntil in a world that is never drawn, jumping over the frames in which only the clock
    // and the tickers move (World::SkipQuietFrames); the same frames run, with the same
    // outcome, as long as the condition reads neither the clock nor what the tickers move.
    bool RunUntilSkippingQuiet(const std::function<bool()>& condition, double maxSeconds);

    Micros frameStep() const { return frameStep_; }
    bool quit() const { return quit_; }

  private:
    // One frame, unless the run has quit; false once it has.
    bool Step();
    bool RunUntil(const std::function<bool()>& condition, double maxSeconds, bool skipQuiet);

    World& world_;
    Micros frameStep_;
    bool quit_ = false;
};

}  // namespace lantaro
