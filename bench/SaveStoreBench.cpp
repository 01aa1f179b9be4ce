// The save file on the real disk: one save of the two texts the game writes, and a start-up's
// open and load with the key derivation.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "app/SaveStores.h"

namespace {

// A folder of its own under the system's temporary folder, removed afterwards.
struct BenchFolder {
    BenchFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "lantaro-bench-XXXXXX").string();
        path = ::mkdtemp(pattern.data());
    }
    ~BenchFolder() { std::filesystem::remove_all(path); }
    std::filesystem::path path;
};

// About the size of GameData and of LevelData with 100 levels played: ~4 KB each.
std::string Text(char tag, int n) {
    std::string text;
    for (int level = 1; text.size() < 4096; ++level) {
        text += "Score=" + std::to_string(100000 + level * 7 + n) + "#Star=3" + tag + "%";
    }
    return text;
}

std::optional<lantaro::StoreFile> OpenStores(const std::filesystem::path& dir, lantaro::Log& log) {
    std::string error;
    const auto config = lantaro::ReadSaveConfig(LANTARO_DATA, error);
    return config ? lantaro::OpenSaveStores(dir, *config, log, error) : std::nullopt;
}

void BM_SaveTwoTexts(benchmark::State& state) {
    BenchFolder folder;
    lantaro::Log log;
    auto stores = OpenStores(folder.path, log);
    if (!stores) {
        state.SkipWithError("the store does not open");
        return;
    }
    int n = 0;
    for (auto _ : state) {
        stores->secure->SetString("GameData", Text('G', ++n));
        stores->secure->SetString("LevelData", Text('L', n));
        if (!stores->secure->Save()) {
            state.SkipWithError("save failed");
            return;
        }
    }
}
BENCHMARK(BM_SaveTwoTexts)->Unit(benchmark::kMillisecond);

void BM_OpenAndLoadWithKeyDerivation(benchmark::State& state) {
    BenchFolder folder;
    lantaro::Log log;
    {
        auto stores = OpenStores(folder.path, log);
        if (!stores) {
            state.SkipWithError("the store does not open");
            return;
        }
        stores->secure->SetString("GameData", Text('G', 1));
        stores->secure->SetString("LevelData", Text('L', 1));
        stores->plain->SetInt("Music", 1);
        stores->SaveBoth();
    }
    for (auto _ : state) {
        auto stores = OpenStores(folder.path, log);
        benchmark::DoNotOptimize(stores->secure->GetString("LevelData").size());
    }
}
BENCHMARK(BM_OpenAndLoadWithKeyDerivation)->Unit(benchmark::kMillisecond);

}  // namespace
