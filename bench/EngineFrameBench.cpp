// One engine frame with a full board's worth of objects, against the 33 ms a frame may take.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>

#include "platform/Animation.h"
#include "platform/GameObject.h"
#include "platform/SpriteRenderer.h"
#include "platform/World.h"

namespace lantaro {
namespace {

// Stands in for a piece's per-frame logic: a little arithmetic on its transform.
class Bob : public Component {
  protected:
    void Update() override {
        phase_ += world().clock().deltaTime();
        transform().localScale.x = 1 + 0.05f * std::sin(phase_);
    }
    // The position is read each frame and otherwise unused, so DoNotOptimize keeps the compiler
    // from dropping the read.
    void LateUpdate() override { benchmark::DoNotOptimize(transform().position()); }

  private:
    float phase_ = 0;
};

class Idle : public Component {};

// Neither this routine nor Timer ever returns, so the number of live routines stays the same
// however many frames the benchmark runs.
Routine Pulse() {
    for (;;) {
        co_await NextFrame{};
    }
}

Routine Timer(double seconds) {
    for (;;) {
        co_await WaitSeconds(seconds);
    }
}

AnimationClip Wobble() {
    AnimationClip clip;
    // The first and last keys hold the same value, so the rotation joins up when the clip loops;
    // alpha has no such return key.
    clip.curves.push_back({AnimatedProperty::Rotation, {{0, -5}, {0.5f, 5}, {1, -5}}});
    clip.curves.push_back({AnimatedProperty::Alpha, {{0, 1}, {1, 0.8f}}});
    clip.loop = true;
    return clip;
}

void BM_WorldStep(benchmark::State& state) {
    constexpr int kRows = 10;
    constexpr int kColumns = 20;
    constexpr int kRoutines = 100;
    // The scene holds 211 objects: the board, 10 rows and 200 cells.
    World world;
    Scene& scene = world.scene();
    GameObject& board = scene.CreateObject("Board");
    Idle& owner = board.AddComponent<Idle>();
    for (int r = 0; r < kRows; ++r) {
        GameObject& row = scene.CreateObject("Row", &board);
        for (int c = 0; c < kColumns; ++c) {
            GameObject& cell = scene.CreateObject("Cell", &row);
            cell.transform().localPosition = {static_cast<float>(c), static_cast<float>(r)};
            cell.AddComponent<SpriteRenderer>("square");
            cell.AddComponent<Bob>();
            Animation& animation = cell.AddComponent<Animation>();
            animation.AddClip("wobble", Wobble());
            animation.Play("wobble");
        }
    }
    for (int i = 0; i < kRoutines; ++i) {
        // Odd indices get Pulse, so 50 routines resume every frame. Even ones wait from 0.1 s (i =
        // 0) to 1.08 s (i = 98), which spreads their wake-ups over different frames.
        owner.StartRoutine(i % 2 ? Pulse() : Timer(0.1 + 0.01 * i));
    }
    // Taken after the scene is built, so that setup stays out of the per-frame figure.
    const auto begin = std::chrono::steady_clock::now();
    for (auto _ : state) {
        world.Step(kFrameStep30);
    }
    const std::chrono::duration<double, std::nano> spent = std::chrono::steady_clock::now() - begin;
    const double nsPerFrame = spent.count() / static_cast<double>(state.iterations());
    state.counters["objects"] = static_cast<double>(scene.objectCount());
    state.counters["ns_per_frame"] = nsPerFrame;
    // kFrameStep30 is in microseconds, so the factor 1000 turns it into nanoseconds to match
    // nsPerFrame. A frame costing a tenth of the step reports 10.
    state.counters["pct_of_33ms"] = 100 * nsPerFrame / (1000.0 * kFrameStep30);
}
BENCHMARK(BM_WorldStep);

}  // namespace
}  // namespace lantaro
