// The cost of resuming one waiting routine, by how many are alive and how they wait.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>

#include "platform/GameObject.h"
#include "platform/World.h"

namespace lantaro {
namespace {

class Owner : public Component {};

Routine EveryFrame(std::int64_t& resumes) {
    for (;;) {
        co_await NextFrame{};
        ++resumes;
    }
}

// Spread over 0..0.1 s, so each frame pops a share of the heap.
Routine EverySoOften(std::int64_t& resumes, double seconds) {
    for (;;) {
        co_await WaitSeconds(seconds);
        ++resumes;
    }
}

// Times whole frames, which with one empty component are the frame pass and little else,
// and divides by the resumes they made.
template <class Populate>
void RunFrames(benchmark::State& state, Populate populate) {
    World world;
    Owner& owner = world.scene().CreateObject("Owner").AddComponent<Owner>();
    std::int64_t resumes = 0;
    populate(owner, resumes, static_cast<int>(state.range(0)));
    for (int warm = 0; warm < 10; ++warm) {
        world.Step(kFrameStep30);
    }
    resumes = 0;
    const auto begin = std::chrono::steady_clock::now();
    for (auto _ : state) {
        world.Step(kFrameStep30);
    }
    const std::chrono::duration<double, std::nano> spent = std::chrono::steady_clock::now() - begin;
    state.SetItemsProcessed(resumes);
    state.counters["resumes_per_frame"] =
        static_cast<double>(resumes) / static_cast<double>(state.iterations());
    state.counters["ns_per_resume"] = spent.count() / static_cast<double>(resumes);
}

void BM_NextFrame(benchmark::State& state) {
    RunFrames(state, [](Owner& owner, std::int64_t& resumes, int count) {
        for (int i = 0; i < count; ++i) {
            owner.StartRoutine(EveryFrame(resumes));
        }
    });
}
BENCHMARK(BM_NextFrame)->Arg(1'000)->Arg(100'000);

void BM_WaitSeconds(benchmark::State& state) {
    RunFrames(state, [](Owner& owner, std::int64_t& resumes, int count) {
        for (int i = 0; i < count; ++i) {
            owner.StartRoutine(EverySoOften(resumes, 0.001 * (i % 100)));
        }
    });
}
BENCHMARK(BM_WaitSeconds)->Arg(1'000)->Arg(100'000);

void BM_HalfEachKind(benchmark::State& state) {
    RunFrames(state, [](Owner& owner, std::int64_t& resumes, int count) {
        for (int i = 0; i < count; ++i) {
            owner.StartRoutine(i % 2 ? EveryFrame(resumes)
                                     : EverySoOften(resumes, 0.001 * (i % 100)));
        }
    });
}
BENCHMARK(BM_HalfEachKind)->Arg(1'000)->Arg(100'000);

}  // namespace
}  // namespace lantaro
