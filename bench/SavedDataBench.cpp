#include <benchmark/benchmark.h>

#include "platform/World.h"
#include "progress/GamePlayerPrefsData.h"

namespace lantaro {
namespace {

// A player well into the game: every level played, with a text value to escape.
void Played(GamePlayerPrefsData& data) {
    for (int level = 1; level <= data.LevelCount; ++level) {
        data.SetScore(level, 100'000 + level * 37);
        data.SetStarCount(level, level % 4);
    }
    data.UserID = "player#42=%";
    data.Gems = 1234;
}

// Both texts built and set, and the store's save: what one end-of-frame save costs the game,
// the device's write aside.
void BM_SaveBothTexts(benchmark::State& state) {
    World world;
    world.log().SetSink({});
    GamePlayerPrefsData& data = GamePlayerPrefsData::Instance();
    Played(data);
    for (auto _ : state) {
        benchmark::DoNotOptimize(data.Save());
    }
}
BENCHMARK(BM_SaveBothTexts)->Unit(benchmark::kMicrosecond);

// Reading both texts back at start-up.
void BM_LoadBothTexts(benchmark::State& state) {
    World world;
    world.log().SetSink({});
    Played(GamePlayerPrefsData::Instance());
    GamePlayerPrefsData::Instance().Save();
    for (auto _ : state) {
        GamePlayerPrefsData data;
        data.ReadStores();
        benchmark::DoNotOptimize(data.Gems);
    }
}
BENCHMARK(BM_LoadBothTexts)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lantaro
