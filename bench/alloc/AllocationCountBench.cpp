// Heap allocations of the match engine's hot paths. A program of its own because it replaces
// the global operator new to count, which would tax every other benchmark.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <new>
#include <optional>

#include "../BotSwaps.h"
#include "../NineByNineLevel.h"
#include "level/LevelManager.h"
#include "sim/Bot.h"
#include "sim/LevelPlay.h"
#include "sim/Simulation.h"

namespace {

// Per thread, so the count needs no atomics and other threads do not enter it.
thread_local std::uint64_t allocations = 0;

void* Allocate(std::size_t size) {
    ++allocations;
    if (void* block = std::malloc(size == 0 ? 1 : size)) {
        return block;
    }
    throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment) {
    ++allocations;
    const auto align = static_cast<std::size_t>(alignment);
    if (void* block = std::aligned_alloc(align, (size + align - 1) / align * align)) {
        return block;
    }
    throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    return AllocateAligned(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return AllocateAligned(size, alignment);
}
void operator delete(void* block) noexcept {
    std::free(block);
}
void operator delete[](void* block) noexcept {
    std::free(block);
}
void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}
void operator delete[](void* block, std::size_t) noexcept {
    std::free(block);
}
void operator delete(void* block, std::align_val_t) noexcept {
    std::free(block);
}
void operator delete[](void* block, std::align_val_t) noexcept {
    std::free(block);
}
void operator delete(void* block, std::size_t, std::align_val_t) noexcept {
    std::free(block);
}
void operator delete[](void* block, std::size_t, std::align_val_t) noexcept {
    std::free(block);
}

namespace lantaro {
namespace {

benchmark::Counter PerIteration(std::uint64_t count) {
    return benchmark::Counter(static_cast<double>(count), benchmark::Counter::kAvgIterations);
}

// Swaps a random bot picks among the taken ones, each with its whole cascade: the allocations
// of the swap and its cascade alone, not of waiting for the move finder or choosing.
void BM_AllocationsPerAcceptedSwap(benchmark::State& state) {
    BotSwaps swaps;
    std::uint64_t counted = 0;
    for (auto _ : state) {
        const std::optional<SimMove> move = swaps.Next();
        if (!move) {
            state.SkipWithError(swaps.fault());
            return;
        }
        const std::uint64_t before = allocations;
        const bool taken = swaps.sim().Play(*move);
        counted += allocations - before;
        if (!taken) {
            state.SkipWithError("a swap the bot chose was refused");
            return;
        }
    }
    state.counters["allocs/swap"] = PerIteration(counted);
}
BENCHMARK(BM_AllocationsPerAcceptedSwap);

// A whole 30-move level with the greedy bot, from opening to the bonus show's end.
void BM_AllocationsPerGreedyPlay(benchmark::State& state) {
    const PlayPlan plan{.levelText = NineByNineLevel(30, 1000),
                        .levelNumber = 1,
                        .pieces = std::nullopt,
                        .moves = {},
                        .bot = BotKind::Greedy,
                        .acceptContinue = false};
    std::uint64_t seed = 1;
    std::uint64_t counted = 0;
    std::uint64_t moves = 0;
    for (auto _ : state) {
        const std::uint64_t before = allocations;
        const RunSummary run = PlayRun(plan, seed++);
        counted += allocations - before;
        moves += static_cast<std::uint64_t>(run.moves);
        if (run.fault) {
            state.SkipWithError(run.fault->c_str());
            return;
        }
    }
    state.counters["allocs/play"] = PerIteration(counted);
    state.counters["allocs/move"] =
        static_cast<double>(counted) / static_cast<double>(moves == 0 ? 1 : moves);
}
BENCHMARK(BM_AllocationsPerGreedyPlay)->Iterations(20);

template <class Search>
void CountSearches(benchmark::State& state, Search search) {
    Simulation sim(NineByNineLevel(9999, 100), 1, 42);
    if (sim.Open(nullptr)) {
        state.SkipWithError("the level did not open");
        return;
    }
    search(sim.manager());  // the first search grows what later ones reuse
    const std::uint64_t before = allocations;
    for (auto _ : state) {
        benchmark::DoNotOptimize(search(sim.manager()));
    }
    state.counters["allocs/search"] = PerIteration(allocations - before);
}

void BM_AllocationsGetCombine(benchmark::State& state) {
    CountSearches(
        state, [](LevelManager & lm) -> const auto& { return lm.combineManager->GetCombine(); });
}
BENCHMARK(BM_AllocationsGetCombine);

void BM_AllocationsGetMatches(benchmark::State& state) {
    CountSearches(
        state, [](LevelManager & lm) -> const auto& { return lm.GetMatches(); });
}
BENCHMARK(BM_AllocationsGetMatches);

}  // namespace
}  // namespace lantaro
