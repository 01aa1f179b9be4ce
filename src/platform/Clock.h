#pragma once

#include <cstdint>

namespace lantaro {

// Game time in whole microseconds: sums of integer ticks compare exactly, which floating-point
// seconds do not, so waits resume on the same frame every run.
using Micros = std::int64_t;

inline constexpr Micros kMicrosPerSecond = 1'000'000;
inline constexpr Micros kFixedStep = 20'000;    // the physics tick, 0.02 s
inline constexpr Micros kFrameStep30 = 33'333;  // one frame at 30 frames per second

constexpr Micros SecondsToMicros(double seconds) {
    const double us = seconds * static_cast<double>(kMicrosPerSecond);
    return static_cast<Micros>(us < 0 ? us - 0.5 : us + 0.5);
}
constexpr double MicrosToSeconds(Micros us) {
    return static_cast<double>(us) / static_cast<double>(kMicrosPerSecond);
}

// The one virtual clock of a world. Nothing in the game reads the wall clock for its logic.
class Clock {
  public:
    Micros now() const { return now_; }
    double time() const { return MicrosToSeconds(now_); }
    Micros delta() const { return delta_; }
    float deltaTime() const { return static_cast<float>(MicrosToSeconds(delta_)); }
    std::uint64_t frame() const { return frame_; }
    // While fixed ticks run, the time of the tick being run.
    Micros fixedNow() const { return fixedNow_; }

    void BeginFrame(Micros delta) {
        delta_ = delta;
        now_ += delta;
        ++frame_;
    }
    void SetFixedNow(Micros t) { fixedNow_ = t; }

  private:
    Micros now_ = 0;
    Micros delta_ = 0;
    Micros fixedNow_ = 0;
    std::uint64_t frame_ = 0;
};

}  // namespace lantaro
