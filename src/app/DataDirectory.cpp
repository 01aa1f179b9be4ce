#include "app/DataDirectory.h"

#include <cstdlib>
#include <vector>

namespace lantaro {

namespace {

bool HasLevels(const std::filesystem::path& dir) {
    std::error_code error;
    return std::filesystem::is_directory(dir / "Levels", error);
}

}  // namespace

std::optional<std::filesystem::path> FindDataDirectory(
    const std::optional<std::filesystem::path>& given) {
    if (given) {
        return HasLevels(*given) ? given : std::nullopt;
    }
    std::vector<std::filesystem::path> candidates;
    if (const char* env = std::getenv("LANTARO_DATA"); env && *env) {
        candidates.emplace_back(env);
    }
    std::error_code error;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        candidates.push_back(exe.parent_path() / "../../data");
        candidates.push_back(exe.parent_path() / "data");
    }
    candidates.emplace_back("data");
    for (const auto& dir : candidates) {
        if (HasLevels(dir)) {
            return std::filesystem::weakly_canonical(dir, error);
        }
    }
    return std::nullopt;
}

}  // namespace lantaro
