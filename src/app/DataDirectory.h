#pragma once

#include <filesystem>
#include <optional>

namespace lantaro {

// Where the game's data folder is: the one given, else $LANTARO_DATA, else the data folder of
// the source tree the program was built from (two levels above the build's program), else
// ./data. Nothing when none of them holds a Levels folder.
std::optional<std::filesystem::path> FindDataDirectory(
    const std::optional<std::filesystem::path>& given);

}  // namespace lantaro
