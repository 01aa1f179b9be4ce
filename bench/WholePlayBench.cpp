/*
 * Plays whole levels with a greedy bot, one at a time or in batches over several jobs, and reports
 * plays per second. Both benchmarks share one plan, and only the seed changes between plays.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <thread>

#include "sim/LevelPlay.h"
#include "sim/RunPool.h"

namespace lantaro {
namespace {

PlayPlan ThirtyMoves() {
    std::string text =
        "MODE 0\nSIZE 9/9\nLIMIT 0/30\nCOLOR LIMIT 5\nSTARS 1000/2000/3000\n"
        "COLLECT COUNT 0/0\nCOLLECT ITEMS 0/0\n";
    for (int row = 0; row < 9; ++row) {
        text += "11 11 11 11 11 11 11 11 11\n";
    }
    return {.levelText = text,
            .levelNumber = 1,
            .pieces = std::nullopt,
            .moves = {},
            .bot = BotKind::Greedy,
            .acceptContinue = false};
}

// A whole level, 30 greedy moves and the bonus show, on one core.
void BM_GreedyPlayOneCore(benchmark::State& state) {
    const PlayPlan plan = ThirtyMoves();
    std::uint64_t seed = 1;
    for (auto _ : state) {
        const RunSummary run = PlayRun(plan, seed++);
        if (run.fault) {
            state.SkipWithError(run.fault->c_str());
            return;
        }
    }
    state.counters["plays/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_GreedyPlayOneCore)->Unit(benchmark::kMillisecond);

// The same on every core, as `lantaro sim --jobs` plays them.
void BM_GreedyPlayAllCores(benchmark::State& state) {
    const PlayPlan plan = ThirtyMoves();
    // hardware_concurrency may return 0 when the count is unknown; max keeps at least one job.
    const int jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    std::uint64_t seed = 1;
    for (auto _ : state) {
        PlayRuns(plan, seed, 4 * jobs, jobs, [](int) {});
        // Steps past the whole batch: with 8 jobs, batches of 32 start at seeds 1, 33 and 65.
        seed += static_cast<std::uint64_t>(4 * jobs);
    }
    state.counters["plays/s"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * 4 * jobs, benchmark::Counter::kIsRate);
    state.counters["jobs"] = jobs;
}
// The rate must rest on wall time, because the main thread's CPU time leaves out work done on
// other threads.
BENCHMARK(BM_GreedyPlayAllCores)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace lantaro
