#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>

#include "level/LevelManager.h"
#include "platform/Random.h"
#include "sim/Bot.h"
#include "sim/Simulation.h"

namespace lantaro {
namespace {

std::string NineByNine() {
    std::string text =
        "MODE 0\nSIZE 9/9\nLIMIT 0/9999\nCOLOR LIMIT 5\nSTARS 100/200/300\n"
        "COLLECT COUNT 0/0\nCOLLECT ITEMS 0/0\n";
    for (int row = 0; row < 9; ++row) {
        text += "11 11 11 11 11 11 11 11 11\n";
    }
    return text;
}

// Swaps of random neighbours, each with its whole cascade in virtual time.
void BM_SimulatedMoves(benchmark::State& state) {
    Simulation sim(NineByNine(), 1, 42);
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
    std::uint64_t seed = 42;
    std::unique_ptr<Simulation> sim;
    Random choose(7);
    std::int64_t accepted = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (!sim || !sim->RunOn(false)) {
            sim = std::make_unique<Simulation>(NineByNine(), 1, seed++);
            if (sim->Open(nullptr) || !sim->RunOn(false)) {
                state.SkipWithError("the level did not open");
                return;
            }
        }
        const std::optional<SimMove> move = ChooseMove(BotKind::Random, sim->manager(), choose);
        state.ResumeTiming();
        if (!move) {
            state.SkipWithError("the bot found no move");
            return;
        }
        accepted += sim->Play(*move) ? 1 : 0;
    }
    if (accepted != static_cast<std::int64_t>(state.iterations())) {
        state.SkipWithError("a swap the bot chose was refused");
    }
    state.counters["swaps/s"] =
        benchmark::Counter(static_cast<double>(accepted), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_AcceptedSwaps)->Unit(benchmark::kMicrosecond);

void BM_GetCombineFullBoard(benchmark::State& state) {
    Simulation sim(NineByNine(), 1, 42);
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
    Simulation sim(NineByNine(), 1, 42);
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
