#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/World.h"
#include "progress/GameDataText.h"
#include "progress/GamePlayerPrefsData.h"
#include "progress/LevelDataText.h"

namespace {

// One world for the whole run, its log silenced: the readers only log into it.
lantaro::World& QuietWorld() {
    static lantaro::World world;
    static const lantaro::Log::Sink previous = world.log().SetSink({});
    return world;
}

// Whatever the texts hold, reading them leaves every level record in place and reading what a
// save writes back gives the same texts again.
void CheckRoundTrip(std::string_view gameData, std::string_view levelData) {
    lantaro::World& world = QuietWorld();
    lantaro::GamePlayerPrefsData data;
    lantaro::ReadGameData(gameData, data, world.log());
    lantaro::ReadLevelData(levelData, data.LevelsData, world.log());
    lantaro::CorrectLoadedValues(data, world.log());
    if (data.LevelsData.size() != static_cast<std::size_t>(data.LevelCount) || data.Gems < 0) {
        __builtin_trap();
    }
    const std::string writtenGame = lantaro::WriteGameData(data);
    const std::string writtenLevels = lantaro::WriteLevelData(data.LevelsData);
    lantaro::GamePlayerPrefsData again;
    lantaro::ReadGameData(writtenGame, again, world.log());
    lantaro::ReadLevelData(writtenLevels, again.LevelsData, world.log());
    if (lantaro::WriteGameData(again) != writtenGame ||
        lantaro::WriteLevelData(again.LevelsData) != writtenLevels) {
        __builtin_trap();
    }
}

}  // namespace

// The input is split at its first NUL byte: GameData before, LevelData after.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t split = input.find('\0');
    const std::string_view gameData = input.substr(0, split);
    const std::string_view levelData =
        split == std::string_view::npos ? std::string_view() : input.substr(split + 1);
    CheckRoundTrip(gameData, levelData);
    return 0;
}
