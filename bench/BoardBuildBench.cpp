// The cost of opening a level: reading its file and building the board of squares with its
// obstacles and outline; and of one engine frame once that board is in play.
#include <benchmark/benchmark.h>

#include <chrono>

#include "level/LevelManager.h"
#include "platform/World.h"
#include "platform/headless/HeadlessRunner.h"
#include "scenes/GameScene.h"

namespace lantaro {
namespace {

// A full 9 x 9 board with every kind of square, so every construction path is paid for.
constexpr const char* kLevel =
    "MODE 3\nSIZE 9/9\nLIMIT 0/25\nCOLOR LIMIT 5\nSTARS 2500/5000/7500\n"
    "COLLECT COUNT 0/0\nCOLLECT ITEMS 0/0\n"
    "00 11 11 11 11 11 11 11 00\n"
    "11 11 13 11 11 11 13 11 11\n"
    "11 11 21 21 21 21 21 11 11\n"
    "11 14 21 51 51 51 21 14 11\n"
    "11 11 21 51 16 51 21 11 11\n"
    "11 14 21 51 51 51 21 14 11\n"
    "11 11 21 21 21 21 21 11 11\n"
    "11 11 13 11 17 11 13 11 11\n"
    "00 11 11 11 11 11 11 11 00\n";

void BM_ReadAndBuildBoard(benchmark::State& state) {
    World world(WorldOptions{.seed = 1, .dataRoot = {}});
    world.log().SetSink({});
    world.resources().AddText("Levels/1", kLevel);
    LevelManager& lm = BuildGameScene(world);
    for (auto _ : state) {
        lm.SetGameStatus(GameState::PrepareGame);   // reads the file, clears the old board
        lm.SetGameStatus(GameState::WaitForPopup);  // builds squares, layers and outline
        world.Step(kFrameStep30);                   // pays for the destroys of the old board
    }
    state.counters["objects"] = static_cast<double>(world.scene().objectCount());
}
BENCHMARK(BM_ReadAndBuildBoard)->Unit(benchmark::kMicrosecond);

void BM_FrameOnFullBoard(benchmark::State& state) {
    World world(WorldOptions{.seed = 1, .dataRoot = {}});
    world.log().SetSink({});
    world.resources().AddText("Levels/1", kLevel);
    LevelManager& lm = BuildGameScene(world);
    lm.SetGameStatus(GameState::PrepareGame);
    HeadlessRunner(world).RunUntil([&] { return lm.gameStatus() == GameState::Playing; }, 5);
    const auto begin = std::chrono::steady_clock::now();
    for (auto _ : state) {
        world.Step(kFrameStep30);
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - begin;
    const double perFrame = elapsed.count() / static_cast<double>(state.iterations());
    state.counters["percentOf33ms"] = 100.0 * perFrame / MicrosToSeconds(kFrameStep30);
}
BENCHMARK(BM_FrameOnFullBoard)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lantaro
