// The cost of a scene switch away from a level in play: destroying the level scene with its
// full board and building a fresh level scene, as the frame that ends with a switch pays it.
#include <benchmark/benchmark.h>

#include "level/LevelManager.h"
#include "platform/World.h"
#include "platform/headless/HeadlessRunner.h"
#include "scenes/GameScenes.h"
#include "scenes/GameStart.h"

namespace lantaro {
namespace {

void BM_SceneSwitchFromALevel(benchmark::State& state) {
    World world(WorldOptions{.seed = 1, .dataRoot = LANTARO_DATA});
    world.log().SetSink({});
    StartGame(world, 2);
    HeadlessRunner runner(world);
    std::size_t objects = 0;
    for (auto _ : state) {
        state.PauseTiming();
        LevelManager::THIS()->SetGameStatus(GameState::PrepareGame);
        runner.RunUntil([] { return LevelManager::THIS()->gameStatus() == GameState::Playing; },
                        10);
        objects = world.scene().objectCount();
        state.ResumeTiming();
        world.scenes().LoadSceneNow(kGameScene);
    }
    state.counters["objectsLeft"] = static_cast<double>(objects);
}
BENCHMARK(BM_SceneSwitchFromALevel)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lantaro
