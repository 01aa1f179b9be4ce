#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>

#include "BotSwaps.h"
#include "NineByNineLevel.h"
#include "level/LevelManager.h"
#include "platform/Random.h"
#include "sim/Bot.h"
#include "sim/Simulation.h"

namespace lantaro {
namespace {

// Swaps of random neighbours, each with its whole cascade in virtual time.
void BM_SimulatedMoves(benchmark::State& state) {
    Simulation sim(NineByNineLevel(9999, 100), 1, 42);
    if (sim.Open(nullptr)) {
        state.SkipWithError("the level did not open");
        return;
    }
    Random choose(7);
    std::int64_t accepted = 0;
    for (auto _ : state) {
        const bool taken = sim.Play({.col = choose.Range(0, 9),
                                     .row = choose.Range(0, 9),
                                     .dir = "LRUD"[choose.Range(0, 4)]});
        accepted += taken ? 1 : 0;
    }
    state.counters["moves/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["accepted"] = static_cast<double>(accepted);
}
BENCHMARK(BM_SimulatedMoves)->Unit(benchmark::kMillisecond);

// Swaps a random bot picks among the taken ones, each with its whole cascade in virtual time;
// waiting for the board to settle and choosing the move are not counted. A level is played
// afresh when its budget of game time is spent.
void BM_AcceptedSwaps(benchmark::State& state) {
    BotSwaps swaps;
    std::int64_t accepted = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const std::optional<SimMove> move = swaps.Next();
        state.ResumeTiming();
        if (!move) {
            state.SkipWithError(swaps.fault());
            return;
        }
        accepted += swaps.sim().Play(*move) ? 1 : 0;
    }
    if (accepted != static_cast<std::int64_t>(state.iterations())) {
        state.SkipWithError("a swap the bot chose was refused");
    }
    state.counters["swaps/s"] =
        benchmark::Counter(static_cast<double>(accepted), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_AcceptedSwaps)->Unit(benchmark::kMicrosecond);

void BM_GetCombineFullBoard(benchmark::State& state) {
    Simulation sim(NineByNineLevel(9999, 100), 1, 42);
    if (sim.Open(nullptr)) {
        state.SkipWithError("the level did not open");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(sim.manager().combineManager->GetCombine());
    }
}
BENCHMARK(BM_GetCombineFullBoard)->Unit(benchmark::kMicrosecond);

void BM_GetMatchesFullBoard(benchmark::State& state) {
    Simulation sim(NineByNineLevel(9999, 100), 1, 42);
    if (sim.Open(nullptr)) {
        state.SkipWithError("the level did not open");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(sim.manager().GetMatches());
    }
}
BENCHMARK(BM_GetMatchesFullBoard)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lantaro
