#pragma once

#include <filesystem>
#include <optional>
#include <vector>

namespace lantaro {

// The level files directly in a directory: every .txt file, numeric names first in numeric
// order (2.txt before 10.txt), then the rest by name. Nullopt when the directory cannot be read.
std::optional<std::vector<std::filesystem::path>> LevelFilesIn(
    const std::filesystem::path& directory);

}  // namespace lantaro
