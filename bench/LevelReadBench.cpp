/*
 * Times the parsing of a 9 x 9 level text already in memory, filling a fresh definition on each
 * pass.
 */
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

#include "level/LevelFileReader.h"

namespace {

void BM_ReadLevel9x9(benchmark::State& state) {
    std::ifstream in(LANTARO_FIXTURES "/levels/blocks_9x9.txt", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    const std::string level = text.str();
    // A file that cannot be opened also leaves the text empty, so one test covers both cases.
    if (level.empty()) {
        state.SkipWithError("level fixture missing");
        return;
    }
    for (auto _ : state) {
        lantaro::LevelDefinition definition;
        auto error = lantaro::ProcessGameDataFromString(level, definition);
        benchmark::DoNotOptimize(error);
        benchmark::DoNotOptimize(definition.levelSquaresFile.data());
    }
}
BENCHMARK(BM_ReadLevel9x9);

}  // namespace
