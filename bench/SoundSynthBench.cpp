#include <benchmark/benchmark.h>

#include "audio/SoundSynth.h"

namespace lantaro {
namespace {

// Every clip the game can play, effects and music loops, rendered once as at start-up.
void BM_SynthesiseAllClips(benchmark::State& state) {
    const auto names = SynthesisedClipNames();
    std::size_t bytes = 0;
    for (auto _ : state) {
        for (std::string_view name : names) {
            const auto wav = SynthesiseClip(name);
            bytes += wav.size();
            benchmark::DoNotOptimize(wav.data());
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
    state.counters["clips"] = static_cast<double>(names.size());
}
BENCHMARK(BM_SynthesiseAllClips)->Unit(benchmark::kMillisecond);

// One effect, the cost of a first play.
void BM_SynthesiseOneEffect(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(SynthesiseClip("ItemMatch1").data());
    }
}
BENCHMARK(BM_SynthesiseOneEffect)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lantaro
